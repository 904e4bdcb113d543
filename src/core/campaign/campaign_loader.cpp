/*
 * Turns campaign JSON into a JsonData and stops at the first broken field with a CampaignError.
 * LoadCampaign reads a folder with one map per file, ParseCampaign one text with all maps, and
 * both give each map to AppendMap, which works down through levels, steps and attacks. JsonField
 * notes every key that it is asked for. A reader must therefore have asked for all the fields it
 * knows, even optional ones, before it calls RejectUnknownMembers, or valid content is refused.
 */
#include "core/campaign/campaign_loader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/campaign/json_field.h"
#include "platform/files.h"

namespace skarnwall {
namespace {

// Bounds far beyond any playable content, which keep the battle's arithmetic in range.
constexpr int kMaxCount = 10000;
constexpr float kMaxNumber = 10000;

template <typename Tag>
using TagNames = std::initializer_list<std::pair<std::string_view, Tag>>;

template <typename Tag>
Tag ReadTag(const JsonField& field, TagNames<Tag> names) {
    std::string known;
    for (const auto& [name, tag] : names) {
        if (name == field.text()) return tag;
        known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", name);
    }
    // Fail throws, so no value is returned from here. For an attack's tag the message ends in
    // "Rocket", "Tank", "RocketArtillery".
    field.Fail("must be one of " + known);
}

int Count(const JsonField& field) {
    return field ? field.whole(0, kMaxCount) : 0;
}

float Seconds(const JsonField& field) {
    return field ? field.number(0, kMaxNumber) : 0;
}

/// A field that may be left out, since it only repeats the record's place in its list.
int Position(const JsonField& field, size_t place) {
    const auto expected = static_cast<int>(place);
    // Equal bounds let just one value through: the third level of a map may give 2 as its index or
    // leave it out, and 3 fails with "must be 2".
    return field ? field.whole(expected, expected) : expected;
}

/// A display name is shown in the player's language, so the file gives the key of its texts.
std::string ReadName(const JsonField& field, const Localization::Entries& texts) {
    std::string key = field.text();
    if (!texts.contains(key)) field.Fail(fmt::format("\"{}\" is the key of no text", key));
    return key;
}

Vec2 ReadPair(const JsonField& field) {
    const std::vector<JsonField> pair = field.elements();
    if (pair.size() != 2) field.Fail("must be a pair of numbers");
    return {pair[0].number(-kMaxNumber, kMaxNumber), pair[1].number(-kMaxNumber, kMaxNumber)};
}

/// [from, to], or one number for both.
std::pair<float, float> ReadPositiveRange(const JsonField& field) {
    // A single 5 becomes the range 5 to 5. Negative numbers get through here and are turned down
    // below with a clearer message.
    const Vec2 range = field.isList() ? ReadPair(field) : Vec2{1, 1} * field.number(-kMaxNumber, kMaxNumber);
    if (range.x > range.y) field.Fail("is the wrong way round");
    // The lower end is not above the upper one by now, so this test covers both.
    if (range.x <= 0) field.Fail("must be above 0");
    return {range.x, range.y};
}

/// Appends an attack as often as it repeats. The fields that it leaves out come from its preset.
void ReadAttack(JsonField own, JsonField presets, std::vector<Attack>& attacks) {
    // Without "like" the attack stands in as its own preset, so the lookup below needs no second
    // case. A map without presets gives an empty field here, which the next line reports.
    JsonField preset = own["like"] ? presets[own["like"].text()] : own;
    if (!preset) own["like"].Fail("names no preset");
    // The attack's own value wins over the preset's. Both are asked on every call, which marks the
    // key as known in both records. If neither has it, the attack's empty field is returned, so
    // that an error names the attack and not the preset.
    const auto field = [&](const std::string& key) {
        const JsonField inherited = preset[key];
        return own[key] || !inherited ? own[key] : inherited;
    };

    Attack attack;
    attack.tag = ReadTag<AttackerTag>(field("tag"), {{"Rocket", AttackerTag::Rocket},
                                                     {"Tank", AttackerTag::Tank},
                                                     {"RocketArtillery", AttackerTag::RocketArtillery}});
    std::tie(attack.speedFrom, attack.speedTo) = ReadPositiveRange(field("speed"));
    std::tie(attack.heightFrom, attack.heightTo) = ReadPositiveRange(field("height"));
    // Fields of the other kind are never asked for and so count as unknown: a rocket with an
    // "ammoCapacity" is refused. An attack that changes its preset's tag from "Tank" to "Rocket"
    // fails in the same way, because the preset still holds that field.
    if (attack.tag == AttackerTag::Rocket) {
        attack.mach = field("mach").whole(1, kMissileLevels);
    } else {
        attack.ammoCapacity = field("ammoCapacity").whole(1, kMaxCount);
        attack.reloadTime = Seconds(field("reloadTime"));
    }
    attack.targetTag = !field("targetTag")
                           ? TargetTag::Building
                           : ReadTag<TargetTag>(field("targetTag"), {{"Building", TargetTag::Building},
                                                                     {"AntiAir", TargetTag::AntiAir},
                                                                     {"Radar", TargetTag::Radar},
                                                                     {"AntiTank", TargetTag::AntiTank}});
    attack.rate = field("rate") ? field("rate").number(0, 1) : 0;
    attack.delay = Seconds(field("delay"));
    // A repeat of 3 appends three equal attacks, each with the same delay. A repeat of 0 is
    // refused.
    attacks.insert(attacks.end(), field("repeat") ? field("repeat").whole(1, kMaxCount) : 1, attack);

    // The preset's own "like" has not been asked for, so an attack whose preset is itself based on
    // another is refused. Inheritance goes one step deep.
    if (own["like"]) preset.RejectUnknownMembers();
    own.RejectUnknownMembers();
}

// Steps count from 1, whereas `levelIndex` and `mapIndex` count from 0.
Step ReadStep(JsonField field, size_t number, const JsonField& presets) {
    Step step{.step = Position(field["step"], number),
              .point = field["point"] ? field["point"].decimal() : 0};
    for (const JsonField& attack : field["attacks"].elements()) ReadAttack(attack, presets, step.attacks);
    // An empty list passes elements(), so it has to be caught here.
    if (step.attacks.empty()) field["attacks"].Fail("launches nothing");
    field.RejectUnknownMembers();
    return step;
}

InitData ReadInit(JsonField field) {
    InitData init{.point = field["point"].decimal(),
                  .incomeRate = field["incomeRate"] ? field["incomeRate"].decimal() : 1};
    const auto readUnit = [&](const std::string& name, int& freePlacements, int& limit) {
        // Reads a pair such as "radar" and "radarLimit" into the two references. A limit of 0,
        // which is also what a missing one gives, sets no bound in the check below: 3 radars pass
        // with limit 0 and fail with limit 2.
        freePlacements = Count(field[name]);
        limit = Count(field[name + "Limit"]);
        // A gift that could never be placed in full.
        if (limit != 0 && freePlacements > limit) field[name].Fail(fmt::format("is above {}Limit", name));
    };
    readUnit("radar", init.radar, init.radarLimit);
    readUnit("antiTank", init.antiTank, init.antiTankLimit);
    init.antiTankMissile = Count(field["antiTankMissile"]);
    for (int level = 1; level <= kMissileLevels; ++level) {
        // Level 2 reads "antiAir2" and "antiAir2Limit" here, and "antiAir2Missile" on the next
        // line.
        readUnit(fmt::format("antiAir{}", level), init.antiAir(level), init.antiAirLimit(level));
        init.antiAirMissile(level) = Count(field[fmt::format("antiAir{}Missile", level)]);
    }
    for (int level = 1; level <= kBuildingLevels; ++level) {
        readUnit(fmt::format("building{}", level), init.building(level), init.buildingLimit(level));
    }
    field.RejectUnknownMembers();
    return init;
}

// `index` is the place within the map, from 0, and `runningNumber` the place within the whole
// campaign, from 1. The latter is used only if the file gives no "level".
LevelData ReadLevel(JsonField field, size_t index, int runningNumber, const JsonField& presets,
                    const Localization::Entries& texts) {
    const Vec2 button = ReadPair(field["button"]);
    LevelData level{.levelIndex = Position(field["levelIndex"], index),
                    .level = field["level"] ? Count(field["level"]) : runningNumber,
                    .name = ReadName(field["name"], texts),
                    .init = ReadInit(field["init"]),
                    .button = {button.x, button.y}};
    for (const JsonField& step : field["steps"].elements()) {
        level.steps.push_back(ReadStep(step, level.steps.size() + 1, presets));
    }
    if (level.steps.empty()) field["steps"].Fail("holds no wave");
    field.RejectUnknownMembers();
    return level;
}

void AppendMap(JsonField field, JsonData& campaign, const Localization::Entries& texts) {
    int levelNumber = 0;
    // After a first map of 12 levels, the first level of the second map has index 0 and running
    // number 13. Maps must therefore be appended in their final order.
    for (const MapData& earlier : campaign.maps) levelNumber += static_cast<int>(earlier.levels.size());

    MapData map{.mapIndex = Position(field["mapIndex"], campaign.maps.size()),
                .map = ReadName(field["map"], texts),
                .url = field["url"] ? field["url"].text() : ""};
    // A preset that no level uses yet is checked all the same.
    if (JsonField presets = field["presets"]) {
        std::vector<Attack> unused;
        // Each preset is read as an attack in its own right, so it must have all the required
        // fields, if need be through a "like" of its own. The attacks themselves are thrown away.
        for (const auto& [name, preset] : presets.members()) ReadAttack(preset, presets, unused);
    }
    for (const JsonField& level : field["levels"].elements()) {
        map.levels.push_back(ReadLevel(level, map.levels.size(), ++levelNumber, field["presets"], texts));
    }
    if (std::ssize(map.levels) < kLeastLevelsInMap) {
        field["levels"].Fail(fmt::format("must hold at least {} levels", kLeastLevelsInMap));
    }
    field.RejectUnknownMembers();
    campaign.maps.push_back(std::move(map));
}

nlohmann::json ParseJson(std::string_view text, std::string_view source) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Callers such as ContentLoader::LoadSingleJson catch CampaignError, so a syntax error has
        // to arrive as one too.
        throw CampaignError(fmt::format("{}: {}", source, error.what()));
    }
}

}  // namespace

