/*
 * Shows the local player's state on the duel's screen. Awake waits for the duel to start; Init
 * then picks the local player, connects a refresh to each of its signals and draws the first
 * picture. From there on the state drives the screen: Refresh redraws money, trays, half and menu,
 * while RefreshOther sees to zoom and border light.
 */
#include "duel/screen/battle_ui.h"

#include "battlefield/view/battle_camera.h"
#include "duel/battle_controller.h"

namespace skarnwall {
namespace {

/// From the middle of the screen towards the player's own half.
constexpr float kFireButtonOffset = 810;

FixedWidthBottomAlignCamera& View() {
    return *FixedWidthBottomAlignCamera::Instance();
}

}  // namespace

void BattleUI::Awake() {
    BattleController& duel = *BattleController::Instance();
    duel.OnBattleStarted.Connect(*this, [this] { Init(); });
    duel.OnBattleEnded.Connect(*this, [this] { StopClocks(); });
}

void BattleUI::Init() {
    state = &BattleController::Instance()->LocalPlayer();
    PlayerState& enemy = *state->enemy;
    state->OnStateChanged.Connect(*this, [this](PlayerState& s) { Refresh(s); });
    state->OnStateAttackedChanged.Connect(*this, [this](PlayerState& s) { RefreshAttacked(s); });
    state->OnStateOtherChanged.Connect(*this, [this](PlayerState& s) { RefreshOther(s); });
    // This signal is the enemy's own; the three above belong to the local player.
    enemy.OnStateEnemyChangedUpdate.Connect(*this, [this](PlayerState& s) { RefreshEnemy(s); });

    // Drawn by direct calls, so that the screen is right before anything changes.
    ShowSides(*state);
    Refresh(*state);
    RefreshOther(*state);
    StartCountdown();
    StartTimer();
}

void BattleUI::ShowSides(const PlayerState& s) {
    const bool onLeft = s.side == BattleSide::Left;
    Label& own = onLeft ? *leftName : *rightName;
    Label& other = onLeft ? *rightName : *leftName;
    own.SetKey("you");
    own.color = ownColor;
    other.SetText(s.enemy->playerName);
    other.color = enemyColor;
    gridLayoutLine->alignment = {onLeft ? 0.0f : 1.0f, 1};
    // A player on the left gets the button at -810, one on the right at 810.
    btnFire->object().localPosition.x = onLeft ? -kFireButtonOffset : kFireButtonOffset;
}

void BattleUI::Refresh(const PlayerState& s) {
    RefreshEnemy(*s.enemy);
    balanceText->SetText(s.balance.textTwoPlaces());
    incomeText->SetText(s.income.text());
    RefreshTrays(s);
    RefreshHalf(s);
    RefreshMenu(s);
}

void BattleUI::RefreshHalf(const PlayerState& s) {
    // Refresh runs at every change of state, so the camera is told to move only when it shows the
    // other half.
    if (View().cameraLeft != s.activeLeftScreen) s.activeLeftScreen ? View().OnLeft() : View().OnRight();
    // Each arrow shows only while the half it leads to is out of view.
    btnRight->SetActive(s.activeLeftScreen);
    btnLeft->SetActive(!s.activeLeftScreen);
    btnFire->object().SetActive(s.viewsEnemyHalf());
    btnFire->interactable = !s.attackStack.empty();
    gridLayoutBtns->alignment.x = s.activeLeftScreen ? 0 : 1;
}

void BattleUI::RefreshOther(const PlayerState& s) {
    zoomImage->sprite = s.zoom ? spritezoomOut : spritezoomIn;
    btnBorderLight->sprite = s.systemData.settingBorderLight ? spriteLight : spriteUnLight;
    // Compared first, so that a change of the light alone leaves the camera as it is.
    if (s.zoom != View().zoom) View().ZoomInOutPVE(s.activeLeftScreen);
}

}  // namespace skarnwall
