#include "minigames/mini_play4.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;
using namespace mini_play4;

namespace {

constexpr std::string_view kFlyPrefix = "miniGame/mg_p4_fly_";
constexpr std::string_view kSwattedFirst = "miniGame/mg_p4_fly_2.png";  // until a fly is swatted
constexpr float kLaunchEverySec = 1.0f;

// A swat: one of three buzzes, the squashed fly pops in, lingers and fades; a coin every two.
constexpr std::string_view kBuzz[] = {"miniGame/mg_m_fly_1.mp3", "miniGame/mg_m_fly_2.mp3", "miniGame/mg_m_fly_3.mp3"};
constexpr float kSwatPopSec = 0.05f;
constexpr float kSwatLingerSec = 0.5f;
constexpr float kSwatFadeSec = 0.2f;
constexpr int32_t kHitsPerCoin = 2;

float movesSec(const Path& path) {
    float sec = 0;
    for (int m = 0; m < path.moveCount; ++m) sec += path.moves[m].sec;
    return sec;
}

// Where the path's moves have taken the fly t seconds after its start, sway left out.
Point alongMoves(const Path& path, float t) {
    Point from = path.start;
    for (int m = 0; m < path.moveCount; ++m) {
        const Move& move = path.moves[m];
        if (t < move.sec) return from + (move.to - from) * (t / move.sec);
        t -= move.sec;
        from = move.to;
    }
    return from;
}

// The sway's offset t seconds in: out and back kSways times, then none.
Point swayAt(const Path& path, float t) {
    const float leg = t / kSwaySec;
    if (leg >= 2 * kSways) return {0, 0};
    const int whole = static_cast<int>(leg);
    const float part = leg - static_cast<float>(whole);
    return path.sway * (whole % 2 == 0 ? part : 1 - part);
}

// The moves with the sway on top, as straight pieces between the turns of either: the two run
// side by side and both set the position, so they are added up here rather than left to fight.
ActionPtr flightMotion(const Path& path) {
    std::vector<float> turns;
    float t = 0;
    for (int m = 0; m < path.moveCount; ++m) turns.push_back(t += path.moves[m].sec);
    if (path.sway != Point{0, 0})
        for (int leg = 1; leg <= 2 * kSways; ++leg) turns.push_back(kSwaySec * static_cast<float>(leg));
    std::sort(turns.begin(), turns.end());
    std::vector<ActionPtr> pieces;
    float from = 0;
    for (float to : turns) {
        if (to - from < 1e-4f) continue;
        pieces.push_back(moveTo(to - from, alongMoves(path, to) + swayAt(path, to)));
        from = to;
    }
    return sequence(std::move(pieces));
}

std::string flyPicture(int f, std::string_view ending) {
    return std::string(kFlyPrefix).append(std::to_string(f + 1)).append(ending);
}

}  // namespace

miniPlay4::miniPlay4() : round_(*this, {.replay = &miniPlay4::createScene}, {.finalScore = [this] { return hits_; }}) {}

std::unique_ptr<Scene> miniPlay4::createScene() { return sceneWithLayer<miniPlay4>(); }

bool miniPlay4::init() {
    return round_.build([this] { return buildGame(); });
}

bool miniPlay4::buildGame() {
    addSprite(this, kBackground, kCanvasCentre, 0);
    addSprite(this, kOverlay, kCanvasCentre, kOverlayZ);
    for (int f = 0; f < kFlies; ++f) buildFly(f);
    schedule([this] { flyAnimation(); }, kLaunchEverySec);

    TouchListener touches;
    touches.began = [this](const Touch& t) { return onTouchBegan(t.location); };
    addTouchListener(std::move(touches));
    return true;
}

