#pragma once
// The washing storyboard's fixed values: pictures, points, timings and the levels each step
// counts with, in the order the steps run. Shared by the scene's building and its steps.
#include <array>
#include <string_view>

#include "activities/activity_frame.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace washing {

using engine::Point;

inline constexpr ActivityConfig kFrame{
    .group = kWashingGroup,
    .finishAt = {-110, 748},  // never shown: the hair scene finishes the section
    .offersMiniGames = false,
    .counterAt = {320, 1018},
    .counterLabelOffset = {25, 0},
    .sparkleStart = {320, 818},
    .playAgainScene = "Scene_Washing",
    .backKey = BackKeyVariant::ReturnHome,
    .backKeyClicks = true,
    .finishStopsEffects = true,
    .finishAnnounces = true,
    .resetsMakeup = false,
    .hasIntro = true,
    .unlockRows = {keys::kHairsRow, keys::kPinRow},
    .coinStarts = kBottomRowSlots,
};

constexpr Point kCentre{320, 548};

// --- Nodes, in building order ------------------------------------------------------------------
constexpr std::string_view kBackground = "sw_bg.jpg";
constexpr std::string_view kCharacter = "sw_chr.png";
constexpr Point kOffRight{960, 548};
constexpr std::string_view kTable = "sw_table.png";
constexpr std::string_view kEyesOpen = "sw_eyes_open.png";
constexpr std::string_view kEyesClosed = "sw_eyes_close.png";
constexpr std::string_view kLips = "sw_lips.png";
constexpr std::string_view kTweezers = "sw_tweezers.png";
constexpr std::string_view kTweezersClosed = "sw_tweezers_1.png";
constexpr Point kTweezersStart{320, -502};
constexpr int kTweezersZ = 2;
constexpr std::string_view kFaceDirt = "sw_face_dirt.png";
constexpr Point kFaceDirtAt{320, 768};  // in the character's points
constexpr std::string_view kFaceFoam = "sw_froth.png";
constexpr Point kFaceFoamAt{305, 808};
constexpr std::string_view kHairOverlay = "sw_hairs.png";
constexpr int kHairZ = 1;
constexpr std::string_view kArrow = "c_arrow.png";
constexpr Point kArrowAt{-30, 588};
constexpr Point kArrowNudge{-20, 0};
constexpr float kArrowNudgeSec = 0.3f;
constexpr std::string_view kShampoo = "sw_shampoo.png";
constexpr Point kShampooStart{-580, 198};
constexpr int kShampooZ = 5;
constexpr float kShampooWobbleDegrees = 5;
constexpr std::string_view kSoap = "sw_soap.png";
constexpr Point kSoapStart{-380, 198};
constexpr int kSoapZ = 4;
constexpr std::array<std::string_view, 2> kHairDirt = {"sw_dirt_1.png", "sw_dirt_2.png"};
constexpr std::array<Point, 2> kHairDirtAt = {{{220, 888}, {440, 848}}};
constexpr float kSecondDirtScale = 0.7f;
constexpr std::string_view kTowel = "sw_towel.png";
constexpr Point kTowelStart{1160, 198};
constexpr int kTowelZ = 2;
constexpr int kDropCount = 5;
constexpr std::array<std::string_view, kDropCount> kDrops = {
    "sw_water_drops_1.png", "sw_water_drops_2.png", "sw_water_drops_3.png", "sw_water_drops_4.png",
    "sw_water_drops_5.png"};
constexpr Point kDropsAt{320, 818};
constexpr int kBubbleCount = 16;
constexpr std::string_view kBubble = "sw_bubbles.png";
// Bubbles 1 and 2, 3 and 4, 11 and 13 lie on one point and foam together.
constexpr std::array<Point, kBubbleCount> kBubbleAt = {{{205, 648}, {205, 648}, {205, 748}, {205, 748},
                                                        {205, 778}, {205, 818}, {205, 858}, {205, 888},
                                                        {205, 928}, {355, 928}, {305, 938}, {255, 928},
                                                        {305, 938}, {405, 898}, {405, 698}, {405, 858}}};
constexpr int kDripCount = 10;
constexpr std::array<std::string_view, kDripCount> kDrips = {
    "sw_dops_1.png", "sw_dops_2.png", "sw_dops_3.png", "sw_dops_4.png", "sw_dops_5.png",
    "sw_dops_6.png", "sw_dops_7.png", "sw_dops_8.png", "sw_dops_9.png", "sw_dops_10.png"};
constexpr Point kDripsAt{320, 752};
constexpr std::string_view kShower = "sw_shower.png";
constexpr Point kShowerStart{320, -442};
constexpr float kShowerScale = 0.5f;
constexpr std::array<std::string_view, 2> kEyebrows = {"sw_eye_brow_1.png", "sw_eye_brow_2.png"};
constexpr std::array<Point, 2> kEyebrowAt = {{{356, 868}, {260, 868}}};
constexpr std::string_view kSpray = "p_shower.plist";
constexpr Point kSprayAt{180, 408};  // in the shower's points
constexpr std::string_view kScrubPad = "p3_rect.png";
constexpr Point kScrubPadAt{350, 548};
constexpr Point kScrubPadRest{320, 548};
constexpr int kScrubPadZ = 3;
constexpr std::string_view kHintHand = "p3_hand.png";
constexpr Point kHintHandAt{220, 318};
constexpr int kHintHandZ = 16;

// --- Tool homes in the tool row ----------------------------------------------------------------
constexpr Point kSoapHome{120, 198};
constexpr Point kShampooHome{120, 198};
constexpr Point kShowerHome{320, 198};
constexpr Point kTweezersHome{320, 198};
constexpr Point kTowelHome{520, 198};

