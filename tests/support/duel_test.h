// The fixture for tests inside a duel. By default the opponent does nothing, and the test plays both sides.
#pragma once

#include "core/play_controler.h"
#include "spar/match.h"
#include "spar/sparring_partner.h"
#include "support/game_test.h"

namespace skarnwall {

class DuelTest : public GameTest {
protected:
    void SetUp() override { StartInMenu(); }

    void Begin(const DuelSetup& setup = {}) { StartDuel(engine(), driver(), setup); }
    /// Gives both sides a building, so that neither loses, and waits until attacks are allowed.
    void OutlastTruce() {
        SparringPartner(own()).PlaceBuilding(1, 2);
        SparringPartner(enemy()).PlaceBuilding(1, 2);
        driver().Until([] { return own().allowAttack; }, "the end of the truce");
    }

    static BattleController& duel() { return *BattleController::Instance(); }
    static PlayerState& own() { return duel().LocalPlayer(); }
    static PlayerState& enemy() { return duel().EnenyPlayer(); }
    static SystemData& profile() { return PlayControler::Instance()->systemData; }
    static int inUse(PoolKind kind) {
        return static_cast<int>(PlayControler::Instance()->pool(kind).inUse().size());
    }
    SystemData savedProfile() const {
        return SaveSystem(dataFolder(), "en", [](SaveTrouble) {}).LoadBinary();
    }
};

}  // namespace skarnwall
