/*
 * Works out every particle anew for each picture from the seed, its number and its age. `Play`
 * fixes the seed and the starting step, `Stop` notes when births end, and `Draw` derives from
 * these which numbers can be alive and hands them to `DrawParticle`.
 */
#include "platform/drawing/particles.h"

#include "platform/engine.h"

namespace skarnwall {

ParticleSystem::ParticleSystem(const ParticleStyle& particleStyle, int drawOrder) : style(particleStyle) {
    order = drawOrder;
    blend = style.blend;
}

void ParticleSystem::Play() {
    playing = true;
    // Taken from `effectsRandom`, so that playing an effect does not shift the numbers that the
    // rules draw.
    seed = engine().effectsRandom.Next();
    startStep = engine().clock.step();
    stoppedAfter = kNever;
}

void ParticleSystem::Stop() {
    // The minimum keeps the first stop: after one at 2 seconds, another at 5 changes nothing.
    stoppedAfter = std::min(stoppedAfter, engine().clock.since(startStep));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    playing = false;
    if (playOnEnable) Play();
}

void ParticleSystem::Draw(Painter& painter) {
    if (!playing) return;
    const float time = engine().clock.since(startStep);
    const float longestLife = style.delay.high + style.lifetime.high;
    EnterLocalSpace(painter);
    // Kept aside because `DrawParticle` overwrites the painter's space for each particle.
    const Affine space = painter.state.space;
    if (time < longestLife) {
        for (int number = 0; number < style.burst; ++number) DrawParticle(painter, space, number, time);
    }
    if (style.rate <= 0) return;
    // Number n is born n / `rate` seconds after the start. At a rate of 10, a longest life of 1
    // and a time of 3, numbers 20 to 30 are tried; those already dead are turned away in
    // `DrawParticle`. Once stopped, `newest` stands still until `oldest` passes it.
    const int oldest = static_cast<int>(std::max(time - longestLife, 0.0f) * style.rate);
    const int newest = static_cast<int>(std::min(time, stoppedAfter) * style.rate);
    for (int number = oldest; number <= newest; ++number) {
        DrawParticle(painter, space, number, time - static_cast<float>(number) / style.rate);
    }
}

void ParticleSystem::DrawParticle(Painter& painter, const Affine& space, int number, float age) const {
    // The same seed must give the same values in every picture, so the order of the draws below
    // matters, and whether one is made may depend on the style but not on the age. Otherwise
    // particles would jump about.
    Random own(seed + static_cast<std::uint64_t>(number));
    const auto draw = [&own](Spread spread) { return own.Range(spread.low, spread.high); };
    age -= draw(style.delay);
    const float life = age / draw(style.lifetime);
    if (life < 0 || life >= 1) return;

    const float heading = draw(style.heading);
    // The integral of a speed that decays exponentially: a drag of 2 gives 0.43 after one second
    // and never more than 0.5. Without drag the formula would divide by zero.
    const float flightTime = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    const Vec2 birthplace = style.radius > 0 ? own.InsideUnitCircle() * style.radius : Vec2{};
    const Vec2 position = birthplace + Direction(heading) * (draw(style.speed) * flightTime) +
                          style.acceleration * (age * age / 2);
    const bool spins = style.spin.low != 0 || style.spin.high != 0;
    const float startAngle = spins ? draw({0, 360}) : heading;
    const float angle = startAngle + draw(style.spin) * age;
    const float width = draw(style.size) * Lerp(1.0f, style.growth, Eased(style.growthEase, life));

    Color shade = Lerp(style.startColor, style.endColor, Eased(style.colorEase, life));
    // At a fade of 0.2, a life of 0.1 halves the alpha. A fade of 0 never gets here, so nothing
    // divides by it.
    if (life < style.fadeIn) shade.a *= life / style.fadeIn;
    painter.state.space = space * Affine::Of(position, angle, {width, width});
    // One unit wide and as high as the picture's shape asks, so the scale above is the width
    // itself.
    painter.DrawSprite(*style.sprite, Rect::Around({}, style.sprite->pixels / style.sprite->pixels.x), shade);
}

void PlayParticles(GameObject& object) {
    object.ForEach<ParticleSystem>([](ParticleSystem& particles) { particles.Play(); });
}

void StopParticles(GameObject& object) {
    object.ForEach<ParticleSystem>([](ParticleSystem& particles) { particles.Stop(); });
}

}  // namespace skarnwall
