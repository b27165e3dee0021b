#pragma once
// The bag storyboard's fixed values: points, pictures, timings and counts, in the order the
// scene lays them out and runs its eight steps. Shared by the scene's building and its steps.
#include <array>
#include <cstdint>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/scene_dress_decoration_tools.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace bag {

using engine::Point;
using tailoring::HintPulse;

inline constexpr ActivityConfig kFrame{
    .group = kDecorationGroup,
    .finishAt = {540, 988},
    .offersMiniGames = true,
    .counterAt = {320, 1008},
    .counterLabelOffset = {25, -2},
    .sparkleStart = {740, 348},
    .playAgainScene = "Scene_Bag_Decoration",
    .backKey = BackKeyVariant::ReturnHomeWithLock,
    .backKeyClicks = true,
    .finishStopsEffects = false,
    .finishAnnounces = true,
    .resetsMakeup = false,
    .hasIntro = false,
    .unlockRows = {keys::kButtonRow, keys::kPearlRow, keys::kStrapRow},
    .coinStarts = kBottomRowSlots,
};

constexpr Point kCentre{320, 548};
constexpr Point kBagAt{320, 698};
constexpr Point kDirtAt{320, 648};

// --- Fixed points --------------------------------------------------------------------------------
constexpr int kSpots = 3;
constexpr std::array<Point, kSpots> kDirtSpots = {{{270, 648}, {490, 488}, {490, 648}}};
constexpr int kPins = 4;
constexpr std::array<Point, kPins> kPinMarks = {{{160, 898}, {530, 898}, {160, 528}, {530, 528}}};
constexpr Point kSprayTray{120, 288};
constexpr Point kIronTray{270, 288};
constexpr Point kPinTray{420, 288};
constexpr Point kScissorsTray{520, 288};
constexpr int kCategories = 3;
constexpr std::array<Point, kCategories> kCategoryHomes = {{{160, 288}, {320, 288}, {480, 288}}};
constexpr SlotPoints kItemSlots = kBottomRowSlots;

// --- Layout, in the order the sprites are added -------------------------------------------------
constexpr std::string_view kBar = "sdd_bar.png";
constexpr int kBarZ = 6;
constexpr std::string_view kBackground = "sdd_bg.jpg";
constexpr std::string_view kWrinkle = "sdd_wrinkle.png";
constexpr Point kWrinkleAt{520, 648};
constexpr int kWrinkleZ = 4;
constexpr std::string_view kIron = "sdd_iron.png";
constexpr float kToolScale = 0.4f;
constexpr int kToolZ = 7;
constexpr int kScissorsZ = 8;
constexpr std::string_view kSpray = "sdd_spray_1.png";
constexpr std::string_view kPinButton = "sdd_pin_btn.png";
// Drawn in this order; cloth piece 1 becomes the bag, the others are the scraps cut off it.
constexpr std::array<int, 5> kClothOrder = {1, 4, 3, 5, 2};
constexpr std::array<std::string_view, 5> kClothPieces = {"sbd_cloth_piece_1.png", "sbd_cloth_piece_2.png",
                                                          "sbd_cloth_piece_3.png", "sbd_cloth_piece_4.png",
                                                          "sbd_cloth_piece_5.png"};
constexpr int kClothZ = 3;
constexpr std::string_view kNeedle = "sbd_needle.png";
constexpr Point kNeedleStart{1020, 298};
constexpr int kNeedleZ = 7;
// The seams: drawn stitches revealed from the bottom up.
constexpr std::string_view kStitches = "sbd_stiches_1.png";
constexpr std::array<Point, 2> kStitchLineCorners = {{{110, 588}, {450, 588}}};
constexpr int kStitchLineZ = 23;
constexpr std::array<std::string_view, kSpots> kDirt = {"sdd_dirt_1.png", "sdd_dirt_2.png", "sdd_dirt_3.png"};
constexpr int kDirtZ = 4;
constexpr std::string_view kPin = "sdd_pin.png";
constexpr int kPinZ = 8;
constexpr std::string_view kPinMark = "sdd_pin_shade.png";
constexpr int kMarkZ = 3;
constexpr std::string_view kHand = "sdd_hand.png";
constexpr Point kHandAbove{0, 100};
constexpr int kHandZ = 3;
constexpr int kLayerZ = 8;
constexpr std::array<Point, kCategories> kLayerAt = {{{320, 698}, {320, 698}, {320, 718}}};  // buttons, pearls, straps
constexpr int kFlyingCopyZ = 8;
constexpr std::array<std::string_view, kCategories> kCategoryButtons = {"sbd_btn_1.png", "sbd_btn_2.png",
                                                                        "sbd_btn_3.png"};
