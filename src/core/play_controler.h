// The root of the game, there for the whole run: the player's saved state, the campaign, the downloaded
// content and, through `ObjectPools`, every pooled object.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/boot/content_loader.h"
#include "core/pools/object_pools.h"
#include "core/records/campaign_data.h"
#include "core/save/save_system.h"
#include "platform/scene/singleton.h"
#include "platform/signal.h"

namespace skarnwall {

/// The menu opens on the level map after a level, and otherwise on its main panel.
enum class MainMenuState { LevelStarted = 0, MainPanel = 1, LevelMap = 2 };

class PlayControler : public Singleton<PlayControler>, public ObjectPools {
public:
    /// The background pictures are numbered from 1.
    static constexpr int kBackgroundCount = 8;

    PlayControler(Scene& bootScene, JsonData campaign, PoolTemplates templates, ContentLoader contentLoader);

    const JsonData mapData;
    /// Both are loaded when the controller starts. A change lasts only once it is saved.
    SystemData systemData;
    ResultData resultGameLevel;

    MainMenuState mainMenuState = MainMenuState::MainPanel;
    /// The menu's choice, which the level battle reads after the menu is gone. Null before the first.
    const MapData* chosenMap = nullptr;
    const LevelData* chosenLevel = nullptr;

    ContentLoader content;
    std::shared_ptr<AudioClip> musicClip;

    /// A level was won or lost; they carry the level's number.
    Signal<int> onLevelComplete;
    Signal<int> onLevelFail;
    /// The profile has reached the disk.
    Signal<> onProfileSaved;

    /// Both tell whether the record reached the disk. The player hears of a failure by an alert.
    bool SaveProfile();
    bool SaveResults();
    /// For a run of changes such as a slider's drag, where waiting for the disk at each would stutter:
    /// saves once they have paused for a moment, or sooner if the game is paused or closed.
    void SaveProfileSoon();

    /// Records the end of a level and saves.
    void SuccessLevel(int mIndex, int lvIndex, ResultLevel rsLv);
    void LossLevel(int mIndex, int lvIndex, ResultLevel rsLv);

    // The picture caches keep the first sprite stored under a key, and answer null for an unknown one.
    void SaveSprite(const std::string& url, const Sprite* sprite) { spriteDict.emplace(url, sprite); }
    const Sprite* GetSprite(const std::string& url) const;
    void SaveSpriteBackground(const std::string& key, const Sprite* sprite) {
        spriteBackgroundDict.emplace(key, sprite);
    }
    const Sprite* GetSpriteBackground(int number) const;

    void Awake() override { Persist(); }
    void Start() override;
    void Update() override;
    void OnDestroy() override { FlushProfile(); }

private:
    const SystemData& playerProfile() const override { return systemData; }
    /// Makes a save that `SaveProfileSoon` has put off.
    void FlushProfile();

    SaveSystem saves;
    /// In real seconds of the engine's clock.
    std::optional<double> profileSaveDue;
    /// The gravest trouble that the player has not been told of yet.
    std::optional<SaveTrouble> untoldTrouble;
    std::map<std::string, const Sprite*> spriteDict;
    std::map<std::string, const Sprite*> spriteBackgroundDict;
};

}  // namespace skarnwall
