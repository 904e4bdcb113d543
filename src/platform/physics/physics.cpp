#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/debris_body.h"

namespace skarnwall {
namespace {

constexpr float kGravity = 14;
constexpr float kFloorReach = 1000;
constexpr size_t kMostLayers = 64;
/// A mover that goes further in a step, or turns further, is placed instead: Box2D caps a step's motion.
constexpr float kLongestSlide = 1;
constexpr float kWidestTurn = kPi / 4;

/// Whether the axes changed: a turn or a new scale.
bool Turned(const Affine& before, const Affine& now) {
    return now.xAxis != before.xAxis || now.yAxis != before.yAxis;
}

Collider& ColliderOf(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<Collider*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

void LayerMatrix::Allow(std::string_view layer, std::initializer_list<std::string_view> others) {
    const LayerId a = Define(layer);
    for (const std::string_view other : others) {
        const LayerId b = Define(other);
        layers[static_cast<size_t>(a)].partners |= std::uint64_t{1} << b;
        layers[static_cast<size_t>(b)].partners |= std::uint64_t{1} << a;
    }
}

LayerId LayerMatrix::id(std::string_view name) const {
    const auto found = std::ranges::find(layers, name, &Layer::name);
    if (found == layers.end()) throw std::logic_error("there is no physics layer " + std::string(name));
    return static_cast<LayerId>(found - layers.begin());
}

LayerId LayerMatrix::Define(std::string_view name) {
    if (std::ranges::find(layers, name, &Layer::name) == layers.end()) {
        if (layers.size() == kMostLayers) throw std::logic_error("too many physics layers");
        layers.push_back({std::string(name)});
    }
    return id(name);
}

/// Box2D's own filter has 16 bits, too few for the game's layers.
class Physics::Listener : public b2ContactFilter, public b2ContactListener {
public:
    explicit Listener(Physics& owner) : physics(owner) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return physics.layers.touches(ColliderOf(a).layer, ColliderOf(b).layer);
    }

    void BeginContact(b2Contact* contact) override {
        Collider* a = &ColliderOf(contact->GetFixtureA());
        Collider* b = &ColliderOf(contact->GetFixtureB());
        if (b->entry < a->entry) std::swap(a, b);
        physics.begun.push_back({{a, a->entry}, {b, b->entry}});
    }

private:
    Physics& physics;
};

bool Physics::Touch::current() const {
    return collider->entry == entry;
}

Physics::Physics(Engine& home)
    : engine(home),
      listener(std::make_unique<Listener>(*this)),
      triggerWorld(std::make_unique<b2World>(b2Vec2_zero)),
      debrisWorld(std::make_unique<b2World>(b2Vec2(0, -kGravity))) {
    triggerWorld->SetContactFilter(listener.get());
    triggerWorld->SetContactListener(listener.get());
    // A sleeping body misses contacts when it is moved by its transform.
    triggerWorld->SetAllowSleeping(false);
    triggerWorld->SetContinuousPhysics(false);

    const b2BodyDef fixed;
    b2PolygonShape floor;
    floor.SetAsBox(kFloorReach, 1, {0, -1}, 0);
    debrisWorld->CreateBody(&fixed)->CreateFixture(&floor, 0);
}

Physics::~Physics() = default;

void Physics::Step() {
    colliders.ForEach([this](Collider& collider) { Follow(collider); });
    // Sliding by velocity lets Box2D stretch a mover's box along its way, so it is refiled in the tree every
    // few steps rather than every step. The jumps are placed after the slide, so that a contact of a collider
    // that has just come in is sought only where the movers now are, by the step of no time that follows.
    triggerWorld->Step(Clock::kStep, 0, 0);
    for (const auto& [collider, place] : jumps) Place(*collider, place);
    jumps.clear();
    triggerWorld->Step(0, 0, 0);

    // Box2D reports in the order of its tree, which depends on everything that it has ever held.
    std::ranges::sort(begun, {},
                      [](const Contact& contact) { return std::pair(contact.a.entry, contact.b.entry); });
    for (const Contact& contact : begun) {
        if (!contact.a.current() || !contact.b.current()) continue;
        Deliver(contact.a, contact.b);
        Deliver(contact.b, contact.a);
    }
    begun.clear();
    StepDebris();
}

void Physics::Follow(Collider& collider) {
    const GameObject& object = collider.object();
    if (collider.layer != object.layerId()) Withdraw(collider);
    collider.layer = object.layerId();
    if (!layers.touchesAny(collider.layer)) return;

    const Affine place = object.localToWorld();
    if (!place.origin.finite()) return Withdraw(collider);
    if (collider.entry != 0 && Slide(collider, place)) return;
    if (collider.entry == 0 || place != collider.placed) {
        // Placed after the slide, which must not carry it on at its last speed first.
        if (collider.body) Hold(*collider.body);
        jumps.emplace_back(&collider, place);
    }
}

bool Physics::Slide(Collider& collider, const Affine& place) {
    b2Body& body = *collider.body;
    if (body.GetType() != b2_dynamicBody) return false;
    // Most movers keep their axes, and with them their scale and, but for rounding, their angle.
    float turn = 0;
    if (Turned(collider.placed, place)) {
        const Vec2 scale = place.scale();
        // A new shape would be tested where the body was, in the step that slides it.
        if (!Approximately(scale.x, collider.shapedScale.x) ||
            !Approximately(scale.y, collider.shapedScale.y))
            return false;
        turn = std::remainder(Radians(place.xAxis.angle()) - body.GetAngle(), 2 * kPi);
    }
    const b2Vec2 at = body.GetPosition();
    const Vec2 shift = place.origin - Vec2{at.x, at.y};
    if (shift.length() > kLongestSlide || std::abs(turn) > kWidestTurn) return false;

    const Vec2 velocity = shift / Clock::kStep;
    body.SetLinearVelocity({velocity.x, velocity.y});
    body.SetAngularVelocity(turn / Clock::kStep);
    collider.placed = place;
    return true;
}

void Physics::Place(Collider& collider, const Affine& place) {
    const bool turned = Turned(collider.placed, place);
    const bool entering = collider.entry == 0;
    collider.placed = place;
    if (entering) {
        // A body is made on entry and destroyed on leaving: Box2D walks every body it holds in a step that
        // takes time, and the pools hold many colliders that are out.
        const bool moving = collider.rigidbody && collider.rigidbody->motion == Rigidbody::Motion::Moving;
        b2BodyDef definition;
        definition.type = moving ? b2_dynamicBody : b2_staticBody;
        definition.position = {place.origin.x, place.origin.y};
        definition.angle = Radians(place.xAxis.angle());
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        collider.body = triggerWorld->CreateBody(&definition);
        collider.entry = ++entries;
    }
    // Before the body moves, which sizes its box in the tree from its shape.
    if (entering || turned) {
        collider.shapedScale = place.scale();
        collider.Shape(*collider.body, collider.shapedScale);
    }
    if (!entering) {
        collider.body->SetTransform({place.origin.x, place.origin.y},
                                    turned ? Radians(place.xAxis.angle()) : collider.body->GetAngle());
    }
}

void Physics::Hold(b2Body& body) {
    body.SetLinearVelocity(b2Vec2_zero);
    body.SetAngularVelocity(0);
}

void Physics::Withdraw(Collider& collider) {
    if (std::exchange(collider.entry, 0) != 0)
        triggerWorld->DestroyBody(std::exchange(collider.body, nullptr));
}

void Physics::Deliver(Touch to, Touch other) {
    const auto notify = [&](const GameObject& object) {
        for (size_t i = 0; i < object.components().size() && to.current() && other.current(); ++i) {
            Component& component = *object.components()[i];
            if (component.running()) engine.Guarded([&] { component.OnTriggerEnter(*other.collider); });
        }
    };
    const GameObject& own = to.collider->object();
    notify(own);
    if (const Rigidbody* root = to.collider->rigidbody; root && &root->object() != &own)
        notify(root->object());
}

void Physics::StepDebris() {
    if (!debris.newest()) return;
    debrisWorld->Step(Clock::kStep, kDebrisVelocityIterations, kDebrisPositionIterations);
    debris.ForEach([](DebrisBody& fragment) { fragment.MoveObject(); });
}

}  // namespace skarnwall
