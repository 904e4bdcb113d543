/*
 * Starts the game: loads the texts, defines the physics layers, registers a builder for each scene
 * and loads the first one. Several builders capture this object and read its settings when their
 * scene is built, so it must stay in place while the world can load scenes.
 */
#include "scenes/game.h"

#include "battlefield/contact_names.h"
#include "core/campaign/campaign_loader.h"
#include "core/localization_manager.h"
#include "core/scene_names.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/duel/duel_scene.h"
#include "scenes/level/level_scenes.h"
#include "scenes/menu/menu_scene.h"

namespace skarnwall {

Game::Game(Platform platform, Settings gameSettings, std::uint64_t seed)
    : settings(std::move(gameSettings)), engine(platform, seed) {
    const std::string assets = platform.device.assetFolder();
    engine.localization.LoadTable(LocalizationManager::kTable, assets + "/text");

    contact::DefineLayers(engine.physics.layers);

    World& world = engine.world;
    const auto& english =
        engine.localization.entries(LocalizationManager::kTable, std::string(Localization::kFallbackLocale));
    // The campaign is read once, here, and kept inside the builder; it needs the English entries,
    // hence the text table is loaded first.
    world.RegisterScene(kPreloadScene, [this, campaign = LoadCampaign(assets + "/campaign", english)](
                                           Scene& scene) { BuildBootScene(scene, settings, campaign); });
    world.RegisterScene(kPlayScene, BuildLevelScene);
    world.RegisterScene(kMenuScene, [this](Scene& scene) { BuildMenuScene(scene, settings); });
    world.RegisterScene(kPlayPVEScene, [this](Scene& scene) { BuildDuelScene(scene, settings); });
    world.LoadScene(kPreloadScene);
}

}  // namespace skarnwall
