/*
 * Makes the opponent's decisions. DrawIntelligence and DecisionInterval turn medals into a
 * strength and a pace, and the constructor draws the number that picks one of four strategies.
 * Outside the tutorial, Tick lets that strategy weigh the possible actions, draws a slot by the
 * weights and has Perform carry it out on the bot's own side. The tutorial replaces this with one
 * attack and building steps of its own.
 */
#include "duel/bot/bot_controller.h"

#include "core/play_controler.h"
#include "duel/bot/strategies/strategies.h"
#include "duel/tutorial/tutorial.h"

namespace skarnwall {
namespace {

/// From so many medals: the usual range of the intelligence, and the chance in 100 of one from a higher
/// range.
struct League {
    int medals;
    int usualFrom;
    int usualTo;
    int chance;
    int highFrom;
    int highTo;
};

// Must run from most medals to fewest, as DrawIntelligence stops at the first row that the medals
// reach.
constexpr League kLeagues[]{
    {200, 6, 10, 45, 10, 10},  //
    {150, 5, 8, 40, 9, 10},    //
    {100, 4, 7, 30, 8, 10},    //
    {60, 3, 6, 20, 7, 10},     //
    {40, 2, 5, 25, 6, 9},      //
    {20, 1, 4, 25, 5, 8},
};

/// By intelligence, the chances in 101 of letting a decision go by.
constexpr ByLevel<int, kHighestIntelligence> kIdleChance{51, 41, 36, 31, 26, 21, 18, 15, 12, 6};

/// The price of the cheapest thing there is.
constexpr Decimal kLeastUsefulBalance = "1.5"_dec;
/// No strategy dawdles while it builds its base for the first minute.
constexpr int kLastOpeningTick = 12;
/// After this tick the income target rises by two a tick.
constexpr int kLastSteadyTick = 50;

}  // namespace

int DrawIntelligence(int medals, Random& random) {
    for (const League& league : kLeagues) {
        if (medals < league.medals) continue;
        // With 75 medals the row for 60 applies: 3 to 6 as a rule, and 7 to 10 in 20 cases of 100.
        // This draw is made even when the higher range then wins.
        const int usual = random.Range(league.usualFrom, league.usualTo + 1);
        return random.Range(0, 100) < league.chance ? random.Range(league.highFrom, league.highTo + 1)
                                                    : usual;
    }
    return kLowestIntelligence;
}

float DecisionInterval(int intelligence) {
    // The highest intelligence decides every second; five steps below it, the wait is 2.1 seconds.
    return static_cast<float>(kHighestIntelligence - intelligence) * 0.22f + 1;
}

// Members are initialized in the order in which the class declares them, so hardBot must be
// declared before hardBotScam, which reads it and draws a number only when it is true.
BotController::BotController(PlayerState& ownSide, int level, Random& rules)
    : state(ownSide),
      intelligence(level),
      actionType(rules.Value()),
      hardBot(rules.Value() > 0.6),
      hardBotScam(hardBot && rules.Value() > 0.5),
      random(rules) {}

void BotController::Tick(int frameTime) {
    if (state.balance < kLeastUsefulBalance) return;
    // The flag lets this attack happen once. After it the bot keeps to the tutorial's building
    // steps, whatever the profile says.
    if (!tutorialAttack && Tutorial::Instance()->tutorialStep == Tutorial::kAwaitingImpact) {
        tutorialAttack = true;
        AttackActionTutorial();
    } else if (tutorialAttack || PlayControler::Instance()->systemData.tutorial) {
        BuildingActionTutorial();
    } else {
        const RandomAI weights = Weigh(frameTime);
        const int slot = weights.Choose(random);
        if (slot != kNoSlot) Perform(slot, weights.value[slot], frameTime);
    }
}

RandomAI BotController::Weigh(int frameTime) {
    // Equal to minPoint up to tick 50; at tick 60 it is 20 higher.
    const int point = minPoint + 2 * std::max(0, frameTime - kLastSteadyTick);
    if (actionType < 0.3f) return BotBase(frameTime, point);
    if (actionType < 0.5f) return BotAdvance(frameTime, point);
    if (actionType < 0.7f) return BotAdvance2(frameTime, point);
    return BotAdvance3(frameTime, point);
}

void BotController::Perform(int slot, int count, int frameTime) {
    switch (slot) {
        case kBuildingSlot: return BuildingAction();
        case kRadarSlot: RadarAction(); return;
        case kAttackSlot: return AttackAction(frameTime);
        case kUnlockSlot: return UnlockAction();
        case kRadiusSlot: return RadiusAction();
        case kReloadSlot: return DelayAction();
    }
    // The slots of batteries and interceptors are computed from the level, so they are searched
    // for here. Only interceptors use the weight as a count.
    for (int level = 1; level <= kMissileLevels; ++level) {
        if (slot == BatterySlot(level)) AntiAirAction(level);
        if (slot == InterceptorSlot(level)) AntiAirMissileAction(level, count);
    }
}

bool BotController::DoNothing() {
    const int lot = random.Range(0, 101);
    // Tested before the table is read, which has no entry outside this range; such a bot idles
    // whenever it is asked.
    if (intelligence < kLowestIntelligence || intelligence > kHighestIntelligence) return true;
    return lot < kIdleChance(intelligence);
}

// DoNothing is called first and so uses up a draw even in ticks 3 to 12, when its answer is
// ignored. The other strategies test the tick first and draw nothing during the opening.
RandomAI BotController::BotBase(int frameTime, int point) {
    // Alone among the strategies, it may also be slow off the mark.
    if (DoNothing() && (frameTime < 3 || frameTime > kLastOpeningTick)) return RandomAI::Idle();
    return BaseWeights({state, frameTime, point, random});
}

RandomAI BotController::BotAdvance(int frameTime, int point) {
    if (frameTime > kLastOpeningTick && DoNothing()) return RandomAI::Idle();
    return AdvanceWeights({state, frameTime, point, random});
}

RandomAI BotController::BotAdvance2(int frameTime, int point) {
    if (frameTime > kLastOpeningTick && DoNothing()) return RandomAI::Idle();
    return Advance2Weights({state, frameTime, point, random});
}

RandomAI BotController::BotAdvance3(int frameTime, int point) {
    // Tick 12 still goes straight to the weights; from tick 13 on, DoNothing may let the decision
    // go by.
    if (frameTime > kLastOpeningTick && DoNothing()) return RandomAI::Idle();
    return Advance3Weights({state, frameTime, point, random});
}

}  // namespace skarnwall
