// Fire, smoke and sparks. A particle's whole life follows from its number and its age, so nothing is
// simulated or stored, and a game without a display pays nothing for them.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/drawing/renderer.h"
#include "platform/timing/easing.h"

namespace skarnwall {

/// Each particle draws its own value between the two.
struct Spread {
    constexpr Spread(float both = 0) : low(both), high(both) {}
    constexpr Spread(float from, float to) : low(from), high(to) {}

    float low;
    float high;
};

struct ParticleStyle {
    const Sprite* sprite = nullptr;
    Blend blend = Blend::Alpha;
    /// Particles at the start, or else particles a second for as long as it plays.
    int burst = 0;
    float rate = 0;
    Spread delay;
    Spread lifetime = 1;
    /// They are born this far from the object at most.
    float radius = 0;
    Spread heading{0, 360};
    Spread speed;
    /// The share of its speed that a particle loses each second, as an exponential rate.
    float drag = 0;
    Vec2 acceleration;
    /// The width at birth, and the factor that it has grown by at death.
    Spread size = 1;
    float growth = 1;
    Ease growthEase = Ease::OutCubic;
    /// Degrees a second. Without any spin a particle points along its heading.
    Spread spin;
    Color startColor = kWhite;
    Color endColor = kTransparent;
    Ease colorEase = Ease::Linear;
    /// The share of its life over which it appears.
    float fadeIn = 0;
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem(const ParticleStyle& particleStyle, int drawOrder);

    bool playOnEnable = false;

    /// Starts afresh.
    void Play();
    /// No more are born; the living fade out.
    void Stop();
    bool emitting() const { return playing && stoppedAfter == kNever; }

    void OnEnable() override;
    void Draw(Painter& painter) override;

private:
    static constexpr float kNever = std::numeric_limits<float>::max();

    void DrawParticle(Painter& painter, const Affine& space, int number, float age) const;

    ParticleStyle style;
    bool playing = false;
    std::uint64_t seed = 0;
    std::int64_t startStep = 0;
    float stoppedAfter = kNever;
};

/// Every particle system on and below the object.
void PlayParticles(GameObject& object);
void StopParticles(GameObject& object);

}  // namespace skarnwall
