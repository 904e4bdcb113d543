// A side's buildings, radars, batteries and interceptors.
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "duel/bot/bot_controller.h"
#include "duel/side/player_state.h"

namespace skarnwall {

void PlayerState::DragItemEndRadar(GameObject& placed) {
    ChargeDefender(radar);
    radars.push_back(&placed.Get<Radar>());
    Notify();
}

void PlayerState::DragItemEndAntiAir(GameObject& placed) {
    auto& battery = placed.Get<AntiAir>();
    // A battery whose level has no shop row still joins the field, but is neither charged nor
    // counted.
    if (IsMissileLevel(battery.level)) ChargeDefender(antiAir(battery.level));
    antiAirs.push_back(&battery);
    Notify();
}

void PlayerState::DragItemEndBuilding(GameObject& placed) {
    auto& house = placed.Get<Building>();
    if (IsBuildingLevel(house.level)) {
        BuildingInfo& row = building(house.level);
        // A free building is used up before money is spent. Unlike ChargeDefender, this books
        // nothing to defenseBudget.
        if (row.aid > 0) {
            --row.aid;
        } else {
            balance -= row.cost;
        }
        ++row.count;
    }
    // Raises what FrameUp pays from the next tick on. NotifyForEnemy follows because the income
    // has changed.
    income += GetBuildingIncome(house.level);
    buildings.push_back(&house);
    Notify();
    NotifyForEnemy();
}

// Shared by radars and batteries. A free unit costs nothing and leaves the tally alone, but still
// counts towards the limit.
void PlayerState::ChargeDefender(UnitInfo& row) {
    if (row.aid > 0) {
        --row.aid;
    } else {
        Pay(row.cost, yourResult.defenseBudget);
    }
    ++row.count;
}

void PlayerState::RemoveBuilding(Building& lost) {
    // A loss reported twice ends here the second time, so income, count and damage are adjusted
    // once.
    if (std::erase(buildings, &lost) == 0) return;
    income -= GetBuildingIncome(lost.level);
    if (IsBuildingLevel(lost.level)) WriteOff(building(lost.level));
    AlertBot();
    Notify();
    NotifyForEnemy();
}

void PlayerState::RemoveRadar(Radar& lost) {
    if (std::erase(radars, &lost) == 0) return;
    WriteOff(radar);
    AlertBot();
    Notify();
}

void PlayerState::RemoveAntiAir(AntiAir& lost) {
    if (std::erase(antiAirs, &lost) == 0) return;
    if (IsMissileLevel(lost.level)) WriteOff(antiAir(lost.level));
    AlertBot();
    Notify();
}

void PlayerState::WriteOff(UnitInfo& row) {
    --row.count;
    // Damage is the row's full cost, even if the unit came free.
    yourResult.damage += row.cost;
}

void PlayerState::AlertBot() {
    if (bot) bot->OnUnderAttack();
}

// Cycles through 1, 2, 5 and 10, then back to 1.
void PlayerState::OnX2() {
    switch (multiple) {
        case 1: multiple = 2; break;
        case 2: multiple = 5; break;
        case 5: multiple = 10; break;
        default: multiple = 1;
    }
    Notify();
}

void PlayerState::OnAntiAirMissile(int level, int count) {
    if (IsMissileLevel(level) && count > 0) {
        AntiAirMissileInfo& row = antiAirMissile(level);
        const int wanted = count * multiple;
        // With 3 free ones, a multiple of 10 and a count of 1, 3 are taken free and 7 are priced.
        // If the 7 cannot be paid for, the side keeps just the 3; there is no partial purchase.
        const int free = std::min(row.aid, wanted);
        row.aid -= free;
        row.count += free;
        const Decimal price = row.cost * (wanted - free);
        if (affords(price)) {
            Pay(price, yourResult.defenseBudget);
            row.count += wanted - free;
        }
    }
    Notify();
}

void PlayerState::UseAntiAirMissile(int level) {
    // An interceptor leaving its battery counts as being under attack, so the bot hears of it as
    // it does of a lost unit.
    AlertBot();
    if (IsMissileLevel(level)) --antiAirMissile(level).count;
    Notify();
}

}  // namespace skarnwall
