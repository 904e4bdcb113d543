/*
 * Keeps the money and the books of a base as units are placed, lost, unlocked and supplied.
 * Placement charges the shop row unless a free placement is left, and adds the unit to its list;
 * removal takes it out again and counts the damage without giving money back. The small helpers
 * that move money leave the refresh of the display to their callers. `OpenAccounts` has to come
 * first, since it fills the rows that the rest reads and writes.
 */
#include <algorithm>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/anti_tank.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "level_battle/base/base_manager.h"
#include "level_battle/hud/shop_hud.h"
#include "platform/ui/label.h"

namespace skarnwall {
namespace {

/// Counts a unit in, using a free placement if one is left. Returns what it costs.
Decimal Place(UnitInfo& row) {
    ++row.count;
    if (row.aid == 0) return row.cost;
    --row.aid;
    return 0;
}

}  // namespace

void BaseManager::OpenAccounts(Decimal startingMoney, Decimal rate, const ShopRows& shop) {
    incomePerStep = 0;
    balance = startingMoney;
    incomeRate = rate;
    // The starting money counts as income in the result, and the assignment drops any income
    // recorded before.
    resultLevel.income = balance;
    rows = shop;
    ReloadActiveButton();
}

void BaseManager::Earn(Decimal amount) {
    balance += amount;
    resultLevel.income += amount;
}

void BaseManager::SpendOnDefence(Decimal amount) {
    balance -= amount;
    resultLevel.defenseBudget += amount;
}

void BaseManager::ReloadActiveButton() const {
    cash->SetText(balance.text());
    hud->UpdateBalance();
}

void BaseManager::ShowIncome() const {
    income->SetText("+" + incomePerStep.text());
}

Decimal BaseManager::GetBuildingCost(int level) const {
    return IsBuildingLevel(level) ? rows.building(level).cost : 0;
}

Decimal BaseManager::GetBuildingIncome(int level) const {
    // The rate is applied both when a building is placed and when it is lost, so changing it while
    // buildings stand would take off a different amount from the one added.
    return IsBuildingLevel(level) ? rows.building(level).income * incomeRate : 0;
}

void BaseManager::SpawnBuilding(GameObject& obj) {
    auto& building = obj.Get<Building>();
    // Taken straight from the balance, so that buildings stay out of `defenseBudget`, unlike
    // radars, batteries and guns.
    if (IsBuildingLevel(building.level)) balance -= Place(rows.building(building.level));
    incomePerStep += GetBuildingIncome(building.level);
    ShowIncome();
    ReloadActiveButton();
    buildings.push_back(&building);
}

void BaseManager::SpawnRadar(GameObject& obj) {
    SpendOnDefence(Place(rows.radar));
    ReloadActiveButton();
    radars.push_back(&obj.Get<Radar>());
    blindedBy.reset();
}

void BaseManager::SpawnAntiAir(GameObject& obj) {
    auto& battery = obj.Get<AntiAir>();
    if (IsMissileLevel(battery.level)) SpendOnDefence(Place(rows.antiAir(battery.level)));
    ReloadActiveButton();
    antiAirs.push_back(&battery);
    // A level 3 battery clears the records of levels 1 to 3. The cap keeps a battery of a higher
    // level from reaching past the last missile level.
    for (int mach = 1; mach <= std::min(battery.level, kMissileLevels); ++mach) disarmedBy(mach).reset();
}

void BaseManager::SpawnAntiTank(GameObject& obj) {
    SpendOnDefence(Place(rows.antiTank));
    ReloadActiveButton();
    antiTanks.push_back(&obj.Get<AntiTank>());
    // The gun must be in its list before the scan, which can then give it a waiting vehicle at
    // once.
    AntiTankScan(true);
}

void BaseManager::CountLoss(UnitInfo& row) {
    --row.count;
    // The full price counts as damage, even for a unit that was placed free.
    resultLevel.damage += row.cost;
    ReloadActiveButton();
}

void BaseManager::RemoveBuilding(Building& building) {
    // A building that is no longer listed is ignored, so a second call cannot take off its income
    // or count its loss again.
    if (std::erase(buildings, &building) == 0) return;
    incomePerStep -= GetBuildingIncome(building.level);
    ShowIncome();
    if (IsBuildingLevel(building.level)) CountLoss(rows.building(building.level));
    ++breaches.at(static_cast<size_t>(building.struckBy));
    lastBreach = building.struckBy;
    unitLost.Emit(building);
    // This comes last because an override may end the battle when the list is empty; by now the
    // list, the tallies and `lastBreach` all include this loss.
    DetectedGameOver();
}

void BaseManager::RemoveRadar(Radar& radar) {
    if (std::erase(radars, &radar) == 0) return;
    if (radars.empty()) blindedBy = radar.struckBy;
    CountLoss(rows.radar);
    unitLost.Emit(radar);
}

void BaseManager::RemoveAntiAir(AntiAir& battery) {
    if (std::erase(antiAirs, &battery) == 0) return;
    if (IsMissileLevel(battery.level)) CountLoss(rows.antiAir(battery.level));
    // A battery stops the missiles of its level and below; those above every battery left standing got
    // through by what felled this one.
    if (battery.struckBy != Breach::None) {
        // If a level 3 battery falls and the highest left is level 1, levels 2 and 3 are marked
        // and level 1 keeps its record. The fallen battery must be out of the list by now, or it
        // could count as the highest itself.
        for (int mach = defence().highestBattery() + 1; mach <= std::min(battery.level, kMissileLevels);
             ++mach)
            disarmedBy(mach) = battery.struckBy;
    }
    unitLost.Emit(battery);
}

void BaseManager::RemoveAntiTank(AntiTank& gun) {
    if (std::erase(antiTanks, &gun) == 0) return;
    CountLoss(rows.antiTank);
    unitLost.Emit(gun);
}

void BaseManager::UnlockBuilding(int lv) {
    if (IsBuildingLevel(lv)) {
        balance -= rows.building(lv).unlockCost;
        rows.building(lv).unlocked = true;
    }
    ReloadActiveButton();
}

void BaseManager::UnlockWeapon(LockableUnitInfo& row) {
    SpendOnDefence(row.unlockCost);
    row.unlocked = true;
}

void BaseManager::UnlockAntiAir(int lv) {
    if (IsMissileLevel(lv)) UnlockWeapon(rows.antiAir(lv));
    ReloadActiveButton();
}

void BaseManager::UnlockAntiTank() {
    UnlockWeapon(rows.antiTank);
    ReloadActiveButton();
}

void BaseManager::BuyRounds(AntiAirMissileInfo& row) {
    // With `multiple` at 5 and a price of 10, this takes 50 and adds 5 rounds.
    SpendOnDefence(row.cost * multiple);
    row.count += multiple;
}

void BaseManager::BuyAntiAirMissile(int lv) {
    NotifyLesson();
    if (IsMissileLevel(lv)) BuyRounds(rows.antiAirMissile(lv));
    ReloadActiveButton();
}

void BaseManager::BuyAntiTankMissile() {
    BuyRounds(rows.antiTankMissile);
    // The rounds must be in stock before the scan, since a gun is given a target only while
    // `count` exceeds `readyCount`.
    if (isPlay) AntiTankScan(true);
    ReloadActiveButton();
}

void BaseManager::BuyMultiple() {
    multiple = NextMultiple(multiple);
    ReloadActiveButton();
}

}  // namespace skarnwall
