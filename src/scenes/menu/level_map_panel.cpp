// The level map with its heading, and the preview of a level.
#include "platform/engine.h"
#include "scenes/menu/menu_parts.h"

namespace skarnwall {
namespace {

// The sprites are numbered from 0, so pictures map_0 to map_3 have to exist.
constexpr int kTerrainCount = 4;
constexpr Vec2 kPreviewSize{1440, 800};
constexpr float kCardHeight = 280;
constexpr float kFiguresHeight = 124;

void AddScrolledMap(Widget panel, MainMenu& menu) {
    // The inset keeps the map clear of the band in which the tabs stand.
    const Widget view = panel.Box().Named("levelManagerScrollRect").Inset(0, 0, 0, kTabBandHeight);
    const Widget content = AddScrolledContent(view, {}).At(kCenter);
    menu.levelManagerScrollRect = &view.object()->Get<ScrollView>();

    std::vector<const Sprite*> terrains;
    terrains.reserve(kTerrainCount);
    for (int index = 0; index < kTerrainCount; ++index) {
        // Position in the list equals the number in the sprite's name, so map_2 is at index 2.
        terrains.push_back(&panel.object()->engine().sprite(fmt::format("pictures/map_{}", index)));
    }
    GameObject& ground = *content.object();
    // Terrain and level map are two images on one object, both without a sprite at first. The
    // terrain is added first, and MapScenery receives it together with the sprites to choose from.
    auto& terrain = ground.Add<Image>(nullptr, Image::Mode::Cover);
    menu.levelManagerMap = &ground.Add<Image>(nullptr, Image::Mode::Cover);
    menu.mapScenery = &ground.Add<MapScenery>(terrain, std::move(terrains), theme::kGold);
    menu.levelManagerContent = &ground;
}

void AddHeading(Widget panel, MainMenu& menu) {
    const Widget heading = panel.Box().Size(560, theme::kTouchSize).At(kTop, {0, -20});
    // Inset on both sides by a button and a gap, so that the plate ends before the arrows.
    const Widget plate = heading.Panel(theme::kGlass).Fill(theme::kTouchSize + theme::kGap, 0);
    menu.mapName = plate.Text("", theme::kHeading).Named("mapName").Fill(16, 0).label();

    const Widget previous = heading.IconButton("btnPrev", "icons/back").At(kLeft);
    const Widget next = heading.IconButton("btnNext", "icons/next").At(kRight);
    menu.btnPrev = previous.OnClick([&menu] { menu.onPrevMap(); }).object();
    menu.btnNext = next.OnClick([&menu] { menu.onNextMap(); }).object();
    // The arrow that leads to the frontier draws the eye.
    const SystemData& profile = PlayControler::Instance()->systemData;
    // The conditions exclude each other, so at most one arrow beckons. With the frontier on map 3,
    // map 1 makes the next arrow pulse, map 4 the previous one, and map 3 neither. The map is read
    // whenever the condition runs, so menu.map must be set by then.
    Beckon(previous, 0.1f, [&] { return menu.map->mapIndex > profile.mapIndex; });
    Beckon(next, 0.1f, [&] { return menu.map->mapIndex < profile.mapIndex; });

    // Shifted left by a button and a gap, because AddTabs puts its own row into the corner.
    panel.IconButton("btnMainMenu", "icons/home")
        .At(kTopRight, {-theme::kMargin - theme::kTouchSize - theme::kGap, -20})
        .OnClick([&menu] { menu.OnMainMenu(MainMenu::Transition::CoverAndUncover); });
}

struct AttackerKind {
    /// The labels are named `<name>Count<suffix>` and `<name>DestroyCount<suffix>`.
    std::string name;
    // The missile's level, or empty for a vehicle. Level 3 gives the labels missileCount3 and
    // missileDestroyCount3 and the caption key preview_missile3; a tank gives tankCount,
    // tankDestroyCount and preview_tank.
    std::string suffix;
    std::string icon;
    Color color;
};

AttackerCard AddAttackerCard(Widget row, const AttackerKind& kind) {
    // One colour makes the whole card: a fill that fades from 0.24 to 0.04 opacity inside an edge
    // at full strength.
    const theme::Surface tinted{{kind.color.withAlpha(0.24f), kind.color.withAlpha(0.04f)}, kind.color};
    const Widget card = row.Panel(tinted).Flex().Column(0).Padding(8, 0);
    card.Icon(kind.icon, 104);
    card.Caption("preview_" + kind.name + kind.suffix, theme::kCaption.in(kind.color)).Lines(2).Size(0, 60);
    const Widget count = card.Text("", theme::kTitle).Named(kind.name + "Count" + kind.suffix).Size(0, 62);

    const Widget stopped = card.Box().Size(0, 36).Row(8);
    stopped.Caption("preview_stopped", {20, theme::kMuted, false}).Hug(108);
    const Widget destroyed = stopped.Text("", {24}).Named(kind.name + "DestroyCount" + kind.suffix).Hug(48);
    // The group sits on the card's root, so one alpha value covers icon, captions and both counts.
    // The order here is that of AttackerCard's members.
    return {&card.object()->Add<CanvasGroup>(), count.label(), destroyed.label()};
}

void AddAttackers(Widget body, LevelPreview& preview) {
    body.Caption("preview_attackers", theme::kLabel.in(theme::kMuted)).Left();
    const Widget row = body.Box().Size(0, kCardHeight).Row();
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        // The level picks the icon, the colour and the label names alike, and starts at 1 as the
        // accessor expects.
        preview.missile(mach) = AddAttackerCard(
            row,
            {"missile", std::to_string(mach), fmt::format("icons/attack_{}", mach), theme::LevelColor(mach)});
    }
    preview.tank = AddAttackerCard(row, {"tank", "", "icons/tank", theme::kLoss});
    preview.rocketArtillery =
        AddAttackerCard(row, {"rocketArtillery", "", "icons/rocket_artillery", theme::kLoss});
    preview.plan = AddAttackerCard(row, {"plan", "", "icons/plane", theme::kLoss});
}

/// An icon beside a caption and its value.
Label* AddFigure(Widget row, std::string name, std::string_view icon, std::string_view key, Color color) {
    // Each figure flexes, so those in one row share its width.
    const Widget figure = row.Box().Flex().Row(16);
    figure.Icon(icon, 64);
    const Widget lines = figure.Box().Flex().Column(0);
    lines.Caption(key, theme::kCaption).Left();
    return lines.Text("", theme::kHeading.in(color)).Named(std::move(name)).Left().label();
}

void AddStoredResult(Widget body, LevelPreview& preview) {
    const Widget well = body.Panel(theme::kWell).Size(0, kFiguresHeight);
    const Widget result = well.Box().Named("result").Row().Padding(28, 0);
    preview.rsTitle = AddFigure(result, "rsTitle", "icons/flag", "preview_result", theme::kText);
    preview.rsIncome = AddFigure(result, "rsIncome", "icons/coin", "preview_income", theme::kText);
    preview.rsDefenseBudget =
        AddFigure(result, "rsDefenseBudget", "icons/defense", "preview_budget", theme::kText);
    preview.rsDamage = AddFigure(result, "rsDamage", "icons/damage", "preview_damage", theme::kText);
    preview.result = result.object();
    // Lies in the same well as the stored result. Neither is hidden here, so whoever fills in the
    // preview has to show one and hide the other.
    preview.noResult =
        well.Caption("preview_unplayed", theme::kBody.in(theme::kMuted)).Lines(2).Fill(28, 8).object();
    // Passed along so that the preview can colour a result without reaching for the theme.
    preview.winColor = theme::kGain;
    preview.lossColor = theme::kLoss;
}

}  // namespace

