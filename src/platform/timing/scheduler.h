// Runs the sequences and invocations of all components. Game code uses it through `Component`.
#pragma once

#include <memory>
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
    struct Task {
        Sequence sequence;
        SequenceId id;
        Kind kind;
        /// Null once it has ended or was stopped.
        Component* owner;
        Sequence::Pause pause{};
        std::int64_t wakeFrame = 0;
        std::int64_t wakeStep = 0;
    };

    void Resume(Task& task);
    void End(Task& task);

    Engine& engine;
    std::vector<std::unique_ptr<Task>> tasks;
    std::uint64_t lastId = 0;
    bool anyEnded = false;
};

}  // namespace skarnwall
