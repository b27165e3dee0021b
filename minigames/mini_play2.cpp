/*
 * Runs a one-tap timing game on two repeating timers and a few flags. One timer starts a new dart
 * whenever none is under way; the other looks for a frozen animal over the centre and scores it. A
 * tap pauses or resumes the animal sprite's own actions, so a stopped dart later goes on from the
 * same spot. After a catch the outline's action sequence plays the reveal and then deals a new
 * animal, which releases the dart and clears the flags.
 */
#include "minigames/mini_play2.h"

#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"
#include "kit/animations.h"
#include "kit/my_class.h"

using namespace engine;

namespace {

// Backdrop, and three layers breathing about the centre at their own pace.
constexpr std::string_view kBackground = "miniGame/mg_p2_bg.png";
struct Breathing {
    std::string_view picture;
    float stepSec;
};
constexpr Breathing kLayers[] = {
    {"miniGame/mg_p2_bg_1.png", 1.5f}, {"miniGame/mg_p2_bg_2.png", 1.0f}, {"miniGame/mg_p2_bg_3.png", 2.0f}};
constexpr float kBreathFrom = 1.0f, kBreathTo = 1.03f;

// The animal k (0..13) and its outline: "miniGame/mg_p2_animal_<k + 1>.png" and "..._bound.png".
constexpr std::string_view kAnimalPrefix = "miniGame/mg_p2_animal_";
constexpr float kAnimalScale = 0.5f;
constexpr int kAnimalZ = 1;

// The dart: in to the centre, out to the next off-screen point, alternately left and right.
constexpr Point kFirstOffset{-550, 946};
constexpr float kDartLegSec = 0.2f;
constexpr int kOffsetYLeast = 75, kOffsetYSpread = 946;  // 75 to 1020, up or down
constexpr float kScheduleSec = 0.1f;

// Catch: the effect and the invisible marker whose picture's size is the catch area.
constexpr std::string_view kCatchEffect = "miniGame/p_particle.plist";
constexpr std::string_view kCatchMarker = "miniGame/mg_c_btn_replay.png";
// Longer than the 0.1 s between catch tests, so a freshly frozen animal is normally tested before
// the next tap can let it go.
constexpr float kTouchBusySec = 0.15f;
constexpr int kScoreLeast = 4, kScoreSpread = 5;  // 4 to 8 a catch
constexpr int32_t kCoinsPerCatch = 3;
constexpr std::string_view kDone = "miniGame/mg_m_done.mp3";
constexpr float kRevealSec = 1.0f;
constexpr float kOutlineOutSec = 0.2f;
constexpr float kOutlineInSec = 0.1f;
constexpr float kAnimalInSec = 0.1f;

std::string animalPicture(int k, std::string_view ending) {
    std::string name(kAnimalPrefix);
    return name.append(std::to_string(k + 1)).append(ending);
}

}  // namespace

// The lambdas read the members only when the round frame calls them, so the final score is
// whatever scoreCount_ holds by then.
miniPlay2::miniPlay2()
    : round_(*this, {.replay = &miniPlay2::createScene},
             {.finalScore = [this] { return scoreCount_; }, .roundEnded = [this] { frozen_ = false; }}),
      offset_(kFirstOffset) {}

std::unique_ptr<Scene> miniPlay2::createScene() { return sceneWithLayer<miniPlay2>(); }

bool miniPlay2::init() {
    return round_.build([this] { return buildGame(); });
}

bool miniPlay2::buildGame() {
    animal_ = engine::random().rand() % kAnimals;

    addSprite(this, kBackground, kCanvasCentre, -1);
    for (const Breathing& layer : kLayers)
        MyClass::ScaleTo(addSprite(this, layer.picture, kCanvasCentre, 0), layer.stepSec, kBreathFrom, kBreathTo);

    // The outline shares z 0 with the breathing layers and is added after them, so it is drawn on
    // top; the animal at z 1 passes over both.
    outline_ = addSprite(this, animalPicture(animal_, "_bound.png"), kCanvasCentre, 0);
    animalSprite_ = addSprite(this, animalPicture(animal_, ".png"), kCanvasCentre + offset_, kAnimalZ);
    animalSprite_->setScale(kAnimalScale);
    MyClass::TintTo(animalSprite_);

    auto effect = ParticleSystem::create(kCatchEffect);
    effect->setPosition(kCanvasCentre);
    effect->stopSystem();
    catchEffect_ = addChild(std::move(effect), 0);

    // The marker is fully transparent and is there to be measured: its rectangle is taken once and
    // serves every later catch test.
    Sprite* marker = addSprite(this, kCatchMarker, kCanvasCentre, 0);
    marker->setOpacity(0);
    catchArea_ = Animations::rectSize(marker, 0, 0, 0, 0);

    schedule([this] { chrMove(kScheduleSec); }, kScheduleSec);
    schedule([this] { gameStart(kScheduleSec); }, kScheduleSec);

    TouchListener touches;
    touches.began = [this](const Touch&) { return onTouchBegan(); };
    addTouchListener(std::move(touches));
    return true;
}

