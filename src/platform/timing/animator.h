// Named animation states and the triggers that lead to them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace skarnwall {

/// The first state added is the one it starts in, every time its object is activated.
class Animator : public Component {
public:
    /// The interface moves in real time, so that it also moves while a battle is paused.
    enum class Time { Game, Real };

    struct State {
        std::string name;
        float seconds = 0;
        /// Poses the objects for a progress of 0..1: with 0 on entry and, unless it loops, last with 1.
        std::function<void(float)> pose;
        bool loop = false;
    };

    explicit Animator(Time time = Time::Real) : timeBase(time) {}

    Animator& AddState(State state);
    /// `trigger` will lead to `state` from every other state.
    Animator& AddTrigger(std::string trigger, std::string state);

    /// Both throw for an unknown name. `Play` also restarts the state that it is in.
    void SetTrigger(std::string_view trigger);
    void Play(std::string_view state);
    /// Back to the first state.
    void Rebind();

    const std::string& state() const { return states.at(current).name; }

    void OnEnable() override { Rebind(); }
    void Update() override;

private:
    void Enter(size_t index);

    Time timeBase;
    std::vector<State> states;
    std::vector<std::pair<std::string, std::string>> triggers;
    size_t current = 0;
    float elapsed = 0;
    bool settled = true;
};

/// Endless decoration, such as a turning dish or a pulsing marker, posed only when a picture is drawn.
class Flourish : public Component {
public:
    /// `pose` gets the seconds since the object was activated.
    Flourish(Animator::Time time, std::function<void(GameObject&, float)> poser)
        : timeBase(time), pose(std::move(poser)) {}

    void OnEnable() override { start = now(); }
    void BeforeDraw() override { pose(object(), static_cast<float>(now() - start)); }

private:
    double now() const;

    Animator::Time timeBase;
    std::function<void(GameObject&, float)> pose;
    double start = 0;
};

}  // namespace skarnwall
