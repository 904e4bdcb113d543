// Drives the ad mediation service, and tells what it does in the menu's ad log.
#pragma once

#include <deque>

#include "core/settings.h"
#include "platform/scene/singleton.h"
#include "platform/services/ad_mediation.h"

namespace skarnwall {

class MediationRewardedAdManager : public Singleton<MediationRewardedAdManager> {
public:
    static constexpr size_t MaxPendingLines = 80;
    static constexpr int kNoErrorCode = -1;

    /// The Android account serves on every platform.
    MediationRewardedAdManager(AdMediation& mediation, const Settings& settings);

    /// A video has loaded and has not been shown yet.
    bool isReady = false;
    Signal<> OnRewardedReady;
    Signal<> OnRewarded;

    void ShowAd();
    /// The only way to load again after a failure.
    void LoadInterstitialAd();

    /// Writes to the menu's log, keys masked. The newest lines wait while there is no menu.
    void LogUi(std::string message);
    void FlushPendingLogsToMainMenu();
    void LogUi626Hint();

    static std::string FormatMediationAdError(MediationFailure error);
    static int GetMediationErrorCode(MediationFailure error);

    void Awake() override { Persist(); }
    void Start() override;

private:
    void Initialize();
    void SdkInitializationCompletedEvent();
    void SdkInitializationFailedEvent(MediationFailure error);
    void RewardedOnAdLoadedEvent();
    void RewardedOnAdLoadFailedEvent(MediationFailure error);
    void RewardedOnAdDisplayedEvent();
    void RewardedOnAdDisplayFailedEvent(MediationFailure error);
    void RewardedOnAdRewardedEvent();
    void RewardedOnAdClosedEvent();

    /// Stars out the key and the unit wherever they occur. Every line of either log goes through this.
    std::string masked(std::string text) const;

    AdMediation& sdk;
    std::string appKey;
    std::string rewardedAdUnitId;
    /// Null until the service is initialised.
    std::unique_ptr<MediatedAd> RewardedAd;
    std::deque<std::string> PendingDebugLines;
};

}  // namespace skarnwall
