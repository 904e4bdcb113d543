/*
 * Keeps the started coroutines in order of their ids and resumes the head's innermost waiting
 * sequence when its wait is over. `Start` runs a sequence up to its first wait before it returns;
 * `RunFrame` takes it on from there. Ending only clears a task's owner, and `Sweep` frees it
 * later, so places stay valid during a walk.
 */
#include "platform/timing/scheduler.h"

#include "platform/engine.h"

namespace skarnwall {

Wait Seconds(float seconds) {
    // 0.2f is a hair above 24 steps, and must not become 25.
    constexpr double kRoundingSlack = 1e-3;
    // 0.2f gives about 24.0000004 steps, less the slack 23.999, so 24.
    const double steps = std::ceil(double{seconds} * Clock::kStepsPerSecond - kRoundingSlack);
    return Steps(steps > 0 ? static_cast<std::int64_t>(steps) : 0);
}

SequenceId Scheduler::Start(Component& owner, Sequence sequence, Kind kind) {
    if (!owner.alive() || !owner.object().active()) return {};
    const SequenceId id{++lastId};
    Sequence::promise_type& head = sequence.coroutine.promise();
    head.headPause.resume = sequence.coroutine;
    head.pause = &head.headPause;
    tasks.push_back({std::move(sequence), id, &owner, 0, 0, kind});
    ++owner.sequenceCount;
    Resume(tasks.size() - 1);
    return id;
}

void Scheduler::Stop(SequenceId id) {
    // Ids only grow and erasing keeps the order, so a binary search finds the task.
    const auto place = std::ranges::lower_bound(tasks, id, {}, &Task::id);
    if (place != tasks.end() && place->id == id) End(*place);
}

void Scheduler::StopAll(Component& owner, std::optional<Kind> kind) {
    for (size_t i = 0; i < tasks.size() && owner.sequenceCount > 0; ++i) {
        if (tasks[i].owner == &owner && tasks[i].kind == kind.value_or(tasks[i].kind)) End(tasks[i]);
    }
}

void Scheduler::RunFrame() {
    const Clock& clock = engine.clock;
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        const Task& task = tasks[i];
        if (task.owner && task.wakeFrame <= clock.frame() && task.wakeStep <= clock.step()) Resume(i);
    }
}

void Scheduler::Sweep() {
    if (std::exchange(anyEnded, false)) std::erase_if(tasks, [](const Task& task) { return !task.owner; });
}

void Scheduler::Resume(size_t index) {
    // This lives in the coroutine's frame and stays valid when `tasks` grows; a `Task&` does not,
    // so it is fetched after resuming.
    const Sequence::Pause& pause = tasks[index].sequence.coroutine.promise().headPause;
    pause.resume.resume();
    Task& task = tasks[index];
    // At least one frame passes, even for a wait of 0 steps.
    task.wakeFrame = engine.clock.frame() + 1;
    task.wakeStep = engine.clock.step() + pause.steps;
    if (!task.sequence.coroutine.done()) return;
    End(task);
    engine.Guarded([&] { tasks[index].sequence.await_resume(); });
}

void Scheduler::End(Task& task) {
    // A sequence may be stopped while it runs to its end; the owner's count must drop once.
    if (!task.owner) return;
    --std::exchange(task.owner, nullptr)->sequenceCount;
    anyEnded = true;
}

}  // namespace skarnwall
