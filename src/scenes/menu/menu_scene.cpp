/*
 * Builds the menu scene on one screen and connects it to a single MainMenu component. That
 * component is created before the parts, because each part stores its widgets in it and binds its
 * taps to it. The order of the parts is also their drawing order, and some later steps use
 * pointers that earlier ones have stored. The tabs at the bottom and the settings button share one
 * pattern: a tap calls a method of the menu, and a marker belongs to the tab.
 */
#include "scenes/menu/menu_scene.h"

#include "battlefield/view/content_map_scaler.h"
#include "platform/drawing/camera.h"
#include "platform/timing/animator.h"
#include "scenes/menu/menu_parts.h"

namespace skarnwall {
namespace {

constexpr float kTabHeight = 132;
constexpr float kSmallTabWidth = 196;
constexpr Vec2 kCounterSize{198, 72};
constexpr float kPowerCounterWidth = 300;

/// A bar under the tab's button.
void AddMarker(Widget button, MainMenu& menu, MenuTab tab) {
    // Hangs 15 below the lower edge of the button, outside its area.
    const Widget bar = button.Panel({theme::kTeal, kTransparent, 4}).Size(64, 8).At(kBottom, {0, -15});
    menu.tabs[tab].marker = bar.Hidden().object();
}

Widget AddSmallTab(Widget row, std::string name, std::string_view icon, std::string_view key) {
    const Widget tab =
        row.Pad(std::move(name), theme::kGlass).Size(kSmallTabWidth, 0).Column(0).Padding(10, 0);
    tab.Icon(icon, 82);
    tab.Caption(key, {26});
    return tab;
}

Widget FillBattleTab(Widget tab, std::string_view icon, std::string_view key) {
    // Sets up the given tab and returns it, so that the caller can go on to add the marker.
    tab.Row(16).Padding(24, 0).Icon(icon, 104);
    tab.Caption(key, theme::kTitle).Shadowed().Flex();
    return tab;
}

/// It leads on the title, and steps back on the map, where the marked level is what to tap next.
void AddCampaignTab(Widget row, MainMenu& menu) {
    const Widget tab = row.Pad("btnCampaign").Size(480, 0).OnClick([&menu] {
        using enum MainMenu::Transition;
        // Decided at the time of the tap: with the map already open the change is a plain cut,
        // otherwise the curtains cover it.
        menu.OnLevelManager(menu.levelManager->activeSelf() ? Cut : CoverAndUncover);
    });
    // Fills the tab and is added before the icon and the caption, so it lies behind them.
    GameObject& highlight = *tab.Panel(theme::kPrimary).Fill().object();
    const auto onTitle = [&menu] { return menu.mainMenu->activeSelf(); };
    // Hidden through its alpha and not by deactivating it, because the callback that brings it
    // back sits on this very object. The capture adds the CanvasGroup and keeps a reference to it.
    highlight.Add<Flourish>(Animator::Time::Real, [onTitle, &group = highlight.Add<CanvasGroup>()](
                                                      auto&, float) { group.alpha = onTitle() ? 1 : 0; });
    Beckon(tab, 0.02f, onTitle);
    AddMarker(FillBattleTab(tab, "icons/campaign", "menu_campaign"), menu, MenuTab::Play);
}

void AddTabs(Widget screen, MainMenu& menu) {
    const auto bind = [&menu](Widget button, MenuTab tab, void (MainMenu::*action)()) {
        // The handler takes its own copy of the method pointer, as the parameters of bind are gone
        // when the tap comes.
        AddMarker(button.OnClick([&menu, action] { (menu.*action)(); }), menu, tab);
    };
    screen.Wash({theme::kInk.withAlpha(0), theme::kInk.withAlpha(0.8f)}).Size(0, kTabBandHeight).At(kBottom);
    const Widget row = screen.Box().Size(0, kTabHeight).At(kBottom, {0, theme::kMargin}).Row(20);
    bind(AddSmallTab(row, "btnDefense", "icons/defense", "menu_defense"), MenuTab::Defense,
         &MainMenu::OnDefense);
    bind(AddSmallTab(row, "btnShop", "icons/shop", "menu_shop"), MenuTab::Shop, &MainMenu::OnShop);
    // Does not go through bind, because its action needs an argument that depends on what is open.
    AddCampaignTab(row, menu);
    bind(FillBattleTab(row.Pad("btnDuel").Size(360, 0), "icons/duel", "menu_duel"), MenuTab::PlayPVE,
         &MainMenu::OnPve);
    bind(AddSmallTab(row, "btnGuide", "icons/guide", "menu_guide"), MenuTab::Guide, &MainMenu::OnGuide);
    bind(AddSmallTab(row, "btnRanking", "icons/ranking", "menu_ranking"), MenuTab::Ranking,
         &MainMenu::OnRanking);

    const Widget corner =
        screen.Box().Size(0, theme::kTouchSize).Row().Hug().At(kTopRight, {-theme::kMargin, -20});
    menu.quitBtn = corner.IconButton("quitBtn", "icons/quit").OnClick([&menu] { menu.OnQuit(); }).object();
    bind(corner.IconButton("btnSetting", "icons/settings"), MenuTab::Setting, &MainMenu::OnSetting);
}

void AddCounters(Widget screen, MainMenu& menu) {
    const Widget row =
        screen.Box().Size(0, kCounterSize.y).Row(10).Hug().At(kTopLeft, {theme::kMargin, -theme::kMargin});
    const auto add = [row](std::string_view icon, float width = kCounterSize.x) {
        const Widget counter = row.Panel(theme::kGlass).Size(width, 0).Row(10).Padding(14, 0);
        counter.Icon(icon, 50);
        return counter;
    };
    const auto figure = [](Widget counter, std::string name) {
        // Flexes into the width that the icon, and for power the caption, leave free.
        return counter.Text("", {34}).Named(std::move(name)).Flex().label();
    };
    menu.rubyText = figure(add("icons/ruby"), "rubyText");
    // A bolt alone does not say what it counts, as a ruby or a medal does.
    const Widget power = add("icons/power", kPowerCounterWidth);
    power.Caption("power", {22, theme::kMuted}).Hug(kPowerCounterWidth / 2).Left();
    menu.powerText = figure(power, "powerText");
    menu.medalText = figure(add("icons/medal"), "medalText");
}

}  // namespace

void BuildMenuScene(Scene& scene, const Settings& settings) {
    scene.Add("MenuCamera").Add<Camera>().background = theme::kInk;
    const Widget screen = Widget::Screen(scene, "menuCanvas", theme::kScreenOrder);
    // The controller is dereferenced here and must exist before the scene is built.
    auto& menu = scene.Add("MainMenu").Add<MainMenu>(*PlayControler::Instance(), settings);
    menu.canvas = screen.rect();

    // Back to front.
    AddTitlePanel(screen, menu);
    AddLevelMapPanel(screen, menu);
    AddShopDialog(screen, menu, settings);
    AddDefenseDialog(screen, menu);
    AddSettingDialog(screen, menu);
    AddGuideDialog(screen, menu);
    // Coming after the tab dialogs, the tabs and the counters stay in front of them. The level
    // preview comes later still and so covers both.
    AddTabs(screen, menu);
    AddCounters(screen, menu);
    AddLevelPreview(screen, menu);
    // Reads the scroll view that AddLevelMapPanel has stored, so it cannot move ahead of that
    // call.
    screen.object()->Add<ContentMapScaler>(*screen.rect(), menu.levelManagerScrollRect->content);

    // Both curtains are handed to the menu without starting either, unlike in the battle scenes.
    const Curtains curtains = Curtains::Add(scene);
    menu.hiddenAnimationOpen = curtains.covering;
    menu.hiddenAnimationClose = curtains.uncovering;
}

}  // namespace skarnwall
