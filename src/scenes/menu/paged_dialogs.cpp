// The two dialogs that page through the radar and the batteries: the upgrades and the guide.
#include "menu/pager.h"
#include "scenes/menu/menu_parts.h"

namespace skarnwall {
namespace {

constexpr float kDialogWidth = 1660;
constexpr Vec2 kPictureSize{704, 528};
constexpr float kDotSide = 22;

/// 0 on the radar's page.
int BatteryLevel(int page) {
    // Batteries follow the radar in order of level, so the page right after the radar's gives
    // level 1.
    return page - MainMenu::kRadarPage;
}

Color PageColor(int page) {
    // Levels start at 1, so the radar's 0 must not reach LevelColor.
    return page == MainMenu::kRadarPage ? theme::kTeal : theme::LevelColor(BatteryLevel(page));
}

/// Calls `show` now and at every turn.
void Follow(Pager& pager, const std::function<void(int page)>& show) {
    // The first call brings the widget into step with the page already open, since the signal
    // tells of later turns. Nothing here disconnects the handler, so whatever it captures must
    // live as long as the pager.
    show(pager.currentPage());
    pager.onPageChanged.Connect(show);
}

GameObject& AddPictureStrip(Widget column) {
    const Widget window = column.Box().Size(0, kPictureSize.y).Clip();
    // As wide as all pages together and without gaps, so each picture takes exactly 704, the step
    // that the pager is given. The number of pictures has to equal kPageCount, or the flexing
    // pictures would no longer match that step.
    const Widget strip = window.Box().Size(kPictureSize.x * MainMenu::kPageCount, 0).At(kLeft).Row(0);
    strip.Picture("pictures/page_radar").Flex();
    for (int level = 1; level <= kMissileLevels; ++level) {
        strip.Picture(fmt::format("pictures/page_battery_{}", level)).Flex();
    }
    // The frame belongs to the window and is added after the strip, so it stays in place on top
    // while the pictures slide beneath it.
    window.Panel({kTransparent, theme::kSheet.edge, 4});
    return *strip.object();
}

void AddArrowsAndDots(Widget column, Pager& pager, const std::string& name) {
    const Widget row = column.Box().Size(0, theme::kTouchSize).Row(20);
    const auto addArrow = [&](const char* direction, const char* icon, int deadPage, void (Pager::*turn)()) {
        const Widget arrow = row.IconButton("btn" + name + direction, icon, theme::kCard).Size(150, 0);
        arrow.OnClick([&pager, turn] { (pager.*turn)(); });
        // An arrow goes dead on the page where it has nowhere to lead: page 1 for Prev, the last
        // page for Next.
        Follow(pager, [arrow, deadPage](int page) { arrow.button()->interactable = page != deadPage; });
    };
    addArrow("Prev", "icons/back", 1, &Pager::Prev);
    const Widget dots = row.Box().Flex().Row(20);
    for (int number = 1; number <= pager.maxPage; ++number) {
        // The dot is created once, while the capture is set up, and the handler then restyles it
        // at each turn. The current dot takes the page's colour and grows from 22 to 30.8.
        Follow(pager, [number, dot = dots.Icon("ui/disc", kDotSide)](int page) {
            dot.Tint(page == number ? PageColor(page) : theme::kCard.edge);
            dot.object()->localScale = Vec2{1, 1} * (page == number ? 1.4f : 1);
        });
    }
    addArrow("Next", "icons/next", pager.maxPage, &Pager::Next);
}

struct PagedBody {
    Pager& pager;
    /// A column beside the pictures, which starts with the page's name.
    Widget page;
};

/// A swipe anywhere on the body turns the page.
template <typename PagerType>
PagedBody AddPagedBody(const Dialog& dialog, const std::string& name) {
    const Widget body = dialog.body.Box().Named("pager" + name).Flex().Row(36).Solid();
    const Widget pictures = body.Box().Size(kPictureSize.x, 0).Column(18);
    // The strip is built as an argument of this call, so it enters the column before the arrows
    // and dots. The pager sits on the body, not on the strip that it moves, and the rest of the
    // code uses it through its base class.
    Pager& pager = body.object()->Add<PagerType>(AddPictureStrip(pictures), Vec2{kPictureSize.x, 0},
                                                 MainMenu::kPageCount);
    AddArrowsAndDots(pictures, pager, name);

    const Widget column = body.Box().Flex().Column(18).Gather(kTop);
    Follow(pager, [heading = column.Text("", theme::kTitle).Named("pageName").Left().Size(0, 102)](int page) {
        heading.Tint(PageColor(page)).label()->SetKey(fmt::format("page_name_{}", page));
    });
    return {pager, column};
}

void AddLock(Widget column, MainMenu& menu) {
    // Starts hidden; the menu gets the pointer with which to show it.
    const Widget lock = column.Panel(theme::kWell).Flex().Column(24).Padding(40, 0).Hidden();
    lock.Icon("icons/lock", 110).Tint(theme::kMuted);
    lock.Caption("upgrade_locked", theme::kBody).Lines(2);
    const Widget button = AddRubyButton(lock, "btnDefenseSystemUnlock", "unlock").Size(360, 132);
    menu.defenseLock = lock.object();
    menu.btnDefenseSystemUnlock = button.OnClick([&menu] { menu.OnBtnUnlock(); }).button();
    // Follows the layout of AddRubyButton: child 1 is the price row, and its child 1 is the label
    // after the ruby. A change of order there has to be repeated here.
    menu.unlockPriceText = &button.object()->child(1).child(1).Get<Label>();
}

/// The five missiles, with those lit that the page's unit deals with.
void AddMissileChart(Widget column, Pager& pager) {
    const Widget chart = column.Panel(theme::kWell).Size(0, 176).Column(4).Padding(20, 0);
    Follow(pager, [caption = chart.Text("", theme::kCaption)](int page) {
        caption.label()->SetKey(page == MainMenu::kRadarPage ? "guide_spots" : "guide_stops");
    });
    const Widget row = chart.Box().Size(0, 116).Row(36);
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        const Widget missile = row.Icon(fmt::format("icons/attack_{}", mach), 112);
        missile.Text(std::to_string(mach), theme::kLabel.in(theme::LevelColor(mach)))
            .Size(36, 0)
            .At(kBottomRight);
        // The page of the level 3 battery lights missiles 1 to 3 and dims the higher ones to 0.16.
        // The radar's page lights all of them.
        Follow(pager, [mach, &group = missile.object()->Add<CanvasGroup>()](int page) {
            group.alpha = page == MainMenu::kRadarPage || mach <= BatteryLevel(page) ? 1 : 0.16f;
        });
    }
}

}  // namespace

