// An orthographic view of the world, centred on its object. The camera enabled last is the main one.
#pragma once

#include "platform/color.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

class Camera : public Component {
public:
    /// Half the height of the view in world units.
    float orthographicSize = 5;
    Color background = kBlack;

    float aspect() const;
    /// Screen points are pixels from the bottom left of the view.
    Affine worldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return worldToScreen()(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return worldToScreen().inverse()(point); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace skarnwall
