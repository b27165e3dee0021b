#include "minigames/mini_play1.h"

#include <string_view>
#include <utility>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"
#include "kit/animations.h"

using namespace engine;

namespace {

// Background sliding to and fro behind the grid.
constexpr std::string_view kBackground = "miniGame/mg_p1_bg.jpg";
constexpr Point kBackgroundFrom{0, 548};
constexpr Point kBackgroundTo{640, 548};
constexpr float kBackgroundSlideSec = 10;

// Animals: tile pictures are "miniGame/mg_p1_<animal>_<1..6>.png"; pair v is pictures 2v+1, 2v+2.
constexpr std::string_view kAnimals[] = {"fish", "khumbi", "bear"};
constexpr std::string_view kPicturePrefix = "miniGame/mg_p1_";
constexpr int kVariants = 3;

// The tile pool and the grid.
constexpr float kFirstGridScale = 0.9f;
constexpr int kTileZ = 5;
constexpr Point kGridSpacing{130, 117};
constexpr int kFirstGridSize = 4;  // 2 or 3 a side
// A grid stands centred across the screen, whatever its width; its bottom row by size.
constexpr float kGridCentreX = 320;
constexpr float kFirstGridBottomY = 408;
constexpr int kFirstGridTurned = 3;  // draws, repeats possible

// Later grids: the origin by size and variant, and the share of tiles scrambled (in %, rounded up).
constexpr int kSmallGrid = 4, kLargeGrid = 5;
constexpr int kSmallGridsUpToCoins = 10;
constexpr float kSmallGridBottomY = 408;
constexpr float kLargeGridBottomY = 348;
constexpr int kScrambleLeastPercent = 25;
constexpr int kScrambleMostPercent[] = {45, 65};  // small, large
constexpr float kGridPopSec = 0.4f;
constexpr float kScramblePopSec = 0.5f;

// A tap.
constexpr std::string_view kTaps[] = {"miniGame/mg_m_tap_1.mp3", "miniGame/mg_m_tap_2.mp3"};
constexpr float kPulseSec = 0.1f;
constexpr float kPulseScale = 1.2f;
constexpr Point kCoinFrom{320, 548};

// The panel's score: a little luck plus two a grid.
constexpr int kScoreLuck = 10;
constexpr int kScorePerCoin = 2;

int percentOf(int n, int percent) { return (n * percent + 99) / 100; }  // rounded up

// rand() mod size, drawn again until it is at least size - 2.
int drawSide(int size) {
    int side = 0;
    do side = engine::random().rand() % size;
    while (side < size - 2);
    return side;
}

}  // namespace

miniPlay1::miniPlay1()
    : round_(*this, {.replay = &miniPlay1::createScene}, {.finalScore = [this] { return finalScore(); }}),
      spacing_(kGridSpacing) {}

std::unique_ptr<Scene> miniPlay1::createScene() { return sceneWithLayer<miniPlay1>(); }

bool miniPlay1::init() {
    return round_.build([this] { return buildGame(); });
}

bool miniPlay1::buildGame() {
    auto background = Sprite::create(kBackground);
    background->setPosition(kBackgroundFrom);
    background->runAction(repeatForever(
        seq(moveTo(kBackgroundSlideSec, kBackgroundTo), moveTo(kBackgroundSlideSec, kBackgroundFrom))));
    addChild(std::move(background), -1);

    animal_ = engine::random().rand() % 3;
    gameStart();

    TouchListener touches;
    touches.began = [this](const Touch& t) { return onTouchBegan(t.location); };
    addTouchListener(std::move(touches));
    return true;
}

// --- Grids -----------------------------------------------------------------------------------------

// Shown during the countdown: no pop, and three drawn tiles turned at once.
void miniPlay1::gameStart() {
    pickVariant();
    for (Tile& tile : tiles_) {
        auto sprite = Sprite::create(picture(1) + ".png");
        sprite->setScale(kFirstGridScale);
        sprite->setVisible(false);
        tile.sprite = addChild(std::move(sprite), kTileZ);
    }
    columns_ = drawSide(kFirstGridSize);
    rows_ = drawSide(kFirstGridSize);
    layOut(kFirstGridBottomY);
    for (int k = 0; k < kFirstGridTurned; ++k) turnToSecond(tiles_[engine::random().rand() % (columns_ * rows_)]);
}

