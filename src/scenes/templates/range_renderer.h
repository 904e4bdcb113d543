// The range of a radar or a battery: the upper half of a circle, exactly as far as the unit reaches.
#pragma once

#include "platform/drawing/renderer.h"

namespace skarnwall {

class RangeRenderer : public Renderer {
public:
    enum class Style { Dome, Dashes };

    RangeRenderer(Style look, float localRadius, Color tint);

    void Draw(Painter& painter) override;

private:
    Style style;
    float radius;
};

}  // namespace skarnwall
