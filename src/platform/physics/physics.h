// Finds the contacts that begin in a step and delivers them after it; moves the debris.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/roster.h"
#include "platform/scene/game_object.h"

class b2Body;
class b2World;

namespace skarnwall {

class DebrisBody;

/// Which physics layers there are and which of them can touch.
class LayerMatrix {
public:
    /// Lets `layer` touch each of `others`. Names that are new become layers.
    void Allow(std::string_view layer, std::initializer_list<std::string_view> others);

    /// Throws for an unknown name.
    LayerId id(std::string_view name) const;
    std::string_view name(LayerId layer) const { return layers[static_cast<size_t>(layer)].name; }
    bool touches(LayerId a, LayerId b) const {
        return (layers[static_cast<size_t>(a)].partners >> b & 1) != 0;
    }
    bool touchesAny(LayerId layer) const { return layers[static_cast<size_t>(layer)].partners != 0; }

private:
    struct Layer {
        std::string name;
        std::uint64_t partners = 0;
    };

    LayerId Define(std::string_view name);

    std::vector<Layer> layers{{"Default"}};
};

class Physics {
public:
    explicit Physics(Engine& home);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    LayerMatrix layers;

    /// Visits each collider that is out in the world, that of an enabled collider on an active object.
    template <typename Visit>
    void ForEachCollider(Visit visit) {
        colliders.ForEach(visit);
    }

    /// The contacts' bodies and the debris as they stand, for measuring the engine against Box2D alone.
    const b2World& triggerBodies() const { return *triggerWorld; }
    const b2World& debrisBodies() const { return *debrisWorld; }
    /// What the debris is stepped with.
    static constexpr int kDebrisVelocityIterations = 4;
    static constexpr int kDebrisPositionIterations = 2;

private:
    friend class Collider;
    friend class DebrisBody;
    friend class Engine;
    class Listener;

    struct Touch {
        Collider* collider;
        std::uint64_t entry;

        bool current() const;
    };

    struct Contact {
        Touch a;
        Touch b;
    };

    void Step();
    /// Brings a collider's body up to date with its object: slides it there, or leaves it to be placed.
    void Follow(Collider& collider);
    /// Sets a mover's velocity to reach its object's place in a step; false when it is too far to slide.
    bool Slide(Collider& collider, const Affine& place);
    /// Puts a collider's body at its object's place, bringing it into the world if it is out.
    void Place(Collider& collider, const Affine& place);
    /// Stops a body sliding.
    static void Hold(b2Body& body);
    void Withdraw(Collider& collider);
    void Deliver(Touch to, Touch other);
    void StepDebris();

    Engine& engine;
    std::unique_ptr<Listener> listener;
    std::unique_ptr<b2World> triggerWorld;
    std::unique_ptr<b2World> debrisWorld;
    Roster<Collider> colliders;
    Roster<DebrisBody> debris;
    std::vector<Contact> begun;
    /// The colliders to be placed after the slide, and their objects' places.
    std::vector<std::pair<Collider*, Affine>> jumps;
    std::uint64_t entries = 0;
};

}  // namespace skarnwall
