// Lines in the world: a fixed one, and the fading one that a moving object leaves.
#pragma once

#include <array>
#include <cstdint>

#include "platform/drawing/renderer.h"

namespace skarnwall {

class LineRenderer : public Renderer {
public:
    /// In the object's space.
    std::vector<Vec2> positions;
    /// In world units, whatever the object's scale.
    float width = 0.1f;
    /// Leaves out every second segment.
    bool dashed = false;

    void Draw(Painter& painter) override;

private:
    std::vector<Painter::Point> points;
};

class TrailRenderer : public Renderer {
public:
    /// The trail reaches `seconds` of game time back and widens as it fades.
    TrailRenderer(float seconds, float widthAtHead, float widthAtTail);

    /// Also happens whenever it is enabled, so that a pooled object leaves no line from its last place.
    void Clear() { count = 0; }

    void OnEnable() override;
    /// Stops the sampling; enabling starts it afresh.
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    static constexpr size_t kSamples = 16;

    /// A sequence rather than an update: it wakes only when a sample is due, so that a step of a full field
    /// does not read every trail.
    Sequence Sample();

    std::int64_t stepsPerSample;
    float headWidth;
    float tailWidth;
    /// The newest first.
    std::array<Vec2, kSamples> samples;
    size_t count = 0;
    std::int64_t sampledAt = 0;
    SequenceId sampling{};
};

}  // namespace skarnwall
