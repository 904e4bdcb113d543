#include "level_battle/battle_manager.h"

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/defenders/anti_air.h"
#include "core/audio_manager.h"
#include "core/localization_manager.h"
#include "core/play_controler.h"
#include "level_battle/hud/game_menu_control.h"
#include "platform/engine.h"
#include "platform/ui/label.h"

namespace skarnwall {
namespace {

/// Lets the last explosion be seen before the result covers it.
constexpr float kEndSeconds = 1;

}  // namespace

const MapData& BattleManager::map() {
    return *PlayControler::Instance()->chosenMap;
}

const LevelData& BattleManager::level() {
    return *PlayControler::Instance()->chosenLevel;
}

void BattleManager::Start() {
    const PlayControler& root = *PlayControler::Instance();
    if (!root.chosenMap || !root.chosenLevel) throw std::logic_error("no level has been chosen");
    OpenStage(level().levelIndex * (map().mapIndex + 1) % PlayControler::kBackgroundCount);
    const LocalizationManager& texts = *LocalizationManager::Instance();
    levelName->SetText(texts.GetText(map().map) + "\n" + texts.GetText(level().name));
    StartPlayGame();
}

void BattleManager::StartPlayGame() {
    InitGame();
    NextStep();
}

void BattleManager::InitGame() {
    AudioManager::Instance()->PlayMusic();
    stepAttackLog = 0;
    stepAttackLogTime = 0;
    resultLevel.mapIndex = map().mapIndex;
    resultLevel.levelIndex = level().levelIndex;
    OpenAccounts(level().init.point, level().init.incomeRate, LevelShopRows(level().init));
}

void BattleManager::PauseGame() {
    isPlay = false;
    engine().clock.timeScale = 0;
}

void BattleManager::PlayGame() {
    isPlay = true;
    SetSpeed(1);
}

void BattleManager::Reset() {
    StopAllSequences();
    ClearField();
    resultLevel = {};
    breaches = {};
    lastBreach = Breach::None;
    blindedBy.reset();
    disarmedBy = {};
    step = nullptr;
    stepAttackFinish = waitingNextStep = isAttack = ended = false;
    InitGame();
    ShowIncome();
    PlayGame();
}

void BattleManager::DetectedGameOver() {
    if (buildings.empty()) EndGame(false);
}

Sequence BattleManager::WaitingEndGame(bool win) {
    if (ended) co_return;
    GameMenuControl::Instance()->OnEndGamePrefix();
    co_await Seconds(kEndSeconds);
    ended = true;
    StopAllSequences();
    AudioManager::Instance()->StopMusic();
    GameMenuControl::Instance()->OnEndGame(win);

    PlayControler& root = *PlayControler::Instance();
    const int rubiesBefore = root.systemData.ruby;
    resultLevel.isWin = win;
    if (win) {
        root.SuccessLevel(map().mapIndex, level().levelIndex, resultLevel.Clone());
    } else {
        root.LossLevel(map().mapIndex, level().levelIndex, resultLevel.Clone());
    }
    rubiesWon = root.systemData.ruby - rubiesBefore;
}

void BattleManager::MatchWeaponsToMissiles(AttackMissile& attack) {
    if (const auto [battery, point, rate] = Engage(attack); battery)
        return battery->OnFire(attack, *point, rate);
    // A refusal at which a battery could have met it decides: the later rings find it past meeting because of
    // it, and would otherwise name the wrong cause.
    const bool decided = attack.breach == Breach::Reloading || attack.breach == Breach::NoInterceptors;
    if (!decided) attack.breach = WhyUnanswered(attack);
}

Breach BattleManager::WhyUnanswered(const AttackMissile& attack) {
    const Breach here = WhyNoBattery(antiAirs, MissileEngagement(attack), attack.mach);
    // Out of reach here; a radar that saw it elsewhere on its way might have let a battery meet it.
    return here == Breach::OutOfReach ? WhyUnsighted(attack) : here;
}

Breach BattleManager::WhyUnsighted(const AttackMissile& attack) {
    // One of no level bursts into nothing, and no foreseen flight is flown for it.
    if (!IsMissileLevel(attack.mach)) return Breach::None;
    const Shot flight{attack.startPosition, attack.endPosition.x, attack.maxHeight, attack.maxMoveSpeed,
                      attack.mach};
    // A way that the base would answer now was not answered then: no ring saw it in time.
    if (ForeseenField(defence(), CoverProbe()).Fly(flight).breach != Breach::OutOfReach)
        return Breach::Unseen;
    // Where every battery that could stop it has fallen, what felled the last of them let it through.
    return disarmedBy(attack.mach).value_or(Breach::OutOfReach);
}

Breach BattleManager::CostliestBreach() const {
    const auto most = std::ranges::max_element(breaches);
    return breaches.at(static_cast<size_t>(lastBreach)) == *most
               ? lastBreach
               : static_cast<Breach>(most - breaches.begin());
}

void BattleManager::MockTest() {
    constexpr size_t kWavesLeft = 5;
    balance = 2000;
    step = &level().steps[level().steps.size() - std::min(kWavesLeft, level().steps.size())];
}

Sequence BattleManager::MockTestFireLoop() {
    const Attack attack{.tag = AttackerTag::Rocket,
                        .speedFrom = 8,
                        .speedTo = 8,
                        .heightFrom = 30,
                        .heightTo = 40,
                        .mach = 1,
                        .targetTag = TargetTag::Building,
                        .rate = 0.98f,
                        .delay = 0.57f};
    for (int index = 0; index <= 9999; ++index) {
        co_await Seconds(8);
        FireAttack(attack);
    }
}

Sequence BattleManager::DelayHiddenDeactivate(float delaySeconds) {
    hiddenAnimationOpen->SetActive(true);
    co_await Seconds(delaySeconds);
    hiddenAnimationOpen->SetActive(false);
}

}  // namespace skarnwall
