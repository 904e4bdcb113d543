// A lost level says what let the missiles through, from what fire control found as they came.
#include "battlefield/attackers/attack_missile.h"
#include "battlefield/defenders/anti_air.h"
#include "battlefield/shots/defense_weapon.h"
#include "support/level_test.h"

namespace skarnwall {
namespace {

struct Loss {
    std::string_view cause;
    float building;
    float radar;
    int interceptors;
    int missiles;
    std::string_view line;
    /// A further radar, if any.
    float laterRadar = -1;
};

class DefeatTest : public LevelTest {};

TEST_F(DefeatTest, TheLineNamesWhatLetTheMissilesThrough) {
    constexpr float kBattery = 22;
    const Loss losses[] = {
        {"out of reach", kBattery + 10, kBattery + 4, 5, 1,
         "Your last building fell: no battery could reach the missiles."},
        // Far behind, the radar sees no missile before it is past meeting, however high it flies.
        {"seen too late", kBattery - 10, kBattery - 18, 5, 1,
         "Your last building fell: no radar saw the missiles in time."},
        {"empty", kBattery - 5, kBattery + 4, 0, 1,
         "Your last building fell: no interceptors of the missiles' level were left."},
        // Two at once: the second comes while the one battery reloads.
        {"reloading", kBattery - 5, kBattery + 4, 5, 2,
         "Your last building fell: too many missiles came at once for the reload."},
        // The ring of a radar behind meets the second missile once it is past meeting; the reload decided.
        {"reloading, then out of reach", kBattery - 5, kBattery + 4, 5, 2,
         "Your last building fell: too many missiles came at once for the reload.", kBattery - 16},
        {"missed", kBattery - 5, kBattery + 4, 5, 1, "Your last building fell: the interceptors missed."},
    };
    level.steps = {{1, 0, {Missile(1), Missile(1)}}};
    StartLevel();
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.cause);
        level.steps.front().attacks.resize(static_cast<size_t>(loss.missiles), Missile(1));
        AddBuilding(1, loss.building);
        AddBattery(1, kBattery);
        AddRadar(loss.radar);
        if (loss.laterRadar >= 0) AddRadar(loss.laterRadar);
        battle().rows.antiAirMissile(1).count = loss.interceptors;
        driver().Tap("btnFire");
        if (loss.cause == "missed") {
            // The interceptor is taken off before it bursts.
            driver().Until(
                [] { return !PlayControler::Instance()->pool(PoolKind::DefenseWeapon).inUse().empty(); },
                "the launch");
            root().Release(*root().pool(PoolKind::DefenseWeapon).inUse().front());
        }
        driver().Until("menuTitle");
        driver().Expect("menuReason", loss.line);
        driver().Tap("menuRestart");
    }
}

}  // namespace
}  // namespace skarnwall
