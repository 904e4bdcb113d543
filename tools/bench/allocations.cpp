/*
 * Replaces the global `operator new` and `operator delete` with forms built on the C allocator.
 * Each form of new passes through `Allocate` or `AllocateAligned`, which count the request before
 * making it, so a failed one counts too. The throwing forms add `OrThrow`, while the others hand
 * back null. Releasing memory does not lower the count.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One counter a thread needs no lock, and its constant start value makes it ready for allocations
// made before `main`.
thread_local long made = 0;

void* Allocate(std::size_t size) {
    ++made;
    // `malloc(0)` may return null, which `OrThrow` would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

// Rounds the size up: 20 bytes at an alignment of 16 become 32.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++made;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a whole number of alignments.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void* OrThrow(void* memory) {
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

long skarnwall::allocations::count() {
    return made;
}

// NOLINTBEGIN: the replaceable forms, which must have exactly these signatures.
void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return OrThrow(AllocateAligned(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return OrThrow(AllocateAligned(size, align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}

// Null is fine here, as `free` ignores it.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
// Called when a constructor throws after the matching nothrow new.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// Memory from `aligned_alloc` is also released with `free`, so the alignment is not needed.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// NOLINTEND
