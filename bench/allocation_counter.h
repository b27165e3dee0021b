#pragma once
// Counts every heap allocation of the benchmark process: include it in exactly one source file of a
// benchmark binary, and read `allocations` around the frames that must allocate nothing.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> allocations{0};

// The replaced operators pair malloc with free; the compiler cannot see that they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
