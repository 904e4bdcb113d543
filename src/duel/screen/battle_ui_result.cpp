// The menu of a running duel, which turns into its result.
#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "duel/battle_controller.h"
#include "duel/duel_clock.h"
#include "duel/screen/battle_ui.h"
#include "duel/screen/duel_reward.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/services/social.h"

namespace skarnwall {
namespace {

void ShowTotals(const BattleUI::Totals& labels, const ResultLevel& tally) {
    labels(1)->SetText("$" + tally.income.textOnePlace());
    labels(2)->SetText("$" + tally.defenseBudget.textOnePlace());
    labels(3)->SetText("$" + tally.damage.textOnePlace());
    labels(4)->SetText("$" + tally.attackBudget.textOnePlace());
}

/// Why the duel ended, in a line.
std::string EndingLine(DuelEnd end) {
    const LocalizationManager& texts = *LocalizationManager::Instance();
    switch (end) {
        case DuelEnd::EnemyWithoutIncome: return texts.Format("duel_end_enemy_broke", kEndCountdownSeconds);
        case DuelEnd::NeitherWithIncome: return texts.Format("duel_end_both_broke", kEndCountdownSeconds);
        case DuelEnd::OwnWithoutIncome: return texts.Format("duel_end_own_broke", kEndCountdownSeconds);
        case DuelEnd::GaveUp: return texts.GetText("duel_end_gave_up");
    }
    // Reached only by a value outside the four cases; the result then has an empty reason.
    return {};
}

}  // namespace

void BattleUI::RefreshMenu(const PlayerState& s) {
    menuInGame->SetActive(s.openMenuInGame);
    if (!s.openMenuInGame) return;

    // Cleared before the result is shown: in the other order this would wipe the title that
    // ShowResult sets.
    menuTitle->SetText("");
    if (s.endGame) ShowResult(s);
    ShowTotals(totalText, s.yourResult);
    ShowTotals(totalEnemyText, s.enemy->yourResult);
}

// Runs again on every refresh of the open menu after the end, so each step but the payout has to
// bear repeating. medalApplied lets PayOut run once, on the first of these, and medalChange keeps
// its figure for the later ones.
void BattleUI::ShowResult(const PlayerState& s) {
    // Settled first and without a text, so that no text can lose the reward.
    if (!std::exchange(medalApplied, true)) medalChange = PayOut(s);

    for (GameObject* running : {btnMenuInGameBack, btnMenuInGameGiveUp, menuInGameNotice}) {
        running->SetActive(false);
    }
    for (GameObject* ended : {btnMenuInGameMainMenu, menuInGameResult, &menuReason->object()}) {
        ended->SetActive(true);
    }
    menuTitle->SetKey(s.isWin ? "win" : "loss");
    if (const auto& ending = BattleController::Instance()->ending) menuReason->SetText(EndingLine(*ending));
    winImage->sprite = s.isWin ? spriteWin : spriteLoss;
    coinwin->SetActive(s.isWin);
    coinloss->SetActive(!s.isWin);
    // The sign is forced, so 7 shows as +7; zero is set apart because it would come out as +0.
    medalUp->SetText(medalChange == 0 ? "0" : fmt::format("{:+}", medalChange));
}

int BattleUI::PayOut(const PlayerState& s) {
    SystemData& profile = PlayControler::Instance()->systemData;
    // With a power gap of 14, a win brings 14 / 2 = 7 medals and a loss costs 14 / 5 = 2. A loss
    // is also capped by the medals held, so with 1 held it costs 1; profile.medal must therefore
    // be read before it changes.
    const int medals = MedalsAtStake(s.isWin, profile.power, s.enemy->systemData.power, profile.medal);
    const int change = s.isWin ? medals : -medals;
    profile.medal += change;
    if (s.isWin) profile.ruby += kDuelWinRubies;
    // Saved once medals and rubies are both changed, and before the score is sent, so the saved
    // profile doesn't depend on how the report goes.
    PlayControler::Instance()->SaveProfile();
    engine().platform.social.ReportScore(profile.medal, kMedalLeaderboard, [](bool success) {
        log::Debug("Submit score: {}", success ? "True" : "False");
    });
    return change;
}

}  // namespace skarnwall