JsonData LoadCampaign(const std::filesystem::path& folder, const Localization::Entries& texts) {
    // A directory is listed in no fixed order, while the order of the maps decides their indexes,
    // so the set sorts the names. It compares them as text: "10.json" comes before "2.json".
    std::set<std::string> mapFiles;
    // With an error code the iterator does not throw for a folder that cannot be opened. It yields
    // nothing, and the check for an empty set reports the folder.
    std::error_code unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(folder, unlisted)) {
        if (entry.path().extension() == ".json") mapFiles.insert(entry.path());
    }
    if (mapFiles.empty()) throw CampaignError(fmt::format("{}: no map files", folder.string()));

    JsonData campaign;
    for (const std::string& file : mapFiles)
        AppendMap({ParseJson(files::Read(file), file), file}, campaign, texts);
    return campaign;
}

JsonData ParseCampaign(std::string_view text, std::string_view source, const Localization::Entries& texts) {
    // The fields point into this document, so it must live until the last map has been read.
    const nlohmann::json json = ParseJson(text, source);
    JsonField root(json, source);
    JsonData campaign;
    for (const JsonField& map : root["maps"].elements()) AppendMap(map, campaign, texts);
    // ClampFrontier needs a last map to clamp to, so a campaign without maps must not get through.
    if (campaign.maps.empty()) root["maps"].Fail("holds no map");
    return campaign;
}

}  // namespace skarnwall
