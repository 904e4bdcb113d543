/*
 * Imitates a network's cycle with the placeholder panel: loading makes a video playable, playing
 * uses it up, and the panel's result decides about the reward. News of loading and starting goes
 * through `host.Later`; the closing signals are emitted straight from the panel's callback.
 */
#include "desktop/ads/local_direct_ads.h"

#include "desktop/ads/placeholder_ad.h"

namespace skarnwall {

void LocalDirectAds::Init(const std::string& appId) {
    // Like a real network, it stays silent without an account.
    if (!appId.empty()) host.Later([this] { onInitialized.Emit(); });
}

void LocalDirectAds::LoadAd(Placement placement) {
    SetPlayable(placement, !noFill);
}

void LocalDirectAds::PlayAd(Placement placement) {
    if (!playable || host.busy()) return;
    // Cleared before the panel opens, so another `PlayAd` does nothing until the next `LoadAd`.
    SetPlayable(placement, false);
    host.Later([this, placement] { onAdStarted.Emit(placement); });
    PlayPlaceholderAd(host, [this, placement](bool watched) {
        // A reward precedes the two closing signals, which are sent for a video closed early as
        // well.
        if (watched) onRewarded.Emit(placement);
        onAdFinished.Emit(placement, {.completedView = watched});
        onAdEnded.Emit(placement);
    });
}

void LocalDirectAds::SetPlayable(Placement placement, bool now) {
    playable = now;
    host.Later([this, placement, now] { onPlayableChanged.Emit(placement, now); });
}

}  // namespace skarnwall
