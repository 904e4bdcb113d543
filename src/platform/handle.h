// References that know when their target is gone.
#pragma once

#include <memory>
#include <stdexcept>

namespace skarnwall {

/// The base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False from the moment of destruction, although the memory lasts to the end of the frame.
    bool alive() const { return *life; }

protected:
    ~Tracked() { Expire(); }
    void Expire() { *life = false; }

private:
    template <typename>
    friend class Handle;
    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

/// Use a handle for anything in another scene or of a shorter life; a plain pointer serves within a scene.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* tracked) : target(tracked), life(tracked ? tracked->Tracked::life : nullptr) {}

    /// Null when the target is gone.
    T* get() const { return life && *life ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    /// Looks at the life only of a handle to that very address, so that a search through many handles reads
    /// no more than the handles.
    bool operator==(const T* other) const { return other ? target == other && get() : !get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throw std::logic_error("the object behind a handle is gone");
        return *target;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> life;
};

}  // namespace skarnwall
