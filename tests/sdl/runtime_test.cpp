// The desktop runtime's own promises, with the real SDL backends and the build's assets: a still
// window costs no frames and loses no time, pictures are held only while a scene still to be drawn
// holds them, and sounds are ready before their first play.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/action.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "engine/sdl/runtime.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_textures.h"
#include "tests/support/scratch_folder.h"

using namespace engine;

namespace {

double wallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A small offscreen window on SDL's software renderer, its store in a folder of the test's own.
class WindowLoop : public testing::Test {
protected:
    WindowLoop() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        automation::RunOptions options;
        options.mute = true;
        options.ads = automation::AdsMode::None;
        options.assetsDir = ATELIER_ASSET_ROOT;
        options.storePath = (folder_.path() / "settings.db").string();
        options.window = automation::WindowSize{320, 548};
        runtime_ = std::make_unique<sdl::Runtime>(options);
    }

    // The window open at 60 frames a second, with a scene of one picture at the canvas's centre.
    Sprite* start(std::unique_ptr<Scene>& scene) {
        EXPECT_EQ(runtime_->start(), 0);
        runtime_->setFrameInterval(1.0 / 60);
        scene = std::make_unique<Scene>();
        Sprite* picture = scene->addChild(Sprite::create("sl_shoes.png"));
        picture->setPosition({320, 548});
        return picture;
    }

    test_support::ScratchFolder folder_{"runtime_test"};
    std::unique_ptr<sdl::Runtime> runtime_;  // gone before its folder
};

// Runs the window loop for that long; returns the passes it took.
int runWindowFor(sdl::Runtime& runtime, double seconds) {
    double start = wallNow();
    int passes = 0;
    runtime.beginWindowLoop();
    for (double left = seconds; left > 0; left = seconds - (wallNow() - start), ++passes)
        runtime.waitForEvent(std::min(runtime.runWindowPass(), left));
    return passes;
}

TEST_F(WindowLoop, AStillScreenPresentsNothingAndItsClockKeepsTime) {
    sdl::Runtime& runtime = *runtime_;
    std::unique_ptr<Scene> scene;
    // Half a second of movement, then nothing but a schedule every quarter second.
    start(scene)->runAction(moveBy(0.5f, {100, 0}));
    int calls = 0;
    scene->schedule([&] { ++calls; }, 0.25f);
    runtime.director().runWithScene(std::move(scene));

    constexpr double kSeconds = 2;
    runWindowFor(runtime, kSeconds);

    int64_t stepped = runtime.framesStepped(), presented = runtime.framesPresented();
    // Time follows the clock through the still part (a loaded machine may drop a little while
    // it moves); the schedule ran on that time.
    EXPECT_GE(stepped, 0.7 * kSeconds * 60);
    EXPECT_LE(stepped, kSeconds * 60 + 2);
    EXPECT_EQ(calls, static_cast<int>(stepped / 15));
    // Frames were drawn while the picture moved, and not after.
    EXPECT_GE(presented, 10);
    EXPECT_LE(presented, 0.5 * 60 + 5) << "of " << stepped << " stepped";
}

TEST_F(WindowLoop, ALongWaitRestsTheLoopAndTheCallAfterItComesAtItsGameTime) {
    sdl::Runtime& runtime = *runtime_;
    std::unique_ptr<Scene> scene;
    start(scene);
    constexpr float kWaitSec = 1.5f;
    double calledAt = -1;
    int64_t presentedBefore = -1;
    Director& director = runtime.director();
    scene->runAction(seq(delay(kWaitSec), call([&] {
                             calledAt = director.time();
                             presentedBefore = runtime.framesPresented();
                         })));
    director.runWithScene(std::move(scene));

    const int passes = runWindowFor(runtime, kWaitSec + 0.5);
    EXPECT_NEAR(calledAt, kWaitSec, 1e-4) << "in the very step its time is reached";
    EXPECT_LE(presentedBefore, 2) << "nothing on screen changed while it waited";
    EXPECT_LE(passes, 12) << "the loop slept through the wait rather than passing every frame";
    EXPECT_GE(runtime.framesStepped(), 0.7 * (kWaitSec + 0.5) * 60) << "and its time was still stepped";
}

// A software target at half the canvas's size and the director around it, with real pictures
// decoded by this thread and two helpers.
struct Pictures {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 548, 32, sdl::kTextureFormat);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    sdl::SdlTextureSource textures{sdl, AssetLocator(ATELIER_ASSET_ROOT), 2};
    headless::Harness harness{headless::HarnessOptions{.textures = &textures}};
    sdl::SdlRenderer renderer{sdl};
    Pictures() {
        renderer.setTextureSource(&textures);
        renderer.setSoftwareTarget(surface);
    }
    ~Pictures() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    static int64_t bytes(const Texture* t) { return static_cast<int64_t>(t->trim.size.width * t->trim.size.height * 4); }
    static int64_t sum(const std::vector<const Texture*>& ts) {
        int64_t n = 0;
        for (auto* t : ts) n += bytes(t);
        return n;
    }
    // What the screen shows now.
    std::vector<uint32_t> snap() {
        renderer.beginFrame();
        harness.director().draw(renderer);
        auto* pixels = static_cast<const uint32_t*>(surface->pixels);
        return {pixels, pixels + surface->pitch / 4 * surface->h};
    }
};

