// A behaviour or a look attached to a scene object.
#pragma once

#include <functional>

#include "platform/handle.h"
#include "platform/timing/sequence.h"

namespace skarnwall {

class Collider;
class Engine;
class GameObject;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Neither is there yet in the constructor; use `Awake`.
    GameObject& object() const { return *owner; }
    Engine& engine() const;

    bool enabled() const { return switchedOn; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in its hierarchy.
    bool running() const { return isRunning; }

    /// Runs the sequence up to its first wait. It ends early when the object is deactivated or destroyed,
    /// and does not start on an inactive one.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    /// Calls after a delay in game time. An invocation ends with its object as a sequence does.
    void Invoke(std::function<void()> action, float delay);
    void InvokeRepeating(std::function<void()> action, float delay, float interval);
    void CancelInvoke();

    // What the engine calls. Keep overrides public: `GameObject::Add` looks for them.

    /// Once the whole scene or copy is built, active or not, in the order the components were added.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame in which it runs, in the order the components were enabled.
    virtual void Start() {}
    /// Every frame, also while game time stands.
    virtual void Update() {}
    /// Before every picture. A game without a display never calls it, so no rule may live here.
    virtual void BeforeDraw() {}
    /// After every picture is drawn and handed over, while it is put on the screen: for work that the
    /// picture need not wait for, as `BeforeDraw` without a rule.
    virtual void AfterDraw() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// A contact began at this object's collider, or at one below this object's `Rigidbody`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Scheduler;
    friend class World;

    /// Follows the object's activity and the component's own switch.
    void Refresh();

    GameObject* owner = nullptr;
    int sequenceCount = 0;
    bool switchedOn = true;
    bool isRunning = false;
    bool awake = false;
    bool started = false;
    bool updates = false;
    bool preparesDrawing = false;
    bool followsDrawing = false;
};

}  // namespace skarnwall
