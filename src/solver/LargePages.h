// Memory for the search's big table. It is read at random, a bucket a position, so on Linux
// (Android included) it asks for 2 MB pages: with 4 KB pages nearly every lookup also misses the
// processor's cache of page addresses, which costs the search some 7 % of its time. A bucket can also
// be asked for ahead of its lookup, since the lookup nearly always misses the cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Solver {

template <typename T>
struct LargePageAllocator {
    using value_type = T;
    static constexpr size_t PAGE = size_t{2} << 20;

    LargePageAllocator() = default;
    template <typename U>
    constexpr LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (!Large(n)) return static_cast<T*>(::operator new(bytes));
        void* memory = ::operator new(bytes, std::align_val_t{PAGE});
#if defined(__linux__)
        madvise(memory, bytes / PAGE * PAGE, MADV_HUGEPAGE);  // only a hint: refused, nothing changes
#endif
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, size_t n) noexcept {
        if (!Large(n)) ::operator delete(memory);
        else ::operator delete(memory, std::align_val_t{PAGE});
    }
    // Smaller blocks come from the usual heap: a large page for them would mostly lie unused.
    static constexpr bool Large(size_t n) { return n * sizeof(T) >= PAGE; }

    template <typename U>
    bool operator==(const LargePageAllocator<U>&) const noexcept { return true; }
};

template <typename T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

// Asks for every cache line of [begin, end) to be fetched, without waiting for any.
template <typename T>
void PrefetchBytes(const T* begin, const T* end) {
    constexpr uintptr_t LINE = 64;
    const auto first = reinterpret_cast<uintptr_t>(begin) & ~(LINE - 1);
    const auto last = reinterpret_cast<uintptr_t>(end) - 1;
    for (uintptr_t line = first; line <= last; line += LINE) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace Solver
