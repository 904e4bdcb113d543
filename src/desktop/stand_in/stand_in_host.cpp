#include "desktop/stand_in/stand_in_host.h"

#include "platform/engine.h"

namespace skarnwall {
namespace {

constexpr Vec2 kDialogSize{1040, 680};

// Takes the callback by value, so that the suspended sequence owns it after Later has returned.
Sequence RunNextFrame(std::function<void()> answer) {
    co_await NextFrame();
    answer();
}

}  // namespace

void StandInDialog::AddButton(std::string name, std::string_view key, const theme::Surface& surface,
                              std::function<void()> action) const {
    buttons.TextButton(std::move(name), key, surface)
        .Flex()
        .OnClick([dialog = root, action = std::move(action)] {
            // The dialog is told to go before the action runs. `root` is captured by copy because
            // the StandInDialog itself is usually a local of the caller.
            dialog->Destroy();
            action();
        });
}

void StandInHost::Later(std::function<void()> answer) {
    // The sequences need a component to run on; it is made at the first use and shared by later
    // answers.
    if (!courier) courier = &engine().world.persistentScene().Add("StandInCourier").Add<Component>();
    courier->StartSequence(RunNextFrame(std::move(answer)));
}

StandInDialog StandInHost::OpenDialog(std::string_view titleKey, std::string_view noteKey) {
    const Widget screen =
        Widget::Screen(engine().world.persistentScene(), "standIn", theme::kServiceOrder).Hidden();
    const Dialog frame = Dialog::Add(screen, titleKey, kDialogSize).OpenOnActivation();
    const Widget content = frame.body.Panel(theme::kWell).Flex().Column(8).Padding(28, 14);
    frame.body.Caption(noteKey, {26, theme::kGold, false}).Named("standInNote").Lines(3);
    const Widget buttons = frame.body.Box().Size(0, theme::kTouchSize + theme::kGap).Row(18);
    // Activated while content and buttons are still empty; the caller adds its widgets afterwards.
    screen.object()->SetActive(true);
    dialog = screen.object();
    return {screen.object(), content, buttons};
}

}  // namespace skarnwall
