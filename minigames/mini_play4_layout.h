#pragma once
// Mini-game 4's flies and their five flight paths up the screen.
#include <cstdint>
#include <string_view>

#include "engine/core/geometry.h"

namespace mini_play4 {

using engine::kCanvasCentre;
using engine::Point;

constexpr std::string_view kBackground = "miniGame/mg_p4_bg.jpg";
constexpr std::string_view kOverlay = "miniGame/mg_p4_bg1.png";  // the flower bed, over the flies
constexpr int kOverlayZ = 48;

// Flies 1..3 wait below the screen: "miniGame/mg_p4_fly_<f>.png".
constexpr int kFlies = 3;
constexpr Point kFlyWaitsAt[kFlies] = {{120, -352}, {320, -352}, {520, -352}};
constexpr int kFlyZ = 2;
constexpr int kSwattedZ = 10;

// Wings ("_feather_<k>") at z 0 and legs ("_leg_<k>") at z -1 on the fly's neck. Their x is
// counted from the body's right edge, so the body's width is added when they are placed.
struct Part {
    Point at;
    Point anchor;
};
struct FlyParts {
    Part wings[2];
    Part legs[2];
};
constexpr FlyParts kParts[kFlies] = {
    {{{{-155, 313}, {1, 0.9f}}, {{-150, 313}, {0, 0.9f}}}, {{{-155, 313}, {1, 0.6f}}, {{-150, 313}, {0, 0.6f}}}},
    {{{{-155, 308}, {1, 1}}, {{-150, 308}, {0, 1}}}, {{{-153, 308}, {1, 0.6f}}, {{-147, 308}, {0, 0.6f}}}},
    {{{{-158, 338}, {1, 0.9f}}, {{-145, 338}, {0, 0.9f}}}, {{{-160, 338}, {1, 0.7f}}, {{-145, 338}, {0, 0.7f}}}},
};

// Flapping and kicking while a fly is out: wing k beats between wingBeat[k] degrees, every
// 0.03 s, and flickers; leg k kicks out to legKick[k] and back.
constexpr float kWingBeat[2][2] = {{-45, 20}, {45, -20}};
constexpr float kWingBeatSec = 0.03f;
constexpr uint8_t kWingFlicker = 180;
constexpr float kWingFlickerSec = 0.1f;
constexpr float kLegKick[2] = {5, -5};
constexpr float kLegKickSec = 0.2f;
constexpr float kBodyPulseSec = 0.2f;

// A path: where and how tilted a fly starts, the moves it makes, and beside them either a turn
// after a wait (sway zero) or five sways there and back.
struct Move {
    Point to;
    float sec;
};
struct Path {
    Point start;
    float rotation;
    Move moves[3];
    int moveCount;
    float turnAfterSec, turnTo, turnSec;
    Point sway;
};
constexpr int kPaths = 5;
constexpr int kSways = 5;
constexpr float kSwaySec = 0.5f;
constexpr Path kPathTable[kPaths] = {
    {{20, 48}, 40, {{{170, 528}, 0.8f}, {{165, 568}, 0.1f}, {{20, 1048}, 0.8f}}, 3, 0.5f, -45, 0.8f, {0, 0}},
    {{620, 48}, -40, {{{470, 528}, 1.0f}, {{475, 568}, 0.15f}, {{620, 1048}, 1.0f}}, 3, 0.8f, 40, 1.0f, {0, 0}},
    {{320, 48}, 0, {{{330, 1048}, 2.7f}}, 1, 0, 0, 0, {80, 0}},
    {{-180, 48}, 45, {{{820, 1048}, 2.0f}}, 1, 0, 0, 0, {100, -100}},
    {{820, 48}, -45, {{{-180, 1048}, 1.8f}}, 1, 0, 0, 0, {100, 100}},
};
constexpr int kRestSecSpread = 3;  // a fly rests 0, 1 or 2 s at the end of its path

}  // namespace mini_play4
