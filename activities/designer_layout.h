#pragma once
// The designer storyboard's fixed values: the frame's row, the garment's layers, the row of
// category buttons over the row of items, the four categories and the intro's timings.
#include <array>
#include <string_view>

#include "activities/activity_frame.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace designer {

using engine::Point;

inline constexpr ActivityConfig kFrame{
    .group = kDecorationGroup,
    .finishAt = {540, 988},
    .offersMiniGames = false,
    .counterAt = {320, 1008},
    .counterLabelOffset = {25, -2},
    .sparkleStart = {740, 348},
    .playAgainScene = "Scene_Designer",
    .backKey = BackKeyVariant::PauseOnly,
    .backKeyClicks = false,
    .finishStopsEffects = false,
    .finishAnnounces = true,
    .resetsMakeup = false,
    .hasIntro = true,
    .unlockRows = {keys::kDesignRow, keys::kSoleRow, keys::kHeelRow, keys::kShoesRow},
    .coinStarts = kBottomRowSlots,
};

constexpr Point kCentre{320, 548};
constexpr std::string_view kClick = "m_click.mp3";
inline constexpr int kShapes = 6;  // stored shapes are 0..5

// --- Nodes, in building order ------------------------------------------------------------------
constexpr std::string_view kBackground = "sdd_bg.jpg";
constexpr std::string_view kPanel = "sdd_bar.png";

// The garment's layers, one per category: the shape, its pattern, the neck and the waist piece.
enum Category { kShape = 0, kPattern = 1, kNeck = 2, kWaist = 3 };
inline constexpr int kCategories = 4;
constexpr std::string_view kShapePrefix = "sde_shape_";  // + S + ".png"; a pattern: + S + "_" + n + ".png"
constexpr int kFirstPattern = 3;                         // what the hidden pattern layer holds at first
struct GarmentLayer {
    Point at;
    int z;
    bool shown;
};
constexpr std::array<GarmentLayer, kCategories> kLayers = {{
    {kCentre, 1, true},
    {kCentre, 2, false},
    {{320, 748}, 5, false},
    {{320, 648}, 6, false},
}};
constexpr std::string_view kNeckFirst = "sde_btn_3_1.png";
constexpr std::string_view kWaistFirst = "sde_btn_4_1.png";

enum FlyingCopy { kCopyA = 0, kCopyB = 1 };
struct CopyStart {
    std::string_view picture;
    Point at;
};
constexpr std::array<CopyStart, 2> kCopies = {{{"ssd_design_1.png", kCentre}, {"sde_btn_3_1.png", {320, 748}}}};
constexpr int kCopyZ = 8;

constexpr std::array<std::string_view, kCategories> kCategoryPictures = {"sde_btn_1.png", "sde_btn_2.png",
                                                                         "sde_btn_3.png", "sde_btn_4.png"};
constexpr std::array<Point, kCategories> kCategoryHomes = {{{100, 288}, {250, 288}, {400, 288}, {550, 288}}};
constexpr Point kCategoryWaitOffset{0, -700};  // below the screen until the intro brings it in
constexpr int kCategoryZ = 7;

// One row of item slots along the bottom, shared by the four categories.
constexpr SlotPoints kItemSlots = kBottomRowSlots;
constexpr int kItemZ = 8;
constexpr int kPriceTagZ = 20;

// --- Categories ---------------------------------------------------------------------------------
struct CategoryRow {
    std::string_view itemButtonPrefix;  // + n + ".png"
    FlyingCopy copy;
    Point sparkleAt;
};
constexpr std::array<CategoryRow, kCategories> kCategoryRows = {{
    {"sde_btn_1_", kCopyA, {320, 648}},
    {"sde_btn_2_", kCopyA, {320, 648}},
    {"sde_btn_3_", kCopyB, {320, 748}},  // the neck and waist pieces are their own buttons
    {"sde_btn_4_", kCopyB, {320, 648}},
}};

// --- Intro: the four category buttons rise one by one, each with a bump --------------------------
constexpr std::string_view kArrivalSound = "m_btn.mp3";
constexpr float kArriveSec = 0.3f;
constexpr Point kBump{-30, 0};
constexpr float kBumpSec = 0.1f;
constexpr float kBetweenButtonsSec = 0.3f;
constexpr float kIntroTailSec = 0.3f + 1.0f;
constexpr float kRandomSoundSec = 5.0f;

// --- Applying an item: the copy grows from its slot onto its layer -----------------------------
constexpr float kFlightSec = 1.0f;

}  // namespace designer
