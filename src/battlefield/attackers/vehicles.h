// Tanks and rocket artillery. A vehicle drives in, deploys, fires its whole load and stays as a target.
#pragma once

#include "core/pools/pooled_units.h"
#include "platform/scene/game_object.h"
#include "platform/signal.h"

namespace skarnwall {

class Animator;

class Vehicle : public Component, public ReturnHandler {
public:
    /// Knows the triggers "reset" and "fire".
    Animator* animator = nullptr;
    /// An anti-tank gun has been assigned to it.
    bool locked = false;
    /// Seconds between shots.
    float delay = 0;
    /// The chance, 0 to 1, that it aims at a defender.
    float rate = 0;
    int ammoCapacity = 0;
    int fired = 0;
    Signal<> onShot;

    void Init(Vec2 startPosition, Vec2 endPosition, float speed, float accuracy, float reloadTime, int load);
    void reset();
    void Unlock() { locked = false; }
    void BeforeReturn() override { reset(); }

    Sequence MoveObject(Vec2 from, Vec2 to, float duration);
    virtual Sequence Fire() = 0;

protected:
    Vec2 DrawAimPoint();
    /// Counts a shot and shows it; returns the muzzle's place.
    Vec2 BeginShot(Vec2 muzzleOffset);

private:
    friend class VehicleRef;

    int sortie = 0;
};

/// One sortie of a pooled vehicle. It is empty once that vehicle is destroyed, even if the object is back as
/// another.
class VehicleRef {
public:
    VehicleRef(Vehicle* target = nullptr) : vehicle(target), sortie(target ? target->sortie : 0) {}

    Vehicle* get() const {
        return vehicle && vehicle->object().active() && vehicle->sortie == sortie ? vehicle.get() : nullptr;
    }

private:
    Handle<Vehicle> vehicle;
    int sortie;
};

/// Aims afresh for every shell.
class Tank : public Vehicle {
public:
    static constexpr Vec2 kMuzzle{-0.955f, 0.668f};

    Sequence Fire() override;
};

/// Aims once, and scatters its rockets round that point.
class RocketArtillery : public Vehicle {
public:
    static constexpr Vec2 kMuzzle{0.189f, 1.246f};

    Sequence Fire() override;
};

/// A plain leftward drive for a prop that stands on the ground. The vehicles of a wave do not use it.
class TankMovement : public Component {
public:
    float speed = 3;
    float targetX = 0;
    bool isMoving = true;
    bool ground = false;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace skarnwall
