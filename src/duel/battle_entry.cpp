/*
 * Opens and closes a duel: both ways in settle on a side and end in StartGameAs, which sets the
 * camera, starts the battle and shows a random backdrop. Separately, Start puts the opening
 * curtain away after half a second, and Quit shows the closing one and stops the music.
 */
#include "duel/battle_entry.h"

#include "battlefield/view/background.h"
#include "battlefield/view/battle_camera.h"
#include "core/audio_manager.h"
#include "core/play_controler.h"
#include "duel/battle_controller.h"
#include "platform/engine.h"

namespace skarnwall {
namespace {

constexpr float kCurtainSeconds = 0.5f;
/// In screens.
constexpr int kBackdropWidth = 2;

}  // namespace

void BattleEntry::Start() {
    StartSequence(DelayHiddenCloseDeactivate(kCurtainSeconds));
}

Sequence BattleEntry::DelayHiddenCloseDeactivate(float delaySeconds) {
    co_await Seconds(delaySeconds);
    if (hiddenAnimationClose) hiddenAnimationClose->SetActive(false);
}

void BattleEntry::StartGame(std::string enemyName, const SystemData& enemy) {
    StartGameAs(DecideMySide(), std::move(enemyName), enemy);
}

void BattleEntry::StartGameFromNetwork(BattleSide side) {
    StartGameAs(side, "Enemy", StartingUpgrades());
}

void BattleEntry::StartGameAs(BattleSide side, std::string enemyName, const SystemData& enemy) {
    mySide = side;
    FixedWidthBottomAlignCamera::Instance()->InitCamera(side);
    BattleController::Instance()->StartBattle(side, std::move(enemyName), enemy);

    // The separate generator keeps the choice of picture from shifting the duel's own draws. Range
    // leaves out its upper bound, hence the + 1.
    const int picture = engine().effectsRandom.Range(1, PlayControler::kBackgroundCount + 1);
    ShowBackdrop(*backgroundCanvasTF, kBackdropWidth, picture);
}

BattleSide BattleEntry::DecideMySide() {
    if (PlayControler::Instance()->systemData.tutorial) return BattleSide::Left;
    // Of the 101 lots from 0 to 100, the 51 up to 50 put the player on the right.
    return engine().random.Range(0, 101) <= 50 ? BattleSide::Right : BattleSide::Left;
}

void BattleEntry::Quit() {
    hiddenAnimationOpen->SetActive(true);
    PlayControler::Instance()->ReturnbgPanel();
    AudioManager::Instance()->StopMusic();
}

}  // namespace skarnwall
