/*
 * Supplies the pieces that several parts of the menu share: a tab's dialog, recorded with its tab,
 * a button with a ruby price, and a conditional pulse.
 */
#include "scenes/menu/menu_parts.h"

#include "platform/timing/animator.h"

namespace skarnwall {
namespace {

constexpr float kTabDialogHeight = 790;
/// The row of tabs is taller than the counters.
constexpr float kTabDialogLift = 30;

}  // namespace

Dialog AddTabDialog(Widget screen, MainMenu& menu, MenuTab tab, std::string_view titleKey, float width) {
    const Dialog dialog = Dialog::Add(screen, titleKey, {width, kTabDialogHeight}).OpenOnTriggers();
    dialog.sheet.At(kCenter, {0, kTabDialogLift});
    menu.tabs[tab].dialog = dialog.root.object();
    return dialog;
}

Widget AddRubyButton(Widget parent, std::string name, std::string_view captionKey) {
    const Widget button = parent.Pad(std::move(name), theme::kPrimary).Column(0).Padding(14, 0);
    button.Caption(captionKey, theme::kLabel).Shadowed();
    const Widget price = button.Box().Size(0, 58).Row(8);
    price.Icon("icons/ruby", 48);
    price.Text("", theme::kHeading).Shadowed().Hug(160);
    return button;
}

void Beckon(Widget widget, float amount, std::function<bool()> isNext) {
    const auto pose = [amount, isNext = std::move(isNext)](GameObject& object, float seconds) {
        // The sine swings the scale around 1: an amount of 0.1 gives 0.9 to 1.1, once in about 1.4
        // seconds. As soon as the condition fails, the scale is exactly 1 again, so no leftover
        // size remains.
        object.localScale = Vec2{1, 1} * (1 + (isNext() ? amount * std::sin(seconds * 4.5f) : 0));
    };
    widget.object()->Add<Flourish>(Animator::Time::Real, pose);
}

}  // namespace skarnwall
