// The launching of attack missiles, and the fire control that answers them.
#include <utility>

#include "battlefield/attackers/attack_missile_pve.h"
#include "battlefield/contact_names.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/field.h"
#include "battlefield/shots/defense_weapon.h"
#include "core/play_controler.h"
#include "core/pools/pooled_units.h"
#include "duel/battle_controller.h"

namespace skarnwall {
namespace {

/// Missiles start this far beyond their side's end of the field.
constexpr float kLaunchSetBack = 6;

/// Where the missiles of `side` set out.
Vec2 LaunchPoint(BattleSide side) {
    // The left side launches from x = -6, the right from 6 past the field's width, both at height
    // 0.
    return {side == BattleSide::Left ? -kLaunchSetBack : field::kDuelWidth + kLaunchSetBack, 0};
}

}  // namespace

void BattleController::OnFireAttack(PlayerState& attacker) {
    if (ended) return;
    // Levels with an empty queue or a loop already running need no test here, as their new loop
    // ends at its first check.
    for (int level = 1; level <= kMissileLevels; ++level) StartSequence(FireLoop(level, &attacker));
}

Sequence BattleController::FireLoop(int level, PlayerState* attacker) {
    const AttackStack& queue = attacker->attackStackRunning;
    // The emptiness test comes first, so a level with nothing queued leaves the running flag
    // alone. Otherwise exchange sets the flag and returns its old value, which turns away a second
    // loop for the same level. This loop does not clear the flag itself.
    if (queue.size(level) == 0 || std::exchange(attacker->attackRunning.lv(level), true)) co_return;
    // The queue may grow during a wait.
    for (int next = 0; next < queue.size(level); ++next) {
        attacker->OnAttackEnemyUpdateCounting(level, next + 1);
        FireAttack(queue.lv(level)[next], attacker->side);
        // The wait follows the last missile too, so one queued during it still joins this salvo.
        // Only when the queue has not grown by then does the loop report its end.
        co_await Seconds(attacker->attackData(level).delay.toFloat());
    }
    attacker->OnAttackEnemyEnd(level);
}

void BattleController::FireAttack(const Attack& attack, BattleSide side) {
    const Vec2 start = LaunchPoint(side);
    GameObject& missile = PlayControler::Instance()->GetAttackMissilePVE(start, contact::MissileLayer(side));
    missile.Get<AttackMissilePVE>().Init(start, attack.position, attack.heightFrom, attack.speedFrom,
                                         attack.mach);
}

void BattleController::MatchWeaponsToMissiles(AttackMissilePVE& attack, BattleSide side) {
    PlayerState& defender = GetPlayer(side);
    const CorrectAntiAir match = CheckCorrectMissileAntiAir(defender.antiAirs, attack, defender);
    // Without a match nothing is spent. With one, ChooseBattery must have filled in the place as
    // well as the battery, since the place is read below without a test.
    if (!match.matchAntiAir) return;
    UseAntiAirMissile(match.matchAntiAir->level, defender);
    match.matchAntiAir->OnFirePVP(attack, *match.matchCorrectPlace, match.matchCorrectRate);
}

Engagement BattleController::MissileEngagement(const AttackMissilePVE& attack,
                                               const PlayerState& state) const {
    // Only the horizontal distance counts: 16 units at a top speed of 32 make 0.5 seconds, which
    // fastRate may then shorten. The lambda refers to the missile and does not copy it, so the
    // Engagement must not outlive it.
    const auto leadTime = [this, &attack](Vec2 point) {
        const float seconds = std::abs((attack.object().position().x - point.x) / attack.maxMoveSpeed);
        return seconds * fastRate(attack.maxMoveSpeed, seconds);
    };
    return {ApproachOf(attack), state.antiAirMissile, minHeightDefense, leadTime};
}

CorrectAntiAir BattleController::CheckCorrectMissileAntiAir(std::span<AntiAir* const> antiAirs,
                                                            const AttackMissilePVE& attack,
                                                            const PlayerState& state) const {
    return ChooseBattery(antiAirs, MissileEngagement(attack, state), attack.mach);
}

std::vector<Threat> BattleController::ThreatsTo(const PlayerState& defender) const {
    // Missiles of the first level, and of every level that a battery stands for.
    const int highest = std::max(1, defender.defence().highestBattery());
    // The enemy may tap any point of the strip.
    const float strip = field::StripStart(defender.side);
    std::vector<Threat> threats;
    // A highest battery of level 3 brings in levels 1, 2 and 3, even if the lower two have no
    // battery of their own. The upper limit keeps AttackFlight from being asked for a level that
    // does not exist.
    for (int level = 1; level <= std::min(highest, kMissileLevels); ++level) {
        const FlightRange& flight = AttackFlight(level);
        AddThreat(threats, {.launch = LaunchPoint(Opposite(defender.side)),
                            .mach = level,
                            .apex = {flight.lowestApex, flight.highestApex},
                            .topSpeed = {flight.slowest, flight.fastest},
                            .anywhere = Span{strip, strip + field::kStripWidth}});
    }
    return threats;
}

FireControlProbe BattleController::CoverProbe(const PlayerState& defender) {
    PlayControler& pools = *PlayControler::Instance();
    return {.spareMissile = pools.Spare(PoolKind::AttackMissilePVE).Get<AttackMissilePVE>(),
            .interceptor = pools.Spare(PoolKind::DefenseWeapon).Get<DefenseWeapon>(),
            .sightingLayer = contact::RadarLayer(defender.side),
            .missileLayer = contact::MissileLayer(Opposite(defender.side)),
            .interceptorSide = defender.side,
            .engagement = [this, &defender](const Missile& missile) {
                // The judgement asks the same function as the live battle, so a change to
                // MissileEngagement alters both alike. The cast requires each missile passed in to
                // be an AttackMissilePVE, as spareMissile is.
                return MissileEngagement(static_cast<const AttackMissilePVE&>(missile), defender);
            }};
}

const Verdict& BattleController::CoverOf(const PlayerState& defender) {
    CoverWatch& watch = covers.at(SideAt(defender.side));
    // No budget is passed here, unlike in FollowCover, so the caller waits for the whole
    // judgement. WatchCover with AfterDraw spreads the work over pictures instead.
    return watch.Settle(defender.defence(), {ThreatsTo(defender)}, CoverProbe(defender));
}

CoverWatch& BattleController::FollowCover(const PlayerState& defender) {
    CoverWatch& watch = covers.at(SideAt(defender.side));
    // The enemy fires when it will: its launches are not known ahead.
    watch.Follow(defender.defence(), {ThreatsTo(defender)}, CoverProbe(defender), kDuelJudgingPerPicture);
    return watch;
}

bool BattleController::CheckMissilesCount(int level, const PlayerState& state) {
    // The level is tested first, so that one that does not exist never reaches the lookup.
    return IsMissileLevel(level) && state.antiAirMissile(level).count > 0;
}

float BattleController::fastRate(float speed, float seconds) const {
    // 0 up to speed 10 and 1 from speed 32 up; a speed of 21 gives 0.5.
    const float haste = Clamp01((speed - 10) / 22);
    // The two branches meet at 0.4 for 30 fps. Below that, 15 fps gives 0.2; above it the value
    // rises to 0.5 at 60 fps and stays there.
    const float allowance = fps <= 30 ? fps * 0.4f / 30 : (std::min(fps, 60.0f) - 30) * 0.1f / 30 + 0.4f;
    // 1 for the shortest flights, a half for those of two seconds and more.
    const float urgency = 1 - (std::clamp(seconds, 0.2f, 2.0f) - 0.2f) / 3.6f;
    // At 15 fps and speed 32, a flight of 0.2 seconds has urgency 1 and yields 1 - (0.4 - 0.2) =
    // 0.8, while one of 2 seconds yields 0.9. From 30 fps up the allowance covers the largest
    // haste term, 0.4, and the result is 1.
    return Clamp01(1 - urgency * (haste * 0.4f - allowance));
}

const CoverWatch& BattleController::WatchCover(const PlayerState& defender) {
    const size_t side = SideAt(defender.side);
    covers.at(side).Look(defender.defence(), {ThreatsTo(defender)});
    // Look is given neither probe nor budget; the flag asks AfterDraw to do the judging.
    coverWatched.at(side) = true;
    return covers.at(side);
}

const MendSearch& BattleController::WatchMend(const PlayerState& defender, const MendAsk& ask) {
    const size_t side = SideAt(defender.side);
    mends.at(side).Look(covers.at(side), ask);
    // AfterDraw takes up the ask only for a side whose cover was watched as well. Without
    // WatchCover the ask stays stored until a picture for which that was called.
    mendAsked.at(side) = ask;
    return mends.at(side);
}

void BattleController::AfterDraw() {
    for (const BattleSide side : {BattleSide::Left, BattleSide::Right}) {
        const size_t at = SideAt(side);
        // Taking the flag clears it, so a side whose line is not read again costs nothing after
        // the next picture. The test also comes before GetPlayer, which throws while there are no
        // sides.
        if (!std::exchange(coverWatched.at(at), false)) continue;
        const PlayerState& defender = GetPlayer(side);
        // The judgement goes first, because FollowMend reads its result and gets what it left of
        // the budget.
        FollowCover(defender);
        if (const std::optional<MendAsk> ask = std::exchange(mendAsked.at(at), std::nullopt))
            FollowMend(defender, *ask);
    }
}

const MendSearch& BattleController::FollowMend(const PlayerState& defender, const MendAsk& ask) {
    const size_t side = SideAt(defender.side);
    MendSearch& search = mends.at(side);
    // The picture's budget is shared with the judgement, which has just been followed.
    const CoverWatch& watch = covers.at(side);
    // If the judgement used 30 units of a budget of 100, the search would get 70. Without a
    // FollowCover just before, lastFollowed would speak of earlier work and the share would be
    // wrong.
    search.Follow(watch, defender.defence(), {ThreatsTo(defender)}, CoverProbe(defender), ask,
                  kDuelJudgingPerPicture - watch.lastFollowed());
    return search;
}

}  // namespace skarnwall
