#pragma once
// The designer storyboard's fixed values: the frame's row, the garment's layers, the row of
// category buttons over the row of items, the four categories and the intro's timings.
#include <array>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/item_panels.h"
#include "activities/shoes_decoration_layout.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace designer {

using engine::kCanvasCentre;
using engine::Point;

// The shoe scene's row: the designer reads the same lock keys, so an item bought in one scene is
// bought in the other.
inline constexpr ActivityConfig kFrame = [] {
    ActivityConfig row = shoes::kFrame;
    row.coinStarts = kBottomRowSlots;
    row.section = 0;
    return row;
}();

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
    {kCanvasCentre, 1, true},
    {kCanvasCentre, 2, false},
    {{320, 748}, 5, false},
    {{320, 648}, 6, false},
}};
constexpr std::string_view kNeckFirst = "sde_btn_3_1.png";
constexpr std::string_view kWaistFirst = "sde_btn_4_1.png";

// Four category buttons wait below the screen until the intro brings them home, over one row of
// six item slots shared by the four categories. A chosen item grows from its slot onto its layer;
// the neck and waist pieces are their own buttons and have a copy of their own.
constexpr Point kWaitBelow{0, -700};
// The neck and waist buttons are the pieces themselves, drawn to the edges of their 96 points:
// in the row they stand at 0.62 and 16 points up, above the price tag's band (its top 14 below
// the slot's middle), and are seen whole.
constexpr float kPieceScale = 0.62f;
constexpr Point kPieceLift{0, 16};
enum FlyingCopy { kCopyA = 0, kCopyB = 1 };
constexpr ItemPanelsLayout kPanels{
    .categories = {{
        {"sde_btn_1.png", {100, 288}, kWaitBelow, "sde_btn_1_", kCopyA, kLayers[kShape].at},
        {"sde_btn_2.png", {250, 288}, kWaitBelow, "sde_btn_2_", kCopyA, kLayers[kPattern].at},
        {"sde_btn_3.png", {400, 288}, kWaitBelow, "sde_btn_3_", kCopyB, kLayers[kNeck].at, kPieceScale, kPieceLift},
        {"sde_btn_4.png", {550, 288}, kWaitBelow, "sde_btn_4_", kCopyB, kLayers[kWaist].at, kPieceScale, kPieceLift},
    }},
    .itemAt = kBottomRowSlots,
    .copies = {{{"ssd_design_1.png", kCanvasCentre}, {kNeckFirst, kLayers[kNeck].at}}},
    .copyZ = 8,
};
static_assert(kPanels.categoryCount() == kCategories && kPanels.sendsBuiltCopies());
// Where the sparkle goes once a category's item is on.
constexpr std::array<Point, kCategories> kSparkleAt = {{{320, 648}, {320, 648}, {320, 748}, {320, 648}}};

// --- Intro: the four category buttons rise one by one, each with a bump --------------------------
constexpr Arrival kArrival{"m_btn.mp3", 0.3f, {-30, 0}, 0.1f};
constexpr float kBetweenButtonsSec = 0.3f;
constexpr float kIntroTailSec = 0.3f + 1.0f;

}  // namespace designer
