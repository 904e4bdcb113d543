// The upgrades bought during a duel. Unlike those of the menu, their prices grow by a fixed amount.
#include "battlefield/defenders/anti_air.h"
#include "battlefield/defenders/radar.h"
#include "core/play_controler.h"
#include "duel/side/player_state.h"

namespace skarnwall {

// Serves radar and battery records alike, since both have these fields. The current price is paid
// before it grows: at a duel's starting figures the steps cost 5, 10, 15. It tests neither balance
// nor radiusMax; the CanActionUpdate methods do.
template <typename Record>
void PlayerState::ExtendRange(Record& record) {
    Pay(record.updatePrice, yourResult.defenseBudget);
    record.radius += record.updateRadiusUnit;
    record.updatePrice += static_cast<int>(record.updatePriceRate);
}

void PlayerState::ShortenReload(AntiAirData& record, Decimal& budget) {
    // The comparison is strict: a reload of 0.1 with a step of 0.1 is refused, as it would end at
    // zero.
    if (!HasReloadStepLeft(record)) return;
    Pay(record.updateDelayPrice, budget);
    record.delay -= record.updateDelayUnit;
    record.updateDelayPrice += static_cast<int>(record.updateDelayPriceRate);
}

void PlayerState::FinishUpgrade() {
    Notify();
    NotifyUpgrade();
}

void PlayerState::OnUpgradeRadar() {
    RadarData& record = systemDataUpgrade.radarData;
    ExtendRange(record);
    // Must come after ExtendRange, which changes the radius, and before the loop, which hands the
    // record to the standing radars.
    record.superLevel = RadarRingsFor(record.radius);
    for (Radar* standing : radars) {
        PlayControler::Instance()->UpdateAttributeRadar(standing->object(), false, &systemDataUpgrade);
    }
    FinishUpgrade();
}

void PlayerState::OnUpgradeAntiAirRadius(int level) {
    if (IsMissileLevel(level)) {
        ExtendRange(systemDataUpgrade.antiAir(level));
        for (AntiAir* standing : antiAirs) {
            PlayControler::Instance()->UpdateAttributeAntiAir(standing->object(), &systemDataUpgrade);
        }
    }
    FinishUpgrade();
}

void PlayerState::OnUpgradeAntiAirReload(int level) {
    if (IsMissileLevel(level)) ShortenReload(systemDataUpgrade.antiAir(level), yourResult.defenseBudget);
    FinishUpgrade();
}

void PlayerState::OnUpgradeMultiAttackReload(int level, int count) {
    if (!IsMissileLevel(level)) return FinishUpgrade();
    AntiAirData& record = attackData(level);
    // Unlocking uses up the whole call: whatever `count` says, no reload step is bought with it.
    if (record.locked) {
        Pay(record.unlockPrice, yourResult.attackBudget);
        record.locked = false;
        return FinishUpgrade();
    }
    for (int step = 0; step < count; ++step) {
        ShortenReload(record, yourResult.attackBudget);
        // Tests the next step, after the price has grown. At level 1 with a balance of 12 and a
        // count of 3, the first step costs 5 and leaves 7; the next would cost 10, so the loop
        // stops after one.
        if (record.delay == record.maxDelay || !affords(record.updateDelayPrice)) break;
    }
    FinishUpgrade();
}

}  // namespace skarnwall
