// An event with any number of listeners. Listeners may come and go while it is being raised.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/handle.h"

namespace skarnwall {

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// For a listener that outlives the signal.
    void Connect(Listener listener) { Add({std::move(listener), std::nullopt}); }
    /// The listener falls silent when `owner` is gone.
    void Connect(const Tracked& owner, Listener listener) { Add({std::move(listener), &owner}); }

    void Disconnect(const Tracked& owner) {
        for (const auto& slot : slots) slot->removed |= slot->owner && *slot->owner == &owner;
    }

    void Clear() {
        for (const auto& slot : slots) slot->removed = true;
    }

    /// Calls the listeners that were connected before this call, in the order of connection.
    void Emit(Args... args) {
        const Raising guard(raising);
        for (size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->listens()) slots[i]->listener(args...);
        }
    }

private:
    struct Slot {
        Listener listener;
        std::optional<Handle<const Tracked>> owner;
        bool removed = false;

        bool listens() const { return !removed && (!owner || *owner); }
    };

    struct Raising {
        explicit Raising(int& counter) : depth(++counter) {}
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        ~Raising() { --depth; }
        int& depth;
    };

    void Add(Slot slot) {
        if (raising == 0) std::erase_if(slots, [](const auto& old) { return !old->listens(); });
        slots.push_back(std::make_unique<Slot>(std::move(slot)));
    }

    std::vector<std::unique_ptr<Slot>> slots;
    int raising = 0;
};

}  // namespace skarnwall
