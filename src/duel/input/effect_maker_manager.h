// Marks the points that the player has just aimed missiles at.
#pragma once

#include <vector>

#include "platform/scene/singleton.h"

namespace skarnwall {

class EffectMakerManager : public Singleton<EffectMakerManager> {
public:
    /// The markers on show.
    std::vector<GameObject*> tabMissileTargetEffects;

    /// All markers go together, a moment after the last one was set.
    void MakeTabMissileTargetEffect(Vec2 targetPosition);

private:
    Sequence DelayHidden();

    SequenceId tabMissileTargetEffectsTimeout{};
};

}  // namespace skarnwall
