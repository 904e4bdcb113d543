/*
 * Loads and unloads scenes and takes components from being added to being freed. New ones collect
 * in `newcomers` until the outermost Build ends, then get Awake and, through Refresh, a place in
 * the rosters and OnEnable. BeginFrame builds the queued scenes and calls Start, and the update
 * and drawing steps walk the rosters. EndFrame frees what was destroyed, so it must not run while
 * code of a destroyed object is still on the stack.
 */
#include "platform/scene/world.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace skarnwall {
namespace {

void DestroyRoots(const Scene& scene) {
    while (!scene.roots().empty()) scene.roots().back()->Destroy();
}

}  // namespace

GameObject& Scene::Add(std::string objectName) {
    return *objects.emplace_back(std::make_unique<GameObject>(home, *this, std::move(objectName)));
}

World::World(Engine& home) : engine(home) {
    scenes.push_back(std::make_unique<Scene>(engine, "Persistent"));
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    builders[std::move(name)] = std::move(builder);
}

void World::LoadScene(const std::string& name) {
    if (!builders.contains(name)) throw std::logic_error("there is no scene " + name);
    scenesToLoad.push_back(name);
}

void World::UnloadScene(std::string_view name) {
    const auto place = std::ranges::find(scenes, name, &Scene::name);
    if (place == scenes.end()) return;
    // Moved out before its objects are destroyed: their hooks no longer find it by name, yet
    // references to it hold until EndFrame.
    const Scene& leaving = *deadScenes.emplace_back(std::move(*place));
    scenes.erase(place);
    DestroyRoots(leaving);
}

// Loading waits for BeginFrame, so both scenes are there for a while. If `next` is already loaded,
// `previous` goes at once.
Sequence World::SwapScenes(std::string previous, std::string next) {
    LoadScene(next);
    while (!isLoaded(next)) co_await NextFrame();
    UnloadScene(previous);
}

Scene* World::scene(std::string_view name) const {
    const auto place = std::ranges::find(scenes, name, &Scene::name);
    return place == scenes.end() ? nullptr : place->get();
}

GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, Scene& into, Vec2 position) {
    GameObject& copy = into.Add();
    Build([&] {
        objectTemplate(copy);
        // After the template, so it overrides a position set there; before the build ends, so
        // Awake already sees it.
        copy.localPosition = position;
    });
    return copy;
}

GameObject& World::Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent) {
    GameObject& copy = parent.AddChild();
    Build([&] { objectTemplate(copy); });
    return copy;
}

GameObject* World::find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachRoot([&](GameObject& root) { found = found ? found : root.find(name); });
    return found;
}

void World::ForEachRoot(const std::function<void(GameObject&)>& visit) const {
    for (const auto& loaded : scenes) {
        for (const auto& root : loaded->roots()) visit(*root);
    }
}

int World::objectCount() const {
    int count = 0;
    ForEachRoot([&](GameObject& root) { root.ForEachObject([&](GameObject&) { ++count; }); });
    return count;
}

// Builds nest: a template that instantiates another takes the depth from 1 to 2 and back, and the
// inner components wake only when the outer build brings it to 0.
void World::Build(const std::function<void()>& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // What is half built stays asleep.
        if (--buildDepth == 0) newcomers.clear();
        throw;
    }
    if (--buildDepth == 0) WakeNewcomers();
}

void World::Admit(Component& component) {
    newcomers.emplace_back(&component);
    if (buildDepth == 0) WakeNewcomers();
}

void World::WakeNewcomers() {
    // Taken out first, because an `Awake` may build more.
    const auto waking = std::exchange(newcomers, {});
    for (const auto& component : waking) {
        if (component) engine.Guarded([&] { component->Awake(); });
    }
    // A second pass, so that the whole batch has had its turn at Awake before its first OnEnable.
    // Checked again, because an Awake may have destroyed others.
    for (const auto& component : waking) {
        if (!component) continue;
        // Until this is set, Refresh cannot make it run, so SetEnabled during its Awake only
        // records the switch.
        component->awake = true;
        component->Refresh();
    }
}

void World::BeginFrame() {
    for (const std::string& name : std::exchange(scenesToLoad, {})) {
        Scene& loaded = *scenes.emplace_back(std::make_unique<Scene>(engine, name));
        engine.Guarded([&] { Build([&] { builders.at(name)(loaded); }); });
        log::Debug("Scene {} loaded", name);
    }
    // A start may enable further components; they start in this frame too.
    while (unstarted.newest()) {
        unstarted.ForEach([this](Component& component) {
            // Set before Start, so that a component which switches itself off and on there does
            // not enlist as unstarted again.
            component.started = true;
            unstarted.Remove(component);
            engine.Guarded([&] { component.Start(); });
        });
    }
}

void World::UpdateComponents() {
    updating.ForEach([this](Component& component) {
        // One enabled since BeginFrame is already on this roster but has to wait for its Start in
        // the next frame.
        if (component.started) engine.Guarded([&] { component.Update(); });
    });
}

void World::PrepareDrawing() {
    drawing.ForEach([this](Component& component) { engine.Guarded([&] { component.BeforeDraw(); }); });
}

void World::FollowDrawing() {
    drawn.ForEach([this](Component& component) { engine.Guarded([&] { component.AfterDraw(); }); });
}

void World::EndFrame() {
    // Components go before objects and objects before scenes, since each refers to the next.
    deadComponents.clear();
    deadObjects.clear();
    deadScenes.clear();
}

void World::DestroyEverything() {
    // The newest first: a battle still finds the boot scene and the persistent objects while it goes.
    while (!scenes.empty()) {
        // Unlike in UnloadScene, the scene stays listed meanwhile, so hooks can still reach
        // persistentScene() even when it is the last one.
        DestroyRoots(*scenes.back());
        deadScenes.push_back(std::move(scenes.back()));
        scenes.pop_back();
    }
}

}  // namespace skarnwall
