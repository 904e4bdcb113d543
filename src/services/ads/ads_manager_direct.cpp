/*
 * Loads a video once the network is initialised and another whenever one finishes, and passes
 * playability and rewards on as its own signals.
 */
#include "services/ads/ads_manager_direct.h"

namespace skarnwall {

void AdsManagerDirect::Start() {
    using Placement = DirectAds::Placement;
    network.onInitialized.Connect(*this, [this] { network.LoadAd(placementID); });
    network.onPlayableChanged.Connect(*this, [this](Placement, bool playable) {
        isReady = playable;
        if (playable) OnRewardedReady.Emit();
    });
    network.onAdFinished.Connect(*this, [this](Placement placement, auto) { network.LoadAd(placement); });
    network.onRewarded.Connect(*this, [this](Placement) { OnRewarded.Emit(); });
    // Comes last, so that the handlers are connected before the network can report.
    InitAdSdk();
}

void AdsManagerDirect::ShowAd() {
    if (isReady) network.PlayAd(placementID);
}

}  // namespace skarnwall
