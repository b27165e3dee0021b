#pragma once
// The make-up storyboard's fixed values: pictures, points, timings and the levels each grooming
// step counts with, in the order the scene runs. Shared by the scene's building and its steps.
#include <array>
#include <cstdint>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/washing_layout.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace makeup {

using engine::Point;

inline constexpr ActivityConfig kFrame{
    .group = kWashingGroup,
    .finishAt = {520, 948},
    .offersMiniGames = true,
    .counterAt = {320, 1018},
    .counterLabelOffset = {25, 0},
    .sparkleStart = {320, 818},
    .playAgainScene = "Scene_FancyMakeUp",
    .backKey = BackKeyVariant::ReturnHome,
    .backKeyClicks = true,
    .finishStopsEffects = true,
    .finishAnnounces = true,
    .resetsMakeup = true,
    .hasIntro = true,
    .unlockRows = {keys::kHairsRow, keys::kPinRow},
    .coinStarts = kBottomRowSlots,
};

// The stage is what "makeup" holds; any other value is the first stage.
enum Stage { kGrooming = 1, kBlushStage = 2, kBandStage = 3, kFinished = 4 };

constexpr Point kCentre{320, 548};
using Pictures = std::array<std::string_view, kSlotCount>;

// --- Nodes, in building order ------------------------------------------------------------------
constexpr std::string_view kBackground = "sfm_bg.jpg";
constexpr std::string_view kCharacter = "sw_chr.png";
constexpr Point kOffRight{960, 548};
constexpr std::string_view kTable = "sw_table.png";
constexpr std::string_view kEyesOpen = "sw_eyes_open.png";
constexpr std::string_view kEyesClosed = "sw_eyes_close.png";
// The worn pictures are drawn at one point, the lips on the girl, the others over her.
constexpr Point kWornAt{295, 575};
constexpr Pictures kLips = {"sfm_lips_1.png", "sfm_lips_2.png", "sfm_lips_3.png",
                            "sfm_lips_4.png", "sfm_lips_5.png", "sfm_lips_6.png"};
constexpr std::string_view kTweezers = "sw_tweezers.png";
constexpr std::string_view kTweezersClosed = "sw_tweezers_1.png";
constexpr Point kTweezersStart{320, -502};
constexpr int kTweezersZ = 2;
constexpr std::string_view kFuzz = "sfm_hairs.png";
constexpr Point kFuzzAt{320, 768};  // in the character's points
constexpr std::string_view kFaceTarget = "sw_froth.png";
constexpr Point kFaceTargetAt{305, 808};
constexpr std::string_view kHairOverlay = "sw_hairs.png";
constexpr int kHairZ = 1;
constexpr std::string_view kArrow = "c_arrow.png";
constexpr Point kArrowAt{-30, 588};
constexpr Point kArrowNudge{-20, 0};
constexpr float kArrowNudgeSec = 0.3f;
constexpr std::string_view kMachine = "sfm_machine.png";
constexpr Point kMachineStart{-380, 198};
constexpr int kMachineZ = 4;
constexpr std::string_view kTowel = "sw_towel.png";
constexpr Point kTowelStart{1160, 198};
constexpr int kTowelZ = 2;
constexpr int kDropCount = 5;
constexpr std::array<std::string_view, kDropCount> kDrops = {
    "sw_water_drops_1.png", "sw_water_drops_2.png", "sw_water_drops_3.png", "sw_water_drops_4.png",
    "sw_water_drops_5.png"};
constexpr Point kDropsAt{320, 818};
constexpr std::string_view kSteamer = "sfm_steamer.png";
constexpr Point kSteamerStart{320, -442};
constexpr std::array<std::string_view, 2> kEyebrows = {"sw_eye_brow_1.png", "sw_eye_brow_2.png"};
constexpr std::array<Point, 2> kEyebrowAt = {{{356, 868}, {260, 868}}};
constexpr std::string_view kSteam = "p_dryer.plist";
constexpr Point kSteamAt{90, 248};  // the nozzle, in the steamer's points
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

// --- Homes in the tool row; every make-up button comes to the middle ---------------------------
constexpr Point kMachineHome{120, 198};
constexpr Point kSteamerHome{320, 198};
constexpr Point kTweezersHome{320, 198};
constexpr Point kTowelHome{520, 198};
constexpr Point kMakeupButtonHome{320, 198};

