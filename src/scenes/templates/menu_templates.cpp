/*
 * Assembles the two pooled menu widgets, a round level button and a wide upgrade row, and
 * registers their builders by pool kind. A builder hangs its visuals under the given root and
 * leaves the changing texts blank. The level button keeps pointers to its changeable parts in its
 * LevelButton component, whereas the row is reached through child names and order.
 */
#include "menu/level_map/level_button.h"
#include "platform/timing/animator.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/templates/templates.h"

namespace skarnwall {
namespace {

constexpr float kDiscSide = 108;
constexpr Vec2 kNamePlate{184, 40};
// Both are paler than they look, since a button that cannot be used is drawn darker.
constexpr theme::Font kNameFont{22, kWhite.shaded(1.35f)};
constexpr theme::Surface kLockedDisc{{Color::Hex(0xa9c0ff), Color::Hex(0x6f86c8)}, kWhite};
constexpr float kRowHeight = 246;
constexpr Vec2 kBuyButton{250, 132};

void AddFrontierMarker(Widget button) {
    const Widget ripple = button.Icon("ui/ring", kDiscSide).Hidden();
    ripple.object()->Add<Flourish>(Animator::Time::Real, [](GameObject& ring, float seconds) {
        // t restarts every 1.4 seconds. At 0.7 seconds it is 0.5, so the ring stands at 1.4 times
        // its size and half faded; it is fully clear just as it jumps back to the start.
        const float t = std::fmod(seconds / 1.4f, 1.0f);
        ring.localScale = Vec2{1, 1} * (1 + 0.8f * t);
        ring.Get<Image>().color = kWhite.withAlpha(1 - t);
    });
    const Widget pin = button.Picture("menu/level_marker").Size(72, 96).Hidden();
    pin.object()->Add<Flourish>(Animator::Time::Real, [](GameObject& marker, float seconds) {
        // The absolute sine gives a bounce between 96 and 112, with a sharp turn at the bottom
        // about once a second.
        marker.localPosition.y = 96 + 16 * std::abs(std::sin(seconds * 3));
    });
}

Widget AddDisc(Widget button, const theme::Surface& surface) {
    const Widget disc = button.Icon("ui/disc", kDiscSide).Tint(theme::kInk);
    // Sides of 108, 98 and 86 leave an ink rim 5 wide and an edge 6 wide around the fill.
    disc.Icon("ui/disc", kDiscSide - 10).Tint(surface.edge);
    disc.Icon("ui/disc", kDiscSide - 22).image()->color = surface.fill;
    return disc;
}

void BuildLevelButton(GameObject& root) {
    auto& face = root.Add<LevelButton>();
    const Widget button = Widget(root).Named("btnMapLevel").Size(kDiscSide, kDiscSide).Clickable();
    AddFrontierMarker(button);

    const Widget plate = button.Panel(theme::kGlass.rounded(14)).Size(kNamePlate.x, kNamePlate.y).Solid();
    face.name = plate.At(kBottom, {0, 6 - kNamePlate.y}).Text("", kNameFont).Fill(8, 0).label();

    const Widget locked = AddDisc(button, kLockedDisc);
    locked.Icon("icons/lock", 52);
    const Widget won = AddDisc(button, theme::kReward);
    won.Icon("icons/star", 52).At(kTopRight, {12, 10});
    // The three discs are built on the same spot, so showing one means hiding the other two
    // through these pointers.
    face.lockedLook = locked.object();
    face.wonLook = won.object();
    face.openLook = AddDisc(button, theme::kPrimary).object();
    face.number = button.Text("", theme::kTitle).Shadowed().label();
}

/// `DefenseItemDetected` knows the children by their order.
void BuildUpgradeRow(GameObject& root) {
    constexpr float kPadding = 28;
    // 250 + 2 * 28 = 306 keeps the texts clear of the buy button, with padding on both of its
    // sides.
    constexpr float kTextInset = kBuyButton.x + 2 * kPadding;
    const Widget row = Widget(root).Named("btnUpdateItem").Plate(theme::kWell).Size(0, kRowHeight);
    // The insets run left, top, right, bottom. In a row 246 high the title takes 14 to 68, the
    // values 68 to 134 and the note 136 to 234, so a change to one band must be matched in its
    // neighbours.
    row.Text("", theme::kHeading).Named("upgradeTitle").Left().Inset(kPadding, 14, kTextInset, 178);

    const Widget values = row.Box().Inset(kPadding, 68, kTextInset, 112).Row(16).Gather(kLeft);
    values.Text("", theme::kTitle).Named("attr").Hug(220);
    values.Icon("icons/arrow_right", 40).Tint(theme::kMuted);
    values.Text("", theme::kTitle.in(theme::kGain)).Named("attrUpdate").Hug(220);

    row.Text("", kNote).Left().Lines(3).Inset(kPadding, 136, kTextInset, 12);
    // The caption shares its place and width with the buy button added next.
    row.Caption("upgrade_max", theme::kHeading.in(theme::kGold))
        .Size(kBuyButton.x, 0)
        .At(kRight, {-kPadding, 0});
    AddRubyButton(row, "btnUpdate", "upgrade").Size(kBuyButton.x, kBuyButton.y).At(kRight, {-kPadding, 0});
}

}  // namespace

void DefineMenuTemplates(PoolTemplates& templates) {
    templates[PoolKind::BtnMapLevel] = BuildLevelButton;
    templates[PoolKind::BtnUpdateItem] = BuildUpgradeRow;
}

}  // namespace skarnwall
