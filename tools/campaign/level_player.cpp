#include "campaign/level_player.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "battlefield/attackers/missile.h"
#include "battlefield/attackers/vehicle_shells.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/defender.h"
#include "level_battle/advice/level_advice.h"
#include "level_battle/battle_manager.h"
#include "level_battle/hud/game_menu_control.h"

namespace skarnwall {
namespace {

/// Game seconds between two looks at the battle during an attack: a brisk pace for a person.
constexpr float kPace = 0.25f;
/// Whatever the radar row's own limit says, as the shop counts it.
constexpr int kMostRadars = 2;
/// Guessed rounds of one vehicle, since the preview does not show them.
constexpr int kRoundsPerVehicle = 3;
/// From this level on, a battery costs too much to stand idle until its missiles come.
constexpr int kCostlyBattery = 4;

// Where things stand. The buildings keep to the back of the strip, the defence stands among and before them:
// the first battery and radar at the front edge of the buildings, where fewer blasts land.
constexpr std::array kRadarX{21.5f, 11.5f};
constexpr std::array kBatteryX{19.0f, 13.0f, 24.0f, 8.0f, 16.0f, 5.0f, 27.0f, 11.0f, 22.0f, 3.0f};
constexpr std::array kGunX{26.0f, 31.0f, 22.0f, 35.0f};

template <size_t N>
float Slot(const std::array<float, N>& slots, size_t index) {
    return slots[index % N];
}

float BuildingX(size_t index) {
    return 1 + std::fmod(static_cast<float>(index) * 2.3f, 17.0f);
}

std::string Card(std::string_view family, int level) {
    return fmt::format("{}{}", family, level);
}

/// The attackers in the air by level. Rocket-artillery shells are answered like missiles of the first level.
ByLevel<int> InFlight(const BattleManager& battle) {
    ByLevel<int> inFlight{};
    for (GameObject* enemy : battle.enemies) {
        if (const auto* missile = enemy->Find<Missile>()) {
            ++inFlight(IsMissileLevel(missile->mach) ? missile->mach : 1);
        } else if (enemy->Find<RocketArtilleryShell>()) {
            ++inFlight(1);
        }
    }
    return inFlight;
}

}  // namespace

LevelPlayer::LevelPlayer(Driver& hands, Style playing, const Sighting& preview, int tryNumber,
                         Memory& earlierTries)
    : driver(hands), style(playing), sighting(preview), attempt(tryNumber), memory(earlierTries) {}

BattleManager& LevelPlayer::battle() const {
    return *BattleManager::Instance();
}

bool LevelPlayer::over() const {
    // The end menu comes up a moment before the battle counts as ended, and covers the shop.
    return battle().ended || driver.visible("menuTitle");
}

int LevelPlayer::waveNumber() const {
    return battle().step ? battle().step->step : 0;
}

int LevelPlayer::waveCount() const {
    // As the wave label shows it: "Wave 2/5".
    const std::string shown = driver.text("wave");
    return std::stoi(shown.substr(shown.rfind('/') + 1));
}

float LevelPlayer::expectedMissiles(int mach) const {
    // Later waves are taken to be heavier: wave w of n brings w / (1 + .. + n) of the whole.
    const int waves = waveCount();
    const float share = static_cast<float>(2 * waveNumber()) / static_cast<float>(waves * (waves + 1));
    return static_cast<float>(sighting.missiles(mach)) * share;
}

float LevelPlayer::expectedVehicles() const {
    const int waves = waveCount();
    const float share = static_cast<float>(2 * waveNumber()) / static_cast<float>(waves * (waves + 1));
    return static_cast<float>(sighting.tanks + sighting.artillery) * share;
}

bool LevelPlayer::Play() {
    // Once a unit has fallen to a reload, an empty magazine or a miss, the base is no longer the one that was
    // judged: the first loss of the wave tells.
    battle().unitLost.Connect(*this, [this](const Defender& unit) { CountLoss(unit); });
    for (;;) {
        driver.Until([&] { return driver.visible("btnFire") || driver.visible("menuTitle"); }, "a wave");
        if (driver.visible("menuTitle")) break;
        Build();
        // What is left of the last wave may still end the battle while the player builds.
        if (over()) break;
        promised = SaysReady(JudgedLine());
        readyWaves += promised ? 1 : 0;
        lost = false;
        driver.Tap("btnFire");
        while (battle().isAttack && !driver.visible("menuTitle")) {
            if (style == Style::Full) Defend();
            driver.Wait(kPace);
        }
        if (battle().ended) break;
    }
    driver.Until("menuTitle");
    return battle().resultLevel.isWin;
}

void LevelPlayer::CountLoss(const Defender& unit) {
    if (!battle().isAttack || std::exchange(lost, true)) return;
    const bool unanswered = unit.struckBy == Breach::OutOfReach || unit.struckBy == Breach::Unseen;
    if (promised && unanswered) ++lostAfterReady;
    if (promised && unit.struckBy == Breach::Reloading) ++lostToReloadAfterReady;
}

AdviceLine LevelPlayer::JudgedLine() {
    // As a quick player reads the line: the first one that it shows once it no longer says that it is judging
    // the base. Each look is a picture's, as the screen's own: the line is read before it, and judged on
    // after.
    AdviceLine line;
    driver.Until(
        [&] {
            line = LevelAdvice(battle());
            battle().AfterDraw();
            return line.key != "advice_judging";
        },
        "the judged line");
    return line;
}

bool LevelPlayer::awaited(int mach) const {
    if (sighting.missiles(mach) == 0) return false;
    if (memory.mostInFlight(mach) > 0 || mach < kCostlyBattery) return true;
    for (int lower = 1; lower < mach; ++lower) {
        if (sighting.missiles(lower) > 0) return false;
    }
    return true;
}

void LevelPlayer::Build() {
    PlaceFreeUnits();
    if (style == Style::Minimal) return PlaceFirstWaveNeeds();
    // A base without a radar is blind: that comes first.
    if (battle().radars.empty()) PlaceRadar();

    // A battery for each level that is awaited, and more for heavy waves or the bursts of a try before.
    // The costly levels still to come get theirs when they show up.
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        if (!awaited(mach)) continue;
        const int wanted =
            std::max(1 + static_cast<int>(expectedMissiles(mach) / 5), (memory.mostInFlight(mach) + 1) / 2);
        while (battle().rows.antiAir(mach).count < wanted && PlaceBattery(mach)) {
        }
    }
    const bool vehicles = sighting.tanks + sighting.artillery > 0;
    if (vehicles && battle().rows.antiAir(1).count == 0 && sighting.artillery > 0) PlaceBattery(1);
    while (vehicles && battle().rows.antiTank.count < 1 + static_cast<int>(expectedVehicles() / 4) &&
           PlaceGun()) {
    }
    // Rounds before a spare radar: a battery without them is no use.
    StockAmmunition(1);
    if (waveNumber() > 1 && battle().radars.size() < 2) PlaceRadar();
    Spend(ammunitionReserve());
    if (battle().buildings.empty()) PlaceBuilding(1);
}