// The pictures at places of their own, the last one hidden (held, though not shown yet).
std::unique_ptr<Scene> sceneOf(std::initializer_list<const char*> files, std::vector<const Texture*>& shown) {
    auto scene = std::make_unique<Scene>();
    float x = 120;
    for (const char* f : files) {
        Sprite* s = scene->addChild(Sprite::create(f));
        s->setPosition({x, 548});
        x += 200;
        shown.push_back(s->texture());
    }
    scene->children().back()->setVisible(false);
    return scene;
}

TEST(PictureCache, AFadeHoldsThePicturesGoingOutToItsMiddleAndThoseComingInFromThere) {
    Pictures p;
    std::vector<const Texture*> a, b, c;
    p.harness.run(sceneOf({"sl_bg.jpg", "sl_shoes.png"}, a));
    p.harness.frame();
    EXPECT_EQ(p.textures.residentBytes(), Pictures::sum(a));

    p.harness.director().replaceScene(sceneOf({"splash.jpg", "sl_bar.png"}, b), 1.0f);
    EXPECT_EQ(p.textures.residentBytes(), Pictures::sum(a)) << "a scene being built decodes nothing";
    p.harness.step(0.45f);
    EXPECT_EQ(p.textures.residentBytes(), Pictures::sum(a)) << "the first half shows the scene going out";
    p.harness.step(0.1f);
    EXPECT_EQ(p.textures.residentBytes(), Pictures::sum(b)) << "the second half shows the one coming in, all it holds";
    EXPECT_LE(p.textures.peakResidentBytes(), std::max(Pictures::sum(a), Pictures::sum(b)));

    p.harness.step(1.0f);
    p.harness.director().pushScene(sceneOf({"sl_bar_bg.png", "sl_bg.jpg"}, c));
    p.harness.frame();
    p.harness.director().popScene();
    p.harness.frame();
    EXPECT_EQ(p.textures.residentBytes(), Pictures::sum(b));

    // A released picture drawn after all is loaded again, not lost.
    for (auto* t : c) EXPECT_EQ(t->handle, nullptr);
    p.renderer.beginFrame();
    TextureDraw d;
    d.texture = c[0];
    d.source = {{0, 0}, c[0]->size};
    p.renderer.drawTexture(d);
    EXPECT_NE(c[0]->handle, nullptr);
    EXPECT_EQ(p.textures.drawLoadCount(), 1);
}

TEST(PictureCache, ACoveredSceneGivesItsPicturesUpAndHasThemAllBackForItsFirstFrameAgain) {
    Pictures p;
    std::vector<const Texture*> under, cover, card;
    p.harness.run(sceneOf({"splash.jpg", "sl_shoes.png", "sl_bar.png"}, under));
    p.harness.frame();
    const std::vector<uint32_t> before = p.snap();

    // Pushed through black: the scene underneath is drawn to the middle, then only the new one.
    p.harness.director().pushScene(sceneOf({"sl_bg.jpg", "sl_shoes.png", "sl_bar_bg.png"}, cover), 1.0f);
    p.harness.step(0.45f);
    EXPECT_EQ(p.textures.residentBytes(), Pictures::sum(under));
    p.harness.step(0.1f);
    const int64_t covering = Pictures::sum(cover);
    EXPECT_EQ(p.textures.residentBytes(), covering) << "only the picture both scenes hold stays";
    EXPECT_NE(under[1]->handle, nullptr);
    EXPECT_EQ(under[0]->handle, nullptr);
    EXPECT_EQ(under[2]->handle, nullptr) << "a hidden picture goes as well";
    p.harness.step(1.0f);
    p.snap();

    // A scene that shows the one below it (a card) keeps it.
    auto cardScene = sceneOf({"sl_bar.png"}, card);
    cardScene->setShowsSceneBelow(true);
    p.harness.director().pushScene(std::move(cardScene));
    p.harness.frame();
    EXPECT_EQ(p.textures.residentBytes(), covering + Pictures::sum(card));
    p.harness.director().popScene();
    p.harness.frame();
    EXPECT_EQ(p.textures.residentBytes(), covering);

    // The pop: every picture back before the first frame, which is the one shown before the push.
    p.harness.director().popScene();
    p.harness.frame();
    EXPECT_EQ(p.textures.residentBytes(), Pictures::sum(under));
    EXPECT_LE(p.textures.peakResidentBytes(), std::max(Pictures::sum(under), covering + Pictures::sum(card)));
    EXPECT_TRUE(p.snap() == before) << "the scene comes back as it was";
    EXPECT_EQ(p.textures.drawLoadCount(), 0) << "nothing waited for its draw";
}

TEST(Sound, EverySoundIsReadyBeforeItsFirstPlay) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing
    namespace fs = std::filesystem;
    int files = 0;
    for (const char* folder : {"", "miniGame"})
        for (const auto& f : fs::directory_iterator(fs::path(ATELIER_ASSET_ROOT) / folder))
            files += f.path().extension() == ".mp3";
    sdl::SdlAudio audio(AssetLocator(ATELIER_ASSET_ROOT), true);
    ASSERT_TRUE(audio.isAudible());
    EXPECT_EQ(audio.preloadedCount(), files);
    audio.playMusic("m_bg.mp3", true);
    audio.playEffect("m_click.mp3");
    audio.playEffect("miniGame/mg_m_click.mp3");
    audio.playMusic("miniGame/mg_m_bg.mp3", false);
    audio.playEffect("m_random_10.mp3", true);
    EXPECT_EQ(audio.lateLoadCount(), 0);
    audio.playEffect("no_such_sound.mp3");  // reported, not played, nothing read late
    EXPECT_EQ(audio.lateLoadCount(), 0);
}

}  // namespace
