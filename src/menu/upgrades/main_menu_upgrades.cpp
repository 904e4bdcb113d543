// The menu's defence tab: permanent upgrades for rubies.
#include <limits>

#include "menu/main_menu.h"
#include "menu/pager.h"

namespace skarnwall {
namespace {

constexpr int kMaxSuperLevel = 3;

/// At these ranges the radar grows no further until its next ring is bought.
bool NeedsNextRing(const RadarData& radar) {
    // Both tests are exact, so the radius steps have to land on 25 and 35. Level 3 has no such
    // stop.
    return (radar.superLevel == 1 && radar.radius == 25) || (radar.superLevel == 2 && radar.radius == 35);
}

/// In single precision, truncated. A price too large to hold stays out of reach instead of turning negative.
int Grown(int price, float rate) {
    constexpr int kHighest = std::numeric_limits<int>::max();
    const float grown = rate * static_cast<float>(price);
    // The highest int becomes 2^31 as a float, so the strict comparison admits only values that
    // the cast can hold. A price of 25 at rate 1.5 gives 37.5 and is stored as 37.
    return std::abs(grown) < static_cast<float>(kHighest) ? static_cast<int>(grown) : kHighest;
}

template <typename Unit>
UpgradeOffer RangeOffer(const Unit& unit) {
    return {unit.radius, unit.radius + unit.updateRadiusUnit, unit.radiusMax, unit.updatePrice};
}

template <typename Unit>
UpgradeOffer ReloadOffer(const Unit& unit) {
    // The delay shrinks with each purchase, so `maxDelay` is the lowest value it should reach, not
    // the highest.
    return {unit.delay, unit.delay - unit.updateDelayUnit, unit.maxDelay, unit.updateDelayPrice};
}

}  // namespace

void MainMenu::OnDefense() {
    OnMenuTag(MenuTab::Defense);
    OnDefenseItem(SwipeControl::Instance()->currentPage());
}

void MainMenu::OnDefenseItem(int item) {
    // The rows go back before the references to them are dropped, so neither optional keeps
    // pointing at a row that is no longer this page's.
    game.ReturnbtnUpdateItemInUse();
    updateDefenseIndex = item;
    updateDefenseItem1.reset();
    updateDefenseItem2.reset();
    defenseLock->SetActive(false);
    if (item < kRadarPage || item > kPageCount) return;

    if (item == kRadarPage) {
        updateDefenseItem1.emplace(TakeRow("radius", "radius_radar_info", &MainMenu::OnUpdateRadarRadius));
        updateDefenseItem2.emplace(
            TakeRow("multi_layer_radar", "multi_layer_radar_info", &MainMenu::OnUpdateRadarSuper));
    } else if (pageBattery().locked) {
        // A locked battery gets the unlock panel and no rows. Returning here also skips
        // RefreshRows, which needs both.
        return ActiveBtnUnlock();
    } else {
        updateDefenseItem1.emplace(TakeRow("radius", "radius_air_info", &MainMenu::OnUpdateAntiAirRadius));
        updateDefenseItem2.emplace(
            TakeRow("reload_time", "reload_time_info", &MainMenu::OnUpdateAntiAirSpeed));
    }
    RefreshRows();
}

DetectUpdateItem MainMenu::TakeRow(std::string_view titleKey, std::string_view contentKey,
                                   void (MainMenu::*buy)()) {
    const DetectUpdateItem row = DefenseItemDetected(game.GetbtnUpdateItem({}, *defenseSystemContent));
    row.title.SetKey(titleKey);
    row.content.SetKey(contentKey);
    row.btnUpdate.onClick.Connect(*this, [this, buy] { (this->*buy)(); });
    return row;
}

// Both rows must have been taken for the current page: `value()` throws std::bad_optional_access
// on an empty one.
void MainMenu::RefreshRows() {
    if (updateDefenseIndex == kRadarPage) {
        OnUpdateRadarRefresh(updateDefenseItem1.value(), updateDefenseItem2.value());
    } else {
        OnUpdateAntiAirRefresh(updateDefenseItem1.value(), updateDefenseItem2.value(), pageBattery());
    }
}

void MainMenu::OnUpdateRadarRefresh(const DetectUpdateItem& item1, const DetectUpdateItem& item2) const {
    const RadarData& radar = profile.radarData;
    item1.Show(RangeOffer(radar), profile.ruby);
    item2.Show({radar.superLevel, Decimal(radar.superLevel) + 1, kMaxSuperLevel, radar.updateSuperPrice},
               profile.ruby);
    // Exactly one of the two rows is visible. At level 1 the range row shows until the radius is
    // 25, then the ring row replaces it until level 2 is bought.
    item1.gameObject.SetActive(!NeedsNextRing(radar));
    item2.gameObject.SetActive(NeedsNextRing(radar));
}

void MainMenu::OnUpdateAntiAirRefresh(const DetectUpdateItem& item1, const DetectUpdateItem& item2,
                                      const AntiAirData& antiAirDt) const {
    item1.Show(RangeOffer(antiAirDt), profile.ruby);
    item2.Show(ReloadOffer(antiAirDt), profile.ruby);
}

void MainMenu::OnUpdateAntiTankRefresh(const DetectUpdateItem& item1) const {
    item1.Show(ReloadOffer(profile.antiTank), profile.ruby);
}

// Charges the price that was on offer and stores the next one in a single step. With a price of
// 100 and a next price of 120, `price` already holds 120 when updatePower receives 100.
// Affordability is not tested here; Show disables the buy button when the rubies fall short.
void MainMenu::Pay(int& price, int nextPrice) {
    updatePower(std::exchange(price, nextPrice));
}

void MainMenu::OnUpdateRadarRadius() {
    RadarData& radar = profile.radarData;
    // The new radius must be in place before RefreshRows, which derives the next offer and the
    // visible row from it. At level 1, going from 24 to 25 swaps in the ring row.
    radar.radius += radar.updateRadiusUnit;
    Pay(radar.updatePrice, Grown(radar.updatePrice, radar.updatePriceRate));
    RefreshRows();
}

void MainMenu::OnUpdateRadarSuper() {
    RadarData& radar = profile.radarData;
    ++radar.superLevel;
    Pay(radar.updateSuperPrice, Grown(radar.updateSuperPrice, radar.updateSuperPriceRate));
    RefreshRows();
}

void MainMenu::OnUpdateAntiAirRadius() {
    AntiAirData& battery = pageBattery();
    battery.radius += battery.updateRadiusUnit;
    Pay(battery.updatePrice, Grown(battery.updatePrice, battery.updatePriceRate));
    RefreshRows();
}

void MainMenu::OnUpdateAntiAirSpeed() {
    AntiAirData& battery = pageBattery();
    battery.delay -= battery.updateDelayUnit;
    // These prices start so low that truncation would swallow their growth.
    const int grown = Grown(battery.updateDelayPrice, battery.updateDelayPriceRate);
    // A price of 3 at rate 1.2 grows to 3.6 and truncates back to 3, so it is raised to 4 instead.
    // The second test leaves a price at the int limit alone, where adding 1 would overflow.
    const bool stalled = grown == battery.updateDelayPrice && grown < std::numeric_limits<int>::max();
    Pay(battery.updateDelayPrice, stalled ? grown + 1 : grown);
    RefreshRows();
}

void MainMenu::OnUpdateAntiTankDelay() {
    AntiTankData& gun = profile.antiTank;
    gun.delay -= gun.updateDelayUnit;
    Pay(gun.updateDelayPrice, Grown(gun.updateDelayPrice, gun.updateDelayPriceRate));
    // The purchase counts even when no row is held, as after OnDefenseItem has cleared both; only
    // the redraw is skipped.
    if (updateDefenseItem1) OnUpdateAntiTankRefresh(*updateDefenseItem1);
}

void MainMenu::ActiveBtnUnlock() {
    const int price = pageBattery().unlockPrice;
    defenseLock->SetActive(true);
    unlockPriceText->SetText(std::to_string(price));
    // Rubies equal to the price are enough.
    btnDefenseSystemUnlock->interactable = profile.ruby >= price;
}

void MainMenu::OnBtnUnlock() {
    // The lock has to be cleared before OnDefenseItem runs, since that rebuilds the page and would
    // otherwise show the unlock panel again instead of the two rows.
    pageBattery().locked = false;
    updatePower(pageBattery().unlockPrice);
    OnDefenseItem(updateDefenseIndex);
}

}  // namespace skarnwall
