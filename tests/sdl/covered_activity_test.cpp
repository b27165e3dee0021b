// Scenes drawn with the real pictures: nothing is decoded at a draw. An activity under the
// mini-game menu gives its pictures up while it is covered and comes back from the pop exactly as
// it went; a round's countdown has every badge it shows decoded with the round.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "activities/scene_hairs.h"
#include "activities/shell_routes.h"
#include "app/shell.h"
#include "engine/headless/harness.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_textures.h"
#include "minigames/mini_play1.h"

using namespace engine;

namespace {

constexpr float kIntroDoneSec = 2.5f;
constexpr float kPushFadeSec = 1.0f;  // as the activity's coin offer pushes the menu
constexpr float kCardsUpSec = 2.1f;
constexpr Point kCloseAt{520, 948};
constexpr float kCountdownSec = 3.5f;

// A harness over the real pictures, drawn at half the canvas by SDL's software renderer.
class RealPictures : public testing::Test {
protected:
    static void SetUpTestSuite() { installShell(); }
    RealPictures() {
        renderer.setTextureSource(&textures);
        renderer.setSoftwareTarget(output.surface);
    }
    // What the screen shows now.
    std::vector<uint32_t> snap() {
        renderer.beginFrame();
        h.director().draw(renderer);
        auto* pixels = static_cast<const uint32_t*>(output.surface->pixels);
        return {pixels, pixels + output.surface->pitch / 4 * output.surface->h};
    }

    // First made and last gone: the pictures are made with its renderer.
    struct Output {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 548, 32, sdl::kTextureFormat);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        ~Output() {
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(surface);
        }
    } output;
    sdl::SdlTextureSource textures{output.sdl, AssetLocator(ATELIER_ASSET_ROOT), 2};
    headless::Harness h{headless::HarnessOptions{.textures = &textures}};
    sdl::SdlRenderer renderer{output.sdl};
};

TEST_F(RealPictures, AnActivityComesBackFromTheMiniGameMenuAsItWentHoldingOnlyTheMenusPicturesMeanwhile) {
    h.run(Scene_Hairs::createScene());
    h.step(kIntroDoneSec + 1);
    Scene* activity = h.scene();
    const int64_t activityBytes = textures.residentBytes();
    textures.resetPeak();
    const std::vector<uint32_t> before = snap();

    h.director().pushScene(shellRoutes().miniGames(), kPushFadeSec);
    h.step(kPushFadeSec + kCardsUpSec);
    snap();
    const int64_t menuBytes = textures.residentBytes();
    EXPECT_LE(textures.peakResidentBytes(), std::max(activityBytes, menuBytes)) << "never both screens at once";

    h.tap(kCloseAt);
    for (int frame = 0; frame < 120 && h.scene() != activity; ++frame) h.frame();
    ASSERT_EQ(h.scene(), activity) << "the close button pops back to the activity";
    EXPECT_EQ(textures.residentBytes(), activityBytes);
    EXPECT_TRUE(snap() == before) << "the activity's first frame back is the one it showed when covered";
    EXPECT_LE(textures.peakResidentBytes(), std::max(activityBytes, menuBytes));
    EXPECT_EQ(textures.drawLoadCount(), 0) << "every picture was decoded before its draw";
}

TEST_F(RealPictures, ARoundsCountdownShowsEveryBadgeWithNoPictureDecodedAtItsDraw) {
    h.run(miniPlay1::createScene());
    for (float t = 0; t < kCountdownSec + 0.2f; t += 1.0f / 60) {
        h.frame();
        snap();
    }
    EXPECT_EQ(textures.drawLoadCount(), 0);
}

}  // namespace
