// What an interface element shows, and the components that change how a whole branch is shown.
#pragma once

#include "platform/drawing/painter.h"
#include "platform/ui/rect_transform.h"

namespace skarnwall {

/// An element may hold several; they are drawn in the order they were added, and its children over them.
class Graphic : public Component {
public:
    /// It takes the pointer events on its rectangle and keeps them from whatever lies behind.
    bool raycastTarget = false;

    /// The painter's space is the element's.
    virtual void Draw(Painter& painter, Rect rect) = 0;
};

/// Changes the painter for its element and everything below.
class BranchEffect {
public:
    virtual void Apply(Painter& painter, Rect rect) = 0;

protected:
    ~BranchEffect() = default;
};

/// Decides which pointer events its element and everything below may take.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

/// Fades a branch and takes it out of the pointer's reach.
class CanvasGroup : public Component, public BranchEffect, public RaycastFilter {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    void Apply(Painter& painter, Rect /*rect*/) override { painter.state.tint.a *= alpha; }
    bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const override { return blocksRaycasts; }
};

/// Cuts a branch off at the element's edges, for the eye and for the pointer.
class Mask : public Component, public BranchEffect, public RaycastFilter {
public:
    void Apply(Painter& painter, Rect rect) override;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
};

/// Darkens its rectangle, which must cover the screen, except for a round hole.
class HoleOverlay : public Graphic {
public:
    Color color = kBlack.withAlpha(0.7f);
    /// Fractions of the screen's width and height.
    Vec2 center;
    /// A fraction of the screen's height.
    float radius = 0;

    void Draw(Painter& painter, Rect rect) override;
};

}  // namespace skarnwall
