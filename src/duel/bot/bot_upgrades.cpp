// Which upgrade the bot buys once it has decided on a kind.
#include "duel/bot/bot_controller.h"

namespace skarnwall {

// Stops at the first locked level the side can pay for, so with both in reach level 4 opens before
// level 3. If none qualifies, nothing is bought.
void BotController::UnlockAction() {
    for (const int level : {4, 3, 5, 2, 1}) {
        const AntiAirData& attack = state.attackData(level);
        if (attack.locked && state.affords(attack.unlockPrice)) return state.OnUpgradeAttackReload(level);
    }
}

void BotController::RadiusAction() {
    const SystemData& upgrades = state.systemDataUpgrade;
    if (state.affords(upgrades.radarData.updatePrice)) return state.OnUpgradeRadar();
    for (int level = 1; level <= kMissileLevels; ++level) {
        if (state.affords(upgrades.antiAir(level).updatePrice)) return state.OnUpgradeAntiAirRadius(level);
    }
}

void BotController::DelayAction() {
    // With hardBotScam the first level whose delay is above its maxDelay is taken, locked or not
    // and without asking the price. Range excludes its upper bound: an intelligence of 7 gives 1
    // to 3 steps, and max keeps an intelligence of 1 at one step.
    for (int level = 1; hardBotScam && level <= kMissileLevels; ++level) {
        const AntiAirData& attack = state.attackData(level);
        if (attack.delay <= attack.maxDelay) continue;
        const int mostSteps = std::max(1, intelligence / 2);
        return state.OnUpgradeMultiAttackReload(level, random.Range(1, mostSteps + 1));
    }

    const auto buyable = [this](const AntiAirData& record) {
        return state.affords(record.updateDelayPrice) && HasReloadStepLeft(record);
    };
    for (int level = 1; level <= kMissileLevels; ++level) {
        if (buyable(state.systemDataUpgrade.antiAir(level))) return state.OnUpgradeAntiAirReload(level);
    }
    for (int level = 1; level <= kMissileLevels; ++level) {
        const AntiAirData& attack = state.attackData(level);
        // Locked levels are left out because UnlockAction opens a level through this same call.
        if (!attack.locked && buyable(attack)) return state.OnUpgradeAttackReload(level);
    }
}

}  // namespace skarnwall
