// How large a salvo the bot fires, and at what.
#include <numeric>

#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/field.h"
#include "duel/bot/bot_controller.h"

namespace skarnwall {
namespace {

/// Salvos grow with the age of the duel.
struct SalvoRule {
    /// The most missiles of the level, and the most that it feels like, are the tick divided by these.
    float ticksPerAllowed;
    // An integer, so the wanted number grows in whole steps, while the allowed one is cut only
    // after a float division.
    int ticksPerWanted;
    /// Before this tick it leaves the level out with a chance of `earlySkips` in ten.
    int certainFrom;
    int earlySkips;
};

// At tick 30 the first row allows 20 missiles of level 1 and wants up to 15, less those queued.
// Level 5 is allowed 5 at tick 40, and before that tick is left out four times in ten.
constexpr ByLevel<SalvoRule> kSalvoRules{{{
    {1.5f, 2, 30, 2},
    {2, 3, 30, 4},
    {3, 4, 30, 4},
    {6, 5, 30, 4},
    {8, 8, 40, 4},
}}};

constexpr float kSmallestShare = 0.05f;
constexpr float kLargestRadarShare = 0.1f;
constexpr float kLargestBatteryShare = 0.2f;
constexpr int kMostRadarShots = 5;
constexpr int kMostBatteryShots = 15;
/// A small salvo now and then has one missile that goes anywhere.
constexpr float kStrayChance = 0.03f;
constexpr int kLargestStraySalvo = 33;

// Draws with repetition, so one unit may take several shots. The list may be empty only if no
// shots are asked for.
template <typename Unit>
void AimAt(const std::vector<Unit*>& units, int shots, Random& random, std::vector<float>& xs) {
    for (int shot = 0; shot < shots; ++shot) {
        xs.push_back(units[random.Range(0, static_cast<int>(units.size()))]->object().position().x);
    }
}

}  // namespace

ByLevel<int> BotController::PlanSalvo(int frameTime) {
    ByLevel<int> counts;
    float budget = random.Range(0.5f, 0.9f) * state.balance.toFloat();
    // The highest level picks first and the lower ones share what is left of the budget.
    for (int level = kMissileLevels; level >= 1; --level) {
        const SalvoRule& rule = kSalvoRules(level);
        const int queued = state.attackStack.size(level);
        const int allowed = static_cast<int>(static_cast<float>(frameTime) / rule.ticksPerAllowed) - queued;
        if (allowed <= 0 || state.CanActionBuyAttackMissile(level) <= 0) continue;
        if (frameTime < rule.certainFrom && random.Range(0, 10) < rule.earlySkips) continue;
        const float cost = state.attackMissile(level).cost.toFloat();
        if (budget <= cost) continue;

        // Whole periods of `ticksPerWanted`, unlike `allowed`.
        const int due = frameTime / rule.ticksPerWanted - queued;
        const float wanted = random.Value() * static_cast<float>(due);
        // With 6 allowed, a budget of 20, a cost of 3 and 2.7 wanted, the result is min(6, 6, 2) =
        // 2, which leaves 14. The tests above make the first two at least 1, so a level that gets
        // this far fires at least one missile, even if none is due.
        counts(level) =
            std::min({allowed, static_cast<int>(budget / cost), std::max(1, static_cast<int>(wanted))});
        budget -= cost * static_cast<float>(counts(level));
    }
    return counts;
}

void BotController::AttackAction(int frameTime) {
    const ByLevel<int> counts = PlanSalvo(frameTime);
    const std::vector<float> xs = AttackCheckPossition(std::accumulate(counts.begin(), counts.end(), 0));
    // Empty when nothing was planned or when no building can take the rest; the whole salvo is
    // then dropped. Otherwise there is exactly one point per planned missile, which the cutting by
    // level below relies on.
    if (xs.empty()) return;
    std::span<const float> rest = xs;
    for (int level = kMissileLevels; level >= 1; --level) {
        state.BotAttack(level, counts(level), rest);
        rest = rest.subspan(static_cast<size_t>(counts(level)));
    }
    state.OnAttackEnemy();
}

int BotController::DrawShare(int count, int unassigned, bool present, float largestShare, int most) {
    // Drawn before the test of present, so moving it would change the random numbers that follow.
    const float share = random.Range(kSmallestShare, largestShare);
    if (!present) return 0;
    const int shots = std::min(static_cast<int>(share * static_cast<float>(count)), most);
    if (shots > 0 || unassigned < 1) return shots;
    // Eight missiles at a share of 0.1 come to 0.8, cut to 0. The same share then serves as the
    // chance, here one in ten, of a single shot.
    return share > random.Value() ? 1 : 0;
}

std::vector<float> BotController::AttackCheckPossition(int count) {
    const PlayerState& foe = *state.enemy;
    const int atRadars = DrawShare(count, count, !foe.radars.empty(), kLargestRadarShare, kMostRadarShots);
    const int atBatteries =
        DrawShare(count, count - atRadars, !foe.antiAirs.empty(), kLargestBatteryShare, kMostBatteryShots);
    const int rest = count - atRadars - atBatteries;
    if (rest > 0 && foe.buildings.empty()) return {};
    const bool stray = rest > 0 && count <= kLargestStraySalvo && random.Value() < kStrayChance;

    std::vector<float> xs;
    AimAt(foe.radars, atRadars, random, xs);
    AimAt(foe.antiAirs, atBatteries, random, xs);
    // The stray shot comes out of the buildings' share, so the total still equals count.
    AimAt(foe.buildings, stray ? rest - 1 : rest, random, xs);
    if (stray) xs.push_back(PickSpot(ownGround(field::kDuelWidth - field::kStripWidth, field::kDuelWidth)).x);
    // AttackAction hands out the points from the highest level down; unshuffled, those at radars
    // would go to the strongest missiles first.
    Shuffle(xs);
    return xs;
}

void BotController::AttackActionTutorial() {
    // Goes round PlanSalvo and its budget: a single missile of level 1, with batteries as the only
    // targets.
    state.BotAttack(1, 1, AttackCheckPossitionTutorial());
    state.OnAttackEnemy();
}

std::vector<float> BotController::AttackCheckPossitionTutorial() {
    std::vector<float> xs;
    if (!state.enemy->antiAirs.empty()) AimAt(state.enemy->antiAirs, 1, random, xs);
    return xs;
}

}  // namespace skarnwall
