// Makes an overlay swallow every tap except those on one element behind it.
#pragma once

#include "platform/ui/graphic.h"

namespace skarnwall {

class RaycastHole : public Component, public RaycastFilter {
public:
    /// Null swallows everything.
    const RectTransform* hole = nullptr;

    void SetHole(const RectTransform* newHole) { hole = newHole; }

    bool IsRaycastLocationValid(Vec2 screenPoint) const override {
        return !hole || !hole->screenRect().contains(screenPoint);
    }
};

}  // namespace skarnwall
