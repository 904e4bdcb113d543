/*
 * Applies the outcome of a level to the profile and the stored results. RecordWin moves the
 * frontier, pays the reward and stores the result, in an order that matters because the reward
 * depends on what is stored already. Store overwrites a level's entry instead of adding a second
 * one. The frontier functions need a campaign with at least one map, and at least one level in
 * each.
 */
#include "core/campaign/campaign_progress.h"

#include <limits>

namespace skarnwall {
namespace {

constexpr int kBaseReward = 10;
constexpr int kRewardPerMap = 10;
constexpr int kRewardPerLevel = 2;
constexpr int kReplayRewardDivisor = 10;

int LastMap(const JsonData& campaign) {
    return static_cast<int>(campaign.maps.size()) - 1;
}

int LastLevel(const JsonData& campaign, int mapIndex) {
    return static_cast<int>(campaign.maps.at(mapIndex).levels.size()) - 1;
}

bool AlreadyWon(const ResultData& results, int mapIndex, int levelIndex) {
    const ResultLevel* stored = results.find(mapIndex, levelIndex);
    return stored && stored->isWin;
}

void Store(ResultData& results, const ResultLevel& result) {
    if (const ResultLevel* stored = results.find(result.mapIndex, result.levelIndex)) {
        // `find` gives a const pointer into this vector, and its distance from the start is the
        // index to write to.
        results.resultLevels[stored - results.resultLevels.data()] = result;
    } else {
        results.resultLevels.push_back(result);
    }
}

// On the last level of the last map neither branch applies, and the frontier stays where it is.
void AdvanceFrontier(const JsonData& campaign, SystemData& profile) {
    if (profile.levelIndex < LastLevel(campaign, profile.mapIndex)) {
        ++profile.levelIndex;
    } else if (profile.mapIndex < LastMap(campaign)) {
        ++profile.mapIndex;
        profile.levelIndex = 0;
    }
}

}  // namespace

int WinReward(const ResultData& results, int mapIndex, int levelIndex) {
    // Map 1, level 3 pays 10 + 6 + 10 = 26. A further win pays 26 / 10 = 2, as the division drops
    // the rest.
    const int full = kRewardPerMap * mapIndex + kRewardPerLevel * levelIndex + kBaseReward;
    return AlreadyWon(results, mapIndex, levelIndex) ? full / kReplayRewardDivisor : full;
}

void RecordWin(const JsonData& campaign, SystemData& profile, ResultData& results,
               const ResultLevel& result) {
    if (result.mapIndex == profile.mapIndex && result.levelIndex == profile.levelIndex) {
        AdvanceFrontier(campaign, profile);
    }
    // The count comes from a file, so it may already be at the top of its range.
    const int reward = WinReward(results, result.mapIndex, result.levelIndex);
    // Lowers the count first, so that the sum stops at the largest int instead of overflowing.
    profile.ruby = std::min(profile.ruby, std::numeric_limits<int>::max() - reward) + reward;
    // Must follow the reward: with this win already stored, WinReward would take a first win for a
    // replay and pay a tenth.
    Store(results, result);
}

void RecordLoss(ResultData& results, const ResultLevel& result) {
    if (!AlreadyWon(results, result.mapIndex, result.levelIndex)) Store(results, result);
}

void ClampFrontier(const JsonData& campaign, SystemData& profile) {
    const int mapIndex = std::clamp(profile.mapIndex, 0, LastMap(campaign));
    const int lastLevel = LastLevel(campaign, mapIndex);
    // A player who was beyond the last map has passed all of it.
    profile.levelIndex =
        profile.mapIndex > mapIndex ? lastLevel : std::clamp(profile.levelIndex, 0, lastLevel);
    // Written last, as the level above is chosen by the old map index. With two maps of 12 levels,
    // map 5, level 3 becomes map 1, level 11, while map -1, level 3 becomes map 0, level 3.
    profile.mapIndex = mapIndex;
}

}  // namespace skarnwall
