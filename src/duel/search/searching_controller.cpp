#include "duel/search/searching_controller.h"

#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "duel/battle_entry.h"
#include "duel/search/opponent_names.h"
#include "duel/search/opponent_profile.h"
#include "duel/tutorial/tutorial.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skarnwall {
namespace {

constexpr float kShortestSearch = 3;
constexpr float kLongestSearch = 10;
constexpr float kRevealSeconds = 3;
constexpr int kMostDots = 3;

}  // namespace

void SearchingController::Start() {
    YourPower->SetText(Decimal(PlayControler::Instance()->systemData.power).textGrouped());
    const auto showDots = [this](float phase) { ShowDots(phase); };
    tweenId = engine().tweens.Value(object(), 0, kMostDots, 1, showDots).PingPong().id();
    StartSequence(Searching());
}

void SearchingController::ShowDots(float phase) {
    const int dots = std::clamp(static_cast<int>(std::lrint(phase)), 1, kMostDots);
    EnemyLoading->SetText(LocalizationManager::Instance()->GetText("duel_search_loading") +
                          std::string(dots, '.'));
}

void SearchingController::Stop() {
    engine().tweens.Cancel(tweenId);
}

void SearchingController::RandomUser() {
    // The name is only for show, so it must not move the generator of the rules.
    enemyName = RandomName(engine().effectsRandom);
    enemy = GrowOpponent(PlayControler::Instance()->systemData.power, engine().random);
}

Sequence SearchingController::Searching() {
    RandomUser();
    co_await Seconds(engine().random.Range(kShortestSearch, kLongestSearch));
    Reveal();
}

void SearchingController::Reveal() {
    StopAllSequences();
    Stop();
    back->interactable = false;
    EnemyLoading->object().SetActive(false);
    Enemy->SetActive(true);
    EnemyName->SetText(enemyName);
    EnemyPower->SetText(Decimal(enemy.power).textGrouped());
    StartSequence(WaitingBattle());
}

Sequence SearchingController::WaitingBattle() {
    co_await Seconds(kRevealSeconds);
    BattleEntry::Instance()->StartGame(enemyName, enemy);
    object().SetActive(false);
    Tutorial::Instance()->StepTutorial();
}

}  // namespace skarnwall
