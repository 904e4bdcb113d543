// The class name and the members under which each record is stored. Reading and writing both follow these
// lists. Players' files depend on every name and on the order.
#pragma once

#include <string>
#include <string_view>

#include "core/records/result_data.h"
#include "core/records/system_data.h"

namespace skarnwall {

/// `kName` is the stored class name; `Members(record, visit)` calls `visit(name, field)` for each member.
template <typename Record>
struct Stored;

// The codec treats a type as a record only if it has a specialisation like this one. The strings
// are what the files contain, so a C++ field may be renamed as long as its string stays.
template <>
struct Stored<AntiAirData> {
    static constexpr std::string_view kName = "AntiAirData";
    // One list serves both directions: data is const when Encoder visits it and writable when
    // Decoder does.
    static void Members(auto& data, auto& visit) {
        visit("hp", data.hp);
        // The C++ type of a field also fixes its stored type. Turning this Decimal into a float,
        // like updatePriceRate below, would change the format as well.
        visit("radius", data.radius);
        visit("radiusMax", data.radiusMax);
        visit("delay", data.delay);
        visit("level", data.level);
        visit("updateRadiusUnit", data.updateRadiusUnit);
        visit("updatePrice", data.updatePrice);
        visit("updatePriceRate", data.updatePriceRate);
        visit("updateDelayUnit", data.updateDelayUnit);
        visit("maxDelay", data.maxDelay);
        visit("updateDelayPrice", data.updateDelayPrice);
        visit("updateDelayPriceRate", data.updateDelayPriceRate);
        visit("locked", data.locked);
        visit("unlockPrice", data.unlockPrice);
        visit("displayRadiusRate", data.displayRadiusRate);
    }
};

template <>
struct Stored<AntiTankData> {
    // Decoder compares this name with the class name in the file, so an AntiAirData record is not
    // accepted here although it has all of these members.
    static constexpr std::string_view kName = "AntiTankData";
    static void Members(auto& data, auto& visit) {
        visit("hp", data.hp);
        visit("delay", data.delay);
        visit("updateDelayUnit", data.updateDelayUnit);
        visit("maxDelay", data.maxDelay);
        visit("updateDelayPrice", data.updateDelayPrice);
        visit("updateDelayPriceRate", data.updateDelayPriceRate);
        visit("locked", data.locked);
        visit("unlockPrice", data.unlockPrice);
        visit("displayRadiusRate", data.displayRadiusRate);
    }
};

// A member added to a list is looked up in every file that is read, including those saved before
// it was added.
template <>
struct Stored<RadarData> {
    static constexpr std::string_view kName = "RadarData";
    static void Members(auto& data, auto& visit) {
        visit("hp", data.hp);
        visit("radius", data.radius);
        visit("radiusMax", data.radiusMax);
        visit("level", data.level);
        visit("updateRadiusUnit", data.updateRadiusUnit);
        visit("updatePrice", data.updatePrice);
        visit("updatePriceRate", data.updatePriceRate);
        // The superLevel members stand between the range upgrade and displayRadiusRate, and must
        // be written in that place.
        visit("superLevel", data.superLevel);
        visit("superLevelLock", data.superLevelLock);
        visit("updateSuperPrice", data.updateSuperPrice);
        visit("updateSuperPriceRate", data.updateSuperPriceRate);
        visit("displayRadiusRate", data.displayRadiusRate);
    }
};

template <>
struct Stored<SettingInfo> {
    static constexpr std::string_view kName = "SettingInfo";
    static void Members(auto& data, auto& visit) {
        // Both volumes pass through Decoder's float overload, which refuses NaN and infinity. It
        // does not check the range 0 to 1; LoadBinary clamps them afterwards.
        visit("music", data.music);
        visit("sound", data.sound);
        visit("vibrate", data.vibrate);
        visit("locale", data.locale);
        visit("shared", data.shared);
    }
};

/// Visits a numbered family as the members `name`1 to `name`5.
void VisitNumbered(const std::string& name, auto& family, auto& visit) {
    // The number is appended to the name, so level 3 of antiAir is stored as antiAir3. The joined
    // string lives only until the call ends, so a visitor that takes a string_view must not keep
    // it.
    for (int level = 1; level <= kMissileLevels; ++level) visit(name + std::to_string(level), family(level));
}

// The root record of the profile file. The two numbered families add five members each, which
// makes 23 in all.
template <>
struct Stored<SystemData> {
    static constexpr std::string_view kName = "SystemData";
    static void Members(auto& data, auto& visit) {
        // Stored as a small nested object of its own class, not as a bare number.
        visit("side", data.side);
        visit("ruby", data.ruby);
        visit("medal", data.medal);
        visit("power", data.power);
        visit("levelIndex", data.levelIndex);
        visit("mapIndex", data.mapIndex);
        visit("selectedMapIndex", data.selectedMapIndex);
        VisitNumbered("antiAir", data.antiAir, visit);
        // The slots are optional. A profile without attack records still stores attack1 to
        // attack5, each as a null.
        VisitNumbered("attack", data.attack, visit);
        visit("antiTank", data.antiTank);
        visit("radarData", data.radarData);
        visit("setting", data.setting);
        visit("settingBorderLight", data.settingBorderLight);
        visit("tutorial", data.tutorial);
        visit("initBalance", data.initBalance);
    }
};

template <>
struct Stored<ResultLevel> {
    // The codec also spells this name inside kResultListClass, so the two must agree.
    static constexpr std::string_view kName = "ResultLevel";
    static void Members(auto& data, auto& visit) {
        visit("mapIndex", data.mapIndex);
        visit("selectedMapIndex", data.selectedMapIndex);
        visit("levelIndex", data.levelIndex);
        // Becomes five separate members, missileDestroyCount1 to missileDestroyCount5, between
        // levelIndex and tankDestroyCount.
        VisitNumbered("missileDestroyCount", data.missileDestroyCount, visit);
        visit("tankDestroyCount", data.tankDestroyCount);
        // The spelling is part of the format and has to stay as it is.
        visit("planDestroyCount", data.planDestroyCount);
        visit("rocketArtilleryDestroyCount", data.rocketArtilleryDestroyCount);
        visit("income", data.income);
        visit("defenseBudget", data.defenseBudget);
        visit("attackBudget", data.attackBudget);
        visit("damage", data.damage);
        visit("isWin", data.isWin);
    }
};

template <>
struct Stored<ResultData> {
    static constexpr std::string_view kName = "ResultData";
    // The only member is a list, which the codec's vector overloads handle; they visit each
    // element through Stored<ResultLevel>.
    static void Members(auto& data, auto& visit) { visit("resultLevels", data.resultLevels); }
};

}  // namespace skarnwall