// --- Intro: everything slides in and bumps; tools can be picked once the towel is home --------
struct Entrance {
    float waitSec;
    Point to;
    Point bump;
};
constexpr float kEntranceSec = 0.5f;
constexpr float kBumpSec = 0.2f;
constexpr Entrance kCharacterEntrance{0.2f, kCentre, {0, 30}};
constexpr Entrance kHairEntrance{0.2f, kCentre, {0, 30}};
constexpr Entrance kSoapEntrance{0.5f, kSoapHome, {-30, 0}};
constexpr Entrance kShowerEntrance{0.8f, kShowerHome, {-30, 0}};
constexpr Entrance kTowelEntrance{1.1f, kTowelHome, {-30, 0}};
constexpr std::string_view kArrivalSound = "m_btn.mp3";

// --- Tools at rest wobble; a tool that is next invites ----------------------------------------
constexpr float kWobbleDegrees = 4;
constexpr float kWobbleSec = 0.5f;
constexpr Point kInviteBob{0, 5};
constexpr float kInviteDegrees = 2;
constexpr float kInviteSec = 0.3f;

// --- Dragging: how far above the finger each held tool rides -----------------------------------
constexpr Point kHighGrip{0, 30};  // soap, step-2 shower, step-3 towel
constexpr Point kLowGrip{0, 20};   // step-7 towel, tweezers

// --- Levels: every hit moves a level by a step until it passes its end -------------------------
constexpr int kFull = 255;
constexpr int kRubStep = 2;
constexpr int kFaceStep = 5;           // steps 1 to 3
constexpr int kFaceDoneFrom = 221;     // the rising level
constexpr int kFaceDoneBelow = 30;     // the falling level (29 or less)
constexpr int kFaceSoundEvery = 8;
constexpr int kBubbleStep = 100;       // steps 5 and 6
constexpr int kBubbleSoundEvery = 20;
constexpr int kDripStep = 1;           // step 7
constexpr int kDripSoundEvery = 15;
constexpr std::string_view kSoapSound = "m_soap.mp3";
constexpr std::string_view kShowerSound = "m_shower.mp3";
constexpr std::string_view kTowelSound = "m_towel.mp3";
// A rub sound starts at most this often: several targets under one finger, or a quick finger, would
// otherwise start dozens a second, a buzz that takes every sound channel from the cheers and coins.
constexpr double kRubSoundGapSec = 0.25;

// --- Finished steps: the tool waits, leaves, and the next tools come in ------------------------
constexpr float kToolLingerSec = 0.8f;
constexpr float kToolLeaveSec = 1.0f;
constexpr Point kSoapGone{-1880, 198};
constexpr Point kShowerGone{-1680, 198};
constexpr Point kTowelGone{-1480, 198};
constexpr float kReturnWaitSec = 0.2f;
constexpr Point kReturnBump{0, 30};
constexpr int kSparkCheers = 5;
constexpr int kLastSparkCheers = 7;
constexpr int32_t kFaceCoins = 3;   // steps 1, 2, 3
constexpr int32_t kHairCoins = 20;  // steps 5, 6
constexpr int32_t kDripCoins = 3;   // each hair drip of step 7
constexpr float kShowerBackWaitSec = 1.0f;
constexpr float kShowerBackSec = 0.5f;

// Shampoo: the hint hand shows the scrubbing round; its first leg unlocks the scrub pad.
constexpr float kHintLegSec = 1.0f;
constexpr std::array<Point, 4> kHintRound = {{{220, 768}, {510, 768}, {510, 448}, {220, 448}}};
constexpr Point kHintHandAway{220, 448};

// Step 7 done: the towel comes home, then the tool row leaves and the tweezers come in.
constexpr float kTowelHomeWaitSec = 0.7f;
constexpr float kTowelHomeSec = 0.3f;
constexpr float kRowLeaveSec = 0.3f;
constexpr float kTowelLeaveWaitSec = 0.7f;
constexpr Point kTowelOut{1220, 198};
constexpr float kShowerLeaveWaitSec = 1.0f;
constexpr Point kShowerOut{320, -502};
constexpr float kShampooLeaveWaitSec = 1.3f;
constexpr Point kShampooOut{-580, 198};
constexpr float kTweezersInWaitSec = 0.7f;
constexpr float kTweezersInSec = 0.3f;

// Steps 8 and 9: the tweezers go to the hair, pluck it, and carry it away.
struct Pluck {
    Point reach;         // the hair + the tweezers' grip
    Point leaveTo;       // where the tweezers go after
};
constexpr std::array<Pluck, 2> kPlucks = {{{{436, 928}, kTweezersHome}, {{270, 928}, {320, -252}}}};
constexpr float kReachSec = 1.0f;
constexpr float kPluckWaitSec = 0.4f;
constexpr float kPluckHoldSec = 1.5f;
constexpr float kPluckLeaveSec = 0.6f;
constexpr Point kPluckedHairTo{320, 198};
constexpr float kHairFlySec = 0.3f;
constexpr float kHairTurnDegrees = 360;
constexpr float kHairFadeSec = 0.7f;
constexpr float kHandOverSec = 0.4f;
constexpr float kHandOverFadeSec = 1.0f;

// Letting go: the tool goes home and wobbles again.
constexpr float kLetGoSec = 0.5f;

// Dripping: every 1.6 s the next drop runs down, fades, and comes back.
constexpr float kDripEverySec = 1.6f;
constexpr float kDripFadeSec = 1.2f;
constexpr float kDripRunSec = 1.5f;
constexpr Point kDripRun{0, -60};
constexpr Point kDripBack{0, -20};  // from the first point, where a drop forms again
constexpr float kDripFormSec = 0.8f;

}  // namespace washing
