#include "bench/bare_contacts.h"

#include <box2d/box2d.h>

#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace skarnwall {
namespace {

/// Missiles of all levels fly at about this many units a second along x.
constexpr float kSpeed = 20;
/// Steps after which the movers turn back, so that they stay among the bodies that they started among.
constexpr int kStepsEachWay = 240;

std::unique_ptr<b2World> EmptyCopy(const b2World& original) {
    auto copy = std::make_unique<b2World>(original.GetGravity());
    copy->SetAllowSleeping(original.GetAllowSleeping());
    copy->SetContinuousPhysics(original.GetContinuousPhysics());
    return copy;
}

/// The same kind, place, motion, mass and fixtures. `tag` gives each fixture its user data.
template <typename Tag>
b2Body& CopyBody(const b2Body& original, b2World& into, Tag tag) {
    b2BodyDef definition;
    definition.type = original.GetType();
    definition.position = original.GetPosition();
    definition.angle = original.GetAngle();
    definition.linearVelocity = original.GetLinearVelocity();
    definition.angularVelocity = original.GetAngularVelocity();
    definition.angularDamping = original.GetAngularDamping();
    definition.awake = original.IsAwake();
    b2Body& body = *into.CreateBody(&definition);
    for (const b2Fixture* fixture = original.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef copy;
        copy.shape = fixture->GetShape();
        copy.isSensor = fixture->IsSensor();
        copy.friction = fixture->GetFriction();
        copy.restitution = fixture->GetRestitution();
        copy.density = fixture->GetDensity();
        copy.filter = fixture->GetFilterData();
        copy.userData.pointer = tag(original);
        body.CreateFixture(&copy);
    }
    if (original.GetType() == b2_dynamicBody) {
        b2MassData mass;
        original.GetMassData(&mass);
        body.SetMassData(&mass);
    }
    return body;
}

}  // namespace

/// The game's layers need more bits than Box2D's own filter has, so this asks the same matrix.
class BareContacts::Filter : public b2ContactFilter, public b2ContactListener {
public:
    explicit Filter(const LayerMatrix& matrix) : layers(matrix) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return layers.touches(static_cast<LayerId>(a->GetUserData().pointer),
                              static_cast<LayerId>(b->GetUserData().pointer));
    }
    void BeginContact(b2Contact* /*contact*/) override { ++begun; }

    const LayerMatrix& layers;
    long begun = 0;
};

BareContacts::BareContacts(const Engine& engine)
    : filter(std::make_unique<Filter>(engine.physics.layers)),
      triggers(EmptyCopy(engine.physics.triggerBodies())),
      fragments(EmptyCopy(engine.physics.debrisBodies())) {
    triggers->SetContactFilter(filter.get());
    triggers->SetContactListener(filter.get());

    const auto layerOf = [](const b2Body& body) {
        // Box2D offers its user data only to those who may change it. The game keeps its collider there.
        const uintptr_t data = const_cast<b2Body&>(body).GetUserData().pointer;
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto& collider = *reinterpret_cast<const Collider*>(data);
        return static_cast<uintptr_t>(collider.object().layerId());
    };
    for (const b2Body* body = engine.physics.triggerBodies().GetBodyList(); body; body = body->GetNext()) {
        b2Body& copy = CopyBody(*body, *triggers, layerOf);
        if (body->GetType() == b2_staticBody) {
            ++restingCount;
        } else {
            moving.push_back({&copy, copy.GetPosition().x < 100 ? kSpeed : -kSpeed});
        }
    }
    for (const b2Body* body = engine.physics.debrisBodies().GetBodyList(); body; body = body->GetNext())
        CopyBody(*body, *fragments, [](const b2Body&) { return uintptr_t{0}; });
}

BareContacts::~BareContacts() = default;

void BareContacts::Step() {
    const float sign = (steps++ / kStepsEachWay) % 2 == 0 ? 1.0f : -1.0f;
    // As the game does: a step that slides the movers, and one of no time that finds the contacts.
    for (const Mover& mover : moving) mover.body->SetLinearVelocity({sign * mover.speed, 0});
    triggers->Step(Clock::kStep, 0, 0);
    triggers->Step(0, 0, 0);
    fragments->Step(Clock::kStep, Physics::kDebrisVelocityIterations, Physics::kDebrisPositionIterations);
}

int BareContacts::debris() const {
    return fragments->GetBodyCount();
}

long BareContacts::contacts() const {
    return filter->begun;
}

}  // namespace skarnwall
