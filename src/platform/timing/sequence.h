// Timed behaviour written as a coroutine:
//
//     Sequence Door::CloseLater(float delay) {
//         co_await Seconds(delay);
//         co_await Slide();  // another sequence, to its end
//         open = false;
//     }
//
// A sequence outlives the call that made it, so it takes its arguments by value and is never a capturing
// lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace skarnwall {

/// Names a started sequence. The default names none; one that has ended is harmless to stop.
enum class SequenceId : std::uint64_t {};

class [[nodiscard]] Sequence {
public:
    /// What a chain of nested sequences waits for, and where it goes on.
    struct Pause {
        std::coroutine_handle<> resume;
        /// Steps of game time; 0 is one frame.
        std::int64_t steps = 0;
    };

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        /// The wait of the chain that this sequence is part of, kept by the sequence at its head.
        Pause* pause = nullptr;
        /// Used while this sequence heads a chain: a frame stays where it is, whatever holds the sequence.
        Pause headPause;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const {
        coroutine.promise().pause = caller.promise().pause;
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
    }

private:
    friend class Scheduler;

    explicit Sequence(Coroutine made) : coroutine(made) {}

    Coroutine coroutine;
};

struct [[nodiscard]] Wait : std::suspend_always {
    std::int64_t steps = 0;

    void await_suspend(Sequence::Coroutine waiting) const { *waiting.promise().pause = {waiting, steps}; }
};

/// Game time, rounded up to whole steps. A wait of 0 takes one frame.
Wait Seconds(float seconds);

/// Goes on also while game time stands.
inline Wait NextFrame() {
    return {};
}

/// Whole steps of game time; 0 is one frame.
inline Wait Steps(std::int64_t steps) {
    return {{}, steps};
}

}  // namespace skarnwall
