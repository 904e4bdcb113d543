/*
 * Runs the battle from a five-second clock that pays income and counts down to the next raise of
 * the shop's limits. Missiles that the player orders are paid for at once and wait in
 * `attackStack`; PushStackAttackMissile moves them to `attackStackRunning` and starts one FireLoop
 * per level. Each loop spaces out its launches and uses `attackRunning` to keep a second loop off
 * the same list.
 */
#include "level_battle/two_sided/battle_manager_pve.h"

#include "battlefield/attackers/attack_missile_pve.h"
#include "battlefield/contact_names.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/field.h"
#include "core/audio_manager.h"
#include "core/play_controler.h"
#include "level_battle/two_sided/game_menu_control_pve.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

constexpr int kStartingBonus = 2000;
constexpr float kTickSeconds = 5;
// Six ticks of 5 seconds spread one `incomePerStep` over 30 seconds.
constexpr int kTicksPerIncome = 6;
constexpr float kLaunchSeconds = 5;
/// How far beyond the end of the field missiles are born.
constexpr float kLaunchDistance = 5;
constexpr int kBackdropChoices = 7;

/// Kept across scene loads.
struct RaiseCountdown : Singleton<RaiseCountdown> {
    int ticks = 30;
};

}  // namespace

int& BattleManagerPVE::countdownFrame() {
    if (!RaiseCountdown::Instance()) engine().world.persistentScene().Add().Add<RaiseCountdown>();
    return RaiseCountdown::Instance()->ticks;
}

void BattleManagerPVE::Start() {
    userLeft = true;
    OpenStage(engine().effectsRandom.Range(0, kBackdropChoices));
    InitGame();
    StartSequence(RunEveryInterval());
}

void BattleManagerPVE::InitGame() {
    AudioManager::Instance()->PlayMusic();
    initUp(0);
    OpenAccounts(PlayControler::Instance()->systemData.initBalance + kStartingBonus, 1, rows);
}

void BattleManagerPVE::Quit() {
    // Stops the clock and the fire loops first, so that no launch follows the clearing of the
    // field.
    StopAllSequences();
    ClearField();
    SetSpeed(1);
    BaseManager::Quit();
}

Sequence BattleManagerPVE::RunEveryInterval() {
    while (true) {
        co_await Seconds(kTickSeconds);
        ExecuteTask();
    }
}

void BattleManagerPVE::ExecuteTask() {
    Earn(incomePerStep / kTicksPerIncome);
    // The first raise comes after 30 ticks, or 150 seconds, and later ones every 20 ticks, or 100
    // seconds.
    if (--countdownFrame() == 0) {
        countdownFrame() = frame.frame;
        initUp(frame.limit);
    }
    ReloadActiveButton();
}

void BattleManagerPVE::initUp(int limit) {
    if (limit == 0) {
        rows = DuelShopRows();
        attackStack = attackStackRunning = {};
        // A flag left set by a stopped loop would keep that level from firing again.
        attackRunning = {};
        attactDelay.values.fill(kLaunchSeconds);
        return;
    }
    const auto raise = [limit](UnitInfo& row) { row.limit = limit * row.limitRate; };
    raise(rows.radar);
    std::ranges::for_each(rows.antiAir, raise);
    std::ranges::for_each(rows.building, raise);
}

void BattleManagerPVE::SaveStackAttackMissile(int lv, Vec2 endPossition, float height, float flightSpeed) {
    if (IsMissileLevel(lv)) {
        AntiAirMissileInfo& row = rows.attackMissile(lv);
        balance -= row.cost;
        resultLevel.attackBudget += row.cost;
        ++row.count;
        attackStack.lv(lv).push_back(
            {.speedFrom = flightSpeed, .heightFrom = height, .mach = lv, .position = endPossition});
    }
    ReloadActiveButton();
    GameMenuControlPVE::Instance()->UpdateFireBtn(!attackStack.empty());
}

void BattleManagerPVE::PushStackAttackMissile() {
    attackStackRunning.TakeAll(attackStack);
    Fire();
}

void BattleManagerPVE::Fire() {
    for (int level = 1; level <= kMissileLevels; ++level) StartSequence(FireLoop(level));
}

Sequence BattleManagerPVE::FireLoop(int level) {
    // It grows while this runs, if more missiles are ordered.
    std::vector<Attack>& orders = attackStackRunning.lv(level);
    // Fire starts a loop for each level, so one with no orders, or with a loop already running,
    // ends here; the running loop picks up the added orders itself.
    if (orders.empty() || attackRunning.lv(level)) co_return;
    attackRunning.lv(level) = true;
    FireAttack(orders.front());
    // Three orders at a delay of 5 launch at 0, 10 and 15 seconds.
    co_await Seconds(attactDelay(level));
    // Each later missile has a wait of its own before it, so the first gap is a double one.
    for (size_t index = 1; index < orders.size(); ++index) {
        // Copied, because orders added during the wait can reallocate the vector and leave a
        // reference dangling.
        const Attack next = orders[index];
        co_await Seconds(attactDelay(level));
        FireAttack(next);
    }
    // Nothing suspends between the last size test and the clear, so no order can slip in and be
    // lost.
    attackRunning.lv(level) = false;
    orders.clear();
}

void BattleManagerPVE::FireAttack(const Attack& attack) {
    const Vec2 start{userLeft ? -kLaunchDistance : field::kDuelWidth + kLaunchDistance, 0};
    const std::string_view layer = contact::MissileLayer(userLeft ? BattleSide::Left : BattleSide::Right);
    GameObject& missile = PlayControler::Instance()->GetAttackMissilePVE(start, layer);
    missile.Get<AttackMissilePVE>().Init(start, attack.position, attack.heightFrom, attack.speedFrom,
                                         attack.mach);
    SpawnEnemies(missile);
}

void BattleManagerPVE::MatchWeaponsToMissiles(AttackMissilePVE& attack) {
    if (const auto [battery, point, rate] = Engage(attack); battery) battery->OnFirePVP(attack, *point, rate);
}

// At normal speed this is 0; a top speed of 12 at time scale 3 gives 4 * 0.0025 * 2 = 0.02.
float BattleManagerPVE::extraHaste(float topSpeed) const {
    return (topSpeed - 8) * 0.0025f * (engine().clock.timeScale - 1);
}

// Only logs, so the battle goes on with no buildings.
void BattleManagerPVE::DetectedGameOver() {
    if (buildings.empty()) log::Debug("END GAME");
}

}  // namespace skarnwall
