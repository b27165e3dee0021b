#pragma once
// The grooming the wash table and the make-up table share: the girl in her chair, three face tools
// in a row (one cleans the face, one wets it, the towel dries the drops the wetting left, which drip
// until the towel touches them), and the tweezers that pluck two stray eyebrow hairs. A scene
// holds one Grooming, names its face tools in a GroomingSetup, builds its own nodes around the
// shared ones and answers GroomingCallbacks where the two tables go their own ways.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "activities/activity_frame.h"
#include "activities/rubbing.h"
#include "engine/core/action.h"
#include "engine/core/geometry.h"

namespace grooming {

using engine::kCanvasCentre;
using engine::Point;

constexpr Point kOffRight{960, 548};

// --- The shared nodes, in building order -------------------------------------------------------
constexpr std::string_view kCharacter = "sw_chr.png";
constexpr std::string_view kTable = "sw_table.png";
constexpr std::string_view kEyesOpen = "sw_eyes_open.png";
constexpr std::string_view kEyesClosed = "sw_eyes_close.png";
constexpr std::string_view kTweezers = "sw_tweezers.png";
constexpr std::string_view kTweezersClosed = "sw_tweezers_1.png";
constexpr Point kTweezersStart{320, -502};
constexpr int kTweezersZ = 2;
constexpr Point kFaceLayerAt{320, 768};  // the dirt or fuzz, in the character's points
constexpr std::string_view kFaceTarget = "sw_froth.png";  // its box is the face area
constexpr Point kFaceTargetAt{305, 808};
constexpr std::string_view kHairOverlay = "sw_hairs.png";
constexpr int kHairZ = 1;
constexpr std::string_view kArrow = "c_arrow.png";
constexpr Point kArrowAt{-30, 588};
constexpr Point kArrowNudge{-20, 0};
constexpr float kArrowNudgeSec = 0.3f;
constexpr Point kCleanerStart{-380, 198};
constexpr int kCleanerZ = 4;
constexpr std::string_view kTowel = "sw_towel.png";
constexpr Point kTowelStart{1160, 198};
constexpr int kTowelZ = 2;
constexpr int kDropCount = 5;
constexpr std::array<std::string_view, kDropCount> kDrops = {
    "sw_water_drops_1.png", "sw_water_drops_2.png", "sw_water_drops_3.png", "sw_water_drops_4.png",
    "sw_water_drops_5.png"};
constexpr Point kDropsAt{320, 818};
constexpr Point kWetterStart{320, -442};
constexpr std::array<std::string_view, 2> kEyebrows = {"sw_eye_brow_1.png", "sw_eye_brow_2.png"};
constexpr std::array<Point, 2> kEyebrowAt = {{{356, 868}, {260, 868}}};

// --- The tool row: left, middle, right -----------------------------------------------------------
constexpr Point kLeftHome{120, 198};
constexpr Point kMiddleHome{320, 198};
constexpr Point kRightHome{520, 198};
constexpr Point kTweezersHome = kMiddleHome;

// --- Intro: everything slides in, plays its arrival and bumps -----------------------------------
struct Entrance {
    float waitSec;
    Point bump;
};
constexpr float kEntranceSec = 0.5f;
constexpr float kBumpSec = 0.2f;
constexpr Entrance kGirlEntrance{0.2f, {0, 30}};  // the character and the hair overlay
constexpr std::array<Entrance, 3> kToolEntrances = {{{0.5f, {-30, 0}}, {0.8f, {-30, 0}}, {1.1f, {-30, 0}}}};
constexpr Entrance kAfterFaceEntrance{0.2f, {0, 30}};  // the tools that come once the face is dry
constexpr std::string_view kArrivalSound = "m_btn.mp3";
constexpr std::string_view kClickSound = "m_click.mp3";

// --- Tools at rest wobble -------------------------------------------------------------------------
constexpr float kWobbleDegrees = 4;
constexpr float kWobbleSec = 0.5f;

// --- Levels (rubbing.h), shown as opacities ------------------------------------------------------
using rubbing::kFull;
using rubbing::Level;
using rubbing::RubCounter;
using rubbing::Rubbing;
using rubbing::SoundOrder;
constexpr int kFaceStep = 5;        // the face levels and the drops
constexpr int kFaceSoundEvery = 8;  // a rub sound when the counter reaches a multiple
constexpr std::string_view kTowelSound = "m_towel.mp3";

// --- A finished face step: the tool waits, leaves, and pays ------------------------------------
constexpr float kToolLingerSec = 0.8f;
constexpr float kToolLeaveSec = 1.0f;
constexpr std::array<Point, 3> kToolsGone = {{{-1880, 198}, {-1680, 198}, {-1480, 198}}};
constexpr int kSparkCheers = 5;
constexpr int kLastSparkCheers = 7;
constexpr int32_t kFaceStepCoins = 3;

// --- Letting go: the tool goes home and wobbles again ------------------------------------------
constexpr float kLetGoSec = 0.5f;

// --- Dripping: every 1.6 s the next drop runs down and fades, then forms again -----------------
constexpr float kDripEverySec = 1.6f;
constexpr float kDripFadeSec = 1.2f;
constexpr float kDripRunSec = 1.5f;
constexpr Point kDripRun{0, -60};
constexpr Point kDripFormsAbove{0, -20};  // from where the drops are drawn
constexpr float kDripFormSec = 0.8f;

// --- Plucking: the tweezers go to the hair, close on it, hold, and leave ----------------------
struct Pluck {
    Point reach;            // the hair + the tweezers' grip
    Point leaveTo;          // where the tweezers go after
    bool reopensAfterFade;  // the tweezers open when the hair has faded, not when it has turned
};
constexpr std::array<Pluck, 2> kPlucks = {{{{436, 928}, kTweezersHome, false}, {{270, 928}, {320, -252}, true}}};
constexpr float kReachSec = 1.0f;
constexpr float kPluckWaitSec = 0.4f;
constexpr float kPluckHoldSec = 1.5f;
constexpr float kPluckLeaveSec = 0.6f;
constexpr Point kPluckedHairTo{320, 198};
constexpr float kHairFlySec = 0.3f;
constexpr float kHairTurnDegrees = 360;
constexpr float kHairFadeSec = 0.7f;
constexpr float kAfterLastPluckSec = 0.4f;

// Waits, plays the arrival as it starts to move, slides to its place and bumps.
engine::ActionPtr entrance(const Entrance& e, Point to);

// How a tool is held, from the pick to the let-go.
struct Handling {
    Point home{};
    Point grip{};                           // where it rides, from the finger
    std::optional<float> pickScale{};       // none: keeps its size when picked
    std::optional<float> letGoScale{};      // none: keeps its size when let go
    bool letsGo = true;                     // false: stays where the finger leaves it, still held
    bool showsArrow = false;                // the arrow points at the face while it is held
    bool keepsAngle = false;                // a pick does not straighten it
};

// A face tool that rubs: a level off the face or onto it with every hit.
struct RubbingTool {
    std::string_view picture;
    float scale;  // at start
    Handling handling;
    Point reach;  // where it works, from the finger
    std::string_view sound;
};

// The tweezers, picked once for each hair, ride above the finger and stay where it leaves them.
constexpr Handling kTweezersHandling{.home = kTweezersHome, .grip = {0, 20}, .letsGo = false};
// They pluck with their tips, drawn 46 left of and 66 below the picture's centre: a hair is
// reached when the tips are on it, wherever that puts the finger.
constexpr Point kTweezersTips{-46, -66};
constexpr Point kTweezersReach = kTweezersHandling.grip + kTweezersTips;  // from the finger

// A scene's face tools.
struct GroomingSetup {
    std::string_view faceLayer;  // what the cleaning takes off, on the girl
    bool foams;                  // the cleaning leaves foam on the face that the wetting rinses off
    RubbingTool cleaner, wetter;
    std::string_view wetterEffect;  // a particle effect the wetter runs while held
    Point wetterEffectAt;           // in the wetter's points
    Handling towel;
    double rubSoundGapSec;          // the least time between two rub sounds
};

// Drops that run down one after another and form again. The first carries the repeat, so
// stopping every drop's actions ends it.
class Dripping {
public:
    Dripping(std::span<engine::Sprite* const> drops, Point formAt) : drops_(drops), formAt_(formAt) {}
    void start();
    void stop();

private:
    void dripNext();
    std::span<engine::Sprite* const> drops_;
    Point formAt_;
    int next_ = -1;
};

// A tool a finger can hold; one sprite may serve several steps, each with its own record.
struct HeldTool {
    engine::Sprite* sprite = nullptr;
    const Handling* handling = nullptr;
    engine::ParticleSystem* effect = nullptr;  // runs while held
    bool held = false;
};

// --- Steps: a scene's table of them, walked in order by one index ---------------------------------
enum class StepKind {
    RubFace,   // a face tool rubs the face's levels: the cleaner, the wetter
    DryDrops,  // the towel dries the drops the wetting left
    Tap,       // the tool is only picked; the scene says when the step is over
    RubHair,   // a hair tool rubs one of the scene's target sets: scrubbing, rinsing, drying
    Pluck,     // the tweezers pluck one stray eyebrow hair
};

// The tools a step can take. The face tools are picked at home, the others where they are drawn.
enum class Tool { Cleaner, Wetter, Towel, Shampoo, ScrubPad, Tweezers };

// How a step's coins come: once when it is done, or for every target it finishes.
enum class Pay { WhenDone, EachTarget };

// Whether the intro brings the face tools in with the girl (the grooming stage of the make-up
// does, its mirror stage does not).
enum class IntroTools { With, Without };

// One row of a scene's step table.
struct Step {
    StepKind kind;
    Tool tool;
    const Handling* handling;
    int target = 0;  // RubFace: the face step (0 clean, 1 wet); RubHair: the target set; Pluck: the hair
    Rubbing rubbing{};  // with no sound: the face tool's own
    int32_t coins = 0;
    int sparkCheers = 0;  // none: no sparkle
    Pay pay = Pay::WhenDone;
};

// The face steps every grooming table starts with, and the two plucks it ends with.
constexpr Step cleaning(const GroomingSetup& s) {
    return {StepKind::RubFace, Tool::Cleaner, &s.cleaner.handling, 0, {kFaceSoundEvery}, kFaceStepCoins, kSparkCheers};
}
constexpr Step wetting(const GroomingSetup& s) {
    return {StepKind::RubFace, Tool::Wetter, &s.wetter.handling, 1, {kFaceSoundEvery}, kFaceStepCoins, kSparkCheers};
}
constexpr Step drying(const GroomingSetup& s) {
    return {StepKind::DryDrops, Tool::Towel, &s.towel, 0, {kFaceSoundEvery, kTowelSound}, kFaceStepCoins, kSparkCheers};
}
constexpr Step plucking(int hair, int sparkCheers) {
    return {StepKind::Pluck, Tool::Tweezers, &kTweezersHandling, hair, {}, 0, sparkCheers};
}

// A set of targets a hair step rubs: each an area with its level; the areas are the pictures'
// boxes, taken again at every touch.
inline constexpr int kMostTargets = 16;
struct TargetSet {
    std::array<engine::Sprite*, kMostTargets> areaOf{};  // the picture whose box is the target's area
    std::array<Level, kMostTargets> level{};
    std::array<engine::Rect, kMostTargets> area{};
    std::array<bool, kMostTargets> done{};
    int count = 0;
};

}  // namespace grooming