// Button 3 waits below button 2's home and so flies in on a slant.
constexpr std::array<Point, kCategories> kCategoryStarts = {{{-640, 288}, {1120, 288}, {320, -512}}};
constexpr int kCategoryZ = 7;
constexpr int kItemZ = 8;
constexpr int kPriceTagZ = 20;

// Effects made with the layout, all stopped.
constexpr std::string_view kCornerSparkle = "p_done.plist";
constexpr int kCornerSparkleZ = 50;
constexpr std::string_view kSnipEffect = "p_scisors.plist";
constexpr Point kSnipEffectAt{50, 178};  // in the scissors' points
constexpr std::string_view kPuffEffect = "p_spray.plist";
constexpr Point kPuffEffectAt{10, 263};  // in the spray's points
constexpr float kPuffTurn = 180;
constexpr int kToolEffectZ = 50;

// --- Hints ------------------------------------------------------------------------------------------
constexpr HintPulse kSmallToolPulse{0.4f, 0.5f};  // spray and iron
constexpr HintPulse kBigToolPulse{0.9f, 1.0f};    // pin button and needle

// --- Dragging ------------------------------------------------------------------------------------
constexpr Point kGrip{0, 20};  // a held spray or iron rides above the finger
constexpr float kReturnSec = 1.0f;
constexpr Point kSprayRest{120, 288};
constexpr Point kPinRest{370, 288};
constexpr Point kNeedleRest{320, 288};

// --- Step 1: spraying ----------------------------------------------------------------------------
constexpr Point kSprayBeside{60, -60};  // where the spray stands to a spot
constexpr float kSprayApproachSec = 0.3f;
constexpr float kSprayHoldSec = 3.3f;
constexpr float kSprayShrinkWaitSec = 3.5f;
constexpr float kSprayShrinkSec = 0.3f;
constexpr float kSprayHomeSec = 0.3f;
constexpr Point kCleanedDirtAway{-1680, 548};

// --- Step 2: ironing -----------------------------------------------------------------------------
constexpr int kWrinkleFull = 255;
constexpr int kWrinkleStep = 2;
constexpr int kWrinkleSmoothAt = 29;  // or less
constexpr int kIronSoundStep = 2;
constexpr int kIronSoundEvery = 15;
constexpr std::string_view kIronSound = "m_iron.mp3";
constexpr Point kSmoothWrinkleAway{10320, 1548};
constexpr Point kIronSparkleAt{320, 648};
constexpr float kIronLingerSec = 0.7f;
constexpr float kIronHomeSec = 0.3f;
constexpr int32_t kIronCoins = 5;
// The pin marks fade in one after another, each with a pop.
constexpr std::array<float, kPins> kMarkFadeWaitSec = {0.3f, 0.9f, 0.6f, 1.2f};  // by mark
constexpr int kLastMarkToFade = 3;                                               // mark 4
constexpr float kMarkFadeSec = 0.6f;
constexpr std::string_view kPopSound = "m_popUp.mp3";

// --- Step 3: pinning -----------------------------------------------------------------------------
constexpr int32_t kPinCoins = 20;
constexpr float kPinsCompleteSec = 0.5f;
constexpr std::string_view kSparkSound = "m_sparking.mp3";
constexpr int kSparkCheers = 5;

// --- Step 4: cutting -----------------------------------------------------------------------------
constexpr std::string_view kSnipSound = "m_secisor.mp3";
using tailoring::mv;
using tailoring::pause;
using tailoring::turn;
constexpr int kCuts = 4;
constexpr std::array<tailoring::CutPath<12>, kCuts> kCutPaths = {{
    {3, {mv(510, 448), pause(), mv(510, 868)}},
    {12, {turn(-90), mv(420, 888), turn(-180), pause(), mv(420, 848), turn(-90), mv(240, 848), turn(0),
          mv(240, 888), turn(-90), mv(170, 888), turn(-180)}},
    {3, {turn(-180), mv(140, 468), turn(90)}},
    {10, {turn(90), mv(240, 468), turn(0), mv(260, 548), turn(90), mv(390, 548), turn(-180), mv(390, 508), turn(90),
          mv(520, 458)}},
}};
// What slides off after each cut: cloth pieces and the pins on them.
struct Scrap {
    int piece;  // cloth piece 1..5
    std::array<int, 2> pins;  // 1..4, 0 for none
    Point by;
};
constexpr float kScrapSlideSec = 1.0f;
constexpr std::array<Scrap, kCuts> kScraps = {{
    {4, {2, 0}, {50, 0}},
    {5, {0, 0}, {50, 50}},
    {3, {1, 0}, {-50, 0}},
    {2, {3, 4}, {0, -50}},
}};
constexpr int32_t kCutCoins = 5;
constexpr Point kScissorsHome{540, 288};
constexpr float kScissorsHomeSec = 1.0f;
constexpr float kScissorsRestSec = 0.5f;

