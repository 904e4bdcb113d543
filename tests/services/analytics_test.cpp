/*
 * Checks which events reach an analytics service and what the desktop service writes to disk. Most
 * of the game tests hand in a recorder whose readiness check stays open until the test calls
 * finishCheck, so events can be sent before, between and after its answers. The desktop service
 * runs its own check and is judged by its files.
 */
#include <gmock/gmock.h>

#include "core/play_controler.h"
#include "platform/files.h"
#include "services/analytics/analytics_init.h"
#include "support/process.h"
#include "support/stand_in_test.h"

namespace skarnwall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Event = std::pair<std::string, Analytics::Parameters>;

/// The test decides when and how the readiness check ends.
struct RecordingAnalytics : Analytics {
    // Keeps the callback instead of running it. The returned future has no shared state, so
    // nothing may wait on it.
    std::future<void> CheckDependencies(std::function<void(int)> continuation) override {
        finishCheck = std::move(continuation);
        return {};
    }
    void LogEvent(std::string_view name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }

    std::function<void(int)> finishCheck;
    std::vector<Event> events;
};

class AnalyticsTest : public StandInTest {
protected:
    static AnalyticsInit& logger() { return *AnalyticsInit::Instance(); }

    RecordingAnalytics service;
};

TEST_F(AnalyticsTest, EventsAreDroppedUntilTheServiceIsAvailable) {
    StartWith(nullptr, &service);
    logger().LogLevelStart(1);
    // A status other than kAvailable keeps the gate shut. The callback can be called again, and
    // the later answer counts.
    service.finishCheck(3);
    logger().StartGamePlay();
    service.finishCheck(Analytics::kAvailable);
    // Logs nothing, as the start above was dropped and so no period is open. Dropped events are
    // not sent later either.
    logger().EndGamePlay();
    logger().LogBuyItem("pack");
    // Neither level is the frontier: the events name the level that was played.
    PlayControler::Instance()->SuccessLevel(0, 6, {});
    // Indexes start at zero, but events number levels from one across the maps: (0, 6) becomes 7,
    // and (1, 0) becomes 13, after the twelve levels of the first map.
    PlayControler::Instance()->LossLevel(1, 0, {});
    EXPECT_THAT(service.events,
                ElementsAre(Event{"app_open", {}}, Event{"buy_item_android_press", {{"level", "pack"}}},
                            Event{"level_complete", {{"level", 7}, {"score", 0}}},
                            Event{"level_fail", {{"level", 13}}}));
}

TEST_F(AnalyticsTest, APlayPeriodEndsOnceAtAPauseOrAtTheEnd) {
    StartWith(nullptr, &service);
    service.finishCheck(Analytics::kAvailable);
    service.events.clear();
    logger().StartGamePlay();
    Run(2.5f);
    game->engine.onApplicationPause.Emit(true);
    // Resuming opens no new period, and the pause has already closed the old one, so the
    // EndGamePlay that follows adds no second end.
    game->engine.onApplicationPause.Emit(false);
    logger().EndGamePlay();
    logger().StartGamePlay();
    Run(1);
    game->engine.onApplicationQuit.Emit();
    const Event start{"game_play_start", {}};
    EXPECT_THAT(service.events, ElementsAre(start, Event{"game_play_end", {{"duration", 2.5}}}, start,
                                            Event{"game_play_end", {{"duration", 1.0}}}));
}

TEST_F(AnalyticsTest, TheDesktopServiceWritesJsonLinesFromBothThreads) {
    StartWith(nullptr, nullptr);
    // This check finishes on its own time, so the test polls; an event logged sooner would be
    // dropped.
    ASSERT_TRUE(Eventually([] { return logger().IsReady(); }));
    logger().LogRewardedComplete("unit", "\"rubies\"");
    // The game is taken down before the file is read, so that its writing is over.
    game.reset();
    const std::string lines = files::Read(dataFolder() / "analytics.jsonl");
    EXPECT_THAT(lines, HasSubstr(R"("event":"app_open","parameters":{}})"
                                 "\n"));
    EXPECT_THAT(lines, HasSubstr(R"("parameters":{"ad_unit":"unit","reward":"\"rubies\""}})"
                                 "\n"));
}

TEST(LocalAnalytics, StaysWithinItsSizeAndKnowsWhenItCannotWrite) {
    const TempFolder folder;
    LocalAnalytics service(folder.path, 500);
    // A hundred lines of over 40 bytes come to more than 4000, far past the 500 allowed, so old
    // events must give way while the newest, level 99, stays.
    for (int level = 0; level < 100; ++level) service.LogEvent("level_start", {{"level", level}});
    EXPECT_THAT(files::Read(folder.path / "analytics.jsonl", 500), HasSubstr(R"({"level":99})"));
    EXPECT_NO_THROW(files::Read(folder.path / "analytics.old.jsonl", 500));

    // Starts at the value that would be wrong here, so a callback that never runs fails the test.
    int status = Analytics::kAvailable;
    // Waiting keeps the temporary service and the captured status alive until the callback is
    // done.
    LocalAnalytics(folder.path / "missing").CheckDependencies([&](int found) { status = found; }).wait();
    EXPECT_EQ(status, LocalAnalytics::kUnwritable);
}

}  // namespace
}  // namespace skarnwall