// Where the make-up table and the wash table go their own ways; steps by their table index.
struct GroomingCallbacks {
    std::function<void()> seated{};          // the girl has arrived
    std::function<void()> faceDried{};       // the towel has left and paid
    std::function<void(int step)> picked{};  // a step's tool was picked
    std::function<void(int step)> rubbed{};  // a step's tool hit one of its targets
    std::function<void(int step)> done{};    // a hair step is done, before it pays
    std::function<void()> afterLastPluck{};  // a moment after the second hair
};

class Grooming {
public:
    enum FaceStep { kClean, kWet, kDry };

    // The grooming's nodes go into `scene`; the busy flag, coins and sparkle are the frame's. The
    // steps are walked in the order of their table.
    Grooming(engine::Layer& scene, ActivityFrame& frame, const grooming::GroomingSetup& setup,
             std::span<const grooming::Step> steps, GroomingCallbacks callbacks);
    Grooming(const Grooming&) = delete;
    Grooming& operator=(const Grooming&) = delete;

    // Building, piece by piece in the order of the scene's table.
    engine::Sprite* buildGirl(std::string_view lips, engine::Point lipsAt);  // and her table; the lips
    void buildFace();   // tweezers, the face layer and target, the hair overlay, the arrow
    void buildCleaner();
    void buildTowel();  // and the drops
    void buildWetter();
    void buildEyebrows();

