/*
 * Moves objects between the idle queue and the in-use list: `Take` draws from the front, growing
 * the pool when it is empty, and `Queue` adds at the back.
 */
#include "core/pools/pool.h"

#include "platform/engine.h"

namespace skarnwall {

Pool::Pool(PoolKind poolKind, ObjectTemplate build, Scene& homeScene)
    : kind(poolKind), objectTemplate(std::move(build)), home(homeScene) {}

GameObject& Pool::Grow() {
    const auto build = [this](GameObject& copy) {
        if (objectTemplate) objectTemplate(copy);
        // `Take` and `Queue` look this component up; the spare gets none here, so it must not be
        // queued.
        copy.Add<PoolMember>(kind);
        copy.SetActive(false);
    };
    return *idle.emplace_back(&home.engine().world.Instantiate(build, home));
}

GameObject& Pool::Take() {
    if (idle.empty()) Grow();
    GameObject& object = *idle.front();
    idle.pop_front();
    object.Get<PoolMember>().idle = false;
    handedOut.emplace_back(&object);
    return object;
}

void Pool::Queue(GameObject& object, bool ignoreInUse) {
    object.Get<PoolMember>().idle = true;
    // An object already idle must not be queued again, or it would be handed out twice.
    idle.push_back(&object);
    if (!ignoreInUse) std::erase(handedOut, &object);
}

GameObject& Pool::Spare() {
    const auto build = [this](GameObject& copy) {
        if (objectTemplate) objectTemplate(copy);
        copy.SetActive(false);
    };
    if (!spare) spare = &home.engine().world.Instantiate(build, home);
    return *spare;
}

std::vector<Handle<GameObject>> Pool::TakeInUseList() {
    return std::exchange(handedOut, {});
}

}  // namespace skarnwall
