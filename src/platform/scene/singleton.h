// A component that the rest of the game finds by its class.
#pragma once

#include "platform/scene/game_object.h"

namespace skarnwall {

/// The first live `T` is the instance, from its construction until it is destroyed or its scene unloaded.
template <typename T, typename Base = Component>
class Singleton : public Base {
public:
    /// Null while there is none.
    static T* Instance() { return registered && registered->alive() ? static_cast<T*>(registered) : nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    ~Singleton() override {
        if (registered == this) registered = nullptr;
    }

protected:
    Singleton() {
        if (!registered || !registered->alive()) registered = this;
    }

    /// For `Awake` of what lasts the whole run: the instance's object is kept across scene loads, and a
    /// later copy destroys its own. Returns whether this is the instance.
    bool Persist() {
        if (registered == this) {
            this->object().KeepAcrossLoads();
        } else {
            this->object().Destroy();
        }
        return registered == this;
    }

private:
    static inline Singleton* registered = nullptr;
};

}  // namespace skarnwall
