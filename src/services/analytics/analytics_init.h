// The game's analytics events. Those raised before the service is ready are dropped.
#pragma once

#include <atomic>
#include <optional>

#include "platform/scene/singleton.h"
#include "platform/services/analytics.h"

namespace skarnwall {

class AnalyticsInit : public Singleton<AnalyticsInit> {
public:
    explicit AnalyticsInit(Analytics& analytics) : service(analytics) {}

    bool IsReady() const { return analyticsReady.load(std::memory_order_acquire); }

    void LogAppOpen();
    /// A play period runs from opening the level map until the main panel, a pause or the end of the game.
    void StartGamePlay();
    void EndGamePlay();

    void LogLevelStart(int level);
    void LogLevelComplete(int level, int score);
    void LogLevelFail(int level);
    void LogBuyItem(const std::string& productId);
    void LogBuyItemSuccess(const std::string& productId);
    void LogRewardedShow(const std::string& adUnit);
    void LogRewardedComplete(const std::string& adUnit, const std::string& reward);
    /// Tells whether the event was sent.
    bool LogEvent(std::string_view eventName, const Analytics::Parameters& parameters = {});

    void Awake() override;

private:
    void InitializeAnalytics();
    /// Runs on a worker thread.
    void OnDependenciesChecked(int status);

    Analytics& service;
    std::atomic<bool> analyticsReady = false;
    /// The step of game time at which the running play period began.
    std::optional<std::int64_t> playStartTime;
    /// Last, so that the worker has ended before anything it uses is destroyed.
    std::future<void> readinessCheck;
};

}  // namespace skarnwall
