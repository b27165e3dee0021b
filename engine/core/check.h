#pragma once
// Our own assert, for a programmer's mistake that would otherwise crash somewhere else or do
// nothing at all: it names what is wrong and what to do, then stops the program. Active in debug
// and test builds (ATELIER_CHECKS); a player's release build compiles it out.
#include <cstddef>
#include <string_view>

namespace engine {

[[noreturn]] void failCheck(const char* file, int line, std::string_view what);

}  // namespace engine

#if ATELIER_CHECKS
#define ATELIER_ASSERT(condition, what)                                    \
    do {                                                                   \
        if (!(condition)) ::engine::failCheck(__FILE__, __LINE__, (what)); \
    } while (false)
#else
#define ATELIER_ASSERT(condition, what) \
    do {                                \
    } while (false)
#endif

namespace engine {

// An index into a fixed table, checked: `checkedIndex(i, n, "eyebrow 0..1")`.
inline std::size_t checkedIndex(int i, std::size_t size, std::string_view what) {
    ATELIER_ASSERT(i >= 0 && static_cast<std::size_t>(i) < size, what);
    return static_cast<std::size_t>(i);
}

}  // namespace engine
