/*
 * Loads the player's saved state when the controller starts, keeps it in memory during the run and
 * writes it back through `saves`. The end of a level is written at once, while a run of small
 * changes only sets `profileSaveDue`, which `Update` honours later and `FlushProfile` brings
 * forward. Save trouble is not shown where it arises: the callback stores it in `untoldTrouble`,
 * and `Update` raises the alert when no other is up.
 */
#include "core/play_controler.h"

#include "core/alert_controler.h"
#include "core/campaign/campaign_progress.h"
#include "core/localization_manager.h"
#include "platform/engine.h"
#include "platform/services/social.h"

namespace skarnwall {
namespace {

constexpr double kSaveAfterQuietSeconds = 0.4;

const Sprite* Cached(const std::map<std::string, const Sprite*>& cache, const std::string& key) {
    const auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second;
}

void Tell(SaveTrouble trouble) {
    const auto show = [](std::string_view titleKey, std::string_view contentKey) {
        const LocalizationManager& texts = *LocalizationManager::Instance();
        AlertControler::Instance()->Init(texts.GetText(titleKey), texts.GetText(contentKey), {},
                                         texts.GetText("ok"));
    };
    switch (trouble) {
        case SaveTrouble::WriteFailed: return show("save_failed_title", "save_failed");
        case SaveTrouble::RestoredFromBackup: return show("save_damaged_title", "save_restored");
        case SaveTrouble::ResetToDefaults: return show("save_damaged_title", "save_reset");
    }
}

}  // namespace

PlayControler::PlayControler(Scene& bootScene, JsonData campaign, PoolTemplates templates,
                             ContentLoader contentLoader)
    : ObjectPools(std::move(templates), bootScene),
      mapData(std::move(campaign)),
      content(std::move(contentLoader)),
      saves(bootScene.engine().platform.device.dataFolder(),
            bootScene.engine().platform.device.systemLanguage(), [this](SaveTrouble trouble) {
                // Keeps the greater of the stored trouble and the new one, so the order of the
                // `SaveTrouble` values is their order of gravity.
                untoldTrouble = std::max(trouble, untoldTrouble.value_or(trouble));
            }) {}

void PlayControler::Start() {
    engine().platform.device.KeepScreenAwake();
    systemData = saves.LoadBinary();
    // Must follow `LoadBinary`, since it works on the loaded profile.
    ClampFrontier(mapData, systemData);
    engine().localization.Select(systemData.setting.locale);
    resultGameLevel = saves.LoadResultBinary();

    engine().onApplicationPause.Connect(*this, [this](bool) { FlushProfile(); });
    engine().onApplicationQuit.Connect(*this, [this] { FlushProfile(); });
    engine().platform.social.Authenticate([](bool) {});
}

void PlayControler::Update() {
    if (profileSaveDue && engine().clock.realNow() >= *profileSaveDue) SaveProfile();
    // An alert that is up may hold an action that must not be lost.
    if (untoldTrouble && !AlertControler::Instance()->shown())
        Tell(*std::exchange(untoldTrouble, std::nullopt));
}

bool PlayControler::SaveProfile() {
    // Cleared before the write, so `Update` does not repeat a failed save at every frame.
    profileSaveDue.reset();
    if (!saves.SaveBinary(systemData)) return false;
    onProfileSaved.Emit();
    return true;
}

bool PlayControler::SaveResults() {
    return saves.SaveResultBinary(resultGameLevel);
}

void PlayControler::SaveProfileSoon() {
    // Each call moves the time on: calls at 10.0 and 10.3 seconds lead to one save, at the first
    // update from 10.7 on.
    profileSaveDue = engine().clock.realNow() + kSaveAfterQuietSeconds;
}

void PlayControler::FlushProfile() {
    if (profileSaveDue) SaveProfile();
}

void PlayControler::SuccessLevel(int mIndex, int lvIndex, ResultLevel rsLv) {
    // `at` throws on an index outside the campaign, before anything is recorded.
    const LevelData& played = mapData.maps.at(mIndex).levels.at(lvIndex);
    rsLv.mapIndex = mIndex;
    rsLv.levelIndex = lvIndex;
    rsLv.isWin = true;
    RecordWin(mapData, systemData, resultGameLevel, rsLv);
    // Listeners run before both saves, so what they change in the profile or the results is
    // written too.
    onLevelComplete.Emit(played.level);
    SaveResults();
    SaveProfile();
}

void PlayControler::LossLevel(int mIndex, int lvIndex, ResultLevel rsLv) {
    const LevelData& played = mapData.maps.at(mIndex).levels.at(lvIndex);
    rsLv.mapIndex = mIndex;
    rsLv.levelIndex = lvIndex;
    rsLv.isWin = false;
    RecordLoss(resultGameLevel, rsLv);
    onLevelFail.Emit(played.level);
    // `RecordLoss` is not given the profile, so only the results need writing.
    SaveResults();
}

const Sprite* PlayControler::GetSprite(const std::string& url) const {
    return Cached(spriteDict, url);
}

const Sprite* PlayControler::GetSpriteBackground(int number) const {
    // The key includes the server's address, so a background must have been stored under that same
    // full string to be found.
    return Cached(spriteBackgroundDict, content.serverUrl() + BackgroundPath(number));
}

}  // namespace skarnwall
