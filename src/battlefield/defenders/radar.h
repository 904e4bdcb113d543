// A radar's detection rings, children 1 to 3, call fire control. Child 0 is its hit box.
#pragma once

#include "battlefield/defenders/defender.h"
#include "core/pools/pooled_units.h"

namespace skarnwall {

class Radar : public Defender, public UpgradedUnit {
public:
    BattleSide side = BattleSide::Left;

    void ApplyProfile(const SystemData& profile) override;

private:
    void OnDestroyed() override;
};

/// On the hit box: passes a blast on to the radar above.
class RadarBase : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace skarnwall
