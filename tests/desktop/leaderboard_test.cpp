/*
 * Runs the whole game over a score file that is damaged, or whose place is taken by a folder.
 * Scores go in through ReportScore, whose callback tells whether they were kept, and come back
 * through the widgets or the score list.
 */
#include "platform/files.h"
#include "support/game_test.h"

namespace skarnwall {
namespace {

using Leaderboard = GameTest;

TEST_F(Leaderboard, ReplacesADamagedFileAndShowsTheBestScoresAfterARestart) {
    files::WriteAtomically(dataFolder() / "leaderboard.json", R"({"medals": [1, "two")");
    CacheContent();
    Start();
    desktop().social.ShowLeaderboard();
    EXPECT_TRUE(driver().visible("leaderboardEmpty"));
    // Equal scores share a row: the order is 30, 12, 9, 7, 4, so 4 stands at index 4 although 30
    // came twice.
    for (const int score : {4, 30, 12, 30, 2, 9, 7}) {
        desktop().social.ReportScore(score, "medals", [](bool kept) { EXPECT_TRUE(kept); });
    }

    Restart();
    desktop().social.ShowLeaderboard();
    // One tap has to close the board even after two calls.
    desktop().social.ShowLeaderboard();
    driver().RunScript(R"(
        expect leaderboardScore 30
        expect leaderboardScore[1] 12
        expect leaderboardScore[4] 4
        tap btnCloseLeaderboard)");
    EXPECT_FALSE(driver().visible("leaderboard"));
}

TEST_F(Leaderboard, AScoreThatCannotBeKeptIsReportedAsAFailure) {
    std::filesystem::create_directories(dataFolder() / "leaderboard.json/in the way");
    Start();
    bool kept = true;
    desktop().social.ReportScore(5, "medals", [&kept](bool success) { kept = success; });
    EXPECT_FALSE(kept);
    EXPECT_TRUE(desktop().social.scores().best().empty());
}

}  // namespace
}  // namespace skarnwall