// --- Scheduled -----------------------------------------------------------------------------------

void miniPlay2::chrMove(float) {
    if (moving_ || round_.isRoundOver()) return;
    // Stays true until the dart's last step. A frozen dart does not reach that step, so no second
    // dart can start on top of a paused one.
    moving_ = true;
    // Only y is mirrored: with offset_ (-550, 946) the first dart comes in from the upper left and
    // leaves at the lower left. The offset drawn in its last step has x = 550 and sends the next
    // dart out on the right.
    const Point out{kCanvasCentre.x + offset_.x, kCanvasCentre.y - offset_.y};
    animalSprite_->runAction(seq(moveTo(kDartLegSec, kCanvasCentre), moveTo(kDartLegSec, out), call([this] {
                                     const int y = engine::random().rand() % kOffsetYSpread + kOffsetYLeast;
                                     offset_.y = static_cast<float>(engine::random().rand() % 2 ? y : -y);
                                     offset_.x = -offset_.x;
                                     moving_ = false;
                                 })));
}

void miniPlay2::gameStart(float) {
    if (round_.isRoundOver()) return;
    // scored_ keeps one catch from paying again every 0.1 s while the reveal runs.
    if (scored_ || !frozen_) return;
    if (!Animations::rectSize(animalSprite_, 0, 0, 0, 0).intersectsRect(catchArea_)) return;

    scored_ = true;
    scoreCount_ += engine::random().rand() % kScoreSpread + kScoreLeast;
    round_.earnCoins(kCoinsPerCatch, kCanvasCentre);
    animalSprite_->setScale(0);  // its paused dart stays paused
    Animations::changetexture(outline_, animalPicture(animal_, ".png"));
    audio().playEffect(kDone);
    MyClass::touchSpark(catchEffect_);
    // The coloured animal stands for 1 s, shrinks in 0.2 s, is swapped at scale 0 and grows back
    // in 0.1 s. The next catch is therefore possible about 1.2 s after this one at the earliest.
    outline_->runAction(seq(delay(kRevealSec), scaleTo(kOutlineOutSec, 0), call([this] { nextAnimal(); }),
                            scaleTo(kOutlineInSec, 1)));
}

// --- Handlers ------------------------------------------------------------------------------------

// A tap anywhere; never claims the touch.
bool miniPlay2::onTouchBegan() {
    if (touchBusy_ || round_.isRoundOver()) return false;
    touchBusy_ = true;
    // Between darts there is nothing to freeze, so such a tap leaves frozen_ false. Pausing
    // affects the sprite alone; the layer's timers run on, which lets gameStart() see the frozen
    // animal.
    if (!moving_ || frozen_) {
        animalSprite_->resumeActions();
        frozen_ = false;
    } else {
        animalSprite_->pauseActions();
        frozen_ = true;
    }
    runAction(seq(delay(kTouchBusySec), call([this] { touchBusy_ = false; })));
    return false;
}

// --- Callbacks -------------------------------------------------------------------------------------

void miniPlay2::nextAnimal() {
    animal_ = engine::random().rand() % kAnimals;
    Animations::changetexture(outline_, animalPicture(animal_, "_bound.png"));
    Animations::changetexture(animalSprite_, animalPicture(animal_, ".png"));
    // The growth and the old dart both depend on the sprite's actions running again. A dart left
    // paused would keep moving_ true, and chrMove() would start no other.
    animalSprite_->runAction(scaleTo(kAnimalInSec, kAnimalScale));
    animalSprite_->resumeActions();  // the interrupted dart goes on
    frozen_ = false;
    scored_ = false;
}
