#pragma once
// The tailoring tools the dress and the bag share: how a resting tool and a hint hand invite the
// finger, how the spray puffs over a spot, how a pin settles on its mark and how the scissors
// snip along a cut.
#include <array>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/geometry.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace tailoring {

using engine::Point;

// A resting tool rocks and breathes for ever between two scales.
struct HintPulse {
    float low, high;
};
inline constexpr float kRockDegrees = 5;
inline constexpr float kRockSec = 0.5f;
inline constexpr float kBreatheSec = 0.3f;
void startHintPulse(engine::Node* tool, HintPulse scales);
// Only the rocking (the bag's scissors and mirrored needle) or only the breathing (the dress's
// scissors).
void startRocking(engine::Node* tool);
void startBreathing(engine::Node* tool, HintPulse scales);

// A hint hand points for ever: up and right, back, a rest.
inline constexpr Point kHandNudge{30, 30};
inline constexpr float kHandNudgeSec = 0.5f;
inline constexpr float kHandRestSec = 0.5f;
void startPointing(engine::Node* hand);

// Spraying a spot: four puffs with their sound in 3.2 s, the bottle squeezed in turn, the dirt
// fading out.
inline constexpr std::string_view kSpraySound = "m_spray.mp3";
inline constexpr std::string_view kSprayOpen = "sdd_spray_2.png";
inline constexpr std::string_view kSprayClosed = "sdd_spray_1.png";
inline constexpr float kPuffSec = 0.4f;
inline constexpr float kDirtFadeSec = 1.7f;
void startSpraying(engine::Sprite* spray, engine::ParticleSystem* puff, engine::Node* dirt);

// A dropped pin slides a little past its mark, jumps and lands on it; it grows to full size.
inline constexpr Point kPinOvershoot{20, 0};
inline constexpr float kPinOvershootSec = 0.2f;
inline constexpr Point kPinHop{-30, 50};
inline constexpr Point kPinLand{10, -50};
inline constexpr float kPinHopSec = 0.1f;
inline constexpr float kPinGrowSec = 1.0f;
engine::ActionPtr settlePin(engine::Node* pin, Point mark, engine::ActionPtr then);

// A cut: the scissors snip for ever while they follow a path of moves, turns to absolute angles
// and pauses.
inline constexpr std::string_view kScissorsOpen = "sdd_scissor_1.png";
inline constexpr std::string_view kScissorsShut = "sdd_scissor_2.png";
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
template <int N>
struct CutPath {
    int legs;
    std::array<CutLeg, N> path;
};
engine::ActionPtr snipping(engine::Sprite* scissors);
engine::ActionPtr followCut(const CutLeg* legs, int count, engine::ActionPtr then);

}  // namespace tailoring
