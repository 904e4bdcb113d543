// The campaign played from a new profile by the test player, and by one who only takes what is given.
#include "campaign/campaign_run.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

class CampaignPlayTest : public GameTest {
protected:
    CampaignRun& Begin(int seed) {
        options.seed = seed;
        Start();
        driver().patience = 120;
        run.emplace(desktop(), driver());
        return *run;
    }

    std::optional<CampaignRun> run;
};

TEST_F(CampaignPlayTest, TheTestPlayerWinsEveryLevelInOrderWithinThreeTries) {
    // The run stops at the first level that it cannot win.
    const std::vector<LevelRecord> records = Begin(1).PlayThrough(3);
    ASSERT_FALSE(records.empty());
    const LevelRecord& last = records.back();
    EXPECT_TRUE(last.won) << "lost map " << last.mapIndex + 1 << ", level " << last.levelIndex + 1;
    EXPECT_EQ(records.size(), 48u);
    // Where the advice line said ready, no unit fell to a missile that no battery answered, or that found the
    // batteries reloading; and it said so often enough for that to tell.
    int readyWaves = 0;
    for (const LevelRecord& record : records) {
        EXPECT_EQ(record.lostAfterReady, 0)
            << "map " << record.mapIndex + 1 << ", level " << record.levelIndex + 1;
        EXPECT_EQ(record.lostToReloadAfterReady, 0)
            << "map " << record.mapIndex + 1 << ", level " << record.levelIndex + 1;
        readyWaves += record.readyWaves;
    }
    EXPECT_GT(readyWaves, 0);
}

TEST_F(CampaignPlayTest, APlayerWhoPlacesOnlyTheMinimumLosesEveryLevelFromTheThirdOn) {
    for (const LevelRecord& record : Begin(1).PlayMinimal()) {
        const bool teaching = record.mapIndex == 0 && record.levelIndex < 2;
        EXPECT_TRUE(teaching || !record.won)
            << "map " << record.mapIndex + 1 << ", level " << record.levelIndex + 1;
    }
}

}  // namespace
}  // namespace skarnwall
