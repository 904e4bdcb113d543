// The two kinds of explosion. Each returns itself to its pool after a second.
#pragma once

#include "battlefield/attackers/breach.h"
#include "core/pools/pooled_units.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

/// An attacker's blast. Its circles damage every defender that they touch while it lasts.
class BomAmimation : public Component, public AttackerBlast {
public:
    /// The missile's mach level; 0 for the blast of a shell.
    int level = 0;
    BlastType itemType = BlastType::Ground;
    int dame = 0;
    /// Why its missile got through; set by the missile after `Init`.
    Breach breach = Breach::None;

    void Init(int machLevel, BlastType type, int damage) override;
    void DestroyObj();
};

/// An interceptor's blast. It breaks the attackers that it touches in its first moment.
class AntiAirBomAmimation : public Component, public InterceptorBlast {
public:
    /// How long its circles break what they touch.
    static constexpr float kBreakingSeconds = 0.2f;

    void Init() override;
    void DisableCollider();
    void DestroyObj();
};

}  // namespace skarnwall
