/*
 * Poses objects by one named state at a time. `SetTrigger`, `Play` and `Rebind` all lead to
 * `Enter`, which poses the new state at once; `Update` then advances it frame by frame until
 * `settled` ends the work.
 */
#include "platform/timing/animator.h"

#include "platform/engine.h"

namespace skarnwall {

Animator& Animator::AddState(State state) {
    states.push_back(std::move(state));
    // If the animator was already running, `OnEnable` found no state to enter, so the first one is
    // entered here.
    if (running() && states.size() == 1) Rebind();
    return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state) {
    triggers.emplace_back(std::move(trigger), std::move(state));
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(triggers, trigger, &std::pair<std::string, std::string>::first);
    if (found == triggers.end()) throw std::logic_error("no animation trigger " + std::string(trigger));
    if (found->second != state()) Play(found->second);
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw std::logic_error("no animation state " + std::string(state));
    Enter(static_cast<size_t>(found - states.begin()));
}

void Animator::Rebind() {
    if (!states.empty()) Enter(0);
}

void Animator::Enter(size_t index) {
    current = index;
    elapsed = 0;
    const State& entered = states[index];
    // Nothing to advance without a length or a pose. Settling here also keeps `Update` from
    // dividing by 0.
    settled = entered.seconds <= 0 || !entered.pose;
    if (entered.pose) entered.pose(settled ? 1 : 0);
}

void Animator::Update() {
    if (settled) return;
    const State& playing = states[current];
    elapsed += timeBase == Time::Game ? engine().clock.delta() : engine().clock.realDelta();
    if (playing.loop) elapsed = std::fmod(elapsed, playing.seconds);
    // Set before the pose runs, as the pose may call `Play`, whose `Enter` sets it anew.
    settled = elapsed >= playing.seconds;
    playing.pose(Clamp01(elapsed / playing.seconds));
}

double Flourish::now() const {
    return timeBase == Animator::Time::Game ? engine().clock.now() : engine().clock.realNow();
}

}  // namespace skarnwall
