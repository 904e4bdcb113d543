// The upgrades as a table: a line for each kind, a column for the radar and for each missile level.
#include "scenes/duel/duel_screens.h"

namespace skarnwall {
namespace {

constexpr float kCellWidth = 236;
// Three lines of this height take 426 of the sheet's 590, which leaves 164 for the head and the
// gaps. A taller cell or a fourth line needs a taller sheet.
constexpr float kCellHeight = 142;

// Makes one upgrade button and returns pointers to the parts that change with its state. Price,
// value and step start without text, to be filled through the returned row.
UpgradeRow AddCell(Widget line, std::string name, std::string_view icon, Color edge,
                   std::function<void()> buy) {
    const Widget cell = line.Pad(std::move(name), theme::kCard.edged(edge)).Size(kCellWidth, 0);
    cell.OnClick(std::move(buy)).Picture(icon).Size(92, 92).At(kLeft, {10, 0});
    // The picture starts at 10 and is 92 wide, so it ends at 102; the left inset of 104 keeps the
    // figures clear of it.
    const Widget figures = cell.Box().Inset(104, 6, 10, 6).Column(0);
    // Designated initializers must follow the order in which UpgradeRow declares its fields, and
    // they run in that order, so the texts are also created in it.
    return {.button = cell.button(),
            .price = figures.Text("", theme::kLabel.in(theme::kGold)).At(kBottom, {0, 2}).label(),
            .value = figures.Text("", theme::kLabel).At(kTop, {0, -4}).label(),
            .step = figures.Text("", theme::kCaption.in(theme::kGain)).At(kCenter).label(),
            .endMark = figures.Caption("duel_upgrade_max", theme::kCaption).At(kCenter, {0, -16}).object()};
}

/// The heading takes the radar's column too, unless the line has a cell there.
Widget AddLine(Widget table, std::string_view icon, std::string_view key) {
    const Widget line = table.Box().Size(0, kCellHeight).Row();
    // The heading flexes while cells have a fixed width, so it takes what the cells leave. That
    // keeps a level's cells in one column although the range line has one cell more than the
    // others.
    const Widget heading = line.Panel(theme::kWell).Flex().Row().Padding(18, 0);
    heading.Icon(icon, 56);
    heading.Caption(key, theme::kLabel).Lines(3).Flex().Left();
    return line;
}

}  // namespace

void AddUpgradeTray(Widget screen, BattleUI& ui, PlayerInput& input) {
    const Widget sheet = screen.Panel(theme::kSheet).Named("menuUpgrade").Solid().Hidden();
    sheet.Size(Canvas::kReferenceSize.x - 2 * theme::kMargin, 590)
        .At(kBottom, {0, 14})
        .Column()
        .Padding(24, 0);
    // Recorded like the rows of the band, so this tray is found by the same key that its button
    // sends, though it is a sheet of its own.
    ui.tray(DuelTray::Upgrades) = sheet.object();

    const Widget head = sheet.Box().Size(0, theme::kTouchSize).Row(24);
    head.IconButton("btnUpgradeBack", "icons/back", theme::kCard).OnClick([&input] { input.OnBack(); });
    head.Caption("duel_tray_upgrades", theme::kTitle).Hug(500);
    head.Caption("duel_upgrade_note", theme::kBody.in(theme::kMuted)).Flex().Right();

    const Widget ranges = AddLine(sheet, "icons/range", "radius");
    const Widget reloads = AddLine(sheet, "icons/reload", "duel_upgrade_reload");
    const Widget attacks = AddLine(sheet, "icons/tray_attack", "duel_upgrade_attack");
    // Added before the loop because cells stand in the order they are made: the radar has to come
    // ahead of level 1.
    ui.btnMenuRadarRadius = AddCell(ranges, "btnMenuRadarRadius", "icons/radar", theme::kTeal,
                                    [&input] { input.OnUpgradeRadar(); });
    // One pass adds a column: level 1 gives btnMenuAntiAir1Radius, btnMenuAntiAir1Reload and
    // btnMenuAttack1Reload, all with the same edge color.
    for (int level = 1; level <= kMissileLevels; ++level) {
        const std::string battery = fmt::format("units/battery_{}", level);
        const Color color = theme::LevelColor(level);
        ui.btnMenuAntiAirRadius(level) =
            AddCell(ranges, fmt::format("btnMenuAntiAir{}Radius", level), battery, color,
                    [&input, level] { input.OnUpgradeAntiAirRadius(level); });
        ui.btnMenuAntiAirReload(level) =
            AddCell(reloads, fmt::format("btnMenuAntiAir{}Reload", level), battery, color,
                    [&input, level] { input.OnUpgradeAntiAirReload(level); });
        ui.btnMenuAttackReload(level) = AddCell(attacks, fmt::format("btnMenuAttack{}Reload", level),
                                                fmt::format("icons/attack_{}", level), color,
                                                [&input, level] { input.OnUpgradeAttackReload(level); });
    }
}

}  // namespace skarnwall
