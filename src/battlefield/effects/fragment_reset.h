// The debris of one building variant: its children fly apart, and are put together again for the next use.
#pragma once

#include <vector>

#include "core/pools/pooled_units.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

struct FragmentData {
    GameObject* fragment = nullptr;
    Vec2 originalPosition;
    float originalRotation = 0;
    Vec2 originalScale;
};

class FragmentReset : public Component, public PooledDebris {
public:
    void Awake() override;

    void Explode();
    void ResetFragments() override;

private:
    std::vector<FragmentData> fragments;
};

}  // namespace skarnwall
