#pragma once
// The bag storyboard's own values: its tools on the tray from the start, its cloth, cuts and
// scraps, the folds, the needle's two seams, its three categories and their cheers. What it
// shares with the dress stands in the tailoring table.
#include <array>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/item_panels.h"
#include "activities/tailoring_layout.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace bag {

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
    row.hasIntro = false;
    row.section = 3;
    row.unlockRows = UnlockRows{keys::kButtonRow, keys::kPearlRow, keys::kStrapRow};
    return row;
}();

constexpr Point kBagAt{320, 698};
// Buttons and pearls lie on the bag, the strap a little lower.
constexpr std::array<Point, 3> kLayerAt = {{kBagAt, kBagAt, {320, 718}}};
constexpr int kLayerZ = 8;

// The wrinkle's creases lie within 65 points either side of its centre: there they lie on the
// bag's cloth (x 158..508), where at the bag's right edge half of them lay outside it.
inline constexpr tailoring::TailoringLayout kTailoring{
    .wrinkleAt = {400, 648},
    .clothAt = kBagAt,
    .sprayAt = {120, 288},
    .pinButtonAt = tailoring::kPinTray,
    .scissorsAt = {520, 288},
    .clothPictures = {"sbd_cloth_piece_1.png", "sbd_cloth_piece_2.png", "sbd_cloth_piece_3.png",
                      "sbd_cloth_piece_4.png", "sbd_cloth_piece_5.png"},
    .cornerSparkleZ = 50,
    .sprayHoldSec = {3.3f, 3.3f, 3.3f},
    .wrinkleStep = 2,
    .ironSoundEvery = 15,
    .stages = {{{Stage::Spray, kSpots},
                {Stage::Iron, 1, after({Stage::Spray})},
                {Stage::Pins, kPins, after({})},  // from the start
                {Stage::Cuts, kCuts, after({Stage::Pins, Stage::Iron})}}},
    .pinButtonHintsAfterMarks = true,
    .scissorsHint = {.rocks = true, .breathes = false},
    .cutStopsHint = false,
    .cutPaths = {{
        {3, {mv(510, 448), pause(), mv(510, 868)}},
        {12,
         {turn(-90), mv(420, 888), turn(-180), pause(), mv(420, 848), turn(-90), mv(240, 848), turn(0), mv(240, 888),
          turn(-90), mv(170, 888), turn(-180)}},
        {3, {turn(-180), mv(140, 468), turn(90)}},
        {10,
         {turn(90), mv(240, 468), turn(0), mv(260, 548), turn(90), mv(390, 548), turn(-180), mv(390, 508), turn(90),
          mv(520, 458)}},
    }},
    .scraps = {{
        {4, {50, 0}, {2, 0}, {50, 0}},
        {5, {50, 50}, {0, 0}, {}},
        {3, {-50, 0}, {1, 0}, {-50, 0}},
        {2, {0, -50}, {3, 4}, {0, -50}},
    }},
    .cutSquaresScissors = {true, false, false, false},
    .scissorsHome = {540, 288},
    .categories = 3,
    // The strap layer is added first: the buttons and pearls are drawn over it.
    .layers = {{{"sbd_button_1.png", kLayerAt[0], kLayerZ},
                {"sbd_pearl_1.png", kLayerAt[1], kLayerZ},
                {"sbd_strap_1.png", kLayerAt[2], kLayerZ}}},
    .layerOrder = {3, 1, 2},
    .decorationPrefixes = {"sbd_button_", "sbd_pearl_", "sbd_strap_"},
};

// The category buttons wait off screen until the second seam; button 3 waits below button 2's
// home and so flies in on a slant.
inline constexpr ItemPanelsLayout kPanels{
    .categories = {{
        {"sbd_btn_1.png", {160, 288}, {-800, 0}, "sbd_btn_1_", 0, kLayerAt[0]},
        {"sbd_btn_2.png", {320, 288}, {800, 0}, "sbd_btn_2_", 0, kLayerAt[1]},
        {"sbd_btn_3.png", {480, 288}, {-160, -800}, "sbd_btn_3_", 0, kLayerAt[2]},
    }},
    .itemAt = kBottomRowSlots,
    .copies = {{{"sbd_button_1.png", kBagAt}}},
    .copyZ = 8,
};
static_assert(kPanels.sendsBuiltCopies());
static_assert(kPanels.categoryCount() == kTailoring.categories);


// The needle and the category buttons come in the same way.
constexpr Arrival kArrival{tailoring::kArrivalSound, 0.3f, {-30, 0}, 0.1f};

// --- The needle and its seams: drawn stitches revealed from the bottom up ----------------------------
constexpr std::string_view kNeedle = "sbd_needle.png";
constexpr Point kNeedleStart{1020, 298};
constexpr int kNeedleZ = 7;
constexpr std::string_view kStitches = "sbd_stiches_1.png";
constexpr std::array<Point, 2> kStitchLineCorners = {{{110, 588}, {450, 588}}};
constexpr int kStitchLineZ = 23;
constexpr Point kNeedleRest{320, 288};

// --- Step 5: folding -----------------------------------------------------------------------------
constexpr std::array<std::string_view, 2> kFolds = {"sbd_bag_fold_1.png", "sbd_fold_2.png"};
constexpr int kFoldCheers = 6;
constexpr float kFoldSec = 0.4f;
constexpr Point kNeedleHome{320, 298};

// --- Steps 6 and 7: the seams --------------------------------------------------------------------
// The needle goes to its seam's start, then sews seven zig-zag pairs up the bag; each pair adds
// 17 to the seam's counter, which the stitch line shows (up to 100 %).
constexpr std::array<Point, 2> kSeamStarts = {{{270, 648}, {330, 648}}};
constexpr Point kSeamSparkleAt{320, 648};
constexpr float kToSeamSec = 0.3f;
constexpr float kStitchSec = 0.3f;
constexpr std::array<Point, 2> kStitchOut = {{{-70, 0}, {70, 0}}};   // a
constexpr std::array<Point, 2> kStitchUp = {{{70, 50}, {-70, 50}}};  // b
constexpr int kStitchPairs = 7;
constexpr int kStitchStep = 17;
// From which pair on the needle clicks between its two moves, and from which after the second.
constexpr std::array<int, 2> kClicksBetweenFrom = {2, 2};
constexpr std::array<int, 2> kClicksAfterFrom = {3, 2};
constexpr float kSeamRestSec = 0.5f;
constexpr float kSeamLeaveSec = 1.0f;
constexpr std::array<Point, 2> kSeamLeaveTo = {{{320, 288}, {1320, 288}}};
constexpr int kSeamCheers = 6;

// --- Step 8: decorating --------------------------------------------------------------------------
constexpr float kCategoryInGapSec = 0.3f;
constexpr float kCategoryTailSec = 1.3f;
// Buttons and straps sparkle at two corners of the bag, pearls in its middle.
constexpr std::array<Point, 2> kCornerSparkleAt = {{{160, 828}, {530, 828}}};
constexpr Point kPearlSparkleAt{280, 608};
constexpr int kDecorationCheers = 8;
constexpr float kSecondCornerSec = 0.3f;

}  // namespace bag
