/*
 * Prints the failed check's place and message to stderr, flushes it, then aborts the program.
 */
#include "engine/core/check.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void failCheck(const char* file, int line, std::string_view what) {
    std::fprintf(stderr, "%s:%d: %.*s\n", file, line, static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
