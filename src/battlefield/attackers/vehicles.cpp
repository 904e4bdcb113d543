/*
 * Runs a vehicle's sortie as one sequence: it drives in, deploys, then fires until its load is
 * spent. `Init` resets the counters and starts that sequence, and the two `Fire` versions differ
 * in how often they draw an aim point. Each shot is taken from a pool, launched, and only then
 * announced to the level battle. `TankMovement` is separate and moves its object frame by frame.
 */
#include "battlefield/attackers/vehicles.h"

#include "battlefield/attackers/vehicle_shells.h"
#include "battlefield/battle_hooks.h"
#include "battlefield/contact_names.h"
#include "core/play_controler.h"
#include "platform/drawing/particles.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/timing/animator.h"

namespace skarnwall {
namespace {

constexpr float kDeploySeconds = 2;
constexpr float kShellHeight = 4;
constexpr float kRocketScatter = 5;
/// A rocket sent this far climbs 25 to 30 high, and in proportion otherwise.
constexpr float kRocketReferenceRange = 70;

}  // namespace

void Vehicle::Init(Vec2 startPosition, Vec2 endPosition, float speed, float accuracy, float reloadTime,
                   int load) {
    // A new number empties every `VehicleRef` taken on an earlier sortie: one that holds 3 yields
    // null once this reads 4, even though the pooled object is active again.
    ++sortie;
    ammoCapacity = load;
    fired = 0;
    locked = false;
    delay = reloadTime;
    rate = accuracy;
    // Rocket artillery comes from its pool already in its first state; only a tank is told again.
    if (object().tag == contact::kTank) animator->SetTrigger("reset");
    StartSequence(MoveObject(startPosition, endPosition, (startPosition.x - endPosition.x) / speed));
}

void Vehicle::reset() {
    animator->Rebind();
}

Sequence Vehicle::MoveObject(Vec2 from, Vec2 to, float duration) {
    // Only frames in which flight time runs are counted, so a pause holds the vehicle where it is.
    // The share is clamped to 1, where the interpolation gives exactly `to.x` and ends the loop. A
    // vehicle already there deploys at once.
    for (int steps = 0; object().position().x > to.x;) {
        co_await NextFrame();
        if (!FlightTimeRuns(engine())) continue;
        const float t = Clamp01(static_cast<float>(++steps) * Clock::kStep / duration);
        object().SetPosition({std::lerp(from.x, to.x, t), 0});
    }
    animator->SetTrigger("fire");
    co_await Seconds(kDeploySeconds);
    co_await Fire();
}

Vec2 Vehicle::DrawAimPoint() {
    // The rate is compared as a percentage: 0.5 matches on any draw up to and including 50.
    const bool matching = rate * 100 >= static_cast<float>(engine().random.Range(0, 101));
    return LevelBattle::Live()->GetTankAttackRandomPos(matching);
}

Vec2 Vehicle::BeginShot(Vec2 muzzleOffset) {
    // `fired` is what ends the loops in `Fire`, so each pass must call this once.
    ++fired;
    PlayParticles(object());
    onShot.Emit();
    return object().position() + muzzleOffset;
}

Sequence Tank::Fire() {
    while (fired < ammoCapacity) {
        const Vec2 muzzle = BeginShot(kMuzzle);
        const Vec2 aim = DrawAimPoint();
        GameObject& shell = PlayControler::Instance()->GetartilleryShell(muzzle);
        shell.Get<ArtilleryShell>().Init(muzzle, aim, kShellHeight);
        LevelBattle::Live()->SpawnEnemies(shell);
        co_await Seconds(delay);
    }
}

Sequence RocketArtillery::Fire() {
    const Vec2 aim = DrawAimPoint();
    while (fired < ammoCapacity) {
        const Vec2 muzzle = BeginShot(kMuzzle);
        const float endX = engine().random.Range(aim.x - kRocketScatter, aim.x + kRocketScatter);
        // The height grows with the range so that near and far shots keep a similar arc: over 35
        // units the reach is 0.5, and the rocket climbs between 12.5 and 15.
        const float reach = (muzzle.x - endX) / kRocketReferenceRange;
        const float height = engine().random.Range(25 * reach, 30 * reach);
        GameObject& rocket = PlayControler::Instance()->GetrocketArtilleryShell(muzzle);
        rocket.Get<RocketArtilleryShell>().Init(muzzle, {endX, 0}, height);
        LevelBattle::Live()->SpawnEnemies(rocket);
        co_await Seconds(delay);
    }
}

void TankMovement::Update() {
    if (!isMoving || !ground) return;
    const Vec2 here = object().position();
    // Taking the larger x stops the last step at `targetX` instead of beyond it, and `isMoving`
    // then turns false.
    const float x = std::max(here.x - speed * engine().clock.delta(), targetX);
    object().SetPosition({x, here.y});
    isMoving = x > targetX;
}

// Once the ground has been touched this stays true, and until then `Update` does not move the
// object.
void TankMovement::OnTriggerEnter(Collider& other) {
    ground = ground || other.object().tag == contact::kGround;
}

}  // namespace skarnwall
