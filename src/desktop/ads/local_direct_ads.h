// The direct ad network for a machine that has none: every video is the placeholder panel.
#pragma once

#include "desktop/stand_in/stand_in_host.h"
#include "platform/services/direct_ads.h"

namespace skarnwall {

class LocalDirectAds : public DirectAds {
public:
    explicit LocalDirectAds(StandInHost& standInHost) : host(standInHost) {}

    /// For tests: no load finds a video.
    bool noFill = false;

    void Init(const std::string& appId) override;
    void LoadAd(Placement placement) override;
    void PlayAd(Placement placement) override;

private:
    void SetPlayable(Placement placement, bool now);

    StandInHost& host;
    bool playable = false;
};

}  // namespace skarnwall