// --- Intro, a second after building: everything slides in and bumps ----------------------------
struct Entrance {
    float waitSec;
    Point to;
    Point bump;
};
constexpr float kEntranceSec = 0.5f;
constexpr float kBumpSec = 0.2f;
constexpr Entrance kCharacterEntrance{0.2f, kCentre, {0, 30}};
constexpr Entrance kHairEntrance{0.2f, kCentre, {0, 30}};
constexpr Entrance kMachineEntrance{0.5f, kMachineHome, {-30, 0}};
constexpr Entrance kSteamerEntrance{0.8f, kSteamerHome, {-30, 0}};
constexpr Entrance kTowelEntrance{1.1f, kTowelHome, {-30, 0}};
constexpr std::string_view kArrivalSound = "m_btn.mp3";

// The later stages' button comes in from the right without the intro.
constexpr float kLaterButtonWaitSec = 0.7f;
constexpr float kLaterButtonInSec = 0.5f;
constexpr Point kLaterButtonBump{-30, 0};
constexpr float kLaterButtonBumpSec = 0.2f;

// --- Tools at rest wobble ----------------------------------------------------------------------
constexpr float kWobbleDegrees = 4;
constexpr float kWobbleSec = 0.5f;

// --- Dragging: where each held tool rides and where it works, above the finger ----------------
constexpr Point kMachineGrip{0, 100};
constexpr Point kSteamerGrip{0, 30};
constexpr Point kTowelGrip{0, 30};
constexpr Point kTweezersGrip{0, 20};
constexpr Point kWorkingReach{0, 140};  // the machine's roller and the steamer's nozzle

// --- Levels: every hit moves a level by a step until it passes its end -------------------------
constexpr int kFull = 255;
constexpr int kRubStep = 2;
constexpr int kSoundEvery = 8;
constexpr int kLevelStep = 5;
constexpr int kFuzzDoneAtMost = 29;
constexpr int kWaterDoneFrom = 221;
constexpr int kDropDryBelow = 30;
constexpr std::string_view kMachineSound = "m_soap.mp3";
constexpr std::string_view kSteamerSound = "m_shower.mp3";
constexpr std::string_view kTowelSound = "m_towel.mp3";

// --- Finished steps: the tool waits, leaves, and pays ------------------------------------------
constexpr float kToolLingerSec = 0.8f;
constexpr float kToolLeaveSec = 1.0f;
constexpr Point kMachineGone{-1880, 198};
constexpr Point kSteamerGone{-1680, 198};
constexpr Point kTowelGone{-1480, 198};
constexpr int kSparkCheers = 5;
constexpr int32_t kStepCoins = 3;
constexpr float kTweezersInWaitSec = 0.2f;
constexpr float kTweezersInSec = 0.5f;
constexpr Point kTweezersBump{0, 30};
constexpr float kTweezersBumpSec = 0.2f;

// --- Plucking: just as at the wash table ---------------------------------------------------------
inline constexpr auto& kPlucks = washing::kPlucks;
constexpr float kReachSec = washing::kReachSec;
constexpr float kPluckWaitSec = washing::kPluckWaitSec;
constexpr float kPluckHoldSec = washing::kPluckHoldSec;
constexpr float kPluckLeaveSec = washing::kPluckLeaveSec;
constexpr Point kPluckedHairTo = washing::kPluckedHairTo;
constexpr float kHairFlySec = washing::kHairFlySec;
constexpr float kHairTurnDegrees = washing::kHairTurnDegrees;
constexpr float kHairFadeSec = washing::kHairFadeSec;
constexpr int kLastSparkCheers = 7;

// After the second hair, the first make-up button comes in.
constexpr float kFirstButtonAfterSec = 0.4f;
constexpr float kFirstButtonWaitSec = 0.3f;
constexpr float kFirstButtonInSec = 0.4f;
constexpr Point kFirstButtonBump{0, 30};
constexpr float kFirstButtonBumpSec = 0.5f;
constexpr float kPopUpFadeSec = 1.0f;

// --- Letting go: the tool goes home and wobbles again ------------------------------------------
constexpr float kLetGoSec = 0.5f;
constexpr float kTowelLetGoScale = 0.5f;

// --- Dripping: every 1.6 s the next drop runs down, fades, and forms again ---------------------
constexpr float kDripEverySec = 1.6f;
constexpr float kDripFadeSec = 1.2f;
constexpr float kDripRunSec = 1.5f;
constexpr Point kDripRun{0, -60};
constexpr Point kDropFormsAt{320, 798};
constexpr float kDripFormSec = 0.8f;

}  // namespace makeup
