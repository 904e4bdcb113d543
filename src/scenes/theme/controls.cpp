/*
 * Builds the controls that several screens share: dialogs, curtains, sliders, scrolling areas and
 * a pulsing effect. Dialogs and curtains move through pose functions that turn a progress from 0
 * to 1 into alpha, scale or anchors, and an Animator on the topmost widget runs them. A dialog is
 * first put together by Dialog::Add and then given one of the two opening styles, each of which
 * adds its own Animator to the root.
 */
#include "scenes/theme/controls.h"

#include "platform/timing/animator.h"
#include "platform/timing/easing.h"

namespace skarnwall {
namespace {

constexpr float kTitleHeight = 104;
constexpr float kSheetPadding = 36;
constexpr float kOpenSeconds = 0.24f;
constexpr float kCloseSeconds = 0.14f;
constexpr float kCurtainSeconds = 0.42f;

/// `shown` fades the dialog and `grown` sizes its sheet; both are 1 when it is open.
void Pose(const Dialog& dialog, float shown, float grown) {
    dialog.root.object()->Get<CanvasGroup>().alpha = shown;
    dialog.sheet.object()->localScale = Vec2{1, 1} * Lerp(0.86f, 1.0f, grown);
}

// Size and fade use separate curves. OutBack runs past 1 before it settles, which gives the sheet
// its swing, while the alpha stays within 0 and 1.
void PoseOpening(const Dialog& dialog, float t) {
    // Never quite clear, so that it counts as on screen from its first frame.
    Pose(dialog, Lerp(0.05f, 1.0f, Eased(Ease::OutCubic, t)), Eased(Ease::OutBack, t));
}

/// One half of the curtain. It rests on the `outer` edge of the screen.
Widget AddDoor(Widget curtain, Vec2 outer) {
    // The edge opposite `outer`, where the doors meet: 0 for the upper door and 1 for the lower.
    // The seam colour and both strips lie along it.
    const Vec2 inner{0.5f, 1 - outer.y};
    const Color seam = Color::Hex(0x26345a);
    const Widget door =
        curtain.Wash(outer == kTop ? Gradient{theme::kInk, seam} : Gradient{seam, theme::kInk});
    door.Wash(theme::kInk.withAlpha(0.6f)).Size(0, 22).At(inner);
    door.Wash(theme::kTeal).Size(0, 3).At(inner);
    return door;
}

GameObject* AddCurtain(Widget screen, std::string name, bool covers) {
    const Widget curtain = screen.Box().Named(std::move(name)).Solid().Hidden();
    RectTransform* upper = AddDoor(curtain, kTop).rect();
    RectTransform* lower = AddDoor(curtain, kBottom).rect();
    GameObject* emblem = curtain.Icon("icons/app", 200).object();
    const auto pose = [=](float t) {
        // `closed` is 1 when the screen is covered, so the uncovering curtain runs the same motion
        // backwards.
        const float closed = Eased(Ease::InOutCubic, covers ? t : 1 - t);
        // Each door is half a screen high. At closed = 0 the upper one spans 1 to 1.5 and the
        // lower -0.5 to 0, both just off screen; at 1 they span 0.5 to 1 and 0 to 0.5 and meet in
        // the middle.
        upper->anchorMin.y = 1 - closed / 2;
        upper->anchorMax.y = upper->anchorMin.y + 0.5f;
        lower->anchorMax.y = closed / 2;
        lower->anchorMin.y = lower->anchorMax.y - 0.5f;
        // The emblem grows only in the last fifth: it is 0 up to closed = 0.8 and half size at
        // 0.9.
        emblem->localScale = Vec2{1, 1} * Clamp01(closed * 5 - 4);
    };
    curtain.object()->Add<Animator>().AddState({"moving", kCurtainSeconds, pose});
    return curtain.object();
}

}  // namespace

Dialog Dialog::Add(Widget parent, std::string_view titleKey, Vec2 size) {
    const Widget root = parent.Box().Fill();
    root.object()->Add<CanvasGroup>();
    const Widget shade = root.Wash(theme::kInk.withAlpha(0.62f)).Solid();
    // The sheet must remain a direct child of the shade, since OpenOnTriggers reaches the shade as
    // the sheet's parent.
    const Widget sheet = shade.Panel(theme::kSheet).Size(size.x, size.y);
    const Widget header = sheet.Box().Size(0, kTitleHeight).At(kTop, {0, -6});
    const Widget title = header.Caption(titleKey, theme::kTitle).Fill(kTitleHeight + theme::kGap, 8);
    header.Wash(theme::kTeal).Size(96, 4).At(kBottom, {0, 6});
    const Widget body =
        sheet.Box().Inset(kSheetPadding, kTitleHeight + 20, kSheetPadding, kSheetPadding).Column(18);
    return {root, sheet, title, body};
}

const Dialog& Dialog::OpenOnActivation() const {
    // The pose keeps a copy of the handles, so the Dialog value itself need not outlive this call.
    root.object()->Add<Animator>().AddState(
        {"open", kOpenSeconds, [self = *this](float t) { PoseOpening(self, t); }});
    return *this;
}

const Dialog& Dialog::OpenOnTriggers(std::string open, std::string close) const {
    // Closing switches the shade off, so it is switched on again here before posing. The root
    // stays active throughout, as it carries the animator.
    const auto opening = [self = *this](float t) {
        self.sheet.object()->parent()->SetActive(true);
        self.root.object()->Get<CanvasGroup>().blocksRaycasts = true;
        PoseOpening(self, t);
    };
    // Alpha can only fall here. If closing starts at an alpha of 0.4, it stays there until t = 0.6
    // and then fades to 0, where the shade is switched off.
    const auto closing = [self = *this](float t) {
        auto& group = self.root.object()->Get<CanvasGroup>();
        group.blocksRaycasts = false;
        // A dialog that was never opened must not flash up in order to close.
        const float shown = std::min(group.alpha, 1 - t);
        Pose(self, shown, shown);
        self.sheet.object()->parent()->SetActive(shown > 0);
    };
    // "closed" and "closing" share one pose and differ only in length; at t = 1 it leaves the
    // dialog hidden.
    root.object()
        ->Add<Animator>()
        .AddState({"closed", 0, closing})
        .AddState({"open", kOpenSeconds, opening})
        .AddState({"closing", kCloseSeconds, closing})
        .AddTrigger(std::move(open), "open")
        .AddTrigger(std::move(close), "closing");
    return *this;
}

Widget Dialog::AddCloseButton(std::string name, std::function<void()> action) const {
    return sheet.IconButton(std::move(name), "icons/close", theme::kCard)
        .At(kTopRight, {-18, -18})
        .OnClick(std::move(action));
}

Curtains Curtains::Add(Scene& scene) {
    const Widget screen = Widget::Screen(scene, {}, theme::kCurtainOrder);
    return {AddCurtain(screen, "hiddenAnimationOpen", true),
            AddCurtain(screen, "hiddenAnimationClose", false)};
}

Slider& AddSlider(Widget parent, std::string name) {
    // The whole touch height takes the pointer, though the visible track is only 22 high.
    const Widget slider = parent.Box().Named(std::move(name)).Size(0, theme::kTouchSize).Solid();
    const Widget track = slider.Panel(theme::kWell.rounded(10)).Size(0, 22);
    const Widget fill = track.Panel(theme::kPrimary.rounded(10));
    const Widget knob = slider.Icon("ui/disc", 52).Tint(theme::kText);
    knob.Icon("ui/disc", 22).Tint(theme::kPrimary.fill.top);
    return slider.object()->Add<Slider>(*fill.rect(), *knob.rect());
}

Widget AddScrolledContent(Widget view, Vec2 size) {
    // The view is the solid, clipping window, and the ScrollView on it receives the content's
    // rectangle to move.
    const Widget content = view.Solid().Clip().Box().Size(size.x, size.y).At(kTopLeft);
    view.object()->Add<ScrollView>(*content.rect());
    return content;
}

void Pulse(Widget widget, float amount) {
    // One swell takes about 1.4 seconds, and 0.04 means a scale from 0.96 to 1.04. The scale is
    // overwritten at each update, so no other code can size this widget through localScale.
    widget.object()->Add<Flourish>(Animator::Time::Real, [amount](GameObject& object, float seconds) {
        object.localScale = Vec2{1, 1} * (1 + amount * std::sin(seconds * 4.5f));
    });
}

}  // namespace skarnwall
