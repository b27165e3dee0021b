#pragma once
// The make-up storyboard's fixed values: pictures, points, timings and the levels each grooming
// step counts with, in the order the scene runs. Shared by the scene's building and its steps;
// what the wash table grooms alike is in grooming.h.
#include <array>
#include <cstdint>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/grooming.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace makeup {

using engine::Point;
using namespace grooming;

inline constexpr ActivityConfig kFrame = [] {
    ActivityConfig row = kWashingRow;
    row.finishAt = Point{520, 948};
    row.section = 5;
    row.unlockRows = UnlockRows{keys::kHairsRow, keys::kPinRow};
    return row;
}();

// The stage is what "makeup" holds; any other value is the first stage.
enum Stage { kGrooming = 1, kBlushStage = 2, kBandStage = 3, kFinished = 4 };

using Pictures = std::array<std::string_view, kSlotCount>;

// --- Grooming: the machine takes the fuzz off, the steamer wets the face, the towel dries -----
// The machine's roller and the steamer's nozzle work 140 above the finger.
constexpr Point kWorkingReach{0, 140};
inline constexpr GroomingSetup kFaceTools{
    .faceLayer = "sfm_hairs.png",
    .foams = false,
    .cleaner = {.picture = "sfm_machine.png",
                .scale = 1,
                .handling = {.home = kLeftHome, .grip = {0, 100}, .pickScale = 1, .showsArrow = true},
                .reach = kWorkingReach,
                .sound = "m_soap.mp3"},
    .wetter = {.picture = "sfm_steamer.png",
               .scale = 1,
               .handling = {.home = kMiddleHome, .grip = {0, 30}, .showsArrow = true},
               .reach = kWorkingReach,
               .sound = "m_shower.mp3"},
    .wetterEffect = "p_dryer.plist",
    .wetterEffectAt = {90, 248},
    .towel = {.home = kRightHome, .grip = {0, 30}, .pickScale = 1, .showsArrow = true},
    .rubSoundGapSec = 0.25,
};

// --- Nodes, in building order ------------------------------------------------------------------
constexpr std::string_view kBackground = "sfm_bg.jpg";
// The worn pictures are drawn at one point, the lips on the girl, the others over her.
constexpr Point kWornAt{295, 575};
constexpr Pictures kLips = {"sfm_lips_1.png", "sfm_lips_2.png", "sfm_lips_3.png",
                            "sfm_lips_4.png", "sfm_lips_5.png", "sfm_lips_6.png"};
constexpr std::array<std::string_view, 3> kMakeupButtons = {"sfm_btn_1.png", "sfm_btn_2.png", "sfm_btn_3.png"};
constexpr std::array<Point, 3> kMakeupButtonStart = {{{860, 188}, {1180, 188}, {780, 148}}};
constexpr int kMakeupButtonZ = 7;
constexpr std::string_view kPad = "p3_rect.png";
constexpr Point kPadAt{350, 548};
constexpr int kPadZ = 3;
constexpr Pictures kBlush = {"sfm_blush_1.png", "sfm_blush_2.png", "sfm_blush_3.png",
                             "sfm_blush_4.png", "sfm_blush_5.png", "sfm_blush_6.png"};
constexpr Pictures kBand = {"sfm_band_1.png", "sfm_band_2.png", "sfm_band_3.png",
                            "sfm_band_4.png", "sfm_band_5.png", "sfm_band_6.png"};
constexpr int kWornOverZ = 2;

// Every make-up button comes to the middle of the tool row.
constexpr Point kMakeupButtonHome = kMiddleHome;

// A make-up button comes in: waits, slides to its place and bumps.
struct ButtonEntrance {
    float waitSec, inSec;
    Point bump;
    float bumpSec;
};
// After the second hair, the first make-up button comes in.
constexpr ButtonEntrance kFirstButtonEntrance{0.3f, 0.4f, {0, 30}, 0.5f};
// The later stages' button comes in from the right without the intro.
constexpr ButtonEntrance kLaterButtonEntrance{0.7f, 0.5f, {-30, 0}, 0.2f};
constexpr float kPopUpFadeSec = 1.0f;

// A row of the scene's stage table: what one visit builds and waits for.
struct StageRow {
    Stage stage;
    bool grooms = false;                       // the grooming tools are out and the grooming steps run
    int button = -1;                           // the make-up button that opens the close-up (0..2); -1: none
    bool storesStage = false;                  // its press stores the stage, for the close-up to read
    const ButtonEntrance* entrance = nullptr;  // how the button comes: at once, or after the last hair
    bool wearsBlush = false, wearsBand = false;
    bool finishes = false;                     // the finish button is there at once
};

}  // namespace makeup
