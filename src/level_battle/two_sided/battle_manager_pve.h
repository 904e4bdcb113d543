// A sandbox battle on the double field: money comes from a clock, the player fires missiles at the far half,
// and it never ends. It takes part only where a scene holds it, and no unit reports to it.
#pragma once

#include "core/records/attack_stack.h"
#include "level_battle/base/base_manager.h"
#include "platform/scene/singleton.h"

namespace skarnwall {

/// How the shop's limits are raised.
struct BattleManagerPVEFrame {
    /// The multiplier of each row's `limitRate`.
    int limit = 1;
    /// Ticks from one raise to the next.
    int frame = 20;
};

class BattleManagerPVE : public Singleton<BattleManagerPVE, BaseManager> {
public:
    static constexpr BattleManagerPVEFrame frame{};

    BattleManagerPVE() { isAttack = true; }

    /// The player's base is on the left.
    bool userLeft = true;
    /// The seconds between two launches of each level.
    ByLevel<float> attactDelay;
    /// Queued, and handed to the fire loops.
    AttackStack attackStack;
    AttackStack attackStackRunning;
    AttackRunning attackRunning;

    void Start() override;
    void InitGame();
    void StartPlayGame() { InitGame(); }
    void MockTest() { balance = 2000; }
    /// Also takes back what is on the field and restores the speed.
    void Quit() override;

    /// One tick of the clock: a sixth of the income, and now and then a raise of the limits.
    void ExecuteTask();
    /// 0 makes the rows; any other value sets every limit to that multiple of its rate.
    void initUp(int limit);

    bool CheckAtatckMissileBalance(int lv) const {
        return IsMissileLevel(lv) && balance >= rows.attackMissile(lv).cost;
    }
    /// Pays for a missile, whatever the balance, and queues it.
    void SaveStackAttackMissile(int lv, Vec2 endPossition, float height, float flightSpeed);
    /// Orders everything that is queued to fly.
    void PushStackAttackMissile();
    void Fire();
    Sequence FireLoop1() { return FireLoop(1); }
    Sequence FireLoop2() { return FireLoop(2); }
    Sequence FireLoop3() { return FireLoop(3); }
    Sequence FireLoop4() { return FireLoop(4); }
    Sequence FireLoop5() { return FireLoop(5); }
    void FireAttack(const Attack& attack);
    void WaitingFire() const { ReloadActiveButton(); }

    void MatchWeaponsToMissiles(AttackMissilePVE& attack);

    // There are no tanks here, and no rows for what fights them.
    void SpawnAntiTank(GameObject& /*obj*/) override {}
    void UnlockAntiTank() override {}
    void BuyAntiTankMissile() override {}
    void UseAntiTankMissile() override {}

private:
    void DetectedGameOver() override;
    float extraHaste(float topSpeed) const override;

    Sequence RunEveryInterval();
    Sequence FireLoop(int level);
    /// The ticks until the next raise. It runs on from one battle to the next.
    int& countdownFrame();
};

}  // namespace skarnwall
