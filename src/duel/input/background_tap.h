// A tap on the battlefield aims an attack missile at the ground below it.
#pragma once

#include "platform/ui/event_system.h"

namespace skarnwall {

class BackgroundTap : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

private:
    /// The tutorial's request for a tap has been answered.
    bool tutorialAttack = false;
};

}  // namespace skarnwall
