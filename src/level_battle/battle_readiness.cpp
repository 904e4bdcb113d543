// Whether the base that the player has laid out, and its magazines, would hold against the wave.
#include "battlefield/attackers/attack_missile.h"
#include "battlefield/defenders/anti_air.h"
#include "core/play_controler.h"
#include "level_battle/battle_manager.h"

namespace skarnwall {

std::vector<Threat> BattleManager::ComingThreats() const {
    std::vector<Threat> threats;
    if (!step) return threats;
    for (const Attack& attack : step->attacks) {
        if (attack.tag != AttackerTag::Rocket) continue;
        AddThreatsAtTheEnds(threats, {.launch = kMissileOrigin, .mach = attack.mach, .aimsBehind = true},
                            attack.heightFrom, attack.heightTo, attack.speedFrom, attack.speedTo);
    }
    return threats;
}

FireControlProbe BattleManager::coverProbe() {
    return {PlayControler::Instance()->Spare(PoolKind::AttackMissile).Get<AttackMissile>(),
            [this](const Missile& missile) { return MissileEngagement(missile); }};
}

const std::vector<Cover>& BattleManager::BaseCover() {
    return cover.Judge({buildings, antiAirs, radars}, ComingThreats(), coverProbe());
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
