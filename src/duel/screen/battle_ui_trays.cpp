// Shows the open tray and keeps its buttons current.
#include "duel/screen/advice.h"
#include "duel/screen/battle_ui.h"
#include "duel/screen/shop_buttons.h"

namespace skarnwall {
namespace {

// Takes the radar's record as well as a battery's, since both have these range fields. The values
// fill UpgradeOffer by position, so their order must follow its members.
template <typename Record>
UpgradeOffer RangeOffer(const Record& record) {
    return {record.updatePrice,      record.radius, record.radiusMax,
            record.updateRadiusUnit, "m",           record.displayRadiusRate};
}

// The step is negated because a reload time improves by shrinking, which makes atEnd() test for
// val <= valMax. With a delay of 3, a maxDelay of 1 and a unit of 0.5, the step is -0.5 and the
// end comes at 1. The price is passed in because a locked attack level charges a different one.
UpgradeOffer ReloadOffer(const AntiAirData& record, int price) {
    return {price, record.delay, record.maxDelay, -record.updateDelayUnit, "s"};
}

}  // namespace

// Fills just the tray that is open; the others keep their old figures until a refresh finds them
// open.
void BattleUI::RefreshTrays(const PlayerState& s) {
    for (size_t tray = 0; tray < kDuelTrays; ++tray) trays[tray]->SetActive(DuelTray(tray) == s.activeMenu);
    btnBack->SetActive(s.activeMenu != DuelTray::Main && s.activeMenu != DuelTray::Upgrades);
    switch (s.activeMenu) {
        case DuelTray::Main: return btnWar->SetActive(s.viewsEnemyHalf());
        case DuelTray::Weapons: return LoadWeapons(s);
        case DuelTray::Interceptors: return LoadInterceptors(s);
        case DuelTray::Attack: return Load4(s);
        case DuelTray::Upgrades: return LoadMenu(s);
        case DuelTray::Buildings:
            for (int level = 1; level <= kBuildingLevels; ++level) {
                InitBuildingLockAndUnlock(*btnBuildingLv(level), s.building(level), s.balance);
            }
    }
}

void BattleUI::LoadWeapons(const PlayerState& s) {
    InitRadar(*btnWeaponRadar, s.radar, s.balance);
    for (int level = 1; level <= kMissileLevels; ++level) {
        InitAntiAirLockAndUnlock(*btnWeaponAntiAirLv(level), s.antiAir(level), s.balance);
    }
}

void BattleUI::LoadInterceptors(const PlayerState& s) {
    InitMultiple(*btnMultiple, s.multiple);
    for (int level = 1; level <= kMissileLevels; ++level) {
        InitAntiAirMissileLockAndUnlock(*btnWeaponAntiAirMissileLv(level), s.antiAirMissile(level),
                                        s.antiAir(level), s.balance, s.multiple);
    }
}

// RefreshAttacked calls this directly, whatever tray is open, so the check can't be left to
// RefreshTrays.
void BattleUI::Load4(const PlayerState& s) {
    if (s.activeMenu != DuelTray::Attack) return;
    for (int level = 1; level <= kMissileLevels; ++level) {
        // The last argument joins the duel's permission to attack with this level's own lock;
        // either one keeps the buy button off.
        InitAttackMissileLockAndUnlock(
            *btnAttackMissileLv(level), s.attackMissile(level), s.attackStackCounting(level), s.balance,
            s.attackMissileActive == level, s.allowAttack && !s.attackData(level).locked);
    }
    attackGuide->SetKey(AttackAdvice(s));
}

void BattleUI::LoadMenu(const PlayerState& s) {
    InitUpgradeBtn(btnMenuRadarRadius, RangeOffer(s.systemDataUpgrade.radarData), s.balance);
    for (int level = 1; level <= kMissileLevels; ++level) {
        const AntiAirData& battery = s.systemDataUpgrade.antiAir(level);
        InitUpgradeBtn(btnMenuAntiAirRadius(level), RangeOffer(battery), s.balance);
        InitUpgradeBtn(btnMenuAntiAirReload(level), ReloadOffer(battery, battery.updateDelayPrice),
                       s.balance);

        const AntiAirData& attack = s.attackData(level);
        // A locked level offers its unlocking at unlockPrice; after that the same row sells reload
        // steps at updateDelayPrice.
        const int price = attack.locked ? attack.unlockPrice : attack.updateDelayPrice;
        InitUpgradeAttackBtn(btnMenuAttackReload(level), ReloadOffer(attack, price), attack.locked,
                             s.balance);
    }
}

}  // namespace skarnwall
