#pragma once
// The washing storyboard's fixed values: pictures, points, timings and the levels each step
// counts with, in the order the steps run; the scene's step table is built from them. What the
// make-up table grooms alike is in grooming.h.
#include <array>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/grooming.h"
#include "engine/core/geometry.h"
#include "kit/keys.h"

namespace washing {

using engine::Point;
using namespace grooming;

inline constexpr ActivityConfig kFrame = [] {
    ActivityConfig row = kWashingRow;
    row.finishAt = Point{-110, 748};  // never shown: the hair scene finishes the section
    row.section = 1;
    row.offersMiniGames = false;
    row.unlockRows = UnlockRows{keys::kHairsRow, keys::kPinRow};
    return row;
}();

// --- Tool homes in the tool row ----------------------------------------------------------------
constexpr Point kSoapHome = kLeftHome;
constexpr Point kShampooHome = kLeftHome;
constexpr Point kShowerHome = kMiddleHome;
constexpr Point kTowelHome = kRightHome;

// --- Steps 1 to 3, the face: the soap leaves foam, the shower rinses it, the towel dries -------
constexpr std::string_view kSoapSound = "m_soap.mp3";
constexpr std::string_view kShowerSound = "m_shower.mp3";
constexpr Point kHighGrip{0, 30};  // soap, step-2 shower, step-3 towel
constexpr Point kLowGrip{0, 20};   // step-7 towel
// The tools keep their resting size when let go, so they look (and are touched) the same when
// picked again.
inline constexpr GroomingSetup kFaceTools{
    .faceLayer = "sw_face_dirt.png",
    .foams = true,
    .cleaner = {.picture = "sw_soap.png",
                .scale = 1,
                .handling = {.home = kSoapHome, .grip = kHighGrip, .pickScale = 1, .showsArrow = true},
                .reach = {0, 0},
                .sound = kSoapSound},
    .wetter = {.picture = "sw_shower.png",
               .scale = 0.5f,
               .handling = {.home = kShowerHome, .grip = kHighGrip, .showsArrow = true},
               .reach = {0, 0},
               .sound = kShowerSound},
    .wetterEffect = "p_shower.plist",
    .wetterEffectAt = {180, 408},
    .towel = {.home = kTowelHome, .grip = kHighGrip, .pickScale = 1, .showsArrow = true},
    .rubSoundGapSec = 0.25,
};

// --- Nodes of the hair steps, in building order ------------------------------------------------
constexpr std::string_view kBackground = "sw_bg.jpg";
constexpr std::string_view kLips = "sw_lips.png";
constexpr std::string_view kShampoo = "sw_shampoo.png";
constexpr Point kShampooStart{-580, 198};
constexpr int kShampooZ = 5;
constexpr float kShampooWobbleDegrees = 5;
constexpr std::array<std::string_view, 2> kHairDirt = {"sw_dirt_1.png", "sw_dirt_2.png"};
constexpr std::array<Point, 2> kHairDirtAt = {{{220, 888}, {440, 848}}};
constexpr float kSecondDirtScale = 0.7f;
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
constexpr std::string_view kScrubPad = "p3_rect.png";
constexpr Point kScrubPadAt{350, 548};
constexpr Point kScrubPadRest{320, 548};
constexpr int kScrubPadZ = 3;
constexpr std::string_view kHintHand = "p3_hand.png";
constexpr Point kHintHandAt{220, 318};
constexpr int kHintHandZ = 16;

// --- How the hair tools are held: the shampoo is only tapped; the scrub pad and the rinsing
// shower stay where the finger leaves them ----------------------------------------------------------
inline constexpr Handling kShampooHandling{.home = kShampooHome, .letsGo = false, .keepsAngle = true};
inline constexpr Handling kScrubHandling{.home = kScrubPadRest, .letsGo = false};
inline constexpr Handling kRinseHandling{.home = kShowerHome, .letsGo = false};
inline constexpr Handling kDryHairHandling{.home = kTowelHome, .grip = kLowGrip};

// --- A tool that is next invites ---------------------------------------------------------------
constexpr Point kInviteBob{0, 5};
constexpr float kInviteDegrees = 2;
constexpr float kInviteSec = 0.3f;

// --- Levels of the hair steps ------------------------------------------------------------------
constexpr int kBubbleStep = 100;  // steps 5 and 6
constexpr int kBubbleSoundEvery = 20;
constexpr int kDripStep = 1;      // step 7
constexpr int kDripSoundEvery = 15;

// --- Coins of the hair steps; the shower goes home after rinsing -------------------------------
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

// After the last pluck the hair styling takes over.
constexpr float kHandOverFadeSec = 1.0f;

}  // namespace washing
