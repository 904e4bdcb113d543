/*
 * Supplies the pieces that battlefield templates share: sprites on objects, contact names, muzzle
 * effects and barrel recoil. The helpers add components while a template is being built. The
 * particle systems then wait to be played, and the recoil runs whenever the connected signal
 * fires.
 */
#include "scenes/templates/parts.h"

#include "platform/engine.h"
#include "platform/timing/animator.h"

namespace skarnwall {

SpriteRenderer& AddSprite(GameObject& object, std::string_view sprite, int order) {
    return object.Add<SpriteRenderer>(object.engine().sprite(sprite), order);
}

GameObject& AddPart(GameObject& parent, std::string_view sprite, int order, Vec2 position) {
    GameObject& part = parent.AddChild();
    part.localPosition = position;
    AddSprite(part, sprite, order);
    return part;
}

GameObject& MarkAs(GameObject& object, std::string_view contactName) {
    object.tag = contactName;
    object.SetLayer(contactName);
    return object;
}

// `size` scales speed and particle size together: 0.9 gives smoke 0.45 to 0.72 wide that leaves at
// 0.9 to 2.7. The smoke spreads 50 degrees to either side, so a heading of 180 covers 130 to 230.
void AddMuzzleBlast(GameObject& muzzle, float heading, float size) {
    const Engine& engine = muzzle.engine();
    muzzle.Add<ParticleSystem>(ParticleStyle{.sprite = &engine.sprite("effects/smoke"),
                                             .burst = 5,
                                             .lifetime = {0.6f, 1.1f},
                                             .heading = {heading - 50, heading + 50},
                                             .speed = {size, 3 * size},
                                             .drag = 3,
                                             .acceleration = {0, 1},
                                             .size = {0.5f * size, 0.8f * size},
                                             .growth = 2.4f,
                                             .spin = {-60, 60},
                                             .startColor = Color::Hex(0xe8ecf4, 0.7f),
                                             .endColor = Color::Hex(0xaab2c4, 0)},
                               kSmokeOrder);
    // The flash is a single additive particle that is gone after 0.18 seconds, while the smoke
    // lasts at least 0.6. It is drawn in the glow order, in front of the smoke.
    muzzle.Add<ParticleSystem>(ParticleStyle{.sprite = &engine.sprite("effects/flash"),
                                             .blend = Blend::Additive,
                                             .burst = 1,
                                             .lifetime = 0.18f,
                                             .size = 2.2f * size,
                                             .growth = 1.3f,
                                             .startColor = Color::Hex(0xffe9a8),
                                             .endColor = Color::Hex(0xff8a2a, 0),
                                             .colorEase = Ease::InQuad},
                               kGlowOrder);
}

void AddRecoil(GameObject& part, Vec2 kick, Signal<>& onShot) {
    // The resting place is read once, here, so the part must be in position before this call. The
    // part starts at the full kick and eases home: with a kick of 0.3, halfway through only 0.075
    // is left.
    const auto slide = [&part, kick, rest = part.localPosition](float t) {
        part.localPosition = rest + kick * (1 - Eased(Ease::OutQuad, t));
    };
    // Both states share one pose function, which yields exactly the resting place at t = 1.
    auto& animator = part.Add<Animator>(Animator::Time::Game)
                         .AddState({"rest", 0, slide})
                         .AddState({"recoil", 0.5f, slide});
    // The slot holds a reference to the animator, so the part has to live as long as the signal
    // can fire.
    onShot.Connect([&animator] { animator.Play("recoil"); });
}

}  // namespace skarnwall