void LevelPlayer::Spend(Decimal reserve) {
    // After a lost try, about one battery for every four buildings.
    for (;;) {
        const bool guarded = attempt == 1 || battle().antiAirs.size() * 4 >= battle().buildings.size();
        if (!(guarded ? PlaceBestBuilding(reserve)
                      : PlaceExtraBattery(reserve) || PlaceBestBuilding(reserve))) {
            return;
        }
    }
}

bool LevelPlayer::PlaceExtraBattery(Decimal reserve) {
    int best = 0;
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        const AntiAirInfo& row = battle().rows.antiAir(mach);
        const Decimal price = row.cost + (row.unlocked ? Decimal() : row.unlockCost);
        if (sighting.missiles(mach) == 0 || battle().balance - price < reserve) continue;
        if (row.limit != 0 && row.count >= row.limit) continue;
        if (best == 0 || expectedMissiles(mach) > expectedMissiles(best)) best = mach;
    }
    return best != 0 && PlaceBattery(best);
}

bool LevelPlayer::PlaceBestBuilding(Decimal reserve) {
    const ShopRows& rows = battle().rows;
    // The cheapest kind with room; the next kind is unlocked only once the last one is at its limit.
    for (int kind = 1; kind <= kBuildingLevels; ++kind) {
        const BuildingInfo& row = rows.building(kind);
        const Decimal price = row.cost + (row.unlocked ? Decimal() : row.unlockCost);
        if (row.limit != 0 && row.count >= row.limit && row.unlocked) continue;
        return battle().balance - price >= reserve && PlaceBuilding(kind);
    }
    return false;
}

