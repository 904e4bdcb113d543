/*
 * Plays one side of a duel by a fixed order of priorities: defence first, then income, then
 * attack. A move stops at the first step that reports it acted, so a later step gets its turn only
 * when the earlier ones return false. Purchase checks sit in the deciding methods; the placing
 * methods do none and act on the side directly.
 */
#include "spar/sparring_partner.h"

#include "battlefield/defenders/building.h"
#include "battlefield/field.h"

namespace skarnwall {
namespace {

/// The tick from which it wants a battery of each level, and the interceptors that it keeps for it.
constexpr ByLevel<int> kBatteryDue{12, 18, 24, 30, 36};
constexpr ByLevel<int> kStock{4, 3, 3, 2, 2};
constexpr float kRadarDepth = 24;
constexpr int kLargestSalvo = 6;

// The income it aims for rises with the clock: 100 at tick 0, 196 at tick 48.
int IncomeTarget(int frameTime) {
    return 100 + 2 * frameTime;
}

}  // namespace

// Depth is mirrored for the right side, so the same number means the same distance from either
// side's own end.
Vec2 SparringPartner::spot(float depth) const {
    return {side.side == BattleSide::Left ? depth : field::kDuelWidth - depth, 0};
}

void SparringPartner::PlaceBuilding(int level, float depth) {
    side.DragItemEndBuilding(hands.InstanceBuilding(level, spot(depth)));
}

void SparringPartner::PlaceDefence(int level, float depth, int interceptors) {
    if (side.radars.empty()) side.DragItemEndRadar(hands.InstanceRadar(spot(kRadarDepth)));
    side.DragItemEndAntiAir(hands.InstanceAntiAir(level, spot(depth)));
    side.OnAntiAirMissile(level, interceptors);
}

void SparringPartner::Move(int frameTime) {
    if (!Defend(frameTime) && !Grow(frameTime) && frameTime >= firstAttackTick) Attack();
}

bool SparringPartner::Defend(int frameTime) {
    for (int level = 1; level <= kMissileLevels && frameTime >= kBatteryDue(level); ++level) {
        // PlaceDefence adds a radar when none stands, so one must be standing or purchasable
        // first.
        const bool radarAtHand = !side.radars.empty() || side.CanActionBuyRadar();
        if (side.antiAir(level).count == 0 && side.CanActionBuyAntiAir(level) && radarAtHand) {
            // The battery starts empty; later moves fill it through the stocking step below.
            PlaceDefence(level, dice.Range(14.0f, 26.0f), 0);
            return true;
        }
        // With a stock of 4, 1 held and 2 purchasable, it buys 2. A surplus makes this negative
        // and the level is passed over.
        const int wanted = std::min(kStock(level) - side.antiAirMissile(level).count,
                                    side.CanActionBuyAntiAirMissile(level));
        if (wanted > 0) {
            side.OnAntiAirMissile(level, wanted);
            return true;
        }
    }
    return !side.antiAirs.empty() && side.radars.empty() && hands.RadarAction();
}

bool SparringPartner::Grow(int frameTime) {
    if (side.income >= IncomeTarget(frameTime)) return false;
    const ByBuilding<bool> buyable = side.CanActionBuyBuilding();
    // The highest purchasable level wins.
    for (int level = kBuildingLevels; level >= 1; --level) {
        if (!buyable(level)) continue;
        PlaceBuilding(level, dice.Range(1.0f, 32.0f));
        return true;
    }
    return false;
}

bool SparringPartner::Attack() {
    const std::vector<Building*>& targets = side.enemy->buildings;
    if (!side.allowAttack || targets.empty()) return false;
    for (int level = 1; level <= kMissileLevels; ++level) {
        const AntiAirData& missile = side.attackData(level);
        if (missile.locked) {
            // Too little money for the unlock ends the attack, so higher levels are not
            // considered.
            if (!side.affords(missile.unlockPrice)) return false;
            side.OnUpgradeAttackReload(level);
            return true;
        }
        const int salvo = std::min(kLargestSalvo, side.CanActionBuyAttackMissile(level));
        if (side.attackRunning.lv(level) || salvo <= 0) continue;
        for (int shot = 0; shot < salvo; ++shot) {
            // Each shot draws its own target, so several may fall on one building.
            side.OnAttacks(level,
                           targets[dice.Range(0, static_cast<int>(targets.size()))]->object().position());
        }
        side.OnAttackEnemy();
        return true;
    }
    return false;
}

}  // namespace skarnwall
