/*
 * Fills one band with a back button and a row per tray, and records each row and card in BattleUI
 * so that other code can reach them. Taps go to PlayerInput, which learns the chosen tray or level
 * from the value that each handler captured. Units to be placed get a DragItem instead of a click
 * handler, while missiles are bought by a tap.
 */
#include "scenes/battle/hud_parts.h"
#include "scenes/duel/duel_screens.h"

namespace skarnwall {
namespace {

constexpr float kCardGap = 9;

Widget AddCardRow(Widget parent) {
    return parent.Box().Size(0, kCardSize.y).Row(kCardGap).Hug(Canvas::kReferenceSize.x);
}

// Records the row under its tray and hides it unless it is the main one, so the duel starts with
// just the main row shown. The row is returned either way, so callers fill hidden rows like any
// other.
Widget OpenRow(Widget band, BattleUI& ui, DuelTray tray) {
    const Widget row = AddCardRow(band);
    ui.tray(tray) = (tray == DuelTray::Main ? row : row.Hidden()).object();
    return row;
}

// Each button reports its tray through OnMenu and shows nothing itself. The upgrades button has no
// row in this band: the object for DuelTray::Upgrades is recorded by AddUpgradeTray.
void AddMainRow(Widget row, BattleUI& ui, PlayerInput& input) {
    const auto add = [&](std::string name, std::string_view icon, std::string_view key, DuelTray tray) {
        return AddTrayButton(row, std::move(name), icon, key).OnClick([&input, tray] { input.OnMenu(tray); });
    };
    add("btnCenterBuilding", "icons/tray_buildings", "duel_tray_buildings", DuelTray::Buildings);
    add("btnCenterWeapon", "icons/tray_weapons", "duel_tray_weapons", DuelTray::Weapons);
    add("btnCenterWar", "icons/tray_ammo", "tray_ammo", DuelTray::Interceptors);
    add("btnUpgrade", "icons/tray_upgrade", "duel_tray_upgrades", DuelTray::Upgrades);
    ui.btnWar = add("btnWar", "icons/tray_attack", "duel_tray_attack", DuelTray::Attack).Hidden().object();
}

void AddPlacementRows(Widget band, BattleUI& ui) {
    const Widget buildings = OpenRow(band, ui, DuelTray::Buildings);
    // Levels count from 1 and include the last, here and in the loops below, so the accessors of
    // BattleUI take the level itself, not an index from 0.
    for (int level = 1; level <= kBuildingLevels; ++level) {
        ui.btnBuildingLv(level) = AddPlacementCard<DragItem>(buildings, UnitKind::Building, level).object();
    }
    const Widget weapons = OpenRow(band, ui, DuelTray::Weapons);
    ui.btnWeaponRadar = AddPlacementCard<DragItem>(weapons, UnitKind::Radar).object();
    for (int level = 1; level <= kMissileLevels; ++level) {
        ui.btnWeaponAntiAirLv(level) = AddPlacementCard<DragItem>(weapons, UnitKind::AntiAir, level).object();
    }
}

void AddInterceptorRow(Widget row, BattleUI& ui, PlayerInput& input) {
    for (int level = 1; level <= kMissileLevels; ++level) {
        const Widget card = AddInterceptorCard(row, level);
        // The level is captured by value because the loop variable is gone by the time of a tap;
        // the input is captured by reference and must outlive the button.
        CardButton(card).OnClick([&input, level] { input.OnAntiAirMissile(level); });
        ui.btnWeaponAntiAirMissileLv(level) = card.object();
    }
    const Widget multiple = AddMultipleCard(row);
    CardButton(multiple).OnClick([&input] { input.OnX2(); });
    ui.btnMultiple = multiple.object();
}

void AddAttackRow(Widget row, BattleUI& ui, PlayerInput& input) {
    // A tap that just misses a card must not buy a missile.
    const Widget cards = AddCardRow(row).Solid();
    for (int level = 1; level <= kMissileLevels; ++level) {
        const Widget card = AddAttackCard(cards, level);
        CardButton(card).OnClick([&input, level] { input.OnAttackMissile(level); });
        ui.btnAttackMissileLv(level) = card.object();
    }
    const Widget guide = row.Box().Size(600, 0).Row(16).Padding(20, 0);
    guide.Icon("icons/info", 44).Tint(theme::kTeal);
    ui.attackGuide =
        guide.Text({}, theme::kBody).Named("attackGuide").Lines(3).Flex().Left().Shadowed().label();
}

}  // namespace

void AddDuelTrays(Widget screen, BattleUI& ui, PlayerInput& input) {
    const Widget band = AddTray(screen);
    // A tap on the soil aims at the ground above it, as a tap in the sky does.
    band.object()->Get<Graphic>().raycastTarget = false;
    ui.gridLayoutBtns = &band.object()->Get<LayoutGroup>();
    ui.btnBack = AddBackButton(band).OnClick([&input] { input.OnBack(); }).object();
    AddMainRow(OpenRow(band, ui, DuelTray::Main), ui, input);
    AddPlacementRows(band, ui);
    AddInterceptorRow(OpenRow(band, ui, DuelTray::Interceptors), ui, input);
    AddAttackRow(OpenRow(band, ui, DuelTray::Attack), ui, input);

    // The launch button hangs on the screen, not on the band, so the band's layout group does not
    // arrange it and it keeps its own place.
    const Widget fire =
        screen.Pad("btnFire", theme::kDanger).Size(236, kCardSize.y).At(kBottom, {0, 18}).Hidden();
    fire.Caption("duel_fire", {58}).Fill(16, 8).Shadowed();
    ui.btnFire = fire.OnClick([&input] { input.OnAttackEnemy(); }).button();
}

}  // namespace skarnwall
