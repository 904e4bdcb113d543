/*
 * Collects a marker for each aimed point under one shared timer, and hands them all back to
 * PlayControler when it runs out.
 */
#include "duel/input/effect_maker_manager.h"

#include "core/play_controler.h"
#include "platform/drawing/particles.h"

namespace skarnwall {
namespace {

constexpr float kMarkerSeconds = 1.2f;

}  // namespace

void EffectMakerManager::MakeTabMissileTargetEffect(Vec2 targetPosition) {
    // Restarts the wait for the whole batch: with taps at 0 s and 1 s, both markers go at 2.2 s,
    // not at 1.2 s.
    StopSequence(tabMissileTargetEffectsTimeout);
    tabMissileTargetEffects.push_back(&PlayControler::Instance()->GetattackTargetEffect(targetPosition));
    tabMissileTargetEffectsTimeout = StartSequence(DelayHidden());
}

Sequence EffectMakerManager::DelayHidden() {
    co_await Seconds(kMarkerSeconds);
    for (GameObject* marker : tabMissileTargetEffects) {
        // Leaving the duel takes them back by itself.
        if (!marker->active()) continue;
        StopParticles(*marker);
        PlayControler::Instance()->ReturnattackTargetEffect(*marker);
    }
    tabMissileTargetEffects.clear();
}

}  // namespace skarnwall
