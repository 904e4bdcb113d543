// A directly integrated network of rewarded videos. Its events arrive later, on the main thread.
#pragma once

#include <string>

#include "platform/signal.h"

namespace skarnwall {

class DirectAds {
public:
    using Placement = const std::string&;

    struct Outcome {
        bool callToActionClicked = false;
        bool completedView = false;
    };

    virtual ~DirectAds() = default;

    Signal<> onInitialized;
    Signal<Placement, bool> onPlayableChanged;
    Signal<Placement> onAdStarted;
    Signal<Placement> onRewarded;
    Signal<Placement, Outcome> onAdFinished;
    Signal<Placement> onAdEnded;

    virtual void Init(const std::string& appId) = 0;
    virtual void LoadAd(Placement placement) = 0;
    virtual void PlayAd(Placement placement) = 0;
};

}  // namespace skarnwall
