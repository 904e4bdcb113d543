// Draws the upper half of an ellipse with the `LineRenderer` of its object.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace skarnwall {

class Circle : public Component {
public:
    Circle(float radiusX, float radiusY, int segments)
        : radiusSizeX(radiusX), radiusSizeY(radiusY), pointFidelity(segments) {}

    float radiusSizeX;
    float radiusSizeY;
    int pointFidelity;

    /// From the right end over the top to the left: one point more than there are segments.
    std::vector<Vec2> GenerateCircle() const;
    void Start() override;
};

}  // namespace skarnwall
