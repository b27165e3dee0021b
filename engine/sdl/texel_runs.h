#pragma once
// Runs of pixels that take consecutive texels of one picture row. A texel position steps by a
// fixed amount a pixel; where that step is nearly one texel across and little down (a picture
// turned by a degree or two, a little larger or smaller than its texels, or cut at the output's
// edge at a fractional place), long runs of pixels take texels that follow one another in memory,
// and each run can be read whole.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace engine::sdl {

// How many of the steps k = 0, 1, ... keep a fraction e + k * drift within [0, one), for e in
// [0, one); at most `most`.
constexpr int64_t stepsWithin(int64_t e, int64_t drift, int64_t one, int64_t most) {
    if (drift > 0) return std::min(most, (one - e + drift - 1) / drift);
    if (drift < 0) return std::min(most, e / -drift + 1);
    return most;
}

// Runs worth reading whole are at least this many pixels long on average.
constexpr int kShortestRun = 16;

// --- Upright copies: a row's texels in 16.16 fixed point ---------------------------------------

constexpr int32_t kTexelStep = 1 << 16;
constexpr bool copiesInRuns(int32_t step) { return std::abs(step - kTexelStep) <= kTexelStep / kShortestRun; }

// Columns [c0, c1) of one row, column c taking texel (pos + (c - c0) * step) >> 16, for a step
// copiesInRuns: calls run(c, n, t) for each run of n columns from c that take texels t, t + 1, ...
template <class Run>
void forTexelRuns(int c0, int c1, int32_t pos, int32_t step, Run&& run) {
    const int32_t drift = step - kTexelStep;
    for (int c = c0; c < c1;) {
        // Column c + k takes texel t + k while the fraction e + k * drift stays in [0, 1).
        const int32_t t = pos >> 16, e = pos & (kTexelStep - 1);
        const int n = static_cast<int>(stepsWithin(e, drift, kTexelStep, c1 - c));
        run(c, n, t);
        c += n;
        pos += n * step;
    }
}

// --- Turned draws: texel positions in 32.32 fixed point -----------------------------------------

constexpr int64_t kFixedOne = int64_t{1} << 32;

// Whether a turned draw stepping (stepU, stepV) a pixel walks runs worth reading whole.
constexpr bool walksStraightRuns(int64_t stepU, int64_t stepV) {
    const int64_t slack = kFixedOne / kShortestRun;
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
