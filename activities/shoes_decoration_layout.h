#pragma once
// The shoe storyboard's fixed values: the frame's row, the shoe's layers on the stool, the tool
// bar with its item column, the four categories and the intro's timings, in the order they play.
#include <array>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/item_panels.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace shoes {

using engine::kCanvasCentre;
using engine::Point;

// The column of items down the left edge; a bought item's coin starts on its slot.
inline constexpr SlotPoints kItemSlots{{{80, 828}, {80, 713}, {80, 593}, {80, 478}, {80, 358}, {80, 248}}};

inline constexpr ActivityConfig kFrame = [] {
    ActivityConfig row = kDecorationRow;
    row.offersMiniGames = false;
    row.section = 4;
    row.backKey = BackKeyVariant::PauseOnly;
    row.backKeyClicks = false;
    row.unlockRows = UnlockRows{keys::kDesignRow, keys::kSoleRow, keys::kHeelRow, keys::kShoesRow};
    row.coinStarts = kItemSlots;
    return row;
}();

// --- Nodes, in building order ------------------------------------------------------------------
constexpr std::string_view kToolBar = "ssd_bar.png";  // under the item column's backdrop
constexpr Point kToolBarStart{960, 548};
constexpr int kToolBarZ = 6;
constexpr std::string_view kBackground = "ssd_bg.jpg";
constexpr std::string_view kStool = "ssd_stool.png";

// The shoe's layers, bottom to top, one per category; all drawn over the whole canvas.
enum Category { kSole = 0, kDesign = 1, kHeel = 2, kDecoration = 3 };
inline constexpr int kCategories = 4;
struct ShoeLayer {
    std::string_view firstPicture;
    int z;
    bool shown;
};
constexpr std::array<ShoeLayer, kCategories> kLayers = {{
    {"ssd_sole.png", 1, true},  // the bare sole until a sole is chosen
    {"ssd_design_1.png", 2, false},
    {"ssd_heel_1.png", 5, false},
    {"ssd_decoration_1.png", 6, false},
}};
// Over the shoe and the tool bar, under the buttons: a new heel or upper is seen all the way in,
// not hidden behind the one it replaces.
constexpr int kFlyingCopyZ = 7;
enum FlyingCopy { kCopyA = 0, kCopyB = 1 };

// Item buttons and their tags stand a little up and right of the slot they fly from.
constexpr Point kItemOffset{15, 85};

// The four category buttons wait below the screen until the intro brings them home; they open a
// column of items at the left edge, over its backdrop. A chosen item grows from its slot onto the
// shoe; the heel has a copy of its own.
constexpr Point kWaitBelow{0, -700};
constexpr ItemPanelsLayout kPanels{
    .categories = {{
        {"ssd_btn_1.png", {100, 148}, kWaitBelow, "ssd_btn_1_", kCopyA, kCanvasCentre},
        {"ssd_btn_2.png", {250, 148}, kWaitBelow, "ssd_btn_2_", kCopyA, kCanvasCentre},
        {"ssd_btn_3.png", {400, 148}, kWaitBelow, "ssd_btn_3_", kCopyB, kCanvasCentre},
        {"ssd_btn_4.png", {550, 148}, kWaitBelow, "ssd_btn_4_", kCopyA, kCanvasCentre},
    }},
    .itemAt = shifted(kItemSlots, kItemOffset),
    .backdrop = "ssd_bar1.png",
    .backdropAt = {335, 598},
    .backdropZ = 6,
    .copies = {{{"ssd_design_1.png", kCanvasCentre}, {"ssd_design_1.png", kCanvasCentre}}},
    .copyZ = kFlyingCopyZ,
    .flyFrom = kItemSlots,
};
static_assert(kPanels.categoryCount() == kCategories && kPanels.sendsBuiltCopies());

// What a chosen item puts on the shoe: prefix + n + ".png", with a sparkle on that part of the
// art: the sole's forefoot on the seat, the vamp, the heel under the heel seat, the decoration's
// place on the vamp.
struct CategoryRow {
    std::string_view picturePrefix;
    Point sparkleAt;
};
constexpr std::array<CategoryRow, kCategories> kCategoryRows = {{
    {"ssd_sole_", {250, 392}},
    {"ssd_design_", {280, 498}},
    {"ssd_heel_", {560, 450}},
    {"ssd_decoration_", {318, 498}},
}};

// --- Intro: the tool bar, then the four category buttons, each with a bump ----------------------
constexpr Point kToolBarHome{320, 548};
constexpr Arrival kArrival{"m_btn.mp3", 0.3f, {-30, 0}, 0.1f};
constexpr float kBetweenButtonsSec = 0.3f;
constexpr float kIntroTailSec = 0.3f + 1.0f;

}  // namespace shoes
