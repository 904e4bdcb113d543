/*
 * Flies a level's missile and turns its ending contact into a blast, a report to the battle and a
 * return to the pool. `EndingOn` sorts contacts by layer for `OnTriggerEnter`, where a radar
 * contact ends nothing but asks the battle for an interceptor. `destroyed` bars a second ending.
 */
#include "battlefield/attackers/attack_missile.h"

#include "battlefield/battle_hooks.h"
#include "battlefield/contact_names.h"
#include "core/play_controler.h"
#include "platform/physics/collider.h"

namespace skarnwall {

Missile::Ending AttackMissile::EndingOn(std::string_view layer) const {
    using namespace contact;
    if (layer == kAntiAirFireRadius) return Ending::Intercepted;
    if (layer == kBuilding || layer == kRadarBase || layer == kAntiAir || layer == kAntiTank)
        return Ending::OnDefender;
    return layer == kGround || layer == kEndLeft ? Ending::OnGround : Ending::None;
}

Attacker::Pace AttackMissile::Onwards(Pace now) const {
    // The step is made at the old speed; the curve at the new x then gives the speed for the next
    // step.
    const float x = Attacker::Onwards(now).x;
    return {x, SpeedAt(progressAt(x))};
}

void AttackMissile::OnTriggerEnter(Collider& other) {
    const std::string_view layer = other.object().layer();
    LevelBattle* battle = LevelBattle::Live();
    if (const Ending ending = EndingOn(layer); ending != Ending::None && !destroyed) {
        // This has to come before `Explode`, which copies the breach into the blast. One already
        // set is kept, such as `Missed` from `TakeAim`.
        if (ending != Ending::Intercepted && !breach && battle) breach = battle->WhyUnsighted(*this);
        Explode(ending, Strike(other), battle);
        if (battle) battle->RemoveEnemies(object(), ending == Ending::Intercepted, mach);
        PlayControler::Instance()->Return(object());
    }
    if (layer == contact::kRadar && !locked && battle) battle->MatchWeaponsToMissiles(*this);
}

void AttackMissile::OnDestroy() {
    if (LevelBattle* battle = LevelBattle::Live()) battle->RemoveEnemies(object(), false, -1);
}

void ProjectileVisual::UpdateProjectileRotation() const {
    projectileVisual->localRotation = projectile->GetProjectileMoveDir().angle() - 90;
}

}  // namespace skarnwall
