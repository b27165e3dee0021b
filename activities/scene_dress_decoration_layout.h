#pragma once
// The dress storyboard's fixed values: points, pictures, timings and counts, in the order the
// scene lays them out and runs its five steps. Shared by the scene's building and its steps.
#include <array>
#include <cstdint>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/scene_dress_decoration_tools.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace dress {

using engine::Point;
using tailoring::HintPulse;

inline constexpr ActivityConfig kFrame{
    .group = kDecorationGroup,
    .finishAt = {540, 988},
    .offersMiniGames = true,
    .counterAt = {320, 1008},
    .counterLabelOffset = {25, -2},
    .sparkleStart = {740, 348},
    .playAgainScene = "Scene_Dress_Decoration",
    .backKey = BackKeyVariant::ReturnHomeWithLock,
    .backKeyClicks = false,
    .finishStopsEffects = false,
    .finishAnnounces = true,
    .resetsMakeup = false,
    .hasIntro = true,
    .unlockRows = {keys::kPocketRow, keys::kDesignRow},
    .coinStarts = kBottomRowSlots,
};

constexpr Point kCentre{320, 548};
constexpr Point kClothAt{320, 648};

// --- Fixed points --------------------------------------------------------------------------------
constexpr int kSpots = 3;
constexpr std::array<Point, kSpots> kDirtSpots = {{{270, 648}, {490, 488}, {490, 648}}};
constexpr int kPins = 4;
constexpr std::array<Point, kPins> kPinMarks = {{{160, 898}, {530, 898}, {160, 528}, {530, 528}}};
constexpr Point kSprayTray{100, 288};
constexpr Point kIronTray{270, 288};
constexpr Point kPinTray{420, 288};
constexpr Point kScissorsTray{520, 288};
constexpr std::array<Point, 2> kCategoryHomes = {{{160, 288}, {480, 288}}};
constexpr SlotPoints kItemSlots = kBottomRowSlots;

// --- Layout, in the order the sprites are added -------------------------------------------------
constexpr std::string_view kBar = "sdd_bar.png";
constexpr int kBarZ = 6;
constexpr std::string_view kBackground = "sdd_bg.jpg";
constexpr std::string_view kWrinkle = "sdd_wrinkle.png";
constexpr int kWrinkleZ = 4;
constexpr std::string_view kIron = "sdd_iron.png";
constexpr float kToolScale = 0.4f;
constexpr int kToolZ = 7;
constexpr std::string_view kScissors = tailoring::kScissorsOpen;
constexpr Point kScissorsStart{1120, 288};
constexpr int kScissorsZ = 8;
constexpr std::string_view kSpray = "sdd_spray_1.png";
constexpr Point kSprayStart{-480, 288};
constexpr std::string_view kPinButton = "sdd_pin_btn.png";
constexpr Point kPinButtonStart{420, -492};
// Drawn in this order; cloth piece 1 is the dress, the others are the scraps cut off it.
constexpr std::array<int, 5> kClothOrder = {1, 4, 3, 5, 2};
constexpr std::array<std::string_view, 5> kClothPieces = {"sdd_cloth_piece_1.png", "sdd_cloth_piece_2.png",
                                                          "sdd_cloth_piece_3.png", "sdd_cloth_piece_4.png",
                                                          "sdd_cloth_piece_5.png"};
constexpr int kClothZ = 3;
constexpr std::array<std::string_view, kSpots> kDirt = {"sdd_dirt_1.png", "sdd_dirt_2.png", "sdd_dirt_3.png"};
constexpr int kDirtZ = 4;
constexpr std::string_view kPin = "sdd_pin.png";
constexpr int kPinZ = 8;
constexpr std::string_view kPinMark = "sdd_pin_shade.png";
constexpr int kMarkZ = 3;
constexpr std::string_view kHand = "sdd_hand.png";
constexpr Point kHandAbove{0, 100};
constexpr int kHandZ = 3;
constexpr std::string_view kPocketLayerStart = "sdd_btn_1_1.png";
constexpr Point kPocketLayerAt{340, 668};
constexpr int kPocketLayerZ = 6;
constexpr std::string_view kDesignLayerStart = "sdd_btn_2_1.png";
constexpr Point kDesignLayerAt{320, 528};
constexpr int kDesignLayerZ = 8;
constexpr int kFlyingCopyZ = 8;
constexpr int kCategories = 2;
constexpr std::array<std::string_view, kCategories> kCategoryButtons = {"sdd_btn_1.png", "sdd_btn_2.png"};
constexpr std::array<Point, kCategories> kCategoryStarts = {{{-640, 288}, {1280, 288}}};
constexpr int kCategoryZ = 7;
constexpr int kItemZ = 8;
constexpr int kPriceTagZ = 20;

// Effects made with the layout, all stopped.
constexpr std::string_view kCornerSparkle = "p_done.plist";
constexpr int kCornerSparkleZ = 7;
constexpr std::string_view kSnipEffect = "p_scisors.plist";
constexpr Point kSnipEffectAt{50, 178};  // in the scissors' points
constexpr std::string_view kPuffEffect = "p_spray.plist";
constexpr Point kPuffEffectAt{10, 263};  // in the spray's points
constexpr float kPuffTurn = 180;
constexpr int kToolEffectZ = 50;

