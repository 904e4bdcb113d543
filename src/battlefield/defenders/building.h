// A building earns income. Children 0 to 2 are its variants, and child 3 holds the debris of each.
#pragma once

#include "battlefield/defenders/defender.h"
#include "core/pools/pooled_units.h"

namespace skarnwall {

class Building : public Defender, public PooledBuilding {
public:
    static constexpr int kVariants = pooled_child::kBuildingVariants;

    Building(int kind, int hitPoints, float tallness) : level(kind), fullHp(hitPoints), height(tallness) {}

    /// The kind, 1 to 9.
    const int level;
    const int fullHp;
    const float height;
    /// None in a level battle.
    std::optional<BattleSide> side;
    /// The variant that it showed when it was destroyed.
    int buildingIndex = 0;

    int templateHp() const override { return fullHp; }
    void Init(int hitPoints, std::optional<BattleSide> owner) override;

    /// Halfway between its centre line and whichever of the two points is nearer to that line.
    Vec2 smokePoint(Vec2 candidate, Vec2 otherwise) const;

private:
    void OnDestroyed() override;
    Vec2 blastPoint(const Collider& blast) const override;
    Sequence DelayHiddenDeactivate();
    GameObject& debris() const { return object().child(pooled_child::kDebrisGroups).child(buildingIndex); }
};

}  // namespace skarnwall
