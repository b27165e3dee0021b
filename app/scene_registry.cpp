/*
 * Maps screen names to scene factories through one constant table that all three functions scan
 * from the top. The table holds function pointers, not scenes, so each successful lookup by name
 * builds a new one. Building a screen and asking what belongs under it are separate lookups: a
 * caller that wants a pushed screen above its base can ask sceneUnder first, then create both by
 * name.
 */
#include "app/scene_registry.h"

#include "activities/scene_bag_decoration.h"
#include "activities/scene_designer.h"
#include "activities/scene_dress_decoration.h"
#include "activities/scene_fancy_make_up.h"
#include "activities/scene_fancy_make_up_pop_up.h"
#include "activities/scene_hairs.h"
#include "activities/scene_shoes_decoration.h"
#include "activities/scene_washing.h"
#include "app/scene_album.h"
#include "app/scene_daily_bonus.h"
#include "app/scene_home.h"
#include "app/scene_loading.h"
#include "app/scene_selection.h"
#include "app/scene_splash.h"
#include "bridge/reward_video.h"
#include "minigames/mini_play1.h"
#include "minigames/mini_play2.h"
#include "minigames/mini_play3.h"
#include "minigames/mini_play4.h"
#include "minigames/mini_selection.h"

namespace {

struct SceneEntry {
    std::string_view name;
    // A plain function pointer needs no set-up at run time, which lets the whole table be
    // constexpr.
    std::unique_ptr<engine::Scene> (*create)();
    std::string_view under = {};  // a screen only ever pushed: the one it is pushed over
};

// The activity a pushed screen starts over when it is the first screen: it offers both the video
// and the mini-games.
constexpr std::string_view kOffering = "Scene_Hairs";

// One row per screen: its class name, its createScene, and for a pushed screen what lies under it.
constexpr SceneEntry kScenes[] = {
    {"Scene_Splash", &Scene_Splash::createScene},
    {"Scene_Home", &Scene_Home::createScene},
    {"Scene_DailyBonus", &Scene_DailyBonus::createScene},
    {"Scene_Selection", &Scene_Selection::createScene},
    {"Scene_Album", &Scene_Album::createScene},
    {"Scene_Loading", &Scene_Loading::createScene},
    {"Scene_Washing", &Scene_Washing::createScene},
    {"Scene_Hairs", &Scene_Hairs::createScene},
    {"Scene_FancyMakeUp", &Scene_FancyMakeUp::createScene},
    {"Scene_FancyMakeUp_popUp", &Scene_FancyMakeUp_popUp::createScene},
    {"Scene_Dress_Decoration", &Scene_Dress_Decoration::createScene},
    {"Scene_Bag_Decoration", &Scene_Bag_Decoration::createScene},
    {"Scene_Shoes_Decoration", &Scene_Shoes_Decoration::createScene},
    {"Scene_Designer", &Scene_Designer::createScene},
    {"Reward_Video", &Reward_Video::createScene, kOffering},
    {"miniSelection", &miniSelection::createScene, kOffering},
    {"miniPlay1", &miniPlay1::createScene, kOffering},
    {"miniPlay2", &miniPlay2::createScene, kOffering},
    {"miniPlay3", &miniPlay3::createScene, kOffering},
    {"miniPlay4", &miniPlay4::createScene, kOffering},
};

}  // namespace

// The match is exact and case-sensitive, so "miniPlay1" finds its row while "MiniPlay1" falls
// through to null.
std::unique_ptr<engine::Scene> createSceneByName(std::string_view name) {
    for (const auto& entry : kScenes)
        if (entry.name == name) return entry.create();
    return nullptr;
}

// An empty result covers two cases, a screen that stands alone and a name not in the table.
// "Reward_Video" gives "Scene_Hairs", whose own entry is empty, so the chain is one step deep.
std::string_view sceneUnder(std::string_view name) {
    for (const auto& entry : kScenes)
        if (entry.name == name) return entry.under;
    return {};
}

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> sceneNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : kScenes) names.push_back(entry.name);
    return names;
}
