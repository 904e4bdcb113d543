// What units and placement ask of whichever battle is being fought. The battles implement these.
#pragma once

#include <optional>

#include "battlefield/attackers/breach.h"
#include "core/records/battle_side.h"
#include "platform/math.h"

namespace skarnwall {

class AntiAir;
class AntiTank;
class AttackMissile;
class AttackMissilePVE;
class Building;
class GameObject;
class Radar;
class RocketArtilleryShell;
class Vehicle;

/// Deriving from an interface with this base offers it to the layers below, for as long as the object lives.
template <typename Interface>
class Hook {
public:
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    /// Null while no scene offers it.
    static Interface* Live() { return static_cast<Interface*>(offered); }

protected:
    Hook() { offered = this; }
    ~Hook() {
        if (offered == this) offered = nullptr;
    }

private:
    static inline Hook* offered = nullptr;
};

/// A battle that lists defenders. It ignores the loss of one that it does not list.
class DefenderOwner {
public:
    virtual void RemoveBuilding(Building& building) = 0;
    virtual void RemoveRadar(Radar& radar) = 0;
    virtual void RemoveAntiAir(AntiAir& battery) = 0;
    /// A defender was struck.
    virtual void Vibrate() = 0;

protected:
    ~DefenderOwner() = default;
};

/// A battle in which the player defends one base. The two-sided battle is one too, but no unit reports to it.
class BaseBattle : public DefenderOwner {
public:
    /// False while the battle is paused: everything in flight holds still.
    bool isPlay = true;
    /// A wave is under way: no building can be placed.
    bool isAttack = false;

    // A unit was placed and is to be paid for.
    virtual void SpawnBuilding(GameObject& obj) = 0;
    virtual void SpawnRadar(GameObject& obj) = 0;
    virtual void SpawnAntiAir(GameObject& obj) = 0;
    virtual void SpawnAntiTank(GameObject& obj) = 0;
    virtual void RemoveAntiTank(AntiTank& gun) = 0;

    virtual void SpawnEnemies(GameObject& obj) = 0;
    virtual void RemoveEnemies(GameObject& obj, bool isDefenseDestroy, int mach) = 0;
    virtual void RemoveTargetEnemies(GameObject& obj, bool isDefenseDestroy) = 0;

    virtual void MatchWeaponsToRocketArtillerySell(RocketArtilleryShell& attack) = 0;
    virtual void AntiTankFire(Vehicle& target, bool waitting) = 0;
    virtual void AntiTankScan(bool waitting) = 0;
    /// A reserved round was fired, or is not needed after all.
    virtual void UseAntiTankMissile() = 0;
    virtual void ReleaseAntiTankMissile() = 0;

protected:
    ~BaseBattle() = default;
};

class LevelBattle : public Hook<LevelBattle>, public virtual BaseBattle {
public:
    virtual Vec2 GetTankAttackRandomPos(bool matching) = 0;
    virtual void MatchWeaponsToMissiles(AttackMissile& attack) = 0;
    /// Why the missile, which no ring has shown to fire control, got through to where it strikes.
    virtual Breach WhyUnsighted(const AttackMissile& attack) = 0;

protected:
    ~LevelBattle() = default;
};

class DuelBattle : public Hook<DuelBattle>, public DefenderOwner {
public:
    virtual BattleSide localSide() const = 0;

    // Pooled units set up from a side's battle profile; no side means the player's.
    virtual GameObject& GetRadar(Vec2 pos, std::optional<BattleSide> side) = 0;
    virtual GameObject& GetRadarPreview(Vec2 pos, std::optional<BattleSide> side) = 0;
    /// Null for a level that does not exist.
    virtual GameObject* GetAntiAir(int level, Vec2 pos, std::optional<BattleSide> side) = 0;

    // The player placed a unit.
    virtual void DragItemEndBuilding(GameObject& obj) = 0;
    virtual void DragItemEndRadar(GameObject& obj) = 0;
    virtual void DragItemEndAntiAir(GameObject& obj) = 0;

    /// `side` owns the radar that saw the missile.
    virtual void MatchWeaponsToMissiles(AttackMissilePVE& attack, BattleSide side) = 0;

protected:
    ~DuelBattle() = default;
};

class Lesson : public Hook<Lesson> {
public:
    /// The step at which the lesson waits for a missile to hit or break.
    static constexpr int kAwaitingImpact = 13;

    /// The number of steps that the player has done in this duel.
    int tutorialStep = 0;

    /// The player did what the present step asks.
    virtual void CheckTutorialAction() = 0;

protected:
    ~Lesson() = default;
};

/// Tells the lesson, if the scene has one, that the player acted.
inline void NotifyLesson() {
    if (Lesson* lesson = Lesson::Live()) lesson->CheckTutorialAction();
}

}  // namespace skarnwall
