#pragma once
// The tailoring table: what the dress and the bag share (the four tools, the cloth's spots and
// pin marks, their pictures, timings and coins) and, in a TailoringLayout, the row of values in
// which one scene's tailoring differs from the other's.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "activities/activity_frame.h"
#include "engine/core/geometry.h"

namespace tailoring {

using engine::kCanvasCentre;
using engine::Point;

// --- Hints -------------------------------------------------------------------------------------------

// A resting tool rocks and breathes for ever between two scales.
struct HintPulse {
    float low, high;
};
inline constexpr float kRockDegrees = 5;
inline constexpr float kRockSec = 0.5f;
inline constexpr float kBreatheSec = 0.3f;
inline constexpr HintPulse kSmallToolPulse{0.4f, 0.5f};  // spray and iron
inline constexpr HintPulse kBigToolPulse{0.9f, 1.0f};    // pin button and needle
// What a tool does while it waits to be tapped: rock, breathe, or both.
struct ToolHint {
    bool rocks, breathes;
    HintPulse scales{};
};

// A hint hand points for ever: up and right, back, a rest.
inline constexpr Point kHandNudge{30, 30};
inline constexpr float kHandNudgeSec = 0.5f;
inline constexpr float kHandRestSec = 0.5f;

// --- Fixed points --------------------------------------------------------------------------------------
inline constexpr Point kDirtAt{320, 648};  // the dirt overlays are full pictures
inline constexpr int kSpots = 3;
inline constexpr std::array<Point, kSpots> kDirtSpots = {{{270, 648}, {490, 488}, {490, 648}}};
inline constexpr int kPins = 4;
inline constexpr std::array<Point, kPins> kPinMarks = {{{160, 898}, {530, 898}, {160, 528}, {530, 528}}};
inline constexpr Point kIronTray{270, 288};
inline constexpr Point kPinTray{420, 288};
inline constexpr Point kHandAbove{0, 100};

// --- Pictures and z, in the order the sprites are added --------------------------------------------------
inline constexpr std::string_view kBar = "sdd_bar.png";
inline constexpr int kBarZ = 6;
inline constexpr std::string_view kBackground = "sdd_bg.jpg";
inline constexpr std::string_view kWrinkle = "sdd_wrinkle.png";
inline constexpr int kWrinkleZ = 4;
inline constexpr std::string_view kIron = "sdd_iron.png";
inline constexpr float kToolScale = 0.4f;
inline constexpr int kToolZ = 7;
inline constexpr std::string_view kScissorsOpen = "sdd_scissor_1.png";
inline constexpr std::string_view kScissorsShut = "sdd_scissor_2.png";
inline constexpr int kScissorsZ = 8;
inline constexpr std::string_view kSprayClosed = "sdd_spray_1.png";
inline constexpr std::string_view kSprayOpen = "sdd_spray_2.png";
inline constexpr std::string_view kPinButton = "sdd_pin_btn.png";
// Drawn in this order; cloth piece 1 is what is made, the others are the scraps cut off it.
inline constexpr int kClothPieces = 5;
inline constexpr std::array<int, kClothPieces> kClothOrder = {1, 4, 3, 5, 2};
inline constexpr int kClothZ = 3;
inline constexpr std::array<std::string_view, kSpots> kDirt = {"sdd_dirt_1.png", "sdd_dirt_2.png", "sdd_dirt_3.png"};
inline constexpr int kDirtZ = 4;
inline constexpr std::string_view kPin = "sdd_pin.png";
inline constexpr int kPinZ = 8;
inline constexpr std::string_view kPinMark = "sdd_pin_shade.png";
inline constexpr int kMarkZ = 3;
inline constexpr std::string_view kHand = "sdd_hand.png";
inline constexpr int kHandZ = 3;

// Effects made with the layout, all stopped.
inline constexpr std::string_view kCornerSparkle = "p_done.plist";
inline constexpr std::string_view kSnipEffect = "p_scisors.plist";
inline constexpr Point kSnipEffectAt{50, 178};  // in the scissors' points
inline constexpr std::string_view kPuffEffect = "p_spray.plist";
inline constexpr Point kPuffEffectAt{10, 263};  // in the spray's points
inline constexpr float kPuffTurn = 180;
inline constexpr int kToolEffectZ = 50;

// --- Dragging ----------------------------------------------------------------------------------------
inline constexpr std::string_view kClick = "m_click.mp3";
inline constexpr std::string_view kArrivalSound = "m_btn.mp3";  // a tool or button comes home
inline constexpr Point kGrip{0, 20};  // a held spray or iron rides above the finger
inline constexpr float kReturnSec = 1.0f;
inline constexpr Point kSprayRest{120, 288};
inline constexpr Point kPinRest{370, 288};

// --- Step 1: spraying a spot: four puffs with their sound in 3.2 s, the dirt fading out ------------
inline constexpr std::string_view kSpraySound = "m_spray.mp3";
inline constexpr float kPuffSec = 0.4f;
inline constexpr float kDirtFadeSec = 1.7f;
inline constexpr Point kSprayBeside{60, -60};  // where the spray stands to a spot
inline constexpr float kSprayApproachSec = 0.3f;
inline constexpr float kSprayShrinkWaitSec = 3.5f;
inline constexpr float kSprayShrinkSec = 0.3f;
inline constexpr float kSprayHomeSec = 0.3f;
inline constexpr Point kCleanedDirtAway{-1680, 548};

// --- Step 2: ironing -------------------------------------------------------------------------------
inline constexpr std::string_view kIronSound = "m_iron.mp3";
inline constexpr Point kSmoothWrinkleAway{10320, 1548};
inline constexpr Point kIronSparkleAt{320, 648};
inline constexpr float kIronLingerSec = 0.7f;
inline constexpr float kIronHomeSec = 0.3f;
inline constexpr int32_t kIronCoins = 5;
// The pin marks fade in one after another, each with a pop.
inline constexpr std::array<float, kPins> kMarkFadeWaitSec = {0.3f, 0.9f, 0.6f, 1.2f};  // by mark
inline constexpr int kLastMarkToFade = 3;                                               // mark 4
inline constexpr float kMarkFadeSec = 0.6f;
inline constexpr std::string_view kPopSound = "m_popUp.mp3";

// --- Step 3: pinning: a dropped pin slides a little past its mark, jumps and lands on it ------------
inline constexpr Point kPinOvershoot{20, 0};
inline constexpr float kPinOvershootSec = 0.2f;
inline constexpr Point kPinHop{-30, 50};
inline constexpr Point kPinLand{10, -50};
inline constexpr float kPinHopSec = 0.1f;
inline constexpr float kPinGrowSec = 1.0f;
inline constexpr int32_t kPinCoins = 20;
inline constexpr float kPinsCompleteSec = 0.5f;
inline constexpr std::string_view kSparkSound = "m_sparking.mp3";
inline constexpr int kSparkCheers = 5;

// --- Step 4: cutting: the scissors snip for ever while they follow a path of moves, turns to
// absolute angles and pauses ----------------------------------------------------------------------------
inline constexpr std::string_view kSnipSound = "m_secisor.mp3";
inline constexpr float kSnipSec = 0.2f;
inline constexpr float kCutMoveSec = 1.0f;
inline constexpr float kCutTurnSec = 0.5f;
inline constexpr float kCutPauseSec = 0.5f;
struct CutLeg {
    enum Kind { Move, Turn, Pause } kind;
    Point to{};
    float degrees = 0;
};
constexpr CutLeg mv(float x, float y) { return {CutLeg::Move, {x, y}}; }
constexpr CutLeg turn(float degrees) { return {CutLeg::Turn, {}, degrees}; }
constexpr CutLeg pause() { return {CutLeg::Pause}; }
inline constexpr int kCuts = 4;
inline constexpr int kMostCutLegs = 12;
struct CutPath {
    int legs;
    std::array<CutLeg, kMostCutLegs> path;
};
// What slides off after a cut: a cloth piece and the pins on it.
struct Scrap {
    int piece;  // cloth piece 1..5
    Point pieceBy;
    std::array<int, 2> pins;  // 1..4, 0 for none
    Point pinBy;
};
inline constexpr float kScrapSlideSec = 1.0f;
inline constexpr int32_t kCutCoins = 5;
inline constexpr float kScissorsHomeSec = 1.0f;
inline constexpr float kScissorsRestSec = 0.5f;

// --- Clean-up: the scraps fade, the tools leave one after another ------------------------------------
inline constexpr float kScrapFadeSec = 0.6f;
inline constexpr std::array<int, 4> kFadingPieces = {4, 5, 2, 3};  // the last fade goes on to clean-up B
inline constexpr Point kToolsAway{-560, 288};
inline constexpr float kToolLeaveSec = 0.4f;
inline constexpr float kSprayLeaveSec = 0.3f;
inline constexpr float kIronLeaveSec = 0.7f;
inline constexpr float kPinButtonLeaveSec = 1.0f;
inline constexpr float kScissorsLeaveSec = 1.3f;

// --- Decorating ------------------------------------------------------------------------------------------
inline constexpr int kMostCategories = 3;
// A decoration layer as built: its first picture, hidden.
struct ItemLayer {
    std::string_view picture;
    Point at;
    int z;
};

// One scene's tailoring, where it differs.
// The table's stages, in the order they are usually done: spraying the spots one after another,
// ironing, pinning the four corners in any order, the four cuts one after another. A stage opens
// once the stages it waits for are done; where a section differs, its row says so.
enum class Stage { Spray, Iron, Pins, Cuts };
inline constexpr int kStages = 4;
struct StageRow {
    Stage stage;
    int units;                             // spots, strokes to smooth, corners, cuts
    std::array<bool, kStages> waitsFor{};  // by Stage
};
using StageTable = std::array<StageRow, kStages>;
constexpr std::array<bool, kStages> after(std::initializer_list<Stage> stages) {
    std::array<bool, kStages> waits{};
    for (Stage s : stages) waits[static_cast<size_t>(s)] = true;
    return waits;
}

struct TailoringLayout {
    // Where things are built; the iron stands on its tray from the start.
    Point wrinkleAt, clothAt;
    Point sprayAt, pinButtonAt, scissorsAt;
    std::array<std::string_view, kClothPieces> clothPictures;
    int cornerSparkleZ;

    std::array<float, kSpots> sprayHoldSec;  // by spot
    int wrinkleStep;                         // taken off the wrinkle's opacity a move
    int ironSoundEvery;                      // the ironing sound counter's multiple that sounds
    StageTable stages;                       // by Stage
    bool pinButtonHintsAfterMarks;  // once the last mark has faded in
    ToolHint scissorsHint;          // once the pins are done
    bool cutStopsHint;              // the first cut stops the scissors' hint and scale
    std::array<CutPath, kCuts> cutPaths;
    std::array<Scrap, kCuts> scraps;
    std::array<bool, kCuts> cutSquaresScissors;  // back to upright after cuts 1..3
    Point scissorsHome;                          // after the last cut

    // The layers the chosen items go on, by category, added in `layerOrder`.
    int categories;
    std::array<ItemLayer, kMostCategories> layers;
    std::array<int, kMostCategories> layerOrder;  // category 1..
    // What goes on the layers: prefix + n + ".png".
    std::array<std::string_view, kMostCategories> decorationPrefixes;
};

}  // namespace tailoring
