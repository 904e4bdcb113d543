// Where the bot builds, and how it keeps its defence supplied.
#include "battlefield/defenders/building.h"
#include "battlefield/defenders/radar.h"
#include "battlefield/field.h"
#include "battlefield/placement/deployment.h"
#include "core/play_controler.h"
#include "duel/battle_controller.h"
#include "duel/bot/bot_controller.h"
#include "duel/tutorial/tutorial.h"

namespace skarnwall {
namespace {

/// The tutorial's opponent has its first house at the tutorial's target, and stops growing at this income.
constexpr int kTutorialFirstIncome = 2;
constexpr int kTutorialIncome = 20;

/// After a scare the bot buys between `fewest` and `most` interceptors for a level whose stock is low.
struct Resupply {
    int level;
    /// What counts as low, for a battery that stood already and for one placed just now.
    int lowStock;
    int lowStockIfNew;
    int fewest;
    int most;
};

constexpr Resupply kResupplyOrder[]{
    {1, 2, 2, 2, 5}, {4, 3, 2, 3, 4}, {3, 2, 2, 2, 3}, {5, 1, 1, 2, 2}, {2, 2, 2, 2, 3},
};

}  // namespace

BotController::Strip BotController::ownGround(float nearest, float farthest) const {
    if (state.side == BattleSide::Left) return {nearest, farthest};
    return {field::kDuelWidth - farthest, field::kDuelWidth - nearest};
}

BotController::Strip BotController::buildingGround(int level) const {
    if (hardBot && level >= 8) return ownGround(0, 5);
    if (hardBot && level >= 6) return ownGround(0, 10);
    // The dearer, the further from the front: the dearest keep to the rear half.
    const int setBack = 20 * (level - 1) / (kBuildingLevels - 1);
    return ownGround(0, field::kStripWidth - static_cast<float>(setBack));
}

int BotController::PickBuildingLevel() {
    const ByBuilding<bool> buyable = state.CanActionBuyBuilding();
    std::array<int, kBuildingLevels> candidates{};
    int count = 0;
    for (int level = 1; level <= kBuildingLevels; ++level) {
        if (buyable(level)) candidates[count++] = level;
    }
    return candidates[random.Range(0, count)];
}

void BotController::Build(int level, Strip strip) {
    state.DragItemEndBuilding(InstanceBuilding(level, PickSpot(strip)));
}

void BotController::BuildingAction() {
    if (const int level = PickBuildingLevel()) Build(level, buildingGround(level));
}

void BotController::BuildingActionTutorial() {
    const int level = PickBuildingLevel();
    if (level == 0 || state.income > kTutorialIncome) return;
    constexpr Strip kAtTarget{Tutorial::kTargetX - 0.5f, Tutorial::kTargetX};
    Build(level, state.income < kTutorialFirstIncome ? kAtTarget : buildingGround(level));
}

BotController::Strip BotController::PickRadarGround() {
    if (!hardBot) return ownGround(10, state.radar.count == 0 ? 30 : field::kStripWidth);
    if (state.radar.count == 0) return ownGround(18, 22);
    return random.Value() > 0.5f ? ownGround(23, 29) : ownGround(6, 12);
}

bool BotController::RadarAction() {
    if (!state.CanActionBuyRadar()) return false;
    state.DragItemEndRadar(InstanceRadar(PickSpot(PickRadarGround())));
    return true;
}

BotController::Strip BotController::batteryGround(int level) const {
    const Strip whole = ownGround(0, field::kStripWidth);
    if (state.radars.size() != 1) return whole;
    // A battery far from the only radar would never hear of the missiles it could reach.
    const float radarX = state.radars.front()->object().position().x;
    const float reach = (state.systemDataUpgrade.antiAir(level).radius * 2 / 3).toFloat();
    return {std::max(whole.from, radarX - reach), std::min(whole.to, radarX + reach)};
}

bool BotController::AntiAirAction(int level) {
    if (!state.CanActionBuyAntiAir(level)) return false;
    state.DragItemEndAntiAir(InstanceAntiAir(level, PickSpot(batteryGround(level))));
    return true;
}

void BotController::AntiAirMissileAction(int level, int count) {
    const int affordable = state.CanActionBuyAntiAirMissile(level);
    if (affordable > 0) state.OnAntiAirMissile(level, std::min(affordable, count));
}

void BotController::OnUnderAttack() {
    if (DoNothing()) return;
    if (state.radars.empty()) RadarAction();
    for (const Resupply& rule : kResupplyOrder) {
        const bool stood = state.antiAir(rule.level).count > 0;
        if (!stood && !AntiAirAction(rule.level)) continue;
        if (state.antiAirMissile(rule.level).count <= (stood ? rule.lowStock : rule.lowStockIfNew)) {
            // A fixed amount is not drawn.
            const int count =
                rule.fewest == rule.most ? rule.fewest : random.Range(rule.fewest, rule.most + 1);
            AntiAirMissileAction(rule.level, count);
        }
    }
}

GameObject& BotController::InstanceBuilding(int level, Vec2 position) {
    GameObject& house = PlayControler::Instance()->GetBuilding(level, position, state.side);
    DeployBuilding(house, random.Range(0, Building::kVariants), state.side);
    return house;
}

GameObject& BotController::InstanceRadar(Vec2 position) {
    GameObject& radar = BattleController::Instance()->GetRadar(position, state.side);
    DeployRadar(radar, state.side);
    return radar;
}

GameObject& BotController::InstanceAntiAir(int level, Vec2 position) {
    GameObject& battery = *BattleController::Instance()->GetAntiAir(level, position, state.side);
    DeployAntiAir(battery);
    return battery;
}

}  // namespace skarnwall
