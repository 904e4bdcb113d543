/*
 * Sets up the two sides of a duel and the bot, then drives both sides from one repeating tick that
 * hands them the same level-up number. Requests for units go to PlayControler with the upgrades of
 * the side concerned, and losses go back to the side that held the unit. Giving up and the other
 * endings meet in Halt, which stops the loops and raises the end signal once. StartBattle has to
 * run before anything that reaches for a side.
 */
#include "duel/battle_controller.h"

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "core/audio_manager.h"
#include "core/play_controler.h"
#include "duel/duel_clock.h"
#include "duel/input/effect_maker_manager.h"
#include "platform/engine.h"

namespace skarnwall {
namespace {

constexpr int kStartBalance = 50;
constexpr int kTicksPerLevelUp = 120;
constexpr float kFirstDecisionSeconds = 1;

}  // namespace

void BattleController::StartBattle(BattleSide local, std::string enemyName, const SystemData& enenyData) {
    SystemData& profile = PlayControler::Instance()->systemData;
    Random& random = engine().random;
    playerSide = local;
    // The enemy's side is built from this member, so the caller's record need not outlive the
    // call.
    enemyProfile = enenyData;
    const bool onLeft = local == BattleSide::Left;
    (onLeft ? left : right).emplace(local, kStartBalance, profile, "", true, random);
    (onLeft ? right : left)
        .emplace(Opposite(local), kStartBalance, enemyProfile, std::move(enemyName), false, random);
    // Each side is handed a reference to the other, so both must have been emplaced first.
    left->setEnemy(*right);
    right->setEnemy(*left);

    StartSequence(RunEveryInterval());
    // The player's own medals, not the enemy's, decide how clever the bot is.
    SeatBot(DrawIntelligence(profile.medal, random));
    OnBattleStarted.Emit();
    AudioManager::Instance()->PlayMusic();
}

void BattleController::SeatBot(int intelligence) {
    EnenyPlayer().setBot(bot.emplace(EnenyPlayer(), intelligence, engine().random));
    // The former schedule goes first, or seating a second bot would leave two sets of decisions
    // running.
    CancelInvoke();
    InvokeRepeating([this] { BotTick(); }, kFirstDecisionSeconds, DecisionInterval(intelligence));
}

Sequence BattleController::RunEveryInterval() {
    for (;;) {
        co_await Seconds(kTickSeconds);
        ExecuteTask();
    }
}

void BattleController::ExecuteTask() {
    // Tick 240 divides evenly by 120 and gives both sides level-up 2; tick 241 gives them
    // kNoLevelUp.
    const bool levelsUp = ++frameTime % kTicksPerLevelUp == 0;
    const int levelUp = levelsUp ? frameTime / kTicksPerLevelUp : kNoLevelUp;
    LocalPlayer().FrameUp(levelUp);
    EnenyPlayer().FrameUp(levelUp);
}

void BattleController::StartAttack() {
    LocalPlayer().StartAttack();
    EnenyPlayer().StartAttack();
}

void BattleController::OnGameMenuGiveUp() {
    // EndGame tests this too, but only after both sides would have been told of the giving up.
    if (ended) return;
    LocalPlayer().OnGameMenuGiveUp(EnenyPlayer().yourResult);
    EnenyPlayer().OnGameMenuWin(LocalPlayer().yourResult);
    EndGame(DuelEnd::GaveUp);
}

void BattleController::EndGame(DuelEnd why) {
    if (ended) return;
    // Set before Halt, whose signal may make listeners ask what decided the duel.
    ending = why;
    Halt();
    // Before the result shows, so that nothing on the way can leave game time running behind it.
    engine().clock.timeScale = 0;
    LocalPlayer().EndGame(IsWin(why));
}

void BattleController::Reset() {
    Halt();
    PlayControler::Instance()->Reset();
    engine().clock.timeScale = 1;
}

void BattleController::Halt() {
    StopAllSequences();
    CancelInvoke();
    // Only the first caller raises the signal, so a Reset after EndGame stays silent.
    if (!std::exchange(ended, true)) OnBattleEnded.Emit();
}

const SystemData* BattleController::upgradesOf(OptionalSide side) {
    return &GetPlayer(side.value_or(playerSide)).systemDataUpgrade;
}

GameObject& BattleController::GetRadar(Vec2 position, OptionalSide side) {
    return PlayControler::Instance()->GetRadar(position, upgradesOf(side));
}

GameObject& BattleController::GetRadarPreview(Vec2 position, OptionalSide side) {
    return PlayControler::Instance()->GetRadarPreview(position, upgradesOf(side));
}

GameObject* BattleController::GetAntiAir(int level, Vec2 position, OptionalSide side) {
    if (!IsMissileLevel(level)) return nullptr;
    return &PlayControler::Instance()->GetAntiAir(level, position, upgradesOf(side));
}

void BattleController::RemoveBuilding(Building& lost) {
    // A building may carry no side and then counts as the right side's, unlike in upgradesOf,
    // which falls back on the player.
    GetPlayer(lost.side.value_or(BattleSide::Right)).RemoveBuilding(lost);
}

void BattleController::RemoveRadar(Radar& lost) {
    GetPlayer(lost.side).RemoveRadar(lost);
}

void BattleController::RemoveAntiAir(AntiAir& lost) {
    GetPlayer(lost.side).RemoveAntiAir(lost);
}

void BattleController::Vibrate() {
    if (PlayControler::Instance()->systemData.setting.vibrate) engine().platform.device.Vibrate();
}

void BattleController::OnAttackMissilePoinDown(Vec2 target) {
    // The check precedes both steps, so a refused tap leaves no mark and buys nothing.
    if (!LocalPlayer().CheckAttackMissilePoinDown()) return;
    EffectMakerManager::Instance()->MakeTabMissileTargetEffect(target);
    LocalPlayer().OnAttackMissilePoinDown(target);
}

}  // namespace skarnwall