void LevelPlayer::Defend() {
    if (over()) return;
    ReactToAttackers();
    StockAmmunition(0.5f);
}

void LevelPlayer::PlaceFreeUnits() {
    const ShopRows& rows = battle().rows;
    for (int kind = 1; kind <= kBuildingLevels; ++kind) {
        while (rows.building(kind).aid > 0 && PlaceBuilding(kind)) {
        }
    }
    while (rows.radar.aid > 0 && PlaceRadar()) {
    }
    for (int level = 1; level <= kMissileLevels; ++level) {
        while (rows.antiAir(level).aid > 0 && PlaceBattery(level)) {
        }
    }
    while (rows.antiTank.aid > 0 && PlaceGun()) {
    }
}

void LevelPlayer::PlaceFirstWaveNeeds() {
    if (waveNumber() != 1) return;
    if (battle().buildings.empty()) PlaceBuilding(1);
    if (battle().radars.empty()) PlaceRadar();
    if (battle().antiAirs.empty()) PlaceBattery(1);
}

Decimal LevelPlayer::ammunitionReserve() const {
    const ShopRows& rows = battle().rows;
    Decimal reserve;
    // A spare radar, since a base without one is blind.
    if (battle().buildings.size() >= 8 && battle().radars.size() < 2) reserve = reserve + rows.radar.cost;
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        const auto rounds = static_cast<int>(std::ceil(expectedMissiles(mach) * 0.5f));
        reserve = reserve + rows.antiAirMissile(mach).cost * rounds;
    }
    // Once the first pay-out has gone into income, money for the battery of the next level to show up:
    // the lowest announced one that has none, since new threats tend to come in rising order.
    for (int mach = 1; waveNumber() > 1 && mach <= kMissileLevels; ++mach) {
        const AntiAirInfo& row = rows.antiAir(mach);
        if (sighting.missiles(mach) == 0 || row.count > 0) continue;
        return reserve + row.cost + (row.unlocked ? Decimal() : row.unlockCost);
    }
    return reserve;
}

void LevelPlayer::StockAmmunition(float share) {
    const ShopRows& rows = battle().rows;
    const float caution = 1.3f + 0.3f * static_cast<float>(attempt - 1);
    // A battery answers missiles of its own level and below; the lowest that can is used first.
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        float wanted = expectedMissiles(mach) * caution * share;
        if (mach == 1) wanted += expectedVehicles() * kRoundsPerVehicle * share;
        if (wanted <= 0) continue;
        int level = mach;
        while (level <= kMissileLevels && rows.antiAir(level).count == 0) ++level;
        if (level > kMissileLevels) continue;
        while (static_cast<float>(rows.antiAirMissile(level).count) < wanted && BuyRounds(level)) {
        }
    }
    if (rows.antiTank.count > 0) {
        const float wanted = expectedVehicles() * kRoundsPerVehicle * caution * share;
        while (static_cast<float>(rows.antiTankMissile.count) < wanted && BuyShells()) {
        }
    }
}