void AddLevelMapPanel(Widget screen, MainMenu& menu) {
    // Hidden at first; the campaign tab looks at this state to choose its transition.
    const Widget panel = screen.Box().Named("levelManager").Hidden();
    AddScrolledMap(panel, menu);
    // Added after the map and thus drawn over it. The tabs themselves belong to the screen and
    // come later, on top of this band.
    const Widget band = panel.Wash(theme::kSheet.fill).Size(0, kTabBandHeight).At(kBottom);
    band.Wash(theme::kSheet.edge).Size(0, 3).At(kTop);
    AddHeading(panel, menu);
    menu.levelManager = panel.object();
}

void AddLevelPreview(Widget screen, MainMenu& menu) {
    const Dialog dialog = Dialog::Add(screen, {}, kPreviewSize).OpenOnTriggers();
    dialog.AddCloseButton("btnLevelInfoClose", [&menu] { menu.OnLevelInfoClose(); });
    menu.levelInfoDialog = dialog.root.object();

    // Refers to the menu's own member, so the labels stored through it remain reachable after this
    // function returns.
    LevelPreview& preview = menu.levelPreview;
    preview.title = dialog.title.Named("title").label();
    AddAttackers(dialog.body, preview);
    AddStoredResult(dialog.body, preview);

    const Widget footer = dialog.body.Box().Flex().Row(18);
    const Widget terms = footer.Box().Flex().Row().Padding(28, 0);
    preview.imcomeRate = AddFigure(terms, "imcomeRate", "icons/coin", "preview_income_rate", theme::kGold);
    preview.reward = AddFigure(terms, "reward", "icons/ruby", "preview_reward", theme::kRuby);
    const Widget play = footer.Pad("btnPlayLevel", theme::kPrimary).Size(500, kFiguresHeight).Row(18);
    play.Icon("icons/play", 56);
    play.Caption("preview_play", theme::kTitle).Shadowed().Hug(380);
    // Pulses without a condition, unlike the arrows on the map, since play is the dialog's main
    // action.
    Pulse(play.OnClick([&menu] { menu.OnLevel(); }), 0.02f);
}

}  // namespace skarnwall
