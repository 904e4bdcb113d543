// What an installation may configure. The player's own choices are in the profile instead.
#pragma once

#include <cstdint>
#include <string>

namespace skarnwall {

struct Settings {
    /// Where the host of a networked duel listens. On port 0 it takes any that is free.
    std::string networkAddress;
    std::uint16_t networkPort = 0;

    /// Base addresses of the music and the pictures, without a slash at the end.
    std::string contentUrl;
    std::string mirrorUrl;

    /// The store's ids of the six ruby packs.
    std::string productSmallId;
    std::string productMediumId;
    std::string productMediumPlusId;
    std::string productLargeId;
    std::string productXlargeId;
    std::string productSuperId;

    /// The accounts with the direct ad network. The Android one serves on every platform.
    std::string directAndroidAppId;
    std::string directIosAppId;
    std::string directAndroidPlacementId;
    std::string directIosPlacementId;

    /// Likewise with the ad mediation service. No log may show them.
    std::string mediationAndroidAppKey;
    std::string mediationIosAppKey;
    std::string mediationAndroidRewardedAd;
    std::string mediationIosRewardedAd;

    /// What the share reward passes on.
    std::string shareTitle;
    std::string shareLink;
};

}  // namespace skarnwall
