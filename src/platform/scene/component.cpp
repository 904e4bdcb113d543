/*
 * Turns a component's own switch and its object's activity into one running state, and hands
 * delayed work to the engine's scheduler. A change of either goes through Refresh, which updates
 * the world's rosters before it calls the hook. Sequences and invocations are started under
 * different kinds, so one can be stopped without the other.
 */
#include "platform/scene/component.h"

#include "platform/engine.h"

namespace skarnwall {
namespace {

Sequence CallLater(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    action();
}

// Has no end of its own. With a delay of 2 and an interval of 0.5, calls fall due after about 2,
// 2.5 and 3 seconds.
Sequence CallAgainAndAgain(Engine& engine, std::function<void()> action, float delay, float interval) {
    co_await Seconds(delay);
    while (true) {
        engine.Guarded(action);
        co_await Seconds(interval);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    switchedOn = enabled;
    Refresh();
}

SequenceId Component::StartSequence(Sequence sequence) {
    return engine().scheduler.Start(*this, std::move(sequence), Scheduler::Kind::Sequence);
}

void Component::StopSequence(SequenceId id) {
    engine().scheduler.Stop(id);
}

void Component::StopAllSequences() {
    engine().scheduler.StopAll(*this, Scheduler::Kind::Sequence);
}

void Component::Invoke(std::function<void()> action, float delay) {
    engine().scheduler.Start(*this, CallLater(std::move(action), delay), Scheduler::Kind::Invocation);
}

void Component::InvokeRepeating(std::function<void()> action, float delay, float interval) {
    engine().scheduler.Start(*this, CallAgainAndAgain(engine(), std::move(action), delay, interval),
                             Scheduler::Kind::Invocation);
}

void Component::CancelInvoke() {
    engine().scheduler.StopAll(*this, Scheduler::Kind::Invocation);
}

void Component::Refresh() {
    // Switching off the component alone leaves its sequences going; only an inactive object ends
    // them here.
    if (!owner->active()) engine().scheduler.StopAll(*this);

    const bool shouldRun = awake && switchedOn && owner->active();
    // Without this, a second SetEnabled(true) would enlist the component twice and repeat
    // OnEnable.
    if (shouldRun == isRunning) return;
    isRunning = shouldRun;

    World& world = engine().world;
    const auto enlist = [this](Roster<Component>& roster) {
        isRunning ? roster.Add(*this) : roster.Remove(*this);
    };
    // Once started, it never returns to this roster, so Start is not repeated.
    if (!started) enlist(world.unstarted);
    if (updates) enlist(world.updating);
    if (preparesDrawing) enlist(world.drawing);
    if (followsDrawing) enlist(world.drawn);
    engine().Guarded([this] { isRunning ? OnEnable() : OnDisable(); });
}

}  // namespace skarnwall
