#include "battlefield/placement/supposed_unit.h"

#include "battlefield/defenders/defender.h"
#include "battlefield/placement/deployment.h"
#include "core/play_controler.h"

namespace skarnwall {

Defender& SupposeUnit(UnitChoice unit, float x, std::optional<BattleSide> side, const SystemData* profile) {
    PlayControler& pools = *PlayControler::Instance();
    const bool radar = unit.kind == UnitKind::Radar;
    GameObject& spare = pools.Spare(radar ? PoolKind::Radar : AntiAirKind(unit.level));
    spare.localPosition = {x, 0};
    if (radar) {
        pools.UpdateAttributeRadar(spare, false, profile);
        DeployRadar(spare, side);
    } else {
        // As the pool sets up a battery that it hands out; its range circle is never drawn.
        spare.Get<UpgradedUnit>().ApplyProfile(profile ? *profile : pools.systemData);
        DeployAntiAir(spare);
    }
    return spare.Get<Defender>();
}

}  // namespace skarnwall
