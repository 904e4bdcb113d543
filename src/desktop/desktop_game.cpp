/*
 * Builds the desktop's services and hands them to the game by reference. Some of them need the
 * engine, which does not exist until `game` is built, so they receive a function that finds it
 * later.
 */
#include "desktop/desktop_game.h"

#include "desktop/settings_file.h"

namespace skarnwall {

// Members are built in the order of their declaration: `device` must precede `settings`, which
// reads its asset folder, and `settings` must precede `store`, which takes product ids from it.
DesktopGame::DesktopGame(const GameOptions& options)
    : device(options.size, options.dataFolder, options.language),
      settings(LoadSettings(device.assetFolder(), options.settingsFile)),
      graphics(device.assetFolder() + "/atlas"),
      audio(options.sound ? MixerAudio::Output::Speakers : MixerAudio::Output::None),
      social(device.dataFolder(), engineAccess()),
      analytics(device.dataFolder()),
      standIns(engineAccess()),
      store(device.dataFolder(), PackProductIds(settings), standIns),
      directAds(standIns),
      adMediation(standIns),
      shareSheet(device, standIns),
      game({.device = device,
            .graphics = graphics,
            .audio = audio,
            .http = http,
            .network = network,
            .social = social,
            .analytics = analytics,
            .store = store,
            .directAds = directAds,
            .adMediation = adMediation,
            .shareSheet = shareSheet},
           settings, options.seed) {}

EngineAccess DesktopGame::engineAccess() {
    return [this]() -> Engine& { return engine(); };
}

}  // namespace skarnwall
