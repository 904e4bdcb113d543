// A node of a scene: a place in the plane, components, and children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace skarnwall {

class Scene;

/// Makes an empty object into a copy of something: adds its components and children.
using ObjectTemplate = std::function<void(GameObject&)>;

/// An index into the physics layers; 0 is "Default", which touches nothing.
using LayerId = int;

class GameObject final : public Tracked {
    // What a step reads of every object that moves or is followed comes first, with the place below, so that
    // it takes one cache line: a battle walks thousands of objects a step.
    GameObject* up = nullptr;
    LayerId physicsLayer = 0;
    bool switchedOn = true;
    bool activeInHierarchy = true;
    bool destroyed = false;

public:
    /// Objects come from `Scene::Add`, `AddChild` and `World::Instantiate`.
    GameObject(Engine& engine, Scene& scene, std::string objectName);

    // Place

    /// From the parent's origin; for a UI rectangle, from its anchor.
    Vec2 localPosition;
    /// Degrees, counter-clockwise.
    float localRotation = 0;
    Vec2 localScale{1, 1};
    /// Where the UI layout has put the anchor, in the parent's space.
    Vec2 anchorPoint;

    Engine& engine() const { return home; }

    std::string name;
    std::string tag;

    std::string_view layer() const;
    LayerId layerId() const { return physicsLayer; }
    /// Throws for a name that the layer matrix does not know.
    void SetLayer(std::string_view layerName);

    Affine localToParent() const {
        return Affine::Of(anchorPoint + localPosition, localRotation, localScale);
    }
    Affine localToWorld() const { return up ? up->localToWorld() * localToParent() : localToParent(); }
    Vec2 position() const;
    void SetPosition(Vec2 worldPosition);

    // Activity

    bool activeSelf() const { return switchedOn; }
    /// Itself and every ancestor is active, and it has not been destroyed.
    bool active() const { return activeInHierarchy; }
    /// Deactivating ends the sequences and invocations of every component here and below.
    void SetActive(bool active);
    /// Takes effect at once; the memory lasts to the end of the frame.
    void Destroy();

    // Hierarchy

    Scene& scene() const;
    GameObject* parent() const { return up; }
    int childCount() const { return static_cast<int>(below.size()); }
    /// Throws when there is no such child.
    GameObject& child(int index) const { return *below.at(static_cast<size_t>(index)); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return below; }
    /// The first direct child with the tag, or null.
    GameObject* childTagged(std::string_view childTag) const;
    /// The first object with the name, here or below, active or not; or null.
    GameObject* find(std::string_view wanted);
    bool isWithin(const GameObject& ancestor) const;

    GameObject& AddChild(std::string childName = {});
    /// Makes it the last child, keeping its local values.
    void SetParent(GameObject& newParent);
    /// Makes it a root of the scene, keeping its local values.
    void MoveToScene(Scene& target);
    void KeepAcrossLoads();

    /// Visits this object and everything below, parents first.
    template <typename Visit>
    void ForEachObject(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < below.size(); ++i) below[i]->ForEachObject(visit);
    }

    // Components. `T` may be any class or interface that a component derives from.

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        // A member pointer has the type of the class that declares it, so this tells who overrides a hook.
        using Inherited = void (Component::*)();
        added.updates = !std::is_same_v<decltype(&T::Update), Inherited>;
        added.preparesDrawing = !std::is_same_v<decltype(&T::BeforeDraw), Inherited>;
        added.followsDrawing = !std::is_same_v<decltype(&T::AfterDraw), Inherited>;
        Attach(std::move(component));
        return added;
    }

    /// Destroys one component and leaves the object.
    void Remove(Component& component);

    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

    /// The first `T` here, or null.
    template <typename T>
    T* Find() const {
        for (const auto& component : parts) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first `T` here; throws when there is none.
    template <typename T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        FailMissing(typeid(T).name());
    }

    /// Here or at the nearest ancestor that has one.
    template <typename T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !up ? found : up->FindInParents<T>();
    }

    /// Here or below, active or not, depth first.
    template <typename T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < below.size(); ++i) found = below[i]->FindInChildren<T>();
        return found;
    }

    /// Visits every `T` here and below, active or not.
    template <typename T, typename Visit>
    void ForEach(Visit&& visit) {
        ForEachObject([&](GameObject& object) {
            for (size_t i = 0; i < object.parts.size(); ++i) {
                if (T* found = dynamic_cast<T*>(object.parts[i].get())) visit(*found);
            }
        });
    }

private:
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    /// Takes this object out of its parent or its scene.
    std::unique_ptr<GameObject> Detach();
    [[noreturn]] void FailMissing(const char* type) const;

    Engine& home;
    /// Meaningful at a root.
    Scene* rootScene;
    std::vector<std::unique_ptr<GameObject>> below;
    std::vector<std::unique_ptr<Component>> parts;
};

inline Engine& Component::engine() const {
    return owner->engine();
}

}  // namespace skarnwall
