/*
 * Fires an anti-air battery's interceptors and holds it shut while it reloads. The three firing
 * calls differ in the kind of target and in whether a duel side goes along, and all of them end in
 * Launch. Launch tests and sets `locked`, and a timed sequence clears it again.
 */
#include "battlefield/defenders/anti_air.h"

#include "battlefield/attackers/attack_missile.h"
#include "battlefield/attackers/attack_missile_pve.h"
#include "battlefield/attackers/vehicle_shells.h"
#include "battlefield/level_look.h"
#include "battlefield/shots/defense_weapon.h"
#include "core/play_controler.h"
#include "platform/drawing/particles.h"

namespace skarnwall {

void AntiAir::Init(int batteryLevel, Decimal range, Decimal reloadTime) {
    level = batteryLevel;
    radius = range;
    delay = reloadTime;
}

// Reads the upgrades for the level that the battery already has, so `level` must be right before
// this runs. It also clears a lock left from an earlier use.
void AntiAir::ApplyProfile(const SystemData& profile) {
    const AntiAirData& upgrades = profile.antiAir(level);
    Init(level, upgrades.radius, upgrades.delay);
    hp = upgrades.hp;
    side = profile.side;
    locked = false;
}

void AntiAir::OnFire(AttackMissile& attackMissile, Vec2 endPos, float rate) {
    Launch(attackMissile, endPos, rate, std::nullopt);
}

void AntiAir::OnFirePVP(AttackMissilePVE& attackMissile, Vec2 endPos, float rate) {
    Launch(attackMissile, endPos, rate, side);
}

void AntiAir::OnFireRocketArtillery(RocketArtilleryShell& attackMissile, Vec2 endPos, float rate) {
    Launch(attackMissile, endPos, rate, std::nullopt);
}

// While the battery reloads, this returns before an interceptor leaves the pool or the target is
// told of an aim. With a delay of 5, a call 3 seconds after a shot changes nothing.
void AntiAir::Launch(Attacker& target, Vec2 endPos, float rate, std::optional<BattleSide> duelSide) {
    if (locked) return;
    const Vec2 launcher = object().position();
    GameObject& interceptor = PlayControler::Instance()->GetDefenseWeapon(launcher);
    LevelLook::Show(interceptor, level);
    interceptor.Get<DefenseWeapon>().Init(launcher, endPos, rate, radius, duelSide);
    PlayParticles(object());
    target.TakeAim(endPos);
    locked = true;
    StartSequence(UnlockAfterDelay());
}

Sequence AntiAir::UnlockAfterDelay() {
    co_await Seconds(delay.toFloat());
    locked = false;
}

// The loss is reported first, while the object is still out of its pool.
void AntiAir::OnDestroyed() {
    ReportLoss(&DefenderOwner::RemoveAntiAir, *this);
    PlayControler::Instance()->Release(object());
    ReturnSmokes();
}

}  // namespace skarnwall
