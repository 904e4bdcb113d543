// A control that is tapped. It shows by itself that it is hovered, pressed or not usable.
#pragma once

#include "platform/signal.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace skarnwall {

/// It needs a graphic that is a raycast target, on its element or below.
class Button : public Component, public PressHandler, public BranchEffect {
public:
    bool interactable = true;
    Signal<> onClick;

    bool usable() const { return interactable && running(); }

    void OnPointerDown(const PointerEvent& /*event*/) override { pressed = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { pressed = false; }
    void OnClick() override;
    void OnHover(bool inside) override { hovered = inside; }
    void OnDisable() override { pressed = hovered = false; }
    void Apply(Painter& painter, Rect rect) override;

private:
    bool hovered = false;
    bool pressed = false;
};

}  // namespace skarnwall
