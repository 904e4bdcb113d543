/*
 * Decides by tag what a tank's shell or an artillery rocket does on contact. The shell damages the
 * defender it strikes directly, while the rocket leaves that to its blast and can also be seen by
 * radar and intercepted. Both take the strike point first, then show the effect, report to the
 * level battle and go back to their pool last.
 */
#include "battlefield/attackers/vehicle_shells.h"

#include "battlefield/attackers/vehicles.h"
#include "battlefield/contact_names.h"
#include "battlefield/defenders/building.h"
#include "core/audio_manager.h"
#include "core/play_controler.h"
#include "platform/physics/collider.h"

namespace skarnwall {
namespace {

using namespace contact;

bool IsDefender(std::string_view tag) {
    return tag == kBuilding || tag == kRadarBase || tag == kAntiAir || tag == kAntiTank;
}

// `kEndLeft` stops a shot as well, so that one flying past the base still leaves the battle and
// returns to its pool.
bool StopsShells(std::string_view tag) {
    return IsDefender(tag) || tag == kGround || tag == kEndLeft;
}

}  // namespace

// The muzzle height becomes the drop along the way. A shell starting at 0.668 has lost 0.334 of it
// halfway and all of it at the aim point, where the ground is.
ArtilleryShell::ArtilleryShell() : Attacker(Tank::kMuzzle.y) {}

void ArtilleryShell::OnTriggerEnter(Collider& other) {
    const std::string_view tag = other.object().tag;
    if (destroyed || !StopsShells(tag)) return;

    PlayControler& pools = *PlayControler::Instance();
    LevelBattle& battle = *LevelBattle::Live();
    const Vec2 point = Strike(other);
    if (IsDefender(tag)) {
        pools.GetAttackMissileAirNoRadiusEffect(point, dame);
        Hit(other.object(), point);
        battle.Vibrate();
    } else if (tag == kGround) {
        pools.GetAttackMissileGroundNoRadiusEffect(point, dame);
    }
    AudioManager::Instance()->PlayGun(object().position(), 0.1f);
    battle.RemoveEnemies(object(), false, -1);
    pools.ReturnartilleryShell(object());
}

void ArtilleryShell::Hit(GameObject& hitBox, Vec2 point) const {
    // The struck collider belongs to a child object; the defender itself sits on its parent.
    auto& defender = hitBox.parent()->Get<Defender>();
    // Only a building moves the point, to where its smoke should rise. `point` is a copy, so the
    // effect already shown at the strike is not affected.
    if (const auto* building = dynamic_cast<const Building*>(&defender)) {
        point = building->smokePoint(point, polygonCollider2D->ClosestPoint(building->object().position()));
    }
    defender.attacted(dame, point);
}

RocketArtilleryShell::RocketArtilleryShell() : Attacker(RocketArtillery::kMuzzle.y) {}

void RocketArtilleryShell::OnTriggerEnter(Collider& other) {
    const std::string_view tag = other.object().tag;
    LevelBattle& battle = *LevelBattle::Live();
    // Radar is dealt with before any ending, and a ring never stops the rocket. Once the rocket is
    // locked, a further ring falls through to the test below, which ignores it because the tag is
    // neither a stop nor an interceptor's blast.
    if (tag == kRadar && !locked) return battle.MatchWeaponsToRocketArtillerySell(*this);
    const bool intercepted = tag == kAntiAirFireRadius;
    if (destroyed || !(intercepted || StopsShells(tag))) return;

    PlayControler& pools = *PlayControler::Instance();
    AudioManager& audio = *AudioManager::Instance();
    const Vec2 point = Strike(other);
    if (intercepted) {
        pools.GetAttackMissileBroken1Effect(point, dame);
        audio.PlayGun(object().position(), 0.6f);
    } else if (IsDefender(tag)) {
        pools.GetAttackMissileAir1Effect(point, dame);
        audio.PlayExplosion(object().position(), 0.75f);
        battle.Vibrate();
    } else if (tag == kGround) {
        pools.GetAttackMissileGround1Effect(point, dame);
        audio.PlayExplosion(object().position(), 0.75f);
    }
    // Reached for `kEndLeft` too, which has no effect or sound of its own. The flag tells the
    // battle whether the defence brought the rocket down.
    battle.RemoveEnemies(object(), intercepted, 1);
    pools.ReturnrocketArtilleryShell(object());
}

}  // namespace skarnwall
