#include "duel/search/searching_controller.h"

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
/// The waiting text fades to this share of its opacity and back each second. It pulses rather than counting
/// dots, so that it keeps its width and its ellipsis in every language.
constexpr float kFaintest = 0.4f;

}  // namespace

void SearchingController::Start() {
    YourPower->SetText(Decimal(PlayControler::Instance()->systemData.power).textGrouped());
    const float opacity = EnemyLoading->color.a;
    const auto fade = [this](float alpha) { EnemyLoading->color.a = alpha; };
    tweenId = engine().tweens.Value(object(), opacity, opacity * kFaintest, 1, fade).PingPong().id();
    StartSequence(Searching());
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
