// Ownership of an object of a C library.
#pragma once

#include <memory>

namespace skarnwall {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace skarnwall