void miniPlay4::buildFly(int f) {
    Fly& fly = flies_[f];
    fly.body = addSprite(this, flyPicture(f, ".png"), kFlyWaitsAt[f], kFlyZ);
    const float rightEdge = fly.body->contentSize().width;
    auto attach = [&](const Part& part, const std::string& picture, int z) {
        Sprite* sprite = addSprite(fly.body, picture, {part.at.x + rightEdge, part.at.y}, z);
        sprite->setAnchorPoint(part.anchor);
        return sprite;
    };
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        fly.wings[k] = attach(kParts[f].wings[k], flyPicture(f, "_feather_" + n + ".png"), 0);
        fly.legs[k] = attach(kParts[f].legs[k], flyPicture(f, "_leg_" + n + ".png"), -1);
    }
    fly.swatted = addSprite(this, kSwattedFirst, kFlyWaitsAt[f], kSwattedZ);
    fly.swatted->setScale(0);
}

// --- Scheduled -----------------------------------------------------------------------------------

void miniPlay4::flyAnimation() {
    if (round_.isRoundOver()) return;
    for (int f = 0; f < kFlies; ++f)
        if (!flies_[f].flying) takeOff(f);
}

void miniPlay4::takeOff(int f) {
    Fly& fly = flies_[f];
    fly.flying = true;
    flapAndKick(fly);

    const Path& path = kPathTable[engine::random().rand() % kPaths];
    Sprite* body = fly.body;
    body->setPosition(path.start);
    body->setVisible(true);
    body->setRotation(path.rotation);
    MyClass::ScaleTo(body, kBodyPulseSec);

    const float restSec = static_cast<float>(engine::random().rand() % kRestSecSpread);
    body->runAction(seq(delay(movesSec(path) + restSec), call([this, f] { endFlight(f); })));
    body->runAction(flightMotion(path));
    if (path.sway == Point{0, 0}) body->runAction(seq(delay(path.turnAfterSec), rotateTo(path.turnSec, path.turnTo)));
}

// Fresh beats each launch, in place of the last launch's, so they never pile up.
void miniPlay4::flapAndKick(Fly& fly) {
    for (int k = 0; k < 2; ++k) {
        Sprite* wing = fly.wings[k];
        wing->stopAllActions();
        wing->runAction(
            repeatForever(seq(rotateTo(kWingBeatSec, kWingBeat[k][0]), rotateTo(kWingBeatSec, kWingBeat[k][1]))));
        wing->runAction(repeatForever(seq(fadeTo(kWingFlickerSec, kWingFlicker), fadeTo(kWingFlickerSec, 255))));
        Sprite* leg = fly.legs[k];
        leg->stopAllActions();
        leg->runAction(repeatForever(seq(rotateTo(kLegKickSec, kLegKick[k]), rotateTo(kLegKickSec, 0))));
    }
}

// The fly rests where its path ended until the next launch.
void miniPlay4::endFlight(int f) {
    flies_[f].flying = false;
    flies_[f].body->stopAllActions();
}

// --- Handlers ------------------------------------------------------------------------------------

// One swat at a time; the touch is never claimed. The flies are asked front to back: they share a
// z, so a later fly is drawn over an earlier one, and the fly seen under the finger is swatted.
bool miniPlay4::onTouchBegan(Point at) {
    for (int f = kFlies - 1; f >= 0; --f) {
        Sprite* body = flies_[f].body;
        if (body->boundingBox().containsPoint(at) && !swatting_ && body->isVisible() && !round_.isRoundOver()) swat(f);
    }
    return false;
}

void miniPlay4::swat(int f) {
    Fly& fly = flies_[f];
    swatting_ = true;
    swattedFly_ = f;
    audio().playEffect(kBuzz[engine::random().rand() % 3]);

    fly.body->stopAllActions();
    Sprite* squashed = fly.swatted;
    squashed->stopAllActions();
    squashed->setPosition(fly.body->position());
    squashed->setRotation(fly.body->rotation());
    squashed->setScale(0);
    squashed->setOpacity(255);
    Animations::changetexture(squashed, flyPicture(f, "_died.png"));

    ++hits_;
    if (hits_ % kHitsPerCoin == 0) round_.earnCoins(1, fly.body->position());

    squashed->runAction(seq(scaleTo(kSwatPopSec, 1), call([this, f] {
                                flies_[f].body->setVisible(false);
                                flies_[f].flying = false;
                                swatting_ = false;
                            }),
                            delay(kSwatLingerSec), fadeOut(kSwatFadeSec)));
}
