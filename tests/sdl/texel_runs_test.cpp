// The runs of consecutive texels a nearly upright draw reads whole: each run against stepping the
// texel position pixel by pixel, the way the per-pixel draw walks it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "engine/sdl/texel_runs.h"

using namespace engine::sdl;

namespace {

struct Walk {
    const char* name;
    double stepU, stepV;  // texels a pixel
};

int64_t fixed(double t) { return std::llround(t * static_cast<double>(kFixedOne)); }

// Whether pixel k from (u, v) takes texel (u >> 32) + k of row v >> 32.
bool follows(int64_t u, int64_t v, int64_t stepU, int64_t stepV, int k) {
    return (u + k * stepU) >> 32 == (u >> 32) + k && (v + k * stepV) >> 32 == v >> 32;
}

TEST(TexelRuns, EachRunTakesConsecutiveTexelsAndEndsWhereTheWalkLeavesThem) {
    const Walk walks[] = {
        {"upright", 1, 0},
        {"turned 1 degree", std::cos(0.01745), std::sin(0.01745)},
        {"turned -1 degree", std::cos(0.01745), -std::sin(0.01745)},
        {"turned 3.5 degrees", std::cos(0.0611), std::sin(0.0611)},
        {"a little larger", 0.97, 0},
        {"a little smaller, turned", 1.04, -0.02},
        {"a hair off one texel", 1 - 1e-9, 1e-9},
    };
    std::mt19937_64 random(7);
    for (const Walk& w : walks) {
        const int64_t stepU = fixed(w.stepU), stepV = fixed(w.stepV);
        ASSERT_TRUE(walksStraightRuns(stepU, stepV)) << w.name;
        for (int trial = 0; trial < 2000; ++trial) {
            // Starts anywhere in a texel, the edges of one included; rows above the first too.
            int64_t u = static_cast<int64_t>(random() % (1u << 20)) * kFixedOne;
            int64_t v = (static_cast<int64_t>(random() % (1u << 12)) - 64) * kFixedOne;
            // Fractions that land exactly on a texel's edge some steps on.
            auto edgeAfter = [&](int64_t drift) {
                const int64_t e = kFixedOne - drift * static_cast<int64_t>(1 + random() % 40);
                return drift > 0 && e >= 0 ? e : kFixedOne - 1;  // else the most room
            };
            switch (trial % 4) {
                case 0: break;
                case 1: u += kFixedOne - 1; v += kFixedOne - 1; break;
                case 2: u += edgeAfter(stepU - kFixedOne); v += edgeAfter(stepV); break;
                default: u += static_cast<int64_t>(random() % kFixedOne); v += static_cast<int64_t>(random() % kFixedOne);
            }
            const int most = 1 + static_cast<int>(random() % 700);
            const int n = straightRun(u, v, stepU, stepV, most);
            ASSERT_GE(n, 1) << w.name;
            ASSERT_LE(n, most) << w.name;
            for (int k = 0; k < n; ++k) ASSERT_TRUE(follows(u, v, stepU, stepV, k)) << w.name << ": pixel " << k << " of " << n;
            if (n < most) {
                ASSERT_FALSE(follows(u, v, stepU, stepV, n)) << w.name << ": the run stops early at " << n;
            }
        }
    }
}

TEST(TexelRuns, OnlyNearlyUprightWalksAreReadInRuns) {
    EXPECT_TRUE(walksStraightRuns(kFixedOne, 0));
    EXPECT_FALSE(walksStraightRuns(fixed(std::cos(0.2)), fixed(std::sin(0.2))));  // about 11 degrees
    EXPECT_FALSE(walksStraightRuns(-kFixedOne, 0));                               // mirrored
    EXPECT_FALSE(walksStraightRuns(kFixedOne / 2, 0));                            // twice the size
}

}  // namespace
