// Pieces that several screens are put together from: dialogs, curtains, sliders and scrolling areas.
#pragma once

#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "scenes/theme/widget.h"

namespace skarnwall {

/// A sheet over a dimmed screen, which keeps the pointer from everything behind it.
struct Dialog {
    /// Covers the parent. Show and hide this, or animate it with `OpenOnTriggers`.
    Widget root;
    Widget sheet;
    Widget title;
    /// A column below the title, to be filled.
    Widget body;

    static Dialog Add(Widget parent, std::string_view titleKey, Vec2 size);

    /// It swings in whenever `root` is activated.
    const Dialog& OpenOnActivation() const;
    /// It starts closed, and the animator on `root` opens and closes it. Closing takes it out of reach at
    /// once.
    const Dialog& OpenOnTriggers(std::string open = "open", std::string close = "close") const;
    Widget AddCloseButton(std::string name, std::function<void()> action) const;
};

/// Blast doors that cover or uncover the screen within half a second of being activated.
struct Curtains {
    GameObject* covering;
    GameObject* uncovering;

    /// On a canvas of their own, both hidden.
    static Curtains Add(Scene& scene);
};

Slider& AddSlider(Widget parent, std::string name);

/// Makes `view` scroll a new child of that size (a side of 0 fills the view), and returns the child.
Widget AddScrolledContent(Widget view, Vec2 size);

/// Makes the element swell and shrink gently, to draw the eye.
void Pulse(Widget widget, float amount = 0.04f);

}  // namespace skarnwall
