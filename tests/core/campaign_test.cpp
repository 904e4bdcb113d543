/*
 * Checks how campaign files are turned into levels and how wins and losses move the player's
 * profile and results. The loader tests build a small valid map as JSON, parse it or break one
 * field at a time, and compare the result or the error text. The progress tests use the same map
 * twice over as a campaign of two maps with twelve levels each, so their places run from (0, 0) to
 * (1, 11).
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/campaign/campaign_loader.h"
#include "core/campaign/campaign_progress.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace skarnwall {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Leaves out the fields that the loader fills in itself, such as the map, level and step numbers.
// All its levels are copies of one another, so anything that differs between them after loading
// comes from their position.
json SmallMap() {
    const json level = json::parse(R"({
        "name": "level_ford", "button": [-10, 20], "init": {"point": 12.5, "antiAir2": 1, "building9Limit": 4},
        "steps": [{"point": 3, "attacks": [{"like": "dart", "delay": 1, "repeat": 2}]},
                  {"attacks": [{"tag": "Tank", "speed": 3, "height": [20, 30], "ammoCapacity": 5}]}]})");
    json map = json::parse(R"({"map": "map_vale", "presets": {
        "dart": {"tag": "Rocket", "mach": 2, "speed": [8, 9], "height": 30, "targetTag": "Radar", "delay": 4}}})");
    map["levels"] = std::vector<json>(kLeastLevelsInMap, level);
    return map;
}

// Names in a campaign must be keys of this table: "Ford" is a text and not a key, so it is refused
// as a name.
const Localization::Entries kTexts{{"map_vale", "Vale"}, {"level_ford", "Ford"}};

JsonData TwoMaps() {
    return ParseCampaign(json{{"maps", {SmallMap(), SmallMap()}}}.dump(), "text", kTexts);
}

TEST(CampaignLoader, FillsInPresetsRepeatsAndPositions) {
    const LevelData level = TwoMaps().maps.at(1).levels.at(2);
    EXPECT_EQ(level.name, "level_ford");
    EXPECT_EQ(level.levelIndex, 2);
    // Counted through the whole campaign from 1: twelve levels in the first map, then the third of
    // the second, 12 + 3 = 15.
    EXPECT_EQ(level.level, 15);
    EXPECT_EQ(level.button, (ButtonData{-10, 20}));
    InitData init{.point = "12.5"_dec, .incomeRate = 1};
    init.antiAir(2) = 1;
    init.buildingLimit(9) = 4;
    EXPECT_EQ(level.init, init);
    // The preset's delay of 4 gives way to the attack's own 1, and a repeat of 2 yields two equal
    // attacks. A single speed or height stands for both ends of its range.
    const Attack dart{AttackerTag::Rocket, 8, 9, 30, 30, 2, TargetTag::Radar, 0, 1};
    // Without a targetTag the attack goes for buildings.
    const Attack tank{AttackerTag::Tank, 3, 3, 20, 30, 0, TargetTag::Building, 0, 0, 5};
    EXPECT_THAT(level.steps, testing::ElementsAre(Step{1, 3, {dart, dart}}, Step{2, 0, {tank}}));
}

TEST(CampaignLoader, BrokenContentIsNamedByFileAndField) {
    // Each case holds the place to change, the value to put there and how the error must begin
    // after the file's name. A place that does not exist yet, such as mapIndex, is created by the
    // assignment.
    const std::tuple<const char*, json, const char*> cases[] = {
        {"/mapIndex", 1, "mapIndex must be 0"},
        {"/levels/3/levelIndex", 4, "levels[3].levelIndex must be 3"},
        {"/levels", json::array({SmallMap()["levels"][0]}), "levels must hold at least 12"},
        {"/levels/0/steps", json::array(), "levels[0].steps holds no wave"},
        {"/levels/0/steps/1/step", 3, "levels[0].steps[1].step must be 2"},
        {"/levels/0/steps/1/attacks", json::array(), "levels[0].steps[1].attacks launches nothing"},
        {"/levels/0/steps/1/attacks/0/tag", "Plane", "levels[0].steps[1].attacks[0].tag must be one of"},
        {"/levels/0/steps/1/attacks/0/ammoCapacity", 0, "levels[0].steps[1].attacks[0].ammoCapacity must be"},
        {"/levels/0/steps/1/attacks/0/speed", 0, "levels[0].steps[1].attacks[0].speed must be above 0"},
        {"/levels/0/steps/0/attacks/0/like", "dirt", "levels[0].steps[0].attacks[0].like names no preset"},
        {"/presets/dart/height", {40, 25}, "presets.dart.height is the wrong way round"},
        {"/presets/dart/dealy", 2, "presets.dart.dealy is not a known field"},
        {"/presets/spare",
         {{"tag", "Tank"}, {"speed", 3}, {"height", 30}},
         "presets.spare.ammoCapacity is missing"},
        {"/levels/0/steps/1/attacks/0/height",
         {30, 20},
         "levels[0].steps[1].attacks[0].height is the wrong way"},
        {"/levels/0/steps/1/attacks/0/targetTag", "Bank",
         "levels[0].steps[1].attacks[0].targetTag must be one of"},
        {"/levels/0/init/building9", 5, "levels[0].init.building9 is above building9Limit"},
        {"/levels/0/init/antiAir6", 1, "levels[0].init.antiAir6 is not a known field"},
        {"/levels/0/init/point", "much", "levels[0].init.point must be a number"},
        {"/levels/2/name", "Ford", R"(levels[2].name "Ford" is the key of no text)"},
        {"/map", "Vale", R"(map "Vale" is the key of no text)"},
    };
    const TempFolder folder;
    const auto load = [&] { LoadCampaign(folder.path, kTexts); };
    // Has to come before the first file is written, since it expects the folder to be empty.
    EXPECT_THAT(load, ThrowsMessage<CampaignError>(HasSubstr("no map files")));
    for (const auto& [pointer, value, fault] : cases) {
        // Starts from a fresh valid map, so the new value is its only fault, and overwrites the
        // file of the previous case.
        json map = SmallMap();
        map[json::json_pointer(pointer)] = value;
        files::WriteAtomically(folder / "vale.json", map.dump());
        EXPECT_THAT(load, ThrowsMessage<CampaignError>(HasSubstr(std::string("vale.json: ") + fault)));
    }
    // The value is missing on the second line, and the error must say so.
    files::WriteAtomically(folder / "vale.json", "{\n\"map\": }");
    EXPECT_THAT(load, ThrowsMessage<CampaignError>(testing::ContainsRegex("vale.json: .*line 2")));
}

// Loaded against the fallback locale's texts, so a name without an entry there fails here as well.
TEST(CampaignLoader, TheShippedCampaignIsSound) {
    Localization texts;
    texts.LoadTable("texts", SKARNWALL_SOURCE_DIR "/assets/text");
    const auto& english = texts.entries("texts", std::string(Localization::kFallbackLocale));
    EXPECT_EQ(LoadCampaign(SKARNWALL_SOURCE_DIR "/assets/campaign", english).maps.size(), 4u);
}

using Place = std::pair<int, int>;

TEST(CampaignProgress, OnlyAWinAtTheFrontierMovesIt) {
    const JsonData campaign = TwoMaps();
    // Each case holds the frontier, the level won and the frontier expected after it, as map and
    // level. Winning the last level of a map opens the first of the next, (0, 11) to (1, 0), but
    // after the very last level the frontier stays where it is.
    const std::tuple<Place, Place, Place> cases[] = {
        {{0, 2}, {0, 2}, {0, 3}}, {{0, 11}, {0, 11}, {1, 0}}, {{1, 11}, {1, 11}, {1, 11}},
        {{0, 4}, {0, 1}, {0, 4}}, {{1, 4}, {0, 4}, {1, 4}},
    };
    for (const auto& [frontier, won, expected] : cases) {
        SystemData profile{.levelIndex = frontier.second, .mapIndex = frontier.first};
        ResultData results;
        RecordWin(campaign, profile, results,
                  {.mapIndex = won.first, .levelIndex = won.second, .isWin = true});
        EXPECT_EQ(Place(profile.mapIndex, profile.levelIndex), expected);
    }
}

TEST(CampaignProgress, ALevelKeepsOneResultAndPaysInFullOnce) {
    SystemData profile;
    ResultData results;
    const auto play = [&](bool win, int tanks) {
        const ResultLevel result{.mapIndex = 1, .levelIndex = 3, .tankDestroyCount = tanks, .isWin = win};
        // A loss is recorded without the profile, so it cannot pay anything.
        win ? RecordWin(TwoMaps(), profile, results, result) : RecordLoss(results, result);
        EXPECT_EQ(results.resultLevels.size(), 1u);
        return std::pair(profile.ruby, results.resultLevels.at(0).tankDestroyCount);
    };
    // A later loss replaces a loss but never a win, while a later win replaces either. The first
    // win pays 26 and the repeated one only 2, even with another loss in between.
    EXPECT_EQ(play(false, 1), std::pair(0, 1));
    EXPECT_EQ(play(false, 2), std::pair(0, 2));
    EXPECT_EQ(play(true, 3), std::pair(26, 3));
    EXPECT_EQ(play(false, 4), std::pair(26, 3));
    EXPECT_EQ(play(true, 5), std::pair(28, 5));
}

TEST(CampaignProgress, AFrontierOutsideTheCampaignIsBroughtIn) {
    const JsonData campaign = TwoMaps();
    // A level too high becomes the last of its map. A map too high becomes the very end of the
    // campaign, so (9, 2) gives (1, 11) and not (1, 2).
    const std::pair<Place, Place> cases[] = {
        {{1, 5}, {1, 5}}, {{0, 12}, {0, 11}}, {{9, 2}, {1, 11}}, {{-1, -7}, {0, 0}}};
    for (const auto& [stored, expected] : cases) {
        SystemData profile{.levelIndex = stored.second, .mapIndex = stored.first};
        ClampFrontier(campaign, profile);
        EXPECT_EQ(Place(profile.mapIndex, profile.levelIndex), expected);
    }
}

}  // namespace
}  // namespace skarnwall
