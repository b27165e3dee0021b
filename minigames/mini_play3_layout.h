#pragma once
// Mini-game 3's scenery and places: the swaying grass and vines, the boxes, the tool column.
#include <string_view>

#include "engine/core/geometry.h"

namespace mini_play3 {

using engine::kCanvasCentre;
using engine::Point;

constexpr std::string_view kBackground = "miniGame/mg_p3_bg.jpg";

// Grass tufts "miniGame/mg_p3_grass_<i + 1>.png" stand on y 223 by their bottom centre; all but
// the first sway by a degree either way, each at its own pace.
constexpr int kGrassTufts = 13;
constexpr float kGrassY = 223;
constexpr float kGrassX[kGrassTufts] = {20, -20, -10, -10, -80, 0, 30, 30, 270, 220, 170, -40, 30};
constexpr float kSwaySec[kGrassTufts] = {1.4f, 0.8f, 1.0f, 1.2f, 1.4f, 0.8f, 1.0f, 1.2f, 1.4f, 0.8f, 1.0f, 1.2f, 1.0f};
constexpr float kSwayDegrees = 1;

// Vines "miniGame/mg_p3_leaf_<i + 1>.png" hang by their top centre over the tools; vine i sways
// at the pace of tuft i.
constexpr int kLeaves = 4;
constexpr Point kLeafAt[kLeaves] = {{-130, 868}, {120, 868}, {420, 868}, {700, 868}};
constexpr int kLeafZ = 6;

// Boxes 1..4: 1 and 3 on the left, 2 and 4 on the right; 3 and 4 grow in later.
constexpr int kBoxes = 4;
constexpr Point kBoxAt[kBoxes] = {{140, 348}, {500, 348}, {140, 528}, {500, 528}};
constexpr int kKinds = 8;

// The column the tools come down, bottom first: the first is the stage, four are on screen (the
// fourth half behind the board). The fifth waits wholly above the screen: lower, a tool of 130
// points would peek out over the board's top edge.
constexpr int kTools = 10;
constexpr Point kColumn[kTools] = {{320, 408},  {320, 548},  {320, 688},  {320, 828},  {320, 1164},
                                   {320, 1388}, {320, 1668}, {320, 1948}, {320, 2228}, {320, 2508}};
constexpr int kToolZ = 5;

// The stage a swipe starts on and the two side zones it ends in (invisible).
constexpr std::string_view kStageMarker = "miniGame/mg_p3_stageSelector.png";
constexpr Point kStageAt{320, 408};
constexpr std::string_view kSide = "miniGame/mg_p3_side.png";
constexpr Point kLeftZoneAt{90, 548};
constexpr Point kRightZoneAt{550, 548};

}  // namespace mini_play3
