/*
 * Hands each control on to the duel's BattleController, and for some of them tells the lesson as
 * well. Leaving takes one path: Quit resets the duel and then calls OnSearchingBack, which quits
 * the battle entry and starts the change of scene.
 */
#include "duel/input/player_input.h"

#include "core/scene_names.h"
#include "duel/battle_controller.h"
#include "duel/battle_entry.h"
#include "duel/network/network_manager.h"
#include "platform/engine.h"

namespace skarnwall {
namespace {

/// The time that the curtain takes to close.
constexpr float kLeaveSeconds = 0.5f;

BattleController& Battle() {
    return *BattleController::Instance();
}

}  // namespace

void PlayerInput::OnX2() {
    Battle().OnX2();
}

void PlayerInput::OnAntiAirMissile(int level) {
    // The lesson is told before the duel acts, whereas OnBack and OnMenu tell it afterwards.
    NotifyLesson();
    Battle().OnAntiAirMissile(level);
}

void PlayerInput::OnAttackMissile(int level) {
    NotifyLesson();
    Battle().OnAttackMissile(level);
}

void PlayerInput::OnScreenLR(bool right) {
    NotifyLesson();
    Battle().OnScreenLR(right);
}

void PlayerInput::OnBack() {
    Battle().OnBack();
    NotifyLesson();
}

void PlayerInput::OnMenu(DuelTray tray) {
    Battle().OnMenu(tray);
    NotifyLesson();
}

void PlayerInput::OnAttackEnemy() {
    NotifyLesson();
    Battle().OnAttackEnemy();
}

void PlayerInput::OnLight() {
    Battle().OnLight();
}

void PlayerInput::OnZoom() {
    Battle().OnZoom();
}

void PlayerInput::OnUpgradeRadar() {
    Battle().OnUpgradeRadar();
}

void PlayerInput::OnUpgradeAntiAirRadius(int level) {
    Battle().OnUpgradeAntiAirRadius(level);
}

void PlayerInput::OnUpgradeAntiAirReload(int level) {
    Battle().OnUpgradeAntiAirReload(level);
}

void PlayerInput::OnUpgradeAttackReload(int level) {
    Battle().OnUpgradeAttackReload(level);
}

void PlayerInput::OnGameMenu() {
    Battle().OnGameMenu();
}

void PlayerInput::OnGameMenuGiveUp() {
    Battle().OnGameMenuGiveUp();
}

void PlayerInput::Quit() {
    // The flag is only read here. Setting it already would make OnSearchingBack return at once,
    // and the menu would never load.
    if (leaving) return;
    Battle().Reset();
    OnSearchingBack();
}

void PlayerInput::OnSearchingBack() {
    // The exchange sets the flag and yields its old value, so the first call goes on and later
    // ones stop here.
    if (std::exchange(leaving, true)) return;
    BattleEntry::Instance()->Quit();
    StartSequence(LoadMenuScene(kLeaveSeconds));
}

void PlayerInput::Host() {
    // Without a manager, Require has logged the error and the press does nothing more.
    if (NetworkManager* session = NetworkManager::Require()) session->Open(NetworkRole::Host);
}

void PlayerInput::Join() {
    if (NetworkManager* session = NetworkManager::Require()) session->Open(NetworkRole::Client);
}

Sequence PlayerInput::LoadMenuScene(float delaySeconds) {
    co_await Seconds(delaySeconds);
    co_await engine().world.SwapScenes(kPlayPVEScene, kMenuScene);
}

}  // namespace skarnwall
