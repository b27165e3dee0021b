// Particle effects: the .plist reader, emission over virtual time, stop and restart, particles in
// canvas space, radial mode, drawing, and the game's own effect files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "engine/core/renderer.h"
#include "engine/core/texture.h"
#include "engine/headless/harness.h"
#include "engine/particles/particle_system.h"

// Counts every heap allocation of this test program, to show the steady frame makes none. (GCC
// sees the inlined pair as malloc against delete; they are one pair, replaced together.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Atomic, so that allocations made on several threads at once would all be counted.
std::atomic<long> gAllocations{0};
}
// Replaces the global operator for the whole program, libraries in the same binary included. The
// standard's default array form calls this one, so growing containers and new[] are counted as
// well.
void* operator new(std::size_t n) {
    ++gAllocations;
    // malloc(0) may return null, which would look like a failure here, so a request for nothing
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc and must go back through free. The sized form
// needs replacing as well, since the language may call either.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine {
namespace {

namespace fs = std::filesystem;

// Three steps up from tests/engine/particles_test.cpp lead to the source root. This relies on the
// path the file was compiled under being reachable when the test runs.
const fs::path kSourceRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

// Keeps a copy of each picture draw in order, so a test can check positions, tint and blending
// without any real output.
class RecordingRenderer : public Renderer {
public:
    // Room for 1000 draws is taken up front, so recording a frame of up to that many adds nothing
    // to the allocation count.
    RecordingRenderer() { draws.reserve(1000); }
    void drawTexture(const TextureDraw& d) override { draws.push_back(d); }
    void fillRect(const Rect&, Color4) override {}
    std::vector<TextureDraw> draws;
};

// Where a drawn particle's picture has its centre, in canvas points.
Point centreOf(const TextureDraw& d) {
    // The middle of the picture is sent through the draw's own transform, so the result holds for
    // any particle size or spin.
    return d.toCanvas.apply({d.texture->size.width / 2, d.texture->size.height / 2});
}

// Wraps keys and values in a complete property list. The body goes in as it is, so a test can also
// pass in broken markup.
std::string plistWith(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>\n" +
           body + "\n</dict></plist>\n";
}

// A temporary asset root with the files a case writes into it, and a director over it.
class ParticlesTest : public ::testing::Test {
protected:
    // The process number and the test's name keep the folders of tests that run at the same time
    // apart.
    ParticlesTest()
        : root_(fs::temp_directory_path() /
                ("particles_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(root_);
    }
    ~ParticlesTest() override {
        // With an error code remove_all reports a failure instead of throwing, which matters
        // because an exception leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    std::string write(const std::string& name, const std::string& text) {
        fs::path p = root_ / name;
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    headless::Harness& harness() {
        // Built on first use and kept from then on. Tests call it before they create an effect,
        // and after writing any files the effect should find.
        if (!harness_) harness_ = std::make_unique<headless::Harness>(headless::HarnessOptions{root_.string()});
        return *harness_;
    }

    // Steps the effect on its own in frames of 1/64 s (exact in binary, so counts are exact).
    static void run(ParticleSystem& ps, float seconds, float dtSec = 1.0f / 64) {
        // The frame count is rounded, not cut off, because the division can land just below a
        // whole number: 0.499 s in steps of 0.001 must give 499 frames. At the default step 0.25 s
        // is 16 frames.
        for (int frames = static_cast<int>(std::lround(seconds / dtSec)); frames > 0; --frames) ps.update(dtSec);
    }

    // One particle after another, still, nothing random: positions and counts are exact.
    static EmitterConfig steadyConfig() {
        // With a rate of 8 one particle is born every eighth frame of 1/64 s. The life of 100 s
        // outlasts the runs that keep it, so the count equals the number born.
        EmitterConfig c;
        c.maxParticles = 100;
        c.emissionRate = 8;
        c.life = 100;
        c.speed = 0;
        c.textureFile = "p_dot.png";
        return c;
    }

    fs::path root_;
    std::unique_ptr<headless::Harness> harness_;
};

// --- Reading the description --------------------------------------------------------------------

TEST_F(ParticlesTest, ReadsRealsIntegersAndStringsAlike) {
    // Each value is written as a string, an integer or a real with no regard to its meaning, one
    // of them with spaces around the number. The unknown key at the end holds a dictionary and
    // must be skipped without an error.
    std::string path = write("mixed.plist", plistWith(R"(
        <key>maxParticles</key><string>25</string>
        <key>duration</key><integer>-1</integer>
        <key>emitterType</key><integer>1</integer>
        <key>particleLifespan</key><real>0.5</real>
        <key>particleLifespanVariance</key><string> 0.25 </string>
        <key>angle</key><integer>270</integer>
        <key>speed</key><string>-12.5</string>
        <key>gravityx</key><real>3</real>
        <key>gravityy</key><real>-40.5</real>
        <key>sourcePositionVariancey</key><integer>7</integer>
        <key>radialAccelVariance</key><real>2</real>
        <key>maxRadius</key><real>150</real>
        <key>minRadius</key><string>10</string>
        <key>rotatePerSecond</key><real>45</real>
        <key>startParticleSize</key><integer>32</integer>
        <key>finishParticleSize</key><integer>-1</integer>
        <key>rotationEnd</key><real>90</real>
        <key>startColorGreen</key><real>0.25</real>
        <key>finishColorVarianceAlpha</key><string>0.5</string>
        <key>blendFuncSource</key><integer>770</integer>
        <key>blendFuncDestination</key><integer>1</integer>
        <key>textureFileName</key><string>p_star.png</string>
        <key>somethingElse</key><dict/>)"));
    EmitterConfig c;
    std::string error;
    ASSERT_TRUE(loadEmitterConfig(path, c, error)) << error;
    EXPECT_EQ(c.maxParticles, 25);
    EXPECT_EQ(c.duration, -1);
    EXPECT_EQ(c.emitterType, 1);
    EXPECT_FLOAT_EQ(c.life, 0.5f);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.25f);
    EXPECT_FLOAT_EQ(c.angle, 270);
    EXPECT_FLOAT_EQ(c.speed, -12.5f);
    EXPECT_EQ(c.gravity, (Point{3, -40.5f}));
    // The file gives y alone, so x keeps its default of 0 and a half-specified point is still
    // usable.
    EXPECT_EQ(c.sourcePosVar, (Point{0, 7}));
    EXPECT_FLOAT_EQ(c.radialAccelVar, 2);
    EXPECT_FLOAT_EQ(c.maxRadius, 150);
    EXPECT_FLOAT_EQ(c.minRadius, 10);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 45);
    EXPECT_FLOAT_EQ(c.startSize, 32);
    // A finish size of -1 is passed on unchanged; the reader does not reject it as a negative
    // size.
    EXPECT_FLOAT_EQ(c.endSize, -1);
    EXPECT_FLOAT_EQ(c.endSpin, 90);
    EXPECT_FLOAT_EQ(c.startColor[1], 0.25f);
    EXPECT_FLOAT_EQ(c.startColor[0], 1);  // absent keys keep their defaults
    EXPECT_FLOAT_EQ(c.endColorVar[3], 0.5f);
    EXPECT_EQ(c.blend, BlendMode::Additive);
    EXPECT_EQ(c.textureFile, "p_star.png");
    EXPECT_EQ(c.emissionRate, 0);  // absent: the effect derives it from maxParticles and life

    // The harness must exist before the effect is created, though reading the description above
    // worked without it.
    harness();
    auto ps = ParticleSystem::createWithConfig(c);
    // 25 particles / 0.5 s of life = 50 a second, just enough to keep the pool full.
    EXPECT_FLOAT_EQ(ps->config().emissionRate, 50);
}

TEST_F(ParticlesTest, ReadsBinaryPlists) {
    // {maxParticles: 7, textureFileName: "p_dot.png", blendFuncDestination: 771}, binary form.
    static const unsigned char kBinary[] = {
        0x62, 0x70, 0x6c, 0x69, 0x73, 0x74, 0x30, 0x30, 0xd3, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x5f,
        0x10, 0x14, 0x62, 0x6c, 0x65, 0x6e, 0x64, 0x46, 0x75, 0x6e, 0x63, 0x44, 0x65, 0x73, 0x74, 0x69,
        0x6e, 0x61, 0x74, 0x69, 0x6f, 0x6e, 0x5c, 0x6d, 0x61, 0x78, 0x50, 0x61, 0x72, 0x74, 0x69, 0x63,
        0x6c, 0x65, 0x73, 0x5f, 0x10, 0x0f, 0x74, 0x65, 0x78, 0x74, 0x75, 0x72, 0x65, 0x46, 0x69, 0x6c,
        0x65, 0x4e, 0x61, 0x6d, 0x65, 0x11, 0x03, 0x03, 0x10, 0x07, 0x59, 0x70, 0x5f, 0x64, 0x6f, 0x74,
        0x2e, 0x70, 0x6e, 0x67, 0x08, 0x0f, 0x26, 0x33, 0x45, 0x48, 0x4a, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x54};
    // The bytes contain zeros, so the length is passed along with the pointer.
    std::string path = write("binary.plist", std::string(reinterpret_cast<const char*>(kBinary), sizeof kBinary));
    EmitterConfig c;
    std::string error;
    ASSERT_TRUE(loadEmitterConfig(path, c, error)) << error;
    EXPECT_EQ(c.maxParticles, 7);
    EXPECT_EQ(c.textureFile, "p_dot.png");
    // The file names a destination factor but no source, so the blend mode also rests on the
    // source's default.
    EXPECT_EQ(c.blend, BlendMode::Alpha);
}

TEST_F(ParticlesTest, DamagedDescriptionsNameTheFileAndTheFault) {
    // A small valid description. The cases that add one bad entry to it show that the message is
    // about that entry and not about something else that is lacking.
    const std::string good = R"(<key>maxParticles</key><integer>10</integer>
        <key>textureFileName</key><string>p_dot.png</string>)";
    struct Case {
        const char* name;
        std::string text;  // empty: the file is not written at all
        const char* says;
    };
    // The expected text names the key at fault, so the author of an effect can find it. With a
    // life of 0 and no rate given, the rate cannot be derived by dividing by the life. 1e300 is a
    // valid double but too large for a float, so it must be refused before it turns into infinity.
    const Case cases[] = {
        {"missing", "", "no such file"},
        {"empty", " ", "not a valid property list"},
        {"truncated", plistWith(good).substr(0, 150), "not a valid property list"},
        {"not_xml", "maxParticles = 10", "not a valid property list"},
        {"array_root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", "dictionary"},
        {"word_for_number", plistWith(good + "<key>speed</key><string>fast</string>"), "\"speed\" is \"fast\""},
        {"dict_for_number", plistWith(good + "<key>angle</key><dict/>"), "\"angle\" is not a number"},
        {"no_particles", plistWith("<key>maxParticles</key><integer>0</integer>"
                                   "<key>textureFileName</key><string>p_dot.png</string>"), "\"maxParticles\""},
        {"far_too_many", plistWith("<key>maxParticles</key><integer>100000000</integer>"
                                   "<key>textureFileName</key><string>p_dot.png</string>"), "\"maxParticles\""},
        {"odd_type", plistWith(good + "<key>emitterType</key><integer>3</integer>"), "\"emitterType\""},
        {"no_texture", plistWith("<key>maxParticles</key><integer>10</integer>"), "\"textureFileName\""},
        {"texture_number", plistWith("<key>maxParticles</key><integer>10</integer>"
                                     "<key>textureFileName</key><integer>4</integer>"), "\"textureFileName\""},
        {"no_life_no_rate", plistWith(good + "<key>particleLifespan</key><real>0</real>"), "\"particleLifespan\""},
        {"not_finite", plistWith(good + "<key>speed</key><real>1e300</real>"), "\"speed\" is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = std::string(c.name) + ".plist";
        // An empty text leaves the file unwritten and passes on the path alone; the "empty" case
        // therefore writes a single space.
        std::string path = c.text.empty() ? (root_ / file).string() : write(file, c.text);
        EmitterConfig config;
        std::string error;
        EXPECT_FALSE(loadEmitterConfig(path, config, error));
        // Both parts are required: which file it was, and what is wrong with it.
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(ParticlesTest, ADamagedFileGivesOneLineOnStderrAndAnEffectThatDrawsNothing) {
    // The markup breaks off inside a key, after a valid entry. The 10 particles read before the
    // break must not lead to a half-configured effect.
    write("p_broken.plist", plistWith("<key>maxParticles</key><integer>10</integer><key>angle"));
    harness();
    // The second name is never written, so a damaged and a missing file are held to the same
    // behaviour.
    for (const char* name : {"p_broken.plist", "p_absent.plist"}) {
        SCOPED_TRACE(name);
        ::testing::internal::CaptureStderr();
        auto ps = ParticleSystem::create(name);
        auto again = ParticleSystem::create(name);  // a second scene using it says nothing more
        std::string said = ::testing::internal::GetCapturedStderr();
        // One line break for two creations: the failure is reported once for each file name, and
        // the report itself fits on one line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(name), std::string::npos) << said;

        // A restart and a full second of frames would bring out particles if the failed effect
        // could emit at all.
        ps->resetSystem();
        run(*ps, 1);
        RecordingRenderer renderer;
        ps->draw(renderer, Affine::identity(), 255);
        EXPECT_EQ(ps->particleCount(), 0);
        EXPECT_TRUE(renderer.draws.empty());
    }
}

// The committed effects load, and their textures and themselves are built into the assets.
TEST_F(ParticlesTest, EveryEffectOfTheGameLoadsAndIsInTheManifest) {
    std::string manifests;
    for (const auto& entry : fs::directory_iterator(kSourceRoot / "art" / "manifest")) {
        std::ifstream in(entry.path());
        // The line break in front makes the first line of each manifest searchable like the
        // others, since the searches below start with one.
        manifests += "\n";
        manifests.append(std::istreambuf_iterator<char>(in), {});
    }
    int effects = 0;
    for (const auto& entry : fs::directory_iterator(kSourceRoot / "art" / "particles")) {
        if (entry.path().extension() != ".plist") continue;
        ++effects;
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        EmitterConfig c;
        std::string error;
        EXPECT_TRUE(loadEmitterConfig(entry.path().string(), c, error)) << error;
        // The line break before and the space after tie the match to a whole first word, so
        // "star.plist" is not found inside "p_star.plist".
        EXPECT_NE(manifests.find("\n" + name + " "), std::string::npos) << "no manifest line copies " << name;
        // The texture name comes from the description just loaded, so a misspelt name inside an
        // effect file is caught as well.
        EXPECT_NE(manifests.find("\n" + c.textureFile + " "), std::string::npos)
            << "texture " << c.textureFile << " is not built by any manifest";
    }
    // Without this the test would pass with an empty folder, having checked nothing.
    EXPECT_GT(effects, 0);
}

// --- Emission over time ---------------------------------------------------------------------------

TEST_F(ParticlesTest, EmitsAtItsRateUntilFullOrItsDurationEnds) {
    struct Case {
        const char* name;
        float rate;
        int maxParticles;
        float duration;
        float seconds;
        int expected;
        bool activeAfter;
    };
    // The count is rate times emitting time, capped by the pool: 8 x 0.5 = 4, and 8 x 2 = 16, or 5
    // with room for five. Seven frames give 8 x 7 / 64 = 0.875, not yet a whole particle. A
    // duration of 0.5 s stops at 4, one of -1 does not end. At 512 a second a single frame of 1/64
    // s has to give birth to 8.
    const Case cases[] = {
        {"half a second", 8, 100, -1, 0.5f, 4, true},
        {"two seconds", 8, 100, -1, 2, 16, true},
        {"a frame short of the next", 8, 100, -1, 0.125f - 1.0f / 64, 0, true},
        {"full pool", 8, 5, -1, 2, 5, true},
        {"duration ends emission", 8, 100, 0.5f, 2, 4, false},
        {"burst inside one frame", 512, 100, 1.0f / 64, 0.25f, 8, false},
    };
    harness();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmitterConfig config = steadyConfig();
        config.emissionRate = c.rate;
        config.maxParticles = c.maxParticles;
        config.duration = c.duration;
        auto ps = ParticleSystem::createWithConfig(config);
        // Active from creation, with no start call needed.
        EXPECT_TRUE(ps->isActive());
        run(*ps, c.seconds);
        EXPECT_EQ(ps->particleCount(), c.expected);
        // A full pool leaves the effect active, as it could emit again once there is room; the end
        // of its duration does not.
        EXPECT_EQ(ps->isActive(), c.activeAfter);
    }
}

TEST_F(ParticlesTest, StopLetsLiveParticlesFinishAndResetBurstsAgain) {
    harness();
    // At 16 a second and half a second of life, at most 8 are out at a time, far below the pool's
    // 100, so the counts follow from birth and death alone.
    EmitterConfig config = steadyConfig();
    config.life = 0.5f;
    config.emissionRate = 16;
    auto ps = ParticleSystem::createWithConfig(config);
    run(*ps, 1);
    EXPECT_EQ(ps->particleCount(), 8);  // one every 1/16 s, each living half a second

    ps->stopSystem();
    // The stop takes effect at once on the state, while the particles already out go on living.
    EXPECT_FALSE(ps->isActive());
    run(*ps, 0.25f);
    EXPECT_EQ(ps->particleCount(), 4);  // no new ones; the older half has gone
    run(*ps, 0.25f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    run(*ps, 0.25f);
    // Emission starts afresh after the reset: 16 x 0.25 = 4.
    EXPECT_EQ(ps->particleCount(), 4);

    // A finished burst restarts from the beginning, clearing what was still out.
    config.duration = 0.25f;
    // The long life keeps the first burst's particles out at the time of the reset, so there is
    // something to clear.
    config.life = 10;
    auto burst = ParticleSystem::createWithConfig(config);
    run(*burst, 1);
    EXPECT_EQ(burst->particleCount(), 4);
    EXPECT_FALSE(burst->isActive());
    burst->resetSystem();
    // Checked before any further update: the reset itself removes the old particles.
    EXPECT_EQ(burst->particleCount(), 0);
    run(*burst, 1);
    // Four again and not eight, so the elapsed duration was also set back and the second burst
    // ends like the first.
    EXPECT_EQ(burst->particleCount(), 4);
}

// --- Where particles go ---------------------------------------------------------------------------

TEST_F(ParticlesTest, ParticlesStayWhereTheyWereEmittedWhenTheEmitterMoves) {
    harness();
    auto parent = Node::create();
    parent->setPosition({50, 50});
    auto* ps = parent->addChild(ParticleSystem::createWithConfig(steadyConfig()));
    ps->setPosition({50, 50});  // canvas (100, 100) through the parent
    // 8 x 0.5 = 4 particles, born at canvas (100, 100).
    run(*ps, 0.5f);
    // The parent is moved and not the emitter, so the effect has to follow its place on the
    // canvas, not its own position. The next birth is eight frames later, so none falls into the
    // frame of the jump.
    parent->setPosition({350, 350});  // a jump, not a drag: no trail between the two places
    run(*ps, 0.25f);

    RecordingRenderer renderer;
    // The emitter's present transform is passed in, yet the particles born earlier must not be
    // carried along by it.
    ps->draw(renderer, ps->nodeToWorldTransform(), 255);
    ASSERT_EQ(renderer.draws.size(), 6u);
    int atFirst = 0, atSecond = 0;
    for (const TextureDraw& d : renderer.draws) {
        Point c = centreOf(d);
        if (std::hypot(c.x - 100, c.y - 100) < 0.01f) ++atFirst;
        if (std::hypot(c.x - 400, c.y - 400) < 0.01f) ++atSecond;
    }
    // Four stayed at the first place, and 8 x 0.25 = 2 were born at the second.
    EXPECT_EQ(atFirst, 4);
    EXPECT_EQ(atSecond, 2);
}

TEST_F(ParticlesTest, ADraggedEmitterLeavesAnEvenTrail) {
    harness();
    EmitterConfig config = steadyConfig();
    config.emissionRate = 128;
    auto ps = ParticleSystem::createWithConfig(config);
    // This frame also brings out 128 / 64 = 2 particles at the origin, which are set aside below.
    ps->update(1.0f / 64);  // the emitter's first place, at the origin
    int before = ps->particleCount();
    ps->setPosition({100, 0});
    // One long frame with 128 / 16 = 8 births. Placing them all at the emitter's end position
    // would pile them up at x 100; they have to be spread by the moment of their birth.
    ps->update(1.0f / 16);  // eight born along the way, one every 12.5 points

    RecordingRenderer renderer;
    ps->draw(renderer, Affine::identity(), 255);
    std::vector<float> xs;
    for (const TextureDraw& d : renderer.draws)
        if (centreOf(d).x > 0.5f) xs.push_back(centreOf(d).x);
    // Sorted because the order in which particles are drawn is not what this test is about.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(ps->particleCount() - before, 8);
    ASSERT_EQ(xs.size(), 8u);
    // The first is at 12.5 and the last at 100, where the emitter stands at the end of the frame.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(xs[i], 12.5f * static_cast<float>(i + 1), 0.01f);
}

TEST_F(ParticlesTest, ParticlesMoveAsTheirModeSays) {
    // The offset is measured from the emitter in canvas points. Each case has a tolerance of its
    // own because movement in steps differs a little from the exact formula.
    struct Case {
        const char* name;
        EmitterConfig config;
        float rotation = 0, scaleX = 1;  // the emitter node's
        float seconds;
        Point offset;  // from the emitter, expected
        float tolerance;
    };
    // Builds a description of a single particle. A rate of 1000 gives birth in the first frame of
    // 1/1000 s, and a pool of one keeps out any further ones. The tweak comes last so that it can
    // override these values.
    auto one = [](auto tweak) {
        EmitterConfig c;
        c.maxParticles = 1;
        c.emissionRate = 1000;
        c.life = 10;
        c.angle = 0;
        c.textureFile = "p_dot.png";
        tweak(c);
        return c;
    };
    // Speed 100 for 0.5 s is 50 points. Gravity of -100 for 1 s gives half of 100, downwards.
    // Angle 60 gives (50, 86.6), with x negated by the mirrored emitter. In radial mode the radius
    // runs from 200 to 0 within the life of 1 s: 200 x (1 - 1/64) = 196.9 after one frame, and 100
    // at half time, turned by 45 degrees to (70.7, 70.7).
    const Case cases[] = {
        {"straight along the angle", one([](EmitterConfig& c) { c.angle = 90, c.speed = 100; }), 0, 1, 0.5f,
         {0, 50}, 1},
        {"gravity pulls", one([](EmitterConfig& c) { c.speed = 0, c.gravity = {0, -100}; }), 0, 1, 1,
         {0, -50}, 2},
        {"the emitter's turn aims it", one([](EmitterConfig& c) { c.speed = 100; }), 180, 1, 0.5f, {-50, 0}, 1},
        {"a mirrored emitter mirrors it", one([](EmitterConfig& c) { c.angle = 60, c.speed = 100; }), 0, -1, 1,
         {-50, 86.6f}, 1.5f},
        {"radial starts at its outer radius",
         one([](EmitterConfig& c) { c.emitterType = 1, c.maxRadius = 200, c.life = 1; }), 0, 1, 1.0f / 64,
         {196.9f, 0}, 1},
        {"radial shrinks toward its inner radius while it turns",
         one([](EmitterConfig& c) { c.emitterType = 1, c.maxRadius = 200, c.minRadius = 0, c.life = 1,
                                    c.rotatePerSecond = 90; }),
         0, 1, 0.5f, {70.7f, 70.7f}, 2},
    };
    harness();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ps = ParticleSystem::createWithConfig(c.config);
        // Away from the origin, so that a particle placed without regard to the emitter would be
        // far off.
        ps->setPosition({300, 300});
        ps->setRotation(c.rotation);
        ps->setScaleX(c.scaleX);
        // The particle is born at the very start of the first frame, so it lives all of `seconds`.
        ps->update(1.0f / 1000);
        // The rest of the time runs in steps of a millisecond, small enough to keep the error of
        // the stepwise movement within the tolerances.
        run(*ps, c.seconds - 1.0f / 1000, 1.0f / 1000);
        RecordingRenderer renderer;
        ps->draw(renderer, Affine::identity(), 255);
        ASSERT_EQ(renderer.draws.size(), 1u);
        Point at = centreOf(renderer.draws[0]) - Point{300, 300};
        EXPECT_NEAR(at.x, c.offset.x, c.tolerance);
        EXPECT_NEAR(at.y, c.offset.y, c.tolerance);
    }
}

// --- Drawing ---------------------------------------------------------------------------------------

TEST_F(ParticlesTest, DrawsEachParticleAsATintedSizedQuad) {
    harness();
    EmitterConfig config = steadyConfig();
    // The rate of 8 would bring out two particles in the 0.25 s below; the pool of one leaves a
    // single draw to look at.
    config.maxParticles = 1;
    config.startSize = 32;
    // Start and end spin are equal, and so are the colours below, so the expected values do not
    // depend on the particle's age.
    config.startSpin = 90;
    config.endSpin = 90;
    config.startColor[0] = 1, config.startColor[1] = 0.5f, config.startColor[2] = 0, config.startColor[3] = 0.5f;
    config.endColor[0] = 1, config.endColor[1] = 0.5f, config.endColor[2] = 0, config.endColor[3] = 0.5f;
    config.blend = BlendMode::Additive;
    auto ps = ParticleSystem::createWithConfig(config);
    ps->setPosition({200, 300});
    run(*ps, 0.25f);

    RecordingRenderer renderer;
    // The node's transform does not move particles: they are already in canvas points.
    Affine elsewhere{2, 0, 0, 2, 500, 500};
    ps->draw(renderer, elsewhere, 128);
    ASSERT_EQ(renderer.draws.size(), 1u);
    const TextureDraw& d = renderer.draws[0];
    ASSERT_NE(d.texture, nullptr);  // a placeholder here: the test's asset root has no pictures
    EXPECT_EQ(d.source, (Rect{{0, 0}, d.texture->size}));
    // Half of 255 is 127.5 and is rounded up to 128.
    EXPECT_EQ(d.tint, (Color3{255, 128, 0}));
    EXPECT_EQ(d.opacity, 64);  // half the colour's alpha times half the node's opacity
    EXPECT_EQ(d.blend, BlendMode::Additive);
    Point c = centreOf(d);
    EXPECT_NEAR(c.x, 200, 0.01f);
    EXPECT_NEAR(c.y, 300, 0.01f);
    // Scaled to 32 points across and turned a quarter clockwise: the picture's x axis points down.
    Point xAxis = d.toCanvas.apply({d.texture->size.width, 0}) - d.toCanvas.apply({0, 0});
    EXPECT_NEAR(xAxis.x, 0, 0.01f);
    // A length of 32 whatever the picture's own width, and negative because y runs up while the
    // turn is clockwise.
    EXPECT_NEAR(xAxis.y, -32, 0.01f);
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameEffect) {
    auto positions = [this](uint64_t seed) {
        // The old harness goes first, because an assignment alone would build the new one while
        // the old one still exists.
        harness_.reset();
        harness_ = std::make_unique<headless::Harness>(headless::HarnessOptions{root_.string(), seed});
        EmitterConfig config = steadyConfig();
        config.emissionRate = 64;
        // The variances bring random numbers into play; without them each seed would give the same
        // positions.
        config.speed = 50, config.speedVar = 40, config.angleVar = 180;
        auto ps = ParticleSystem::createWithConfig(config);
        run(*ps, 0.5f);
        RecordingRenderer renderer;
        ps->draw(renderer, Affine::identity(), 255);
        std::vector<float> out;
        for (const TextureDraw& d : renderer.draws) out.push_back(centreOf(d).x);
        return out;
    };
    auto first = positions(7);
    // 64 x 0.5 = 32, which also rules out that the comparison below is between empty lists.
    EXPECT_EQ(first.size(), 32u);
    // Compared for exact equality: the same seed and the same steps must repeat to the last bit.
    EXPECT_EQ(positions(7), first);
    // Shows that the seed reaches the effect at all.
    EXPECT_NE(positions(8), first);
}

TEST_F(ParticlesTest, SteadyFramesAllocateNothing) {
    harness();
    EmitterConfig config = steadyConfig();
    // 200 births a second with a life of half a second come to 100, the size of the pool, so
    // places are reused all the time.
    config.life = 0.5f;
    config.emissionRate = 200;
    config.speed = 80, config.angleVar = 180, config.gravity = {0, -100};
    auto ps = ParticleSystem::createWithConfig(config);
    RecordingRenderer renderer;
    // The warm-up lets the pool, the texture and anything else made on first use settle before
    // counting starts.
    run(*ps, 1);  // full and recycling from here on
    long before = gAllocations.load();
    for (int frame = 0; frame < 120; ++frame) {
        ps->update(1.0f / 60);
        // Clearing a vector keeps its storage, so the recorder adds no allocations of its own.
        renderer.draws.clear();
        ps->draw(renderer, Affine::identity(), 255);
    }
    // Covers 120 frames of births, deaths, movement and drawing; a single allocation in any of
    // them fails the test.
    EXPECT_EQ(gAllocations.load() - before, 0);
    // Looks at the last frame's draws, to show that the frames counted had real work to do.
    EXPECT_GT(renderer.draws.size(), 50u);
}

}  // namespace
}  // namespace engine
