#pragma once
// The dress storyboard's own values: where its tools come from, its cloth, its cuts and scraps,
// its two categories, the intro and the buttons' arrival. What it shares with the bag stands in
// the tailoring table.
#include <array>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/item_panels.h"
#include "activities/tailoring_layout.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace dress {

using engine::kCanvasCentre;
using engine::Point;
using tailoring::after;
using tailoring::kCuts;
using tailoring::kPins;
using tailoring::kSpots;
using tailoring::mv;
using tailoring::pause;
using tailoring::Stage;
using tailoring::turn;

inline constexpr ActivityConfig kFrame = [] {
    ActivityConfig row = kDecorationRow;
    row.backKeyClicks = false;
    row.section = 2;
    row.unlockRows = UnlockRows{keys::kPocketRow, keys::kDesignRow};
    return row;
}();

constexpr Point kClothAt{320, 648};
constexpr Point kSprayTray{100, 288};
constexpr Point kScissorsTray{520, 288};

inline constexpr tailoring::TailoringLayout kTailoring{
    .wrinkleAt = kClothAt,
    .clothAt = kClothAt,
    .sprayAt = {-480, 288},
    .pinButtonAt = {420, -492},
    .scissorsAt = {1120, 288},
    .clothPictures = {"sdd_cloth_piece_1.png", "sdd_cloth_piece_2.png", "sdd_cloth_piece_3.png",
                      "sdd_cloth_piece_4.png", "sdd_cloth_piece_5.png"},
    .cornerSparkleZ = 7,
    .sprayHoldSec = {3.3f, 3.2f, 3.2f},
    .wrinkleStep = 1,
    .ironSoundEvery = 20,
    .stages = {{{Stage::Spray, kSpots},
                {Stage::Iron, 1, after({Stage::Spray})},
                {Stage::Pins, kPins, after({Stage::Iron})},
                {Stage::Cuts, kCuts, after({Stage::Pins, Stage::Iron})}}},
    .pinButtonHintsAfterMarks = false,
    .scissorsHint = {.rocks = false, .breathes = true, .scales = {0.6f, 0.7f}},
    .cutStopsHint = true,
    .cutPaths = {{
        {8, {mv(339, 468), turn(80), pause(), mv(380, 468), turn(0), mv(406, 608), turn(80), mv(466, 608)}},
        {8, {mv(420, 638), turn(70), pause(), mv(480, 638), turn(-50), mv(440, 818), turn(-80), mv(370, 818)}},
        {6, {turn(-90), mv(190, 818), turn(-150), mv(170, 618), turn(-90), mv(150, 618)}},
        {4, {turn(-190), mv(260, 468), turn(90), mv(320, 468)}},
    }},
    .scraps = {{
        {5, {50, -50}, {4, 0}, {50, -50}},
        {4, {50, 50}, {2, 0}, {50, -50}},
        {3, {-50, 50}, {1, 0}, {-50, 50}},
        {2, {-50, -50}, {3, 0}, {-50, -50}},
    }},
    .cutSquaresScissors = {true, true, false, true},
    .scissorsHome = kScissorsTray,
    .categories = 2,
    .layers = {{{"sdd_btn_1_1.png", {340, 668}, 6}, {"sdd_btn_2_1.png", {320, 528}, 8}}},
    .layerOrder = {1, 2},
    .decorationPrefixes = {"sdd_btn_1_", "sdd_btn_2_"},
};

// The category buttons wait off screen at both sides until the tools have left; both categories
// send the one copy.
inline constexpr ItemPanelsLayout kPanels{
    .categories = {{
        {"sdd_btn_1.png", {160, 288}, {-800, 0}, "sdd_btn_1_", 0, {320, 568}},
        {"sdd_btn_2.png", {480, 288}, {800, 0}, "sdd_btn_2_", 0, {320, 528}},
    }},
    .itemAt = kBottomRowSlots,
    .copies = {{{"sdd_btn_2_1.png", tailoring::kCanvasCentre}}},
    .copyZ = 8,
};
static_assert(kPanels.sendsBuiltCopies());
static_assert(kPanels.categoryCount() == kTailoring.categories);


// --- Intro: the tools come to the tray one after another and bob -----------------------------------
constexpr float kSprayInSec = 0.3f;
constexpr float kIronInSec = 0.7f;
constexpr float kPinButtonInSec = 1.0f;
constexpr float kScissorsInSec = 1.3f;
constexpr Arrival kToolArrival{tailoring::kArrivalSound, 0.4f, {0, 30}, 0.5f};

// --- Once the tools have left, the category buttons come in from both sides ---------------------------
constexpr std::array<float, 2> kCategoryInWaitSec = {0.7f, 1.1f};
constexpr Arrival kCategoryArrival{tailoring::kArrivalSound, 0.4f, {30, 0}, 0.1f};

// --- Decorating ------------------------------------------------------------------------------------
constexpr std::array<Point, 2> kDecorationSparkleAt = {{{290, 648}, {280, 498}}};

}  // namespace dress
