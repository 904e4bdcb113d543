/*
 * Builds the records that a player starts with. StartingUpgrades fills the batteries and the
 * radar, and NewPlayerProfile starts from that result and adds the anti-tank gun, the settings,
 * the flags and the opening balance. Fields not named here keep the defaults of their
 * declarations, such as zero or false.
 */
#include "core/records/system_data.h"

namespace skarnwall {
namespace {

constexpr int kDefenderHp = 100;
constexpr int kDisplayRadiusRate = 20;

// Takes a level from 1 to kMissileLevels and picks that level's column from each table: level 2
// gets radius 12, delay 4.5 and unlock price 10. The initialisers must follow the order in which
// AntiAirData declares its fields.
AntiAirData StartingBattery(int level) {
    constexpr ByLevel<int> kRadius{10, 12, 14, 15, 15};
    constexpr ByLevel<Decimal> kDelay{5, "4.5"_dec, 4, "3.7"_dec, "3.4"_dec};
    constexpr ByLevel<int> kRadiusPrice{10, 12, 14, 16, 18};
    constexpr ByLevel<float> kRadiusPriceRate{1.15f, 1.1f, 1.1f, 1.1f, 1.1f};
    constexpr ByLevel<int> kDelayPrice{5, 6, 7, 8, 9};
    constexpr ByLevel<int> kUnlockPrice{0, 10, 50, 50, 100};
    return {.hp = kDefenderHp,
            .radius = kRadius(level),
            .radiusMax = 25,
            .delay = kDelay(level),
            .level = level,
            .updateRadiusUnit = "0.25"_dec,
            .updatePrice = kRadiusPrice(level),
            .updatePriceRate = kRadiusPriceRate(level),
            .updateDelayUnit = "0.05"_dec,
            .maxDelay = 1,
            .updateDelayPrice = kDelayPrice(level),
            .updateDelayPriceRate = 1.11f,
            .unlockPrice = kUnlockPrice(level),
            .displayRadiusRate = kDisplayRadiusRate};
}

}  // namespace

SystemData StartingUpgrades() {
    SystemData profile;
    for (int level = 1; level <= kMissileLevels; ++level) profile.antiAir(level) = StartingBattery(level);
    profile.radarData = {.hp = kDefenderHp,
                         .radius = 15,
                         .radiusMax = 50,
                         .level = 1,
                         .updateRadiusUnit = "0.5"_dec,
                         .updatePrice = 10,
                         .updatePriceRate = 1.14f,
                         .superLevel = 1,
                         .updateSuperPrice = 200,
                         .updateSuperPriceRate = 10,
                         .displayRadiusRate = kDisplayRadiusRate};
    return profile;
}

// Only the exact code "vi" selects that locale; any other text, "vi-VN" included, gives "en".
SystemData NewPlayerProfile(std::string_view systemLanguage) {
    SystemData profile = StartingUpgrades();
    profile.antiTank = {.hp = kDefenderHp,
                        .delay = 5,
                        .updateDelayUnit = "0.05"_dec,
                        .maxDelay = 1,
                        .updateDelayPrice = 10,
                        .updateDelayPriceRate = 1.11f};
    // Replaces the whole SettingInfo, so shared becomes false.
    profile.setting = {
        .music = 0.5f, .sound = 0.5f, .vibrate = true, .locale = systemLanguage == "vi" ? "vi" : "en"};
    profile.settingBorderLight = true;
    profile.tutorial = true;
    // Not zero, so UpdateOldVersion leaves it alone when the profile is loaded.
    profile.initBalance = kDefaultInitBalance;
    return profile;
}

}  // namespace skarnwall