void AddDefenseDialog(Widget screen, MainMenu& menu) {
    const Dialog dialog = AddTabDialog(screen, menu, MenuTab::Defense, "defense_title", kDialogWidth);
    dialog.AddCloseButton("btnDefenseClose", [&menu] { menu.OnDefenseClose(); });
    // The name bound to the pager refers to the component on the dialog's body, so it can still be
    // followed below.
    const auto [pager, page] = AddPagedBody<SwipeControl>(dialog, "Defense");

    const Widget content = page.Box().Flex().Column(18).Gather(kTop);
    // The menu receives the container that also holds the lock and the radar's note, so anything
    // that empties it would remove those too.
    menu.defenseSystemContent = content.object();
    AddLock(content, menu);
    // The radar shows one row at a time, which leaves room to say why.
    const Widget note = content.Box().Size(0, 246).At(kBottom).Row(24).Padding(28, 0);
    note.Icon("icons/layers", 84).Tint(theme::kTeal);
    note.Caption("upgrade_radar_note", kNote).Lines(5).Left().Flex();
    Follow(pager, [note](int number) { note.object()->SetActive(number == MainMenu::kRadarPage); });
}

void AddGuideDialog(Widget screen, MainMenu& menu) {
    const Dialog dialog = AddTabDialog(screen, menu, MenuTab::Guide, "menu_guide", kDialogWidth);
    dialog.AddCloseButton("btnGuideClose", [&menu] { menu.OnGuideClose(); });
    const auto [pager, page] = AddPagedBody<SwipeGuideControl>(dialog, "Guide");
    menu.guideText =
        page.Text("", {33, theme::kText, false}).Named("guideText").Lines(7).Left().Flex().label();
    // Added after the text, which flexes and so leaves the chart its fixed height at the foot of
    // the column.
    AddMissileChart(page, pager);
}

}  // namespace skarnwall
