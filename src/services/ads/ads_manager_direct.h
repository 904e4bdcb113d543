// Keeps a rewarded video of the direct ad network loaded, and plays it for the shop's free reward.
#pragma once

#include "core/settings.h"
#include "platform/scene/singleton.h"
#include "platform/services/direct_ads.h"

namespace skarnwall {

class AdsManagerDirect : public Singleton<AdsManagerDirect> {
public:
    /// The Android account serves on every platform.
    AdsManagerDirect(DirectAds& ads, const Settings& settings)
        : network(ads), appID(settings.directAndroidAppId), placementID(settings.directAndroidPlacementId) {}

    /// The step of game time at which a video of either ad service last paid.
    std::optional<std::int64_t> lastAdTime;
    /// A video has become playable.
    Signal<> OnRewardedReady;
    Signal<> OnRewarded;

    bool checkAdsReady() const { return isReady; }
    void InitAdSdk() { network.Init(appID); }
    /// Does nothing while no video is playable.
    void ShowAd();

    void Awake() override { Persist(); }
    void Start() override;

private:
    DirectAds& network;
    std::string appID;
    std::string placementID;
    bool isReady = false;
};

}  // namespace skarnwall
