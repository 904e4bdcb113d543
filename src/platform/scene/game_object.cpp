/*
 * Keeps the tree of scene objects: who owns whom, where each one stands, and which are active.
 * Activity is cached in each object and pushed down the tree, so a changed switch or parent is
 * followed by RefreshActivity. Moving and destroying both go through Detach, which hands over
 * ownership. What is destroyed goes to the world's dead lists, which free it later.
 */
#include "platform/scene/game_object.h"

#include <fmt/core.h>

#include "platform/engine.h"

namespace skarnwall {
namespace {

template <typename T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto place = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

GameObject::GameObject(Engine& engine, Scene& scene, std::string objectName)
    : name(std::move(objectName)), home(engine), rootScene(&scene) {}

std::string_view GameObject::layer() const {
    return home.physics.layers.name(physicsLayer);
}

void GameObject::SetLayer(std::string_view layerName) {
    physicsLayer = home.physics.layers.id(layerName);
}

Vec2 GameObject::position() const {
    const Vec2 inParent = anchorPoint + localPosition;
    return up ? up->localToWorld()(inParent) : inParent;
}

void GameObject::SetPosition(Vec2 worldPosition) {
    // Undoes position(): with the parent's origin at (10, 0), no rotation or scaling, and an
    // anchor at (1, 0), a target of (15, 0) gives a local (4, 0).
    localPosition = (up ? up->localToWorld().inverse()(worldPosition) : worldPosition) - anchorPoint;
}

void GameObject::SetActive(bool active) {
    switchedOn = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    const bool nowActive = switchedOn && !destroyed && (!up || up->activeInHierarchy);
    // Descendants take nothing else from above, so an unchanged value lets the whole subtree be
    // skipped.
    if (nowActive == activeInHierarchy) return;
    activeInHierarchy = nowActive;
    // By index: a hook may add components and children.
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->Refresh();
    for (size_t i = 0; i < below.size(); ++i) below[i]->RefreshActivity();
}

void GameObject::Destroy() {
    if (destroyed) return;
    // Set before the refresh, which then turns everything here and below inactive, so OnDisable
    // comes before OnDestroy.
    destroyed = true;
    RefreshActivity();
    ForEach<Component>([this](Component& component) {
        if (component.awake) home.Guarded([&] { component.OnDestroy(); });
    });
    // A separate walk, so that this call expires the subtree only after its OnDestroy hooks are
    // over. Marking the descendants makes a later Destroy on one of them return at once.
    ForEachObject([](GameObject& object) {
        object.destroyed = true;
        object.Expire();
        for (const auto& component : object.parts) component->Expire();
    });
    home.world.deadObjects.push_back(Detach());
}

Scene& GameObject::scene() const {
    return up ? up->scene() : *rootScene;
}

GameObject* GameObject::childTagged(std::string_view childTag) const {
    const auto found = std::ranges::find(below, childTag, &GameObject::tag);
    return found == below.end() ? nullptr : found->get();
}

GameObject* GameObject::find(std::string_view wanted) {
    GameObject* found = name == wanted ? this : nullptr;
    for (size_t i = 0; !found && i < below.size(); ++i) found = below[i]->find(wanted);
    return found;
}

bool GameObject::isWithin(const GameObject& ancestor) const {
    return this == &ancestor || (up && up->isWithin(ancestor));
}

GameObject& GameObject::AddChild(std::string childName) {
    GameObject& added =
        *below.emplace_back(std::make_unique<GameObject>(home, scene(), std::move(childName)));
    added.up = this;
    // Copying is enough: the new child has no components or children to refresh yet.
    added.activeInHierarchy = activeInHierarchy;
    return added;
}

void GameObject::SetParent(GameObject& newParent) {
    // Refuses the object itself as well as its descendants, and does so before Detach, so a
    // failure leaves the tree as it was.
    if (newParent.isWithin(*this)) throw std::logic_error("an object cannot hang below itself");
    newParent.below.push_back(Detach());
    up = &newParent;
    RefreshActivity();
}

void GameObject::MoveToScene(Scene& target) {
    target.objects.push_back(Detach());
    rootScene = &target;
    RefreshActivity();
}

void GameObject::KeepAcrossLoads() {
    MoveToScene(home.world.persistentScene());
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Read while `up` is still set: a child learns its scene from its root, and once detached it
    // must answer scene() by itself.
    rootScene = &scene();
    anchorPoint = {};
    GameObject* const oldParent = std::exchange(up, nullptr);
    return TakeOut(oldParent ? oldParent->below : rootScene->objects, *this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    home.world.Admit(*parts.emplace_back(std::move(component)));
}

void GameObject::Remove(Component& component) {
    if (!component.alive()) return;
    // Needed on its own, because SetEnabled(false) does not end sequences while the object is
    // active.
    home.scheduler.StopAll(component);
    component.SetEnabled(false);
    if (component.awake) home.Guarded([&] { component.OnDestroy(); });
    component.Expire();
    home.world.deadComponents.push_back(TakeOut(parts, component));
}

void GameObject::FailMissing(const char* type) const {
    throw std::logic_error(fmt::format("the object \"{}\" has no component {}", name, type));
}

}  // namespace skarnwall
