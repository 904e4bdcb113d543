// The root of a tree of interface elements, and the list of all such roots.
#pragma once

#include "platform/drawing/painter.h"
#include "platform/roster.h"
#include "platform/ui/rect_transform.h"

namespace skarnwall {

class Graphic;

/// Its object needs a `RectTransform`. Below a screen canvas, a world position is a screen point.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    enum class Fit {
        /// Always as wide as the reference, so that it keeps step with the battlefield.
        Width,
        /// Never narrower or lower than the reference.
        Expand,
        /// A rectangle of the world, of its own `sizeDelta`, behind everything else.
        World,
    };

    Canvas(Fit scaling, int sortOrder) : fit(scaling), order(sortOrder) {}

    const Fit fit;
    /// Higher is in front.
    const int order;

    /// From the world positions of its elements to screen pixels.
    Affine toScreen() const;
    void LayOut();

    void Awake() override { LayOut(); }
    void OnEnable() override;
    void OnDisable() override;
};

class Canvases {
public:
    /// The frontmost graphic that takes a pointer event at a screen point, or null.
    Graphic* Raycast(Vec2 point);
    /// Places every element as the next picture will. Drawing and pointer events do it by themselves.
    void LayOut();

private:
    friend class Canvas;
    friend class Engine;

    enum class Space { World, Screen };

    /// The painter's space must be the screen.
    void Draw(Painter& painter, Space space);

    /// Back to front.
    std::vector<Canvas*> sorted;
};

}  // namespace skarnwall
