// The pools' getters and returners under the name of each kind. All are entries to `PoolRegistry`.
#pragma once

#include "core/pools/pool_registry.h"

namespace skarnwall {

// Holds no state of its own: each method fixes a `PoolKind`, or a number and a blast type, and
// passes the rest on to the registry. Single kinds are taken through `Take`, the numbered
// defenders and buildings through `GetAntiAir` and `GetBuilding`, blasts through `GetBlast` and
// menu buttons through `TakeWidget`. The way back ends in `Release`, or in `ReleaseAll` for the
// two bulk calls. A returner passes the kind it is named for without looking at the object, so the
// caller must pick the one that matches where the object came from.
class ObjectPools : public PoolRegistry {
public:
    using PoolRegistry::PoolRegistry;

    // Missiles, vehicles and shells

    /// Where `Get` sets a level missile down. Its launch leaves it there, off the start of its way, so its
    /// first step goes from here onto its curve.
    static constexpr Vec2 kLevelMissileStart{110, 0};

    // The one getter of this class that takes no position: the missile is asked for at x 110, y 0,
    // whoever calls.
    GameObject& Get() { return Take(PoolKind::AttackMissile, kLevelMissileStart); }
    // `ignoreInUse` goes on to `Release` unchanged, here and in the other returners. Where a flag
    // of this name reaches `Pool::Queue`, true puts the object among the idle ones but leaves its
    // entry on the in-use list, and the default false erases the entry as well. True therefore
    // fits a caller that has already emptied the list with `TakeInUseList`, where a search for the
    // entry would find nothing.
    void Return(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AttackMissile, obj, ignoreInUse);
    }
    // This kind is apart from `AttackMissile`, which `Get` draws from. A missile from `Get` goes
    // back through `Return`, not through here.
    void ReturnAttackMissilePVE(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AttackMissilePVE, obj, ignoreInUse);
    }
    // The reference returned is only a loan: after `ReturnDefenseWeapon` the same object can be
    // handed to another caller, so it must not be used past that point.
    GameObject& GetDefenseWeapon(Vec2 pos) { return Take(PoolKind::DefenseWeapon, pos); }
    void ReturnDefenseWeapon(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::DefenseWeapon, obj, ignoreInUse);
    }
    // A vehicle and its shells are separate kinds. Returning the tank names the tank's pool alone,
    // so anything it has fired has to be returned by its own call.
    GameObject& Gettank(Vec2 pos) { return Take(PoolKind::Tank, pos); }
    void Returntank(GameObject& obj, bool ignoreInUse = false) { Release(PoolKind::Tank, obj, ignoreInUse); }
    // Shared by name with no other shell: `RocketArtilleryShell` and `AntiTankShell` below are
    // kinds of their own, each with its own returner.
    GameObject& GetartilleryShell(Vec2 pos) { return Take(PoolKind::ArtilleryShell, pos); }
    void ReturnartilleryShell(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::ArtilleryShell, obj, ignoreInUse);
    }
    GameObject& GetrocketArtillery(Vec2 pos) { return Take(PoolKind::RocketArtillery, pos); }
    void ReturnrocketArtillery(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::RocketArtillery, obj, ignoreInUse);
    }
    // Differs from `GetrocketArtillery` only in the last word, and both take the same argument and
    // give a `GameObject&`, so the compiler will not catch a mix-up of launcher and shell.
    GameObject& GetrocketArtilleryShell(Vec2 pos) { return Take(PoolKind::RocketArtilleryShell, pos); }
    void ReturnrocketArtilleryShell(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::RocketArtilleryShell, obj, ignoreInUse);
    }
    GameObject& GetantiTankShell(Vec2 pos) { return Take(PoolKind::AntiTankShell, pos); }
    // Takes back the shell alone; the `AntiTank` kind has a separate returner among the defenders.
    void ReturnantiTankShell(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AntiTankShell, obj, ignoreInUse);
    }

    // Smoke and markers

    GameObject& GetsmokeEffect(Vec2 pos) { return Take(PoolKind::SmokeEffect, pos); }
    // Smoke, error markers and target markers follow the same pattern as the missiles: a position
    // on the way out, the object itself on the way back.
    void ReturnsmokeEffect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::SmokeEffect, obj, ignoreInUse);
    }
    GameObject& GetErrorPrefab(Vec2 pos) { return Take(PoolKind::ErrorPrefab, pos); }
    void ReturnErrorPrefab(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::ErrorPrefab, obj, ignoreInUse);
    }
    GameObject& GetattackTargetEffect(Vec2 pos) { return Take(PoolKind::AttackTargetEffect, pos); }
    // Nothing in this method waits for an effect to finish. The caller decides when the marker is
    // done with and returns it then.
    void ReturnattackTargetEffect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AttackTargetEffect, obj, ignoreInUse);
    }

    // Defenders

    void ReturnRadar(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Radar, obj, ignoreInUse);
    }
    // The preview is a kind apart from `Radar`, so a preview must not go back through
    // `ReturnRadar`, or the two would be confused at the next take. Neither has a getter under its
    // own name in this class.
    void ReturnRadarPreview(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::RadarPreview, obj, ignoreInUse);
    }
    void ReturnantiTank(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AntiTank, obj, ignoreInUse);
    }

    // The digit in the name becomes the first argument: `GetAntiAir3(pos)` calls `GetAntiAir(3,
    // pos, nullptr)`. `sys` is handed on as it stands, null included, so these five make no choice
    // of profile themselves. It is a pointer only so that it can be left out.
    GameObject& GetAntiAir1(Vec2 pos, const SystemData* sys = nullptr) { return GetAntiAir(1, pos, sys); }
    GameObject& GetAntiAir2(Vec2 pos, const SystemData* sys = nullptr) { return GetAntiAir(2, pos, sys); }
    GameObject& GetAntiAir3(Vec2 pos, const SystemData* sys = nullptr) { return GetAntiAir(3, pos, sys); }
    GameObject& GetAntiAir4(Vec2 pos, const SystemData* sys = nullptr) { return GetAntiAir(4, pos, sys); }
    GameObject& GetAntiAir5(Vec2 pos, const SystemData* sys = nullptr) { return GetAntiAir(5, pos, sys); }
    // The getters pass a number, but the returners name the pool kind directly. The digit must
    // therefore agree on both sides: what came from `GetAntiAir2` goes back through
    // `ReturnAntiAir2`. A sixth level would need a getter, a returner and a `PoolKind` of its own.
    void ReturnAntiAir1(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AntiAir1, obj, ignoreInUse);
    }
    void ReturnAntiAir2(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AntiAir2, obj, ignoreInUse);
    }
    void ReturnAntiAir3(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AntiAir3, obj, ignoreInUse);
    }
    void ReturnAntiAir4(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AntiAir4, obj, ignoreInUse);
    }
    void ReturnAntiAir5(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AntiAir5, obj, ignoreInUse);
    }

    // As with the anti-air getters, the digit is the first argument, here from 1 to 9. A `side`
    // that is left out arrives as an empty-braced `OptionalSide`, and it is `GetBuilding` that
    // settles what this means for the building.
    GameObject& GetBuilding1(Vec2 pos, OptionalSide side = {}) { return GetBuilding(1, pos, side); }
    GameObject& GetBuilding2(Vec2 pos, OptionalSide side = {}) { return GetBuilding(2, pos, side); }
    GameObject& GetBuilding3(Vec2 pos, OptionalSide side = {}) { return GetBuilding(3, pos, side); }
    GameObject& GetBuilding4(Vec2 pos, OptionalSide side = {}) { return GetBuilding(4, pos, side); }
    GameObject& GetBuilding5(Vec2 pos, OptionalSide side = {}) { return GetBuilding(5, pos, side); }
    GameObject& GetBuilding6(Vec2 pos, OptionalSide side = {}) { return GetBuilding(6, pos, side); }
    GameObject& GetBuilding7(Vec2 pos, OptionalSide side = {}) { return GetBuilding(7, pos, side); }
    GameObject& GetBuilding8(Vec2 pos, OptionalSide side = {}) { return GetBuilding(8, pos, side); }
    GameObject& GetBuilding9(Vec2 pos, OptionalSide side = {}) { return GetBuilding(9, pos, side); }
    // The side given at the take plays no part on the way back: the building's number alone
    // selects the kind. A caller that holds buildings of both sides can return them by the same
    // call.
    void ReturnBuilding1(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building1, obj, ignoreInUse);
    }
    void ReturnBuilding2(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building2, obj, ignoreInUse);
    }
    void ReturnBuilding3(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building3, obj, ignoreInUse);
    }
    void ReturnBuilding4(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building4, obj, ignoreInUse);
    }
    void ReturnBuilding5(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building5, obj, ignoreInUse);
    }
    void ReturnBuilding6(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building6, obj, ignoreInUse);
    }
    void ReturnBuilding7(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building7, obj, ignoreInUse);
    }
    void ReturnBuilding8(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building8, obj, ignoreInUse);
    }
    void ReturnBuilding9(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Building9, obj, ignoreInUse);
    }

    // Blasts

    void ReturnDefenseEffect(GameObject& obj, bool ignoreInUse = false) {
        // This effect stands outside the number and blast type scheme of the getters below, and
        // has no getter under its own name in this class.
        Release(PoolKind::DefenseEffect, obj, ignoreInUse);
    }

    // A blast is chosen by two values, a number and a `BlastType`. Names without a digit pass 0,
    // so this is `GetBlast(0, BlastType::Ground, pos, dame)`, while
    // `GetAttackMissileAir3Effect(pos, 50)` becomes `GetBlast(3, BlastType::Air, pos, 50)`. `dame`
    // is passed on unchanged and unchecked.
    GameObject& GetAttackMissileGroundEffect(Vec2 pos, int dame) {
        return GetBlast(0, BlastType::Ground, pos, dame);
    }
    GameObject& GetAttackMissileAirEffect(Vec2 pos, int dame) {
        return GetBlast(0, BlastType::Air, pos, dame);
    }
    GameObject& GetAttackMissileBrokenEffect(Vec2 pos, int dame) {
        return GetBlast(0, BlastType::Broken, pos, dame);
    }
    // Being without a radius is a blast type of its own, not a flag beside `Ground`. In this class
    // the two such types are paired with number 0 alone.
    GameObject& GetAttackMissileGroundNoRadiusEffect(Vec2 pos, int dame) {
        return GetBlast(0, BlastType::GroundNoRadius, pos, dame);
    }
    GameObject& GetAttackMissileAirNoRadiusEffect(Vec2 pos, int dame) {
        return GetBlast(0, BlastType::AirNoRadius, pos, dame);
    }
    // From here on the numbers 1 to 5 each come with the same three types: `Ground`, `Air` and
    // `Broken`.
    GameObject& GetAttackMissileGround1Effect(Vec2 pos, int dame) {
        return GetBlast(1, BlastType::Ground, pos, dame);
    }
    GameObject& GetAttackMissileAir1Effect(Vec2 pos, int dame) {
        return GetBlast(1, BlastType::Air, pos, dame);
    }
    GameObject& GetAttackMissileBroken1Effect(Vec2 pos, int dame) {
        return GetBlast(1, BlastType::Broken, pos, dame);
    }
    GameObject& GetAttackMissileGround2Effect(Vec2 pos, int dame) {
        return GetBlast(2, BlastType::Ground, pos, dame);
    }
    GameObject& GetAttackMissileAir2Effect(Vec2 pos, int dame) {
        return GetBlast(2, BlastType::Air, pos, dame);
    }
    GameObject& GetAttackMissileBroken2Effect(Vec2 pos, int dame) {
        return GetBlast(2, BlastType::Broken, pos, dame);
    }
    GameObject& GetAttackMissileGround3Effect(Vec2 pos, int dame) {
        return GetBlast(3, BlastType::Ground, pos, dame);
    }
    GameObject& GetAttackMissileAir3Effect(Vec2 pos, int dame) {
        return GetBlast(3, BlastType::Air, pos, dame);
    }
    GameObject& GetAttackMissileBroken3Effect(Vec2 pos, int dame) {
        return GetBlast(3, BlastType::Broken, pos, dame);
    }
    GameObject& GetAttackMissileGround4Effect(Vec2 pos, int dame) {
        return GetBlast(4, BlastType::Ground, pos, dame);
    }
    GameObject& GetAttackMissileAir4Effect(Vec2 pos, int dame) {
        return GetBlast(4, BlastType::Air, pos, dame);
    }
    GameObject& GetAttackMissileBroken4Effect(Vec2 pos, int dame) {
        return GetBlast(4, BlastType::Broken, pos, dame);
    }
    GameObject& GetAttackMissileGround5Effect(Vec2 pos, int dame) {
        return GetBlast(5, BlastType::Ground, pos, dame);
    }
    GameObject& GetAttackMissileAir5Effect(Vec2 pos, int dame) {
        return GetBlast(5, BlastType::Air, pos, dame);
    }
    GameObject& GetAttackMissileBroken5Effect(Vec2 pos, int dame) {
        return GetBlast(5, BlastType::Broken, pos, dame);
    }

    // Returners name one `PoolKind` for each pair of number and type, as the object alone is
    // passed and not the pair. Number 0 has no digit in the kind either, so its ground blast
    // belongs to `GroundEffect` and that of number 1 to `Ground1Effect`.
    void ReturnAttackMissileGroundEffect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::GroundEffect, obj, ignoreInUse);
    }
    void ReturnAttackMissileAirEffect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AirEffect, obj, ignoreInUse);
    }
    void ReturnAttackMissileBrokenEffect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::BrokenEffect, obj, ignoreInUse);
    }
    // Must not be swapped with `ReturnAttackMissileGroundEffect`: the blast without a radius has
    // its own kind.
    void ReturnAttackMissileGroundNoRadiusEffect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::GroundNoRadiusEffect, obj, ignoreInUse);
    }
    void ReturnAttackMissileAirNoRadiusEffect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::AirNoRadiusEffect, obj, ignoreInUse);
    }
    // The numbered returners mirror the numbered getters one for one, so a new number needs three
    // of each.
    void ReturnAttackMissileGround1Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Ground1Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileAir1Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Air1Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileBroken1Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Broken1Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileGround2Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Ground2Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileAir2Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Air2Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileBroken2Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Broken2Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileGround3Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Ground3Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileAir3Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Air3Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileBroken3Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Broken3Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileGround4Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Ground4Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileAir4Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Air4Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileBroken4Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Broken4Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileGround5Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Ground5Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileAir5Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Air5Effect, obj, ignoreInUse);
    }
    void ReturnAttackMissileBroken5Effect(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::Broken5Effect, obj, ignoreInUse);
    }

    // Menu widgets

    GameObject& GetbtnMapLevel(Vec2 pos, GameObject& parent) {
        // Buttons need a parent to hang in, so they go through `TakeWidget` and not `Take`.
        return TakeWidget(PoolKind::BtnMapLevel, pos, parent);
    }
    void ReturnbtnMapLevel(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::BtnMapLevel, obj, ignoreInUse);
    }
    // Gives back the buttons in use without the caller having kept references to them, which suits
    // rebuilding a whole page. An entry that `ignoreInUse` left behind stays on a pool's list
    // until that list is taken.
    void ReturnbtnMapLevelInUse() { ReleaseAll(PoolKind::BtnMapLevel); }
    GameObject& GetbtnUpdateItem(Vec2 pos, GameObject& parent) {
        return TakeWidget(PoolKind::BtnUpdateItem, pos, parent);
    }
    void ReturnbtnUpdateItem(GameObject& obj, bool ignoreInUse = false) {
        Release(PoolKind::BtnUpdateItem, obj, ignoreInUse);
    }
    // Concerns this one kind; buttons from `GetbtnMapLevel` need their own bulk call.
    void ReturnbtnUpdateItemInUse() { ReleaseAll(PoolKind::BtnUpdateItem); }
};

}  // namespace skarnwall
