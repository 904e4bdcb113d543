// The computer opponent. It plays its side through the same purchases as the player, one decision a tick.
#pragma once

#include <vector>

#include "duel/bot/random_ai.h"
#include "duel/side/player_state.h"

namespace skarnwall {

inline constexpr int kLowestIntelligence = 1;
inline constexpr int kHighestIntelligence = 10;

/// How clever an opponent a player with so many medals meets.
int DrawIntelligence(int medals, Random& random);
/// Game seconds from one decision to the next.
float DecisionInterval(int intelligence);

class BotController {
public:
    BotController(PlayerState& ownSide, int level, Random& rules);

    PlayerState& state;
    const int intelligence;
    /// The income target of the first minutes.
    const int minPoint = GetMinPoint();
    /// 0 to 1; selects the strategy.
    float actionType;
    /// Keeps dear buildings at the back and sets its radars well.
    bool hardBot;
    /// Buys attack reloads several at a time, and on credit.
    bool hardBotScam;
    /// Once it has fired the tutorial's missile, it stays peaceful to the end of the duel.
    bool tutorialAttack = false;

    int GetMinPoint() const { return 29 * intelligence + 50; }

    // Deciding (bot_controller.cpp). `frameTime` counts the ticks of the duel's clock.

    void Tick(int frameTime);
    /// Whether it lets this chance go by; the cleverer, the more rarely.
    bool DoNothing();
    RandomAI BotBase(int frameTime, int point);
    RandomAI BotAdvance(int frameTime, int point);
    RandomAI BotAdvance2(int frameTime, int point);
    RandomAI BotAdvance3(int frameTime, int point);

    template <typename T>
    void Shuffle(std::vector<T>& list) {
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[random.Range(0, count)], list[count - 1]);
        }
    }

    // Building and defending (bot_defence.cpp)

    void BuildingAction();
    /// Builds a small base, with one house where the tutorial has the player aim.
    void BuildingActionTutorial();
    /// Both tell whether the unit could be bought.
    bool RadarAction();
    bool AntiAirAction(int level);
    /// Buys as many of `count` as it can pay.
    void AntiAirMissileAction(int level, int count);
    /// It has lost a unit or launched an interceptor, and mends its defence out of turn.
    void OnUnderAttack();
    GameObject& InstanceBuilding(int level, Vec2 position);
    GameObject& InstanceRadar(Vec2 position);
    GameObject& InstanceAntiAir(int level, Vec2 position);

    // Attacking (bot_attack.cpp)

    void AttackAction(int frameTime);
    void AttackActionTutorial();
    /// Where to aim so many missiles; empty if some would have no building to aim at.
    std::vector<float> AttackCheckPossition(int count);
    /// One of the opponent's batteries, if it has any.
    std::vector<float> AttackCheckPossitionTutorial();

    // Upgrading (bot_upgrades.cpp). It heeds the price, but not the ends at which a player's upgrades stop.

    void UnlockAction();
    void RadiusAction();
    void DelayAction();

private:
    /// A stretch of ground.
    struct Strip {
        float from;
        float to;
    };

    RandomAI Weigh(int frameTime);
    void Perform(int slot, int count, int frameTime);

    /// From distances behind which the side's own end of the field lies.
    Strip ownGround(float nearest, float farthest) const;
    Strip buildingGround(int level) const;
    Strip PickRadarGround();
    Strip batteryGround(int level) const;
    Vec2 PickSpot(Strip strip) { return {random.Range(strip.from, strip.to), 0}; }
    /// 0 when it can buy none.
    int PickBuildingLevel();
    void Build(int level, Strip strip);

    ByLevel<int> PlanSalvo(int frameTime);
    /// How many of `count` missiles go to a kind of defender, when `unassigned` have no target yet.
    int DrawShare(int count, int unassigned, bool present, float largestShare, int most);

    Random& random;
};

}  // namespace skarnwall
