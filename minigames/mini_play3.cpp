/*
 * Turns a swipe into a chain of timed steps that send ten tool sprites round a fixed column. Each
 * tool carries its box number as its tag, and a move into a side zone is judged by comparing that
 * side with the box's side. A right answer flies the tool off, re-deals it at the top and moves
 * the others down; a wrong one makes it blink. resolving_ is set when a swipe is judged and
 * cleared by answered(), so no other swipe is judged in between.
 */
#include "minigames/mini_play3.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"
#include "kit/animations.h"
#include "minigames/mini_play3_layout.h"

using namespace engine;
using namespace mini_play3;

namespace {

// Pictures of the kinds: tool and box.
constexpr std::string_view kToolPrefix = "miniGame/mg_p3_tool_";
constexpr std::string_view kBoxPrefix = "miniGame/mg_p3_box_tool_";

// Boxes 3 and 4 grow in once the score reaches 12; a coin every 4 points.
constexpr int32_t kPointsPerSwipe = 2;
// flyStep() tests for equality, so the score must land on this value exactly: steps of 2 reach 12
// on the sixth right swipe.
constexpr int32_t kMoreBoxesAtScore = 12;
constexpr float kMoreBoxesSec = 0.4f;
constexpr int32_t kPointsPerCoin = 4;
constexpr Point kCoinFrom{320, 408};

// A swipe.
constexpr std::string_view kClick = "miniGame/mg_m_click.mp3";
constexpr std::string_view kRight = "miniGame/mg_m_right.mp3";  // a happy answer of its own
constexpr std::string_view kFail = "miniGame/mg_m_fail.mp3";
constexpr float kHeldScale = 1.1f;
constexpr float kFlySec = 0.3f;
constexpr float kFlyTurnDegrees = 360;
// Must stay below kFlySec, because land() gives the copy the time that remains, 0.3 - 0.1 = 0.2 s.
constexpr float kAfterFlySec = 0.1f;
constexpr float kDropInSec = 0.1f;  // the landed copy shrinks into its box
constexpr float kAfterReDealSec[] = {0.1f, 0.01f};  // box on the left, on the right
constexpr float kGlideSec = 0.2f;
constexpr float kBounceSec = 0.1f;
constexpr float kBounceScale = 1.1f;
constexpr float kBlinkSec = 0.2f;
constexpr int kBlinks = 6;

bool onLeft(int box) { return box % 2 == 0; }  // boxes 1 and 3

// The kind goes into the name unchanged: kind 3 with the box prefix gives
// "miniGame/mg_p3_box_tool_3.png".
std::string kindPicture(std::string_view prefix, int kind) {
    return std::string(prefix).append(std::to_string(kind)).append(".png");
}

}  // namespace

miniPlay3::miniPlay3() : round_(*this, {.replay = &miniPlay3::createScene}, {.finalScore = [this] { return score_; }}) {
    // Tool 0 starts on the stage with 1 to 9 behind it. From then on order_[place] equals
    // (current_ + 1 + place) % 10, so the two together name each tool once.
    for (int place = 0; place < kTools - 1; ++place) order_[place] = place + 1;
}

std::unique_ptr<Scene> miniPlay3::createScene() { return sceneWithLayer<miniPlay3>(); }

bool miniPlay3::init() {
    return round_.build([this] { return buildGame(); });
}

bool miniPlay3::buildGame() {
    buildScenery();
    // The kinds must be drawn first, since boxes and tools both take their pictures from
    // boxKinds_.
    toolSlector();
    for (int b = 0; b < kBoxes; ++b) {
        boxes_[b] = addSprite(this, kindPicture(kBoxPrefix, boxKinds_[b]), kBoxAt[b], 0);
        if (b >= 2) boxes_[b]->setScale(0);
    }
    // Tool 8 is the first that may belong to box 3 or 4. It reaches the stage after eight right
    // swipes, at 16 points, and those boxes grow in at 12. Picture 0 is a filler that dealTool()
    // replaces at once.
    for (int t = 0; t < kTools; ++t) {
        tools_[t] = addSprite(this, kindPicture(kToolPrefix, 0), kColumn[t], kToolZ);
        // The first eight stay with the two boxes shown from the start.
        dealTool(tools_[t], static_cast<int>(engine::random().rand() % (t < 8 ? 2 : 4)));
    }
    landing_ = addSprite(this, kindPicture(kToolPrefix, 0), kColumn[0], kToolZ);
    landing_->setVisible(false);
    for (auto [zone, at] : {std::pair{&leftZone_, kLeftZoneAt}, std::pair{&rightZone_, kRightZoneAt}}) {
        Sprite* side = addSprite(this, kSide, at, 0);
        side->setOpacity(0);
        *zone = Animations::rectSize(side, 0, 0, 0, 0);
    }
    stage_ = Animations::rectSize(addSprite(this, kStageMarker, kStageAt, 0), 0, 0, 0, 0);

    TouchListener touches;
    touches.began = [this](const Touch& t) { return onTouchBegan(t.location); };
    touches.moved = [this](const Touch& t) { onTouchMoved(t.location); };
    touches.ended = [this](const Touch&) { onTouchEnded(); };
    touches.cancelled = [this](const Touch&) { onTouchEnded(); };
    addTouchListener(std::move(touches));
    return true;
}

