/*
 * Reports events to the analytics service and times the periods of play. `Awake` starts a
 * dependency check, whose callback raises `analyticsReady` from a worker thread. Every event
 * passes through `LogEvent`, which tests that flag first. `playStartTime` ties `StartGamePlay` to
 * `EndGamePlay`, which a pause or quitting also calls.
 */
#include "services/analytics/analytics_init.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

void Note(std::string_view line) {
    log::Info("[Analytics] {}", line);
}

}  // namespace

void AnalyticsInit::Awake() {
    // If `Persist` returns false, nothing is connected and no check is started.
    if (!Persist()) return;
    engine().onApplicationPause.Connect(*this, [this](bool paused) {
        if (paused) EndGamePlay();
    });
    engine().onApplicationQuit.Connect(*this, [this] { EndGamePlay(); });
    InitializeAnalytics();
}

void AnalyticsInit::InitializeAnalytics() {
    readinessCheck = service.CheckDependencies([this](int status) { OnDependenciesChecked(status); });
}

void AnalyticsInit::OnDependenciesChecked(int status) {
    if (status != Analytics::kAvailable) {
        log::Error("[Analytics] The service is not available: status {}", status);
        return;
    }
    // Raised before `LogAppOpen`, whose event would otherwise be dropped. The release pairs with
    // the acquire in `IsReady`, so a thread that sees true also sees what the worker did before.
    analyticsReady.store(true, std::memory_order_release);
    LogAppOpen();
    Note("The service is initialised");
}

bool AnalyticsInit::LogEvent(std::string_view eventName, const Analytics::Parameters& parameters) {
    if (!IsReady()) return false;
    service.LogEvent(eventName, parameters);
    return true;
}

void AnalyticsInit::LogAppOpen() {
    Note("App Open Start");
    if (LogEvent(Analytics::kAppOpenEvent)) Note("App Open");
}

void AnalyticsInit::StartGamePlay() {
    // A start that was not sent opens no period, so no end is sent without its start.
    if (!LogEvent("game_play_start")) return;
    playStartTime = engine().clock.step();
    Note("Gameplay started");
}

void AnalyticsInit::EndGamePlay() {
    if (!playStartTime) return;
    // Taking the start clears it, so a pause followed by quitting sends one end, not two.
    const float duration = engine().clock.since(*std::exchange(playStartTime, std::nullopt));
    LogEvent("game_play_end", {{"duration", double{duration}}});
    Note(fmt::format("Gameplay ended – duration: {}", duration));
}

// Noted only when sent, so the log does not claim an event that was dropped.
void AnalyticsInit::LogLevelStart(int level) {
    if (LogEvent("level_start", {{"level", level}})) Note(fmt::format("Level Start: {}", level));
}

void AnalyticsInit::LogLevelComplete(int level, int score) {
    if (LogEvent("level_complete", {{"level", level}, {"score", score}}))
        Note(fmt::format("Level Complete: {}", level));
}

void AnalyticsInit::LogLevelFail(int level) {
    if (LogEvent("level_fail", {{"level", level}})) Note(fmt::format("Level Fail: {}", level));
}

// The purchase and ad events ignore the result of `LogEvent`, so nothing is noted here whether
// they are sent or dropped.
void AnalyticsInit::LogBuyItem(const std::string& productId) {
    LogEvent("buy_item_android_press", {{"level", productId}});
}

void AnalyticsInit::LogBuyItemSuccess(const std::string& productId) {
    LogEvent("buy_item_android_success", {{"level", productId}});
}

void AnalyticsInit::LogRewardedShow(const std::string& adUnit) {
    LogEvent("rewarded_ad_show", {{"ad_unit", adUnit}});
}

void AnalyticsInit::LogRewardedComplete(const std::string& adUnit, const std::string& reward) {
    LogEvent("rewarded_ad_complete", {{"ad_unit", adUnit}, {"reward", reward}});
}

}  // namespace skarnwall
