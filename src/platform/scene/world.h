// The loaded scenes and the life cycle of everything in them.
#pragma once

#include <map>

#include "platform/roster.h"
#include "platform/scene/game_object.h"

namespace skarnwall {

/// A named set of root objects that is loaded and unloaded as one.
class Scene {
public:
    Scene(Engine& engine, std::string name) : home(engine), title(std::move(name)) {}

    Engine& engine() const { return home; }
    const std::string& name() const { return title; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return objects; }

    GameObject& Add(std::string objectName = {});

private:
    friend class GameObject;

    Engine& home;
    std::string title;
    std::vector<std::unique_ptr<GameObject>> objects;
};

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit World(Engine& home);

    /// Defines the scene of that name, or replaces the definition.
    void RegisterScene(std::string name, SceneBuilder builder);
    /// Adds the scene to those loaded, at the beginning of the next frame. Throws for an unknown name.
    void LoadScene(const std::string& name);
    /// Destroys its objects at once.
    void UnloadScene(std::string_view name);
    /// Loads `next`, waits until it is there, and unloads `previous`.
    Sequence SwapScenes(std::string previous, std::string next);

    /// Null unless it is loaded.
    Scene* scene(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return scene(name) != nullptr; }
    /// Holds what is kept across loads.
    Scene& persistentScene() const { return *scenes.front(); }

    /// Builds a copy as a root of the scene, or as the last child of a parent, and then wakes it.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, Scene& into, Vec2 position = {});
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent);

    /// The first object of that name in any scene, active or not; or null.
    GameObject* find(std::string_view name) const;
    void ForEachRoot(const std::function<void(GameObject&)>& visit) const;
    int objectCount() const;

private:
    friend class Component;
    friend class Engine;
    friend class GameObject;

    /// Holds back `Awake` of everything that `build` adds until it returns.
    void Build(const std::function<void()>& build);
    void Admit(Component& component);
    void WakeNewcomers();

    void BeginFrame();
    void UpdateComponents();
    void PrepareDrawing();
    void FollowDrawing();
    void EndFrame();
    void DestroyEverything();

    Engine& engine;
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::string> scenesToLoad;

    int buildDepth = 0;
    std::vector<Handle<Component>> newcomers;
    Roster<Component> unstarted;
    Roster<Component> updating;
    Roster<Component> drawing;
    Roster<Component> drawn;

    // Destroyed in this frame. Code further up the stack may still be running in them.
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<Scene>> deadScenes;
};

}  // namespace skarnwall
