// The duel's three clocks, and the rule that ends it: a countdown runs while either side has no income, and
// the incomes at its end decide.
#include "duel/battle_controller.h"
#include "duel/duel_clock.h"
#include "duel/screen/battle_ui.h"
#include "platform/engine.h"

namespace skarnwall {
namespace {

float IncomeShare(Decimal own, Decimal enemy) {
    return own == enemy ? 0.5f : (own / (own + enemy)).toFloat();
}

/// What the end of the countdown decides: the enemy loses when it has no income then, whatever the player
/// has.
DuelEnd IncomeEnd(Decimal own, Decimal enemy) {
    if (enemy != 0) return DuelEnd::OwnWithoutIncome;
    return own != 0 ? DuelEnd::EnemyWithoutIncome : DuelEnd::NeitherWithIncome;
}

}  // namespace

void BattleUI::StartCountdown() {
    DisplayTime(kTruceSeconds);
    const auto show = [this](float left) { DisplayTime(left); };
    const auto openFire = [this] {
        BattleController::Instance()->StartAttack();
        truceBanner->SetActive(false);
    };
    engine().tweens.Value(*truceBanner, kTruceSeconds, 0, kTruceSeconds, show).OnComplete(openFire);
}

void BattleUI::DisplayTime(float timeToDisplay) {
    const int seconds = static_cast<int>(timeToDisplay);
    BattleStartTimeout->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

Sequence BattleUI::UpdateTimerCoroutine() {
    for (;; ++elapsedTime) {
        DisplayTimeUp(elapsedTime);
        co_await Seconds(1);
    }
}

void BattleUI::DisplayTimeUp(float timeToDisplay) {
    const int seconds = static_cast<int>(timeToDisplay);
    BattleTime->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void BattleUI::RefreshEnemy(const PlayerState& enemy) {
    if (state->endGame) return;
    UpdateProgress(IncomeShare(state->income, enemy.income));
    if (elapsedTime <= kTruceSeconds) return;

    if (state->income != 0 && enemy.income != 0) return CancelEndCountdown();
    const bool enemyFalling = enemy.income == 0;
    endGameReason->SetKey(enemyFalling ? "duel_enemy_falling" : "duel_base_falling");
    endGameRule->SetKey(enemyFalling ? "duel_rule_enemy" : "duel_rule_base");
    // A change of the side without income goes on with the same countdown.
    if (tweenId == kNoTween) StartEndCountdown();
}

void BattleUI::UpdateProgress(float rate) {
    progressRectTransform->sizeDelta.x = rate * kProgressWidth;
}

void BattleUI::StartEndCountdown() {
    const auto show = [this](float left) { endGame->SetText(fmt::format("{}", std::ceil(left))); };
    const auto decide = [this] {
        BattleController::Instance()->EndGame(IncomeEnd(state->income, state->enemy->income));
    };
    endGameBanner->SetActive(true);
    show(kEndCountdownSeconds);
    tweenId = engine()
                  .tweens.Value(*endGameBanner, kEndCountdownSeconds, 0, kEndCountdownSeconds, show)
                  .OnComplete(decide)
                  .id();
}

void BattleUI::CancelEndCountdown() {
    engine().tweens.Cancel(std::exchange(tweenId, kNoTween));
    endGameBanner->SetActive(false);
}

void BattleUI::StopClocks() {
    CancelEndCountdown();
    engine().tweens.Cancel(*truceBanner);
    truceBanner->SetActive(false);
    StopTimer();
}

}  // namespace skarnwall
