// SdlRenderer's own drawing into a software surface: every transform lands each part of the
// picture where it belongs through the call it should take, and its scaled and flipped copies
// match SDL's own, pixel for pixel.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/sdl/renderer_checks.h"

namespace engine::sdl::checks {
// A failing case is named, not dumped as bytes.
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
}  // namespace engine::sdl::checks

using namespace engine::sdl::checks;

namespace {

// Test names from the case names: letters and digits, the rest as underscores.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
}

// One check for the whole suite: it makes its pictures and target once.
template <class Check, class Case>
class SharedCheck : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { check = new Check; }
    static void TearDownTestSuite() { delete check; }
    static inline Check* check = nullptr;
};

using Transform = SharedCheck<TransformCheck, TransformCase>;
TEST_P(Transform, EachQuadrantLandsWhereTheTransformPutsIt) { EXPECT_EQ(check->run(GetParam()), ""); }
INSTANTIATE_TEST_SUITE_P(Renderer, Transform, testing::ValuesIn(transformCases()), caseName<TransformCase>);

using CopyAgainstSdl = SharedCheck<CopyCheck, CopyCase>;
TEST_P(CopyAgainstSdl, MatchesSdlsOwnCopyPixelForPixel) { EXPECT_EQ(check->run(GetParam()), ""); }
INSTANTIATE_TEST_SUITE_P(Renderer, CopyAgainstSdl, testing::ValuesIn(copyCases()), caseName<CopyCase>);

using FillAgainstSdl = SharedCheck<FillCheck, FillCase>;
TEST_P(FillAgainstSdl, MatchesSdlsOwnFillInEveryChannel) { EXPECT_EQ(check->run(GetParam()), ""); }
INSTANTIATE_TEST_SUITE_P(Renderer, FillAgainstSdl, testing::ValuesIn(fillCases()), caseName<FillCase>);

}  // namespace
