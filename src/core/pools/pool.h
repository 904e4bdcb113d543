// The objects of one kind: a queue of idle ones and a list of those in use. It grows and never shrinks.
#pragma once

#include <deque>
#include <vector>

#include "core/pools/pool_kind.h"

namespace skarnwall {

/// On every pooled object: where it belongs.
class PoolMember : public Component {
public:
    explicit PoolMember(PoolKind poolKind) : kind(poolKind) {}

    const PoolKind kind;
    bool idle = true;
};

class Pool {
public:
    Pool(PoolKind poolKind, ObjectTemplate build, Scene& homeScene);

    /// Queues one more copy of the template, inactive.
    GameObject& Grow();
    /// The object that has been idle longest, or a new copy. It is listed as in use, and still inactive.
    GameObject& Take();
    void Queue(GameObject& object, bool ignoreInUse);
    /// A further copy, made on the first call, that is never handed out and stays inactive: a stand-in for
    /// questions of what such an object would do.
    GameObject& Spare();
    /// Empties the in-use list and hands over what it held.
    std::vector<Handle<GameObject>> TakeInUseList();

    size_t idleCount() const { return idle.size(); }
    /// Oldest first.
    const std::deque<GameObject*>& queue() const { return idle; }
    const std::vector<Handle<GameObject>>& inUse() const { return handedOut; }

private:
    PoolKind kind;
    ObjectTemplate objectTemplate;
    Scene& home;
    std::deque<GameObject*> idle;
    /// Handles, since a widget that is not returned goes down with the scene it hangs in.
    std::vector<Handle<GameObject>> handedOut;
    GameObject* spare = nullptr;
};

}  // namespace skarnwall