void miniPlay1::MakeGrid(int size) {
    pickVariant();
    columns_ = drawSide(size);
    rows_ = drawSide(size);
    const bool large = size == kLargeGrid;
    layOut(large ? kLargeGridBottomY : kSmallGridBottomY);
    const int n = columns_ * rows_;
    for (int index = 0; index < n; ++index) {
        Sprite* sprite = tiles_[index].sprite;
        sprite->stopAllActions();
        sprite->setScale(0);
        sprite->runAction(scaleTo(kGridPopSec, 1));
    }
    randmCall(percentOf(n, kScrambleLeastPercent), percentOf(n, kScrambleMostPercent[large ? 1 : 0]));
}

// hi stays below the grid's size, so a scrambled grid always has both pictures showing.
void miniPlay1::randmCall(int lo, int hi) {
    const int n = columns_ * rows_;
    const int k = lo + static_cast<int>(engine::random().arc4random() % static_cast<uint32_t>(hi - lo + 1));
    for (int draw = 0; draw < k; ++draw) {
        Tile& tile = tiles_[engine::random().rand() % n];
        turnToSecond(tile);
        tile.sprite->stopAllActions();
        tile.sprite->setScale(0);
        tile.sprite->runAction(scaleTo(kScramblePopSec, 1));
    }
}

void miniPlay1::layOut(float bottomY) {
    const Point origin{kGridCentreX - spacing_.x * static_cast<float>(columns_ - 1) / 2, bottomY};
    for (int i = 0; i < columns_; ++i) {
        for (int j = 0; j < rows_; ++j) {
            Tile& tile = tiles_[j + i * rows_];
            tile.shown = picture(2 * variant_ + 1);
            tile.other = picture(2 * variant_ + 2);
            tile.upright = true;
            Animations::changetexture(tile.sprite, tile.shown + ".png");
            tile.sprite->setPosition(
                {origin.x + spacing_.x * static_cast<float>(i), origin.y + spacing_.y * static_cast<float>(j)});
            tile.sprite->setVisible(true);
        }
    }
}

void miniPlay1::turnToSecond(Tile& tile) {
    tile.shown = picture(2 * variant_ + 2);
    tile.other = picture(2 * variant_ + 1);
    tile.upright = false;
    Animations::changetexture(tile.sprite, tile.shown + ".png");
}

void miniPlay1::pickVariant() { variant_ = engine::random().rand() % kVariants; }

std::string miniPlay1::picture(int n) const {
    std::string name(kPicturePrefix);
    name.append(kAnimals[animal_]).append("_").append(std::to_string(n));
    return name;
}

bool miniPlay1::isSolved() const {
    const int n = columns_ * rows_;
    for (int index = 1; index < n; ++index)
        if (tiles_[index].upright != tiles_[0].upright) return false;
    return true;
}

// --- Handlers ------------------------------------------------------------------------------------

// Never claims the touch. A tap that solves the grid stops there: the new grid is not touched.
bool miniPlay1::onTouchBegan(Point at) {
    if (round_.isRoundOver()) return false;
    audio().playEffect(kTaps[engine::random().rand() % 2]);
    const int n = columns_ * rows_;
    for (int index = 0; index < n; ++index) {
        Tile& tile = tiles_[index];
        if (!tile.sprite->isHittable() || !tile.sprite->boundingBox().containsPoint(at)) continue;
        tile.sprite->runAction(seq(scaleTo(kPulseSec, kPulseScale), scaleTo(kPulseSec, 1)));
        turn(tile);
        if (!isSolved()) continue;
        round_.earnCoins(1, kCoinFrom);
        for (int old = 0; old < n; ++old) tiles_[old].sprite->setVisible(false);
        MakeGrid(round_.roundCoins() <= kSmallGridsUpToCoins ? kSmallGrid : kLargeGrid);
        break;
    }
    return false;
}

void miniPlay1::turn(Tile& tile) {
    std::swap(tile.shown, tile.other);
    tile.upright = !tile.upright;
    Animations::changetexture(tile.sprite, tile.shown + ".png");
}

// --- Round ---------------------------------------------------------------------------------------

int32_t miniPlay1::finalScore() const {
    return engine::random().rand() % kScoreLuck + kScorePerCoin * round_.roundCoins();
}
