/*
 * Drives the message box through two animator triggers, keeping whether it is shown and what its
 * button will run.
 */
#include "core/alert_controler.h"

#include "platform/engine.h"
#include "platform/timing/animator.h"
#include "platform/ui/label.h"

namespace skarnwall {

void AlertControler::Awake() {
    if (Persist()) ani = object().FindInChildren<Animator>();
}

void AlertControler::Init(std::string_view titleText, std::string_view contentText,
                          std::function<void()> onPress, std::optional<std::string_view> caption) {
    title.SetText(titleText);
    content.SetText(contentText);
    if (caption) btn1.SetText(*caption);
    ani->SetTrigger("show");
    // Replaces the action of a box that is still up, which then never runs.
    action = std::move(onPress);
    isShown = true;
}

void AlertControler::Hide() {
    // A second press while the box is hiding stops here, without another trigger.
    if (!std::exchange(isShown, false)) return;
    ani->SetTrigger("hide");
    // Taken out first, since the action may open the next alert.
    if (const auto pressed = std::exchange(action, nullptr)) pressed();
}

void AlertControler::QuitGame() {
    engine().platform.device.RequestQuit();
}

}  // namespace skarnwall
