// A game together with the desktop's services. The window, the drive tool, the tests and the benchmarks all
// run one of these; it needs no display.
#pragma once

#include "desktop/ads/local_ad_mediation.h"
#include "desktop/ads/local_direct_ads.h"
#include "desktop/analytics/local_analytics.h"
#include "desktop/game_options.h"
#include "desktop/graphics/desktop_graphics.h"
#include "desktop/network/enet_network.h"
#include "desktop/share/local_share_sheet.h"
#include "desktop/social/local_social.h"
#include "desktop/sound/mixer_audio.h"
#include "desktop/store/local_store.h"
#include "desktop/system/desktop_device.h"
#include "desktop/web/curl_http.h"
#include "scenes/game.h"

namespace skarnwall {

class DesktopGame {
public:
    /// Throws with one line for the player when the game cannot start.
    explicit DesktopGame(const GameOptions& options);

    Engine& engine() { return game.engine; }

    DesktopDevice device;
    const Settings settings;
    DesktopGraphics graphics;
    MixerAudio audio;
    CurlHttp http;
    EnetNetwork network;
    LocalSocial social;
    LocalAnalytics analytics;
    StandInHost standIns;
    LocalStore store;
    LocalDirectAds directAds;
    LocalAdMediation adMediation;
    LocalShareSheet shareSheet;
    /// Last, so that every service outlives it.
    Game game;

private:
    EngineAccess engineAccess();
};

}  // namespace skarnwall
