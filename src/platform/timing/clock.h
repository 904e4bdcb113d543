// Game time in whole steps, and the real time that the interface moves by.
#pragma once

#include <cstdint>

namespace skarnwall {

class Clock {
public:
    static constexpr int kStepsPerSecond = 120;
    /// The game time of one frame. A higher speed runs more frames, never longer ones.
    static constexpr float kStep = 1.0f / kStepsPerSecond;

    /// Game seconds to a real second. At 0 frames go on, but game time stands.
    float timeScale = 1;
    /// Asks the main loop for as many frames as it can run between pictures.
    bool unpaced = false;

    std::int64_t frame() const { return frames; }
    std::int64_t step() const { return steps; }
    /// Game seconds since the start.
    double now() const { return static_cast<double>(steps) / kStepsPerSecond; }
    /// Game seconds since an earlier `step()`; unlike a difference of `now()`, the same whenever it began.
    float since(std::int64_t earlierStep) const {
        return static_cast<float>(steps - earlierStep) / kStepsPerSecond;
    }
    /// The game time of this frame: one step, or 0.
    float delta() const { return stepped ? kStep : 0; }

    /// How many frames make a real second at the present speed.
    float framesPerSecond() const { return kStepsPerSecond * (timeScale > 0 ? timeScale : 1); }
    /// Real seconds, counted in frames, so that a run without pacing behaves like one with it.
    double realNow() const { return realSeconds; }
    float realDelta() const { return 1 / framesPerSecond(); }

    void Advance() {
        stepped = timeScale > 0;
        steps += stepped ? 1 : 0;
        realSeconds += realDelta();
        ++frames;
    }

private:
    std::int64_t frames = 0;
    std::int64_t steps = 0;
    double realSeconds = 0;
    bool stepped = false;
};

}  // namespace skarnwall