void LevelPlayer::ReactToAttackers() {
    const ShopRows& rows = battle().rows;
    const ByLevel<int> inFlight = InFlight(battle());
    for (int mach = 1; mach <= kMissileLevels; ++mach) {
        memory.mostInFlight(mach) = std::max(memory.mostInFlight(mach), inFlight(mach));
        if (inFlight(mach) == 0) continue;
        int level = mach;
        while (level <= kMissileLevels && rows.antiAir(level).count == 0) ++level;
        if (level > kMissileLevels && PlaceBattery(mach)) level = mach;
        if (level > kMissileLevels) continue;
        while (rows.antiAirMissile(level).count < inFlight(mach) && BuyRounds(level)) {
        }
    }
    if (!battle().targetEnemies.empty()) {
        if (rows.antiTank.count == 0) PlaceGun();
        while (rows.antiTank.count > 0 && rows.antiTankMissile.count < 2 && BuyShells()) {
        }
    }
    if (battle().radars.empty()) PlaceRadar();
}

bool LevelPlayer::OpenTray(ShopHud::Tray tray) {
    const ShopHud& hud = *GameMenuControl::Instance();
    if (hud.menuState == tray) return !over();
    if (hud.menuState != ShopHud::Tray::Center) driver.Tap("btnBack");
    // Each tap lets the battle run on, and it may end in between.
    if (over()) return false;
    switch (tray) {
        case ShopHud::Tray::Buildings: driver.Tap("btnCenterBuilding"); break;
        case ShopHud::Tray::Weapons: driver.Tap("btnCenterWeapon"); break;
        case ShopHud::Tray::Ammunition: driver.Tap("btnCenterWar"); break;
        default: break;
    }
    return !over();
}

bool LevelPlayer::Placeable(const UnitInfo& row, Decimal price) const {
    const bool room = row.limit == 0 || row.count < row.limit;
    return room && (row.aid > 0 || battle().balance >= price);
}

bool LevelPlayer::Place(const std::string& card, const LockableUnitInfo& row, float x, ShopHud::Tray tray) {
    if (over()) return false;
    if (!row.unlocked && battle().balance < row.unlockCost + row.cost) return false;
    if (!Placeable(row, row.cost)) return false;
    if (!OpenTray(tray)) return false;
    if (!row.unlocked) driver.Tap(card);
    if (over()) return false;
    const int before = row.count;
    driver.Drag(card, x);
    return row.count > before;
}

bool LevelPlayer::PlaceBuilding(int kind) {
    if (battle().isAttack) return false;
    const ShopRows& rows = battle().rows;
    if (kind > 1 && !rows.building(kind - 1).unlocked) return false;
    return Place(Card("btnBuildingLv", kind), rows.building(kind), BuildingX(battle().buildings.size()),
                 ShopHud::Tray::Buildings);
}

bool LevelPlayer::PlaceRadar() {
    const RadarInfo& row = battle().rows.radar;
    if (over() || row.count >= kMostRadars || !Placeable(row, row.cost)) return false;
    if (!OpenTray(ShopHud::Tray::Weapons)) return false;
    const int before = row.count;
    driver.Drag("btnWeaponRadar", Slot(kRadarX, battle().radars.size()));
    return row.count > before;
}

bool LevelPlayer::PlaceBattery(int level) {
    return Place(Card("btnWeaponAntiAirLv", level), battle().rows.antiAir(level),
                 Slot(kBatteryX, battle().antiAirs.size()), ShopHud::Tray::Weapons);
}

bool LevelPlayer::PlaceGun() {
    return Place("btnWeaponAntiTank", battle().rows.antiTank, Slot(kGunX, battle().antiTanks.size()),
                 ShopHud::Tray::Weapons);
}

bool LevelPlayer::BuyRounds(int level) {
    const ShopRows& rows = battle().rows;
    if (over() || rows.antiAir(level).count == 0 || battle().balance < rows.antiAirMissile(level).cost)
        return false;
    if (!OpenTray(ShopHud::Tray::Ammunition)) return false;
    driver.Tap(Card("btnWeaponAntiAirMissileLv", level));
    return true;
}

bool LevelPlayer::BuyShells() {
    const ShopRows& rows = battle().rows;
    if (over() || rows.antiTank.count == 0 || battle().balance < rows.antiTankMissile.cost) return false;
    if (!OpenTray(ShopHud::Tray::Ammunition)) return false;
    driver.Tap("btnWeaponAntiTankMissile");
    return true;
}

}  // namespace skarnwall
