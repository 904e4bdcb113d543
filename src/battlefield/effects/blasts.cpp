/*
 * Runs both explosions from Init, which switches on their circles and particles and sets the
 * timers that end them. Each lasts one second, but an interceptor's circles go off after 0.2, so
 * for the other 0.8 it is only seen.
 */
#include "battlefield/effects/blasts.h"

#include "core/play_controler.h"
#include "platform/drawing/particles.h"
#include "platform/physics/collider.h"

namespace skarnwall {
namespace {

constexpr float kBlastSeconds = 1;

void EnableCircles(GameObject& blast, bool enabled) {
    blast.ForEach<CircleCollider>([enabled](CircleCollider& circle) { circle.SetEnabled(enabled); });
}

}  // namespace

void BomAmimation::Init(int machLevel, BlastType type, int damage) {
    level = machLevel;
    itemType = type;
    dame = damage;
    // The object is reused, so a cause from its last use must not carry over to this blast.
    breach = Breach::None;
    EnableCircles(object(), true);
    PlayParticles(object());
    Invoke([this] { DestroyObj(); }, kBlastSeconds);
}

void BomAmimation::DestroyObj() {
    // Goes back to the pool with its circles off; Init turns them on again.
    EnableCircles(object(), false);
    PlayControler::Instance()->Release(object());
}

void AntiAirBomAmimation::Init() {
    EnableCircles(object(), true);
    PlayParticles(object());
    Invoke([this] { DisableCollider(); }, kBreakingSeconds);
    Invoke([this] { DestroyObj(); }, kBlastSeconds);
}

void AntiAirBomAmimation::DisableCollider() {
    EnableCircles(object(), false);
}

void AntiAirBomAmimation::DestroyObj() {
    PlayControler::Instance()->ReturnDefenseEffect(object());
}

}  // namespace skarnwall