// --- Hints ------------------------------------------------------------------------------------------
constexpr HintPulse kSmallToolPulse{0.4f, 0.5f};  // spray and iron
constexpr HintPulse kPinButtonPulse{0.9f, 1.0f};
constexpr HintPulse kScissorsPulse{0.6f, 0.7f};

// --- Intro: the tools come to the tray one after another and bob -----------------------------------
constexpr float kIntroWaitSec = 1.0f;
constexpr float kSprayInSec = 0.3f;
constexpr float kIronInSec = 0.7f;
constexpr float kPinButtonInSec = 1.0f;
constexpr float kScissorsInSec = 1.3f;
constexpr std::string_view kArrivalSound = "m_btn.mp3";
constexpr float kToTraySec = 0.4f;
constexpr Point kBob{0, 30};
constexpr float kBobSec = 0.5f;

// --- Dragging ------------------------------------------------------------------------------------
constexpr Point kGrip{0, 20};  // a held spray or iron rides above the finger
constexpr float kReturnSec = 1.0f;
constexpr Point kSprayRest{120, 288};
constexpr Point kPinRest{370, 288};

// --- Step 1: spraying ----------------------------------------------------------------------------
constexpr Point kSprayBeside{60, -60};  // where the spray stands to a spot
constexpr float kSprayApproachSec = 0.3f;
constexpr std::array<float, kSpots> kSprayHoldSec = {3.3f, 3.2f, 3.2f};
constexpr float kSprayShrinkWaitSec = 3.5f;
constexpr float kSprayShrinkSec = 0.3f;
constexpr float kSprayHomeSec = 0.3f;
constexpr Point kCleanedDirtAway{-1680, 548};

// --- Step 2: ironing -----------------------------------------------------------------------------
constexpr int kWrinkleFull = 255;
constexpr int kWrinkleStep = 1;
constexpr int kWrinkleSmoothAt = 29;  // or less
constexpr int kIronSoundStep = 2;
constexpr int kIronSoundEvery = 20;
constexpr std::string_view kIronSound = "m_iron.mp3";
constexpr Point kSmoothWrinkleAway{10320, 1548};
constexpr Point kIronSparkleAt{320, 648};
constexpr float kIronLingerSec = 0.7f;
constexpr float kIronHomeSec = 0.3f;
constexpr int32_t kIronCoins = 5;
// The pin marks fade in one after another, each with a pop.
constexpr std::array<float, kPins> kMarkFadeWaitSec = {0.3f, 0.9f, 0.6f, 1.2f};  // by mark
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
constexpr std::array<tailoring::CutPath<8>, kCuts> kCutPaths = {{
    {8, {mv(339, 468), turn(80), pause(), mv(380, 468), turn(0), mv(406, 608), turn(80), mv(466, 608)}},
    {8, {mv(420, 638), turn(70), pause(), mv(480, 638), turn(-50), mv(440, 818), turn(-80), mv(370, 818)}},
    {6, {turn(-90), mv(190, 818), turn(-150), mv(170, 618), turn(-90), mv(150, 618)}},
    {4, {turn(-190), mv(260, 468), turn(90), mv(320, 468)}},
}};
// What slides off after each cut: a cloth piece and the pin on it.
struct Scrap {
    int piece;  // cloth piece 1..5
    Point pieceBy;
    int pin;  // 1..4, 0 for none
    Point pinBy;
};
constexpr float kScrapSlideSec = 1.0f;
constexpr std::array<Scrap, kCuts> kScraps = {{
    {5, {50, -50}, 4, {50, -50}},
    {4, {50, 50}, 2, {50, -50}},
    {3, {-50, 50}, 1, {-50, 50}},
    {2, {-50, -50}, 3, {-50, -50}},
}};
constexpr std::array<bool, kCuts> kCutSquaresScissors = {true, true, false, true};  // back to upright
constexpr int32_t kCutCoins = 5;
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
constexpr std::array<float, kCategories> kCategoryInWaitSec = {0.7f, 1.1f};
constexpr float kCategoryInSec = 0.4f;
constexpr Point kCategoryBump{30, 0};
constexpr float kCategoryBumpSec = 0.1f;

// --- Step 5: decorating --------------------------------------------------------------------------
constexpr std::array<std::array<std::string_view, kSlotCount>, kCategories> kItems = {{
    {"sdd_btn_1_1.png", "sdd_btn_1_2.png", "sdd_btn_1_3.png", "sdd_btn_1_4.png", "sdd_btn_1_5.png", "sdd_btn_1_6.png"},
    {"sdd_btn_2_1.png", "sdd_btn_2_2.png", "sdd_btn_2_3.png", "sdd_btn_2_4.png", "sdd_btn_2_5.png", "sdd_btn_2_6.png"},
}};
constexpr float kFlightSec = 1.0f;
constexpr std::array<Point, kCategories> kFlightTo = {{{320, 568}, {320, 528}}};
constexpr std::array<Point, kCategories> kDecorationSparkleAt = {{{290, 648}, {280, 498}}};

}  // namespace dress