void miniPlay3::buildScenery() {
    addSprite(this, kBackground, kCanvasCentre, -1);
    // The anchor set by the caller is the pivot, so tufts turn about their foot and vines about
    // their top.
    auto sway = [](Node* node, float sec) {
        node->runAction(repeatForever(seq(rotateTo(sec, kSwayDegrees), rotateTo(sec, -kSwayDegrees))));
    };
    for (int i = 0; i < kGrassTufts; ++i) {
        const std::string picture = "miniGame/mg_p3_grass_" + std::to_string(i + 1) + ".png";
        Sprite* tuft = addSprite(this, picture, {kGrassX[i], kGrassY}, 0);
        tuft->setAnchorPoint({0.5f, 0});
        if (i > 0) sway(tuft, kSwaySec[i]);
    }
    for (int i = 0; i < kLeaves; ++i) {
        const std::string picture = "miniGame/mg_p3_leaf_" + std::to_string(i + 1) + ".png";
        Sprite* leaf = addSprite(this, picture, kLeafAt[i], kLeafZ);
        leaf->setAnchorPoint({0.5f, 1});
        sway(leaf, kSwaySec[i]);
    }
}

// --- Kinds -----------------------------------------------------------------------------------------

void miniPlay3::toolSlector() {
    // used_ is not cleared, so this takes four of the eight kinds for good; a second call would
    // take the rest and a third would give each box -1.
    for (int& kind : boxKinds_) kind = randomGenerator();
}

// Drawn by the lowest three bits until a free kind comes; with none left there is nothing to draw.
int miniPlay3::randomGenerator() {
    // Without this check the loop below would never end once all kinds are taken.
    bool anyFree = false;
    for (bool used : used_) anyFree = anyFree || !used;
    if (!anyFree) return -1;
    int kind = 0;
    do kind = static_cast<int>(engine::random().rand() & 7);
    while (used_[kind]);
    used_[kind] = true;
    return kind;
}

bool miniPlay3::checkCollosion(Sprite* a, Sprite* b) {
    return Animations::rectSize(a, 0, 0, 0, 0).intersectsRect(Animations::rectSize(b, 0, 0, 0, 0));
}

// Tag and picture have to change together: the player goes by the picture, the judging by the tag.
void miniPlay3::dealTool(Sprite* tool, int box) {
    tool->setTag(box);
    Animations::changetexture(tool, kindPicture(kToolPrefix, boxKinds_[box]));
}

// --- Handlers ------------------------------------------------------------------------------------

// A swipe starts on the stage; only then is the touch claimed.
bool miniPlay3::onTouchBegan(Point at) {
    if (!stage_.containsPoint(at) || resolving_ || dragging_ || round_.isRoundOver()) return false;
    audio().playEffect(kClick);
    dragging_ = true;
    return true;
}

void miniPlay3::onTouchMoved(Point at) {
    if (!dragging_ || resolving_ || round_.isRoundOver()) return;
    Sprite* tool = tools_[current_];
    tool->setScale(kHeldScale);
    const bool inLeft = leftZone_.containsPoint(at), inRight = rightZone_.containsPoint(at);
    if (!inLeft && !inRight) return;
    const int box = tool->tag();
    // One comparison covers both sides. Tag 1 is the second box, on the right: the left zone gives
    // true == false, a wrong swipe, and the right zone false == false, a right one.
    if (inLeft == onLeft(box)) rightSwipe(box);
    else wrongSwipe();
}

// A swipe let go before it reaches a zone ends here, with no score and no penalty.
void miniPlay3::onTouchEnded() {
    tools_[current_]->setScale(1);
    dragging_ = false;
}