// --- Clean-up ------------------------------------------------------------------------------------
constexpr float kScrapFadeSec = 0.6f;
constexpr std::array<int, 4> kFadingPieces = {4, 5, 2, 3};  // the last fade goes on to clean-up B
constexpr Point kToolsAway{-560, 288};
constexpr float kToolLeaveSec = 0.4f;
constexpr float kSprayLeaveSec = 0.3f;
constexpr float kIronLeaveSec = 0.7f;
constexpr float kPinButtonLeaveSec = 1.0f;
constexpr float kScissorsLeaveSec = 1.3f;

// --- Step 5: folding -----------------------------------------------------------------------------
constexpr std::array<std::string_view, 2> kFolds = {"sbd_bag_fold_1.png", "sbd_fold_2.png"};
constexpr int kFoldCheers = 6;
constexpr float kFoldSec = 0.4f;
constexpr Point kNeedleHome{320, 298};
constexpr float kNeedleInSec = 0.3f;
constexpr Point kNeedleBump{-30, 0};
constexpr float kNeedleBumpSec = 0.1f;
constexpr std::string_view kArrivalSound = "m_btn.mp3";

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
constexpr std::string_view kClick = "m_click.mp3";
constexpr float kSeamRestSec = 0.5f;
constexpr float kSeamLeaveSec = 1.0f;
constexpr std::array<Point, 2> kSeamLeaveTo = {{{320, 288}, {1320, 288}}};
constexpr int kSeamCheers = 6;

// --- Step 8: decorating --------------------------------------------------------------------------
constexpr float kCategoryInGapSec = 0.3f;
constexpr float kCategoryTailSec = 1.0f;
constexpr float kCategoryInSec = 0.3f;
constexpr Point kCategoryBump{-30, 0};
constexpr float kCategoryBumpSec = 0.1f;
constexpr std::array<std::array<std::string_view, kSlotCount>, kCategories> kItems = {{
    {"sbd_btn_1_1.png", "sbd_btn_1_2.png", "sbd_btn_1_3.png", "sbd_btn_1_4.png", "sbd_btn_1_5.png", "sbd_btn_1_6.png"},
    {"sbd_btn_2_1.png", "sbd_btn_2_2.png", "sbd_btn_2_3.png", "sbd_btn_2_4.png", "sbd_btn_2_5.png", "sbd_btn_2_6.png"},
    {"sbd_btn_3_1.png", "sbd_btn_3_2.png", "sbd_btn_3_3.png", "sbd_btn_3_4.png", "sbd_btn_3_5.png", "sbd_btn_3_6.png"},
}};
constexpr std::array<std::array<std::string_view, kSlotCount>, kCategories> kDecorations = {{
    {"sbd_button_1.png", "sbd_button_2.png", "sbd_button_3.png", "sbd_button_4.png", "sbd_button_5.png",
     "sbd_button_6.png"},
    {"sbd_pearl_1.png", "sbd_pearl_2.png", "sbd_pearl_3.png", "sbd_pearl_4.png", "sbd_pearl_5.png", "sbd_pearl_6.png"},
    {"sbd_strap_1.png", "sbd_strap_2.png", "sbd_strap_3.png", "sbd_strap_4.png", "sbd_strap_5.png", "sbd_strap_6.png"},
}};
constexpr float kFlightSec = 1.0f;
constexpr std::array<Point, kCategories> kFlightTo = kLayerAt;
// Buttons and straps sparkle at two corners of the bag, pearls in its middle.
constexpr std::array<Point, 2> kCornerSparkleAt = {{{160, 828}, {530, 828}}};
constexpr Point kPearlSparkleAt{280, 608};
constexpr int kDecorationCheers = 8;
constexpr float kSecondCornerSec = 0.3f;

}  // namespace bag
