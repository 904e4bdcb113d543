// Whether the base that the player has laid out, and its magazines, would hold against the wave.
#include <utility>

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/contact_names.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/field.h"
#include "battlefield/shots/defense_weapon.h"
#include "core/play_controler.h"
#include "level_battle/battle_manager.h"

namespace skarnwall {

std::vector<Threat> BattleManager::ComingThreats() const {
    std::vector<Threat> threats;
    if (!step) return threats;
    for (const Attack& attack : step->attacks) {
        if (attack.tag != AttackerTag::Rocket) continue;
        // As `MissileAimX` aims: at a unit unless its draw goes above `rate`, never so at a rate of 1; and
        // never with no target.
        const bool strays = attack.rate < 1 || attack.targetTag == TargetTag::None;
        AddThreat(threats, {.launch = kMissileOrigin,
                            .mach = attack.mach,
                            .apex = {attack.heightFrom, attack.heightTo},
                            .topSpeed = {attack.speedFrom, attack.speedTo},
                            .anywhere = strays ? std::optional(Span{0, field::kStripWidth}) : std::nullopt,
                            .target = attack.targetTag,
                            .aimsBehind = true});
    }
    return threats;
}

Wave BattleManager::ComingWave() const {
    Wave wave{ComingThreats()};
    if (!step) return wave;
    float at = 0;
    for (const Attack& attack : step->attacks) {
        // As `FireLoop` launches them: each after the delay since the one before.
        at += attack.delay;
        if (attack.tag != AttackerTag::Rocket) continue;
        wave.launches.push_back({at, attack.mach});
        wave.slowest =
            wave.launches.size() == 1 ? attack.speedFrom : std::min(wave.slowest, attack.speedFrom);
        wave.fastest = std::max(wave.fastest, attack.speedTo);
    }
    return wave;
}

FireControlProbe BattleManager::CoverProbe() {
    PlayControler& pools = *PlayControler::Instance();
    auto& spareMissile = pools.Spare(PoolKind::AttackMissile).Get<AttackMissile>();
    return {.spareMissile = spareMissile,
            .interceptor = pools.Spare(PoolKind::DefenseWeapon).Get<DefenseWeapon>(),
            .sightingLayer = contact::kRadar,
            .missileLayer = spareMissile.warhead().object().layer(),
            .engagement = [this](const Missile& missile) { return MissileEngagement(missile); },
            .launchedFrom = ObjectPools::kLevelMissileStart};
}

const Verdict& BattleManager::BaseCover() {
    return cover.Settle(defence(), ComingWave(), CoverProbe());
}

CoverWatch& BattleManager::FollowCover() {
    cover.Follow(defence(), ComingWave(), CoverProbe(), kLevelJudgingPerPicture);
    return cover;
}

const MendSearch& BattleManager::FollowMend(const MendAsk& ask) {
    // The picture's budget is shared with the judgement, which has just been followed.
    mends.Follow(cover, defence(), ComingWave(), CoverProbe(), ask,
                 kLevelJudgingPerPicture - cover.lastFollowed());
    return mends;
}

const CoverWatch& BattleManager::WatchCover() {
    cover.Look(defence(), ComingWave());
    coverWatched = true;
    return cover;
}

const MendSearch& BattleManager::WatchMend(const MendAsk& ask) {
    mends.Look(cover, ask);
    mendAsked = ask;
    return mends;
}

void BattleManager::AfterDraw() {
    if (!std::exchange(coverWatched, false)) return;
    FollowCover();
    if (const std::optional<MendAsk> ask = std::exchange(mendAsked, std::nullopt)) FollowMend(*ask);
}

ByLevel<int> BattleManager::MissilesAhead() const {
    ByLevel<int> ahead;
    if (!step) return ahead;
    // Before the wave all of it lies ahead; during it, what is yet to be launched and what flies unanswered.
    const size_t launched = isAttack ? (stepAttackFinish ? step->attacks.size() : stepAttackLog) : 0;
    for (size_t next = launched; next < step->attacks.size(); ++next) {
        const Attack& attack = step->attacks[next];
        if (attack.tag == AttackerTag::Rocket && IsMissileLevel(attack.mach)) ++ahead(attack.mach);
    }
    for (const GameObject* enemy : enemies) {
        const auto* missile = enemy->Find<AttackMissile>();
        if (missile && !missile->locked && IsMissileLevel(missile->mach)) ++ahead(missile->mach);
    }
    return ahead;
}

ByLevel<int> BattleManager::RoundsAtHand() const {
    ByLevel<int> rounds;
    for (int level = 1; level <= kMissileLevels; ++level) {
        const bool stands = std::ranges::any_of(
            antiAirs, [level](const AntiAir* battery) { return battery->level == level; });
        rounds(level) = stands ? rows.antiAirMissile(level).count : 0;
    }
    return rounds;
}

}  // namespace skarnwall