void miniPlay3::rightSwipe(int box) {
    // Set before the sequence takes its first step, because further moves of the same finger
    // inside the zone would otherwise be judged again.
    resolving_ = true;
    audio().playEffect(kRight);
    // The flight starts at once and the re-deal follows at 0.1 s; answered() comes at about 0.2 s
    // for a box on the left and 0.11 s for one on the right.
    tools_[current_]->runAction(seq(call([this, box] { flyStep(box); }), delay(kAfterFlySec),
                                    call([this] { reDealStep(); }), delay(kAfterReDealSec[onLeft(box) ? 0 : 1]),
                                    call([this] { answered(); })));
    boxes_[box]->runAction(seq(scaleTo(kBounceSec, kBounceScale), scaleTo(kBounceSec, 1)));
}

void miniPlay3::wrongSwipe() {
    resolving_ = true;
    audio().stopAllEffects();
    audio().playEffect(kFail);
    tools_[current_]->runAction(seq(blink(kBlinkSec, kBlinks), call([this] { answered(); })));
}

// --- Callbacks -------------------------------------------------------------------------------------

void miniPlay3::flyStep(int box) {
    flight_ = tools_[current_]->runAction(together(moveTo(kFlySec, kBoxAt[box]), rotateBy(kFlySec, kFlyTurnDegrees)));
    score_ += kPointsPerSwipe;
    if (score_ == kMoreBoxesAtScore)
        for (int b = 2; b < kBoxes; ++b) boxes_[b]->runAction(scaleTo(kMoreBoxesSec, 1));
    // At two points a swipe this pays on every second right answer: at 4, 8, 12 and so on.
    if (score_ % kPointsPerCoin == 0) round_.earnCoins(1, kCoinFrom);
}

// The sorted tool goes to the top of the column as a new one, and the column moves down a place.
void miniPlay3::reDealStep() {
    // Only flight_ is stopped, because the sequence calling this step runs on the same sprite.
    // Stopping all its actions would drop answered() too and leave resolving_ true.
    Sprite* sorted = tools_[current_];
    // Its flight is cut short at the top of the column: upright again, like every tool coming down.
    // A copy takes over where it was and lands in the box, so the player sees it go in.
    sorted->stopAction(flight_);
    flight_ = nullptr;
    // Has to come before the lines below: it copies the position, rotation and scale and reads the
    // tag, and they overwrite all four.
    land(sorted);
    sorted->setRotation(0);
    sorted->setScale(1);
    dealTool(sorted, static_cast<int>(engine::random().rand() % 4));
    sorted->setPosition(kColumn[kTools - 1]);
    current_ = (current_ + 1) % kTools;
    // After the first right swipe current_ is 1 and order_ runs 2 to 9, then 0. The re-dealt tool
    // is last and already at the top, so its own glide covers no distance.
    for (int& t : order_) t = (t + 1) % kTools;
    tools_[current_]->runAction(moveTo(kGlideSec, kColumn[0]));
    for (int place = 0; place < kTools - 1; ++place)
        tools_[order_[place]]->runAction(moveTo(kGlideSec, kColumn[place + 1]));
}

void miniPlay3::land(Sprite* sorted) {
    const int box = sorted->tag();
    // The tool has turned 120 degrees in its first 0.1 s; the copy adds 360 * 0.2 / 0.3 = 240 and
    // so completes the full turn at the box.
    constexpr float kLeftSec = kFlySec - kAfterFlySec;
    // A landing takes 0.3 s and the next right swipe can come sooner; the single copy then breaks
    // off the old landing and starts the new one.
    landing_->stopAllActions();
    Animations::changetexture(landing_, kindPicture(kToolPrefix, boxKinds_[box]));
    landing_->setPosition(sorted->position());
    landing_->setRotation(sorted->rotation());
    landing_->setScale(sorted->scale());
    landing_->setVisible(true);
    auto rest = together(moveTo(kLeftSec, kBoxAt[box]), rotateBy(kLeftSec, kFlyTurnDegrees * kLeftSec / kFlySec));
    landing_->runAction(seq(std::move(rest), scaleTo(kDropInSec, 0), hide()));
}

// Last step of right and wrong swipes alike. Clearing dragging_ as well means a finger still held
// down does nothing more; the next try needs a new touch on the stage.
void miniPlay3::answered() {
    resolving_ = false;
    dragging_ = false;
}
