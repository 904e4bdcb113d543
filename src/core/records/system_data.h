// The player's profile: currencies, campaign frontier, permanent upgrades and settings.
// A duel side fights with a copy of it, and the duel's opponent has a made-up one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/battle_side.h"
#include "core/records/by_level.h"
#include "platform/decimal.h"

namespace skarnwall {

/// The upgrades of one battery level; in a duel also those of one attack-missile level.
struct AntiAirData {
    int hp = 0;
    Decimal radius;
    Decimal radiusMax;
    /// Reload time in seconds.
    Decimal delay;
    int level = 0;
    /// Range gained by one upgrade, that upgrade's price, and the growth of the price.
    Decimal updateRadiusUnit;
    int updatePrice = 0;
    float updatePriceRate = 0;
    /// Reload time removed by one upgrade.
    Decimal updateDelayUnit;
    /// The shortest reload time that upgrades can reach.
    Decimal maxDelay;
    int updateDelayPrice = 0;
    float updateDelayPriceRate = 0;
    bool locked = false;
    int unlockPrice = 0;
    /// The factor by which a range is multiplied for display.
    Decimal displayRadiusRate;

    bool operator==(const AntiAirData&) const = default;
};

/// The fields mean what they do in `AntiAirData`.
struct AntiTankData {
    int hp = 0;
    Decimal delay;
    Decimal updateDelayUnit;
    Decimal maxDelay;
    int updateDelayPrice = 0;
    float updateDelayPriceRate = 0;
    bool locked = false;
    int unlockPrice = 0;
    Decimal displayRadiusRate;

    bool operator==(const AntiTankData&) const = default;
};

struct RadarData {
    int hp = 0;
    Decimal radius;
    Decimal radiusMax;
    int level = 0;
    Decimal updateRadiusUnit;
    int updatePrice = 0;
    float updatePriceRate = 0;
    /// The number of detection rings, from 1.
    int superLevel = 0;
    bool superLevelLock = false;
    int updateSuperPrice = 0;
    float updateSuperPriceRate = 0;
    Decimal displayRadiusRate;

    bool operator==(const RadarData&) const = default;
};

struct SettingInfo {
    /// Volumes, 0 to 1.
    float music = 0;
    float sound = 0;
    bool vibrate = false;
    std::string locale;
    /// The one-time reward for sharing the game has been taken.
    bool shared = false;

    bool operator==(const SettingInfo&) const = default;
};

struct SystemData {
    BattleSide side = BattleSide::Left;
    int ruby = 0;
    int medal = 0;
    /// The figure by which duel opponents are matched.
    int power = 0;
    /// The campaign frontier: the furthest unlocked level of the furthest unlocked map.
    int levelIndex = 0;
    int mapIndex = 0;
    /// The page that the level map shows.
    int selectedMapIndex = 0;
    ByLevel<AntiAirData> antiAir;
    /// Present only in a duel side's battle copy.
    ByLevel<std::optional<AntiAirData>> attack;
    AntiTankData antiTank;
    RadarData radarData;
    SettingInfo setting;
    /// Radars and batteries show their range circles.
    bool settingBorderLight = false;
    /// The lesson of the first duel is still to be played.
    bool tutorial = false;
    Decimal initBalance;

    bool operator==(const SystemData&) const = default;
};

inline constexpr int kDefaultInitBalance = 3;

/// A profile that holds the battery and radar records before any upgrade, and nothing else.
SystemData StartingUpgrades();

/// The profile of a first start. `systemLanguage` is the device's language code, such as "vi".
SystemData NewPlayerProfile(std::string_view systemLanguage);

}  // namespace skarnwall
