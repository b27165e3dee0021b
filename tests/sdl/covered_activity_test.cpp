// An activity under the mini-game menu, drawn with the real pictures: it gives them up while it
// is covered and comes back from the pop exactly as it went, nothing decoded at a draw.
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

using namespace engine;

namespace {

constexpr float kIntroDoneSec = 2.5f;
constexpr float kPushFadeSec = 1.0f;  // as the activity's coin offer pushes the menu
constexpr float kCardsUpSec = 2.1f;
constexpr Point kCloseAt{520, 948};

TEST(CoveredActivity, ComesBackFromTheMiniGameMenuAsItWentHoldingOnlyTheMenusPicturesMeanwhile) {
    installShell();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 548, 32, sdl::kTextureFormat);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::SdlTextureSource textures(sdl, AssetLocator(ATELIER_ASSET_ROOT), 2);
        headless::Harness h(headless::HarnessOptions{.textures = &textures});
        sdl::SdlRenderer renderer(sdl);
        renderer.setTextureSource(&textures);
        renderer.setSoftwareTarget(surface);
        auto snap = [&] {
            renderer.beginFrame();
            h.director().draw(renderer);
            auto* pixels = static_cast<const uint32_t*>(surface->pixels);
            return std::vector<uint32_t>(pixels, pixels + surface->pitch / 4 * surface->h);
        };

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
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
