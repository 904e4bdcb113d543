// Runs the sequences and invocations of all components. Game code uses it through `Component`.
#pragma once

#include <optional>
#include <vector>

#include "platform/timing/sequence.h"

namespace skarnwall {

class Component;
class Engine;

class Scheduler {
public:
    enum class Kind { Sequence, Invocation };

    explicit Scheduler(Engine& home) : engine(home) {}

    SequenceId Start(Component& owner, Sequence sequence, Kind kind);
    void Stop(SequenceId id);
    /// Stops the owner's sequences of one kind, or of both.
    void StopAll(Component& owner, std::optional<Kind> kind = std::nullopt);

    /// Resumes those whose wait is over, in the order they were started.
    void RunFrame();
    /// Frees those that have ended. No sequence may be running.
    void Sweep();

private:
    /// Kept side by side, so that a frame walks them in one sweep of memory.
    struct Task {
        Sequence sequence;
        SequenceId id;
        /// Null once it has ended or was stopped.
        Component* owner;
        std::int64_t wakeFrame = 0;
        std::int64_t wakeStep = 0;
        Kind kind;
    };

    /// By place, as a sequence that starts another moves the tasks.
    void Resume(size_t index);
    void End(Task& task);

    Engine& engine;
    std::vector<Task> tasks;
    std::uint64_t lastId = 0;
    bool anyEnded = false;
};

}  // namespace skarnwall
