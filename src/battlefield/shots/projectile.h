// Anything that flies: it moves once a step and turns its nose along its way.
#pragma once

#include "platform/scene/game_object.h"

namespace skarnwall {

class Projectile : public Component {
public:
    /// The child that is turned; it is drawn pointing up.
    GameObject* baseTransfom = nullptr;
    /// The flight is running.
    bool live = false;
    /// It has struck something; further contacts are ignored until the next launch.
    bool destroyed = false;
    Vec2 startPosition;
    /// The last step's displacement.
    Vec2 projectileMoveDir;

    Vec2 GetProjectileMoveDir() const { return projectileMoveDir; }
    /// Starts over if it is in flight.
    void StartFlight();

protected:
    /// One step of flying time. Not called while a level battle is paused.
    virtual void Advance() = 0;

    void MoveTo(Vec2 position);
    void StopFlight();
    /// Ends the flight on a contact, and returns the point of the other collider that was struck.
    Vec2 Strike(const Collider& other);

private:
    Sequence Fly();

    SequenceId flight{};
};

/// Whether this frame counts for flights and drive-ins.
bool FlightTimeRuns(const Engine& engine);

}  // namespace skarnwall