    // The girl and the hair come in; with the tools, the face tools too, then they can be picked.
    void intro(grooming::IntroTools tools);

    // The scene's own tools and targets for its hair steps.
    void setTool(grooming::Tool tool, engine::Sprite* sprite);
    grooming::TargetSet& targetSet(int set);

    // Touches: the step under way takes them. A touch picks its tool, unless the frame is busy
    // (a pick makes it busy); moving drags the tool and rubs its targets; lifting the finger
    // lets it go, unless it stays where the finger leaves it.
    void touchBegan(engine::Point at);
    void touchMoved(engine::Point at);
    void touchEnded(engine::Point at);
    // The Tap step `step` is over: its tool is free and the next step begins.
    void finishTap(int step);

    // What the scene and tests look at.
    engine::Sprite* character() const { return character_; }
    engine::Sprite* towel() const { return faceTools_[kDry]; }
    engine::Sprite* tweezers() const { return tweezers_; }
    engine::Sprite* arrow() const { return arrow_; }
    engine::Sprite* drop(int d) const;     // 0..4
    engine::Sprite* eyebrow(int i) const;  // 0..1
    bool areToolsReady() const { return toolsReady_; }
    int step() const { return step_; }  // the table row under way; its size once all are done
    bool isStepDone(int step) const { return step_ > step; }
    bool isFaceDone(FaceStep s) const;
    bool isFaceDried() const { return faceDried_; }
    bool isPlucked(int i) const;
    engine::Sprite* faceLayer() const { return faceLayer_; }
    engine::Sprite* faceTarget() const { return faceTarget_; }
    engine::Sprite* tool(FaceStep s) const { return faceTools_[s]; }
    engine::ParticleSystem* wetterEffect() const { return wetterEffect_; }
    engine::Sprite* hairOverlay() const { return hairOverlay_; }

private:
    engine::Layer& scene_;
    ActivityFrame& frame_;
    const GroomingCallbacks callbacks_;
    grooming::RubCounter rubCounter_;  // shared by every step of the scene

