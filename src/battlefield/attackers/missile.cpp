/*
 * Gives both kinds of missile their damage, launch and endings. `Rehearse` sets out the way and
 * the values that depend on the mach level, and `Init` adds the look and the real flight. At the
 * end `Explode` picks the effect and the sound, and the blast takes over the missile's damage and
 * breach.
 */
#include "battlefield/attackers/missile.h"

#include "battlefield/battle_hooks.h"
#include "battlefield/effects/blasts.h"
#include "battlefield/level_look.h"
#include "core/audio_manager.h"
#include "core/play_controler.h"
#include "core/pools/pooled_units.h"
#include "platform/physics/collider.h"

namespace skarnwall {
namespace {

constexpr ByLevel<int> kDamage{{120, 160, 220, 280, 360}};
constexpr float kLaunchSpeed = 5;
constexpr float kBreakVolume = 0.6f;
constexpr float kImpactVolume = 0.75f;

// The breach is copied because the missile goes back to its pool and its next `Plan` clears it. A
// mach level out of range gets no blast at all; a missile that fire control was never asked about
// passes on `None`.
void CreateEffect(const Missile& missile, BlastType type, Vec2 point) {
    if (!IsMissileLevel(missile.mach)) return;
    GameObject& blast = PlayControler::Instance()->GetBlast(missile.mach, type, point, missile.dame);
    blast.Get<BomAmimation>().breach = missile.breach.value_or(Breach::None);
}

}  // namespace

// A level out of range counts as mach 1, which keeps the table lookup within its five entries.
int Missile::getDame(int machLevel) {
    return kDamage(IsMissileLevel(machLevel) ? machLevel : 1);
}

void Missile::Init(Vec2 start, Vec2 end, float height, float topSpeed, int machLevel) {
    // This has to run first: it sets the `mach` that `LevelLook::Show` reads and the way that the
    // flight follows.
    Rehearse(start, end, height, topSpeed, machLevel);
    LevelLook::Show(object(), mach);
    StartFlight();
}

void Missile::Rehearse(Vec2 start, Vec2 end, float height, float topSpeed, int machLevel) {
    mach = machLevel;
    dame = getDame(mach);
    maxMoveSpeed = topSpeed;
    Plan(start, end, height, kLaunchSpeed);
}

const CircleCollider& Missile::warhead() const {
    const GameObject& body = object().child(pooled_child::kMissileBody);
    return body.child(pooled_child::kMissileCollider).Get<CircleCollider>();
}

float Missile::SpeedAt(float share) const {
    return projectileSpeedAnimationCurve(share) * maxMoveSpeed;
}

void Missile::CreateEffectBroken(Vec2 point) const {
    CreateEffect(*this, BlastType::Broken, point);
}

void Missile::CreateEffectAir(Vec2 point) const {
    CreateEffect(*this, BlastType::Air, point);
}

void Missile::CreateEffectGround(Vec2 point) const {
    CreateEffect(*this, BlastType::Ground, point);
}

// An interception returns early, so it neither plays the impact sound nor shakes the battle. The
// blast appears at `point`, but the sound comes from the missile's own position. `battle` may be
// null, which only drops the vibration.
void Missile::Explode(Ending ending, Vec2 point, DefenderOwner* battle) const {
    AudioManager& audio = *AudioManager::Instance();
    if (ending == Ending::Intercepted) {
        audio.PlayGun(object().position(), kBreakVolume);
        return CreateEffectBroken(point);
    }
    ending == Ending::OnDefender ? CreateEffectAir(point) : CreateEffectGround(point);
    audio.PlayExplosion(object().position(), kImpactVolume);
    if (ending == Ending::OnDefender && battle) battle->Vibrate();
}

}  // namespace skarnwall
