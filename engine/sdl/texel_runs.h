#pragma once
// Runs of pixels that take consecutive texels of one picture row. A texel position steps by a
// fixed amount a pixel; where that step is nearly one texel across and little down (a picture
// turned by a degree or two, or cut at the output's edge at a fractional place), long runs of
// pixels take texels that follow one another in memory, and each run can be read whole.
#include <algorithm>
#include <cstdint>

namespace engine::sdl {

// How many of the steps k = 0, 1, ... keep a fraction e + k * drift within [0, one), for e in
// [0, one); at most `most`.
constexpr int64_t stepsWithin(int64_t e, int64_t drift, int64_t one, int64_t most) {
    if (drift > 0) return std::min(most, (one - e + drift - 1) / drift);
    if (drift < 0) return std::min(most, e / -drift + 1);
    return most;
}

// Texel positions in 32.32 fixed point.
constexpr int64_t kFixedOne = int64_t{1} << 32;

// Whether a turned draw stepping (stepU, stepV) a pixel walks runs worth reading whole: at least
// kShortestStraightRun pixels long on average.
constexpr int kShortestStraightRun = 16;
constexpr bool walksStraightRuns(int64_t stepU, int64_t stepV) {
    const int64_t slack = kFixedOne / kShortestStraightRun;
    return stepU - kFixedOne <= slack && kFixedOne - stepU <= slack && stepV <= slack && -stepV <= slack;
}

// From the texel position (u, v), how many pixels (at least 1, at most `most`) take texel
// (u >> 32) + k of row v >> 32 at pixel k.
constexpr int straightRun(int64_t u, int64_t v, int64_t stepU, int64_t stepV, int most) {
    const int64_t mask = kFixedOne - 1;
    const int64_t alongRow = stepsWithin(u & mask, stepU - kFixedOne, kFixedOne, most);
    return static_cast<int>(stepsWithin(v & mask, stepV, kFixedOne, alongRow));
}

}  // namespace engine::sdl