    const grooming::Step& current() const { return steps_[static_cast<size_t>(step_)]; }
    grooming::HeldTool& held() { return held_[static_cast<size_t>(step_)]; }
    bool reaches(engine::Point at) const;
    void pick(grooming::HeldTool& tool);
    void follow(const grooming::HeldTool& tool, engine::Point at);
    bool letGo(grooming::HeldTool& tool);
    void next() { ++step_; }
    void wobble(engine::Sprite* tool);
    // The step's targets under the finger take a hit each, through the one rub routine
    // (rubbing::rubTargets), with the step's sound; returns how many were done by this hit.
    int rubTargets(std::span<const engine::Rect> areas, std::span<grooming::Level> levels, std::span<bool> done,
                   int levelsPerTarget, engine::Point at);
    void rubFace(engine::Point at);
    void faceRubbed(int step);
    void dryDrops(engine::Point at);
    void rubHair(engine::Point at);
    void reachEyebrow(engine::Point tips);  // where the tweezers' tips are
    void pluck(int i);
    void takeToolAreas();

    const grooming::GroomingSetup& setup_;
    const std::span<const grooming::Step> steps_;
    int step_ = 0;
    std::array<grooming::HeldTool, 12> held_{};     // one record a step
    std::array<engine::Sprite*, 6> toolSprites_{};  // by Tool

    engine::Sprite* character_ = nullptr;
    engine::Sprite* tweezers_ = nullptr;
    engine::Sprite* faceLayer_ = nullptr;
    engine::Sprite* faceTarget_ = nullptr;
    engine::Sprite* hairOverlay_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    std::array<engine::Sprite*, 3> faceTools_{};
    engine::ParticleSystem* wetterEffect_ = nullptr;
    std::array<engine::Sprite*, grooming::kDropCount> drops_{};
    std::array<engine::Sprite*, 2> eyebrows_{};

    // Hit areas: the face tools at home, the face and the drops once the intro has brought the
    // towel in; the other tools at every touch; the eyebrow hairs when built.
    bool toolsReady_ = false;
    std::array<engine::Rect, 3> homeArea_{};
    std::array<engine::Rect, 1> faceArea_{};
    std::array<engine::Rect, grooming::kDropCount> dropArea_{};
    std::array<engine::Rect, 2> eyebrowArea_{};
    engine::Rect toolArea_;  // the step's tool where it is drawn, at the touch

    // The face's two rubs: what falls and what rises, one target each.
    std::array<std::array<grooming::Level, 2>, 2> faceLevels_{};
    std::array<std::array<bool, 1>, 2> faceDone_{};
    std::array<grooming::Level, grooming::kDropCount> dropLevel_{};
    std::array<bool, grooming::kDropCount> dropDry_{};
    grooming::Dripping dripping_;
    bool dropsTouched_ = false;  // by the towel: the drops no longer drip
    bool faceDried_ = false;
    std::array<grooming::TargetSet, 3> targetSets_{};
};
