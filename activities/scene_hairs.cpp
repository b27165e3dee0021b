#include "activities/scene_hairs.h"

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"
#include "kit/keys.h"
#include "kit/my_class.h"

using namespace engine;

namespace {

using Pictures = std::array<std::string_view, kSlotCount>;

// Item slots down the left edge; bought coins fly from the same column, a little lower.
constexpr SlotPoints kItemAt{{{95, 913}, {95, 798}, {95, 678}, {95, 563}, {95, 443}, {95, 333}}};
constexpr SlotPoints kCoinStarts{{{80, 828}, {80, 713}, {80, 593}, {80, 478}, {80, 358}, {80, 248}}};

constexpr ActivityConfig kFrame{
    .group = kWashingGroup,
    .finishAt = {540, 968},
    .offersMiniGames = true,
    .counterAt = {320, 1018},
    .counterLabelOffset = {25, 0},
    .sparkleStart = {140, 588},
    .playAgainScene = "Scene_Washing",
    .backKey = BackKeyVariant::ReturnHome,
    .backKeyClicks = true,
    .finishStopsEffects = true,
    .finishAnnounces = true,
    .resetsMakeup = false,
    .hasIntro = true,
    .unlockRows = {keys::kHairStylesRow, keys::kPinsRow},
    .coinStarts = kCoinStarts,
};

constexpr Point kCentre{320, 548};
constexpr std::string_view kClick = "m_click.mp3";

// The girl, washed, with her plain hair; the pin and the flying copy lie over her at full size.
constexpr std::string_view kBackground = "sw_bg.jpg";
constexpr std::string_view kCharacter = "sw_chr.png";
constexpr std::string_view kTable = "sw_table.png";
constexpr std::string_view kEyesOpen = "sw_eyes_open.png";
constexpr std::string_view kEyesClosed = "sw_eyes_close.png";
constexpr std::string_view kLips = "sw_lips.png";
constexpr std::string_view kHairOverlay = "sw_hairs.png";
constexpr int kHairZ = 1;
constexpr Pictures kPinPictures = {"sw_pin_1.png", "sw_pin_2.png", "sw_pin_3.png",
                                   "sw_pin_4.png", "sw_pin_5.png", "sw_pin_6.png"};
constexpr Pictures kHairPictures = {"sw_hairs_1.png", "sw_hairs_2.png", "sw_hairs_3.png",
                                    "sw_hairs_4.png", "sw_hairs_5.png", "sw_hairs_6.png"};
constexpr int kOverlayZ = 8;

// Panel backdrop, category buttons (waiting off screen) and the item buttons.
constexpr std::string_view kBackdrop = "ssd_bar1.png";
constexpr Point kBackdropAt{335, 598};
constexpr int kBackdropZ = 6;
constexpr std::array<std::string_view, 2> kCategoryPictures = {"sw_btn_1.png", "sw_btn_2.png"};
constexpr std::array<Point, 2> kCategoryRest = {{{160, 188}, {480, 188}}};
constexpr std::array<Point, 2> kCategoryStart = {{{-640, 188}, {1280, 188}}};
constexpr int kCategoryZ = 7;
constexpr std::array<Pictures, 2> kItemPictures = {{
    {"sw_btn_1_1.png", "sw_btn_1_2.png", "sw_btn_1_3.png", "sw_btn_1_4.png", "sw_btn_1_5.png", "sw_btn_1_6.png"},
    {"sw_btn_2_1.png", "sw_btn_2_2.png", "sw_btn_2_3.png", "sw_btn_2_4.png", "sw_btn_2_5.png", "sw_btn_2_6.png"},
}};
constexpr int kItemZ = 8;
constexpr int kPriceTagZ = 20;

// Intro: the category buttons slide in from both sides and bump.
struct Entrance {
    float waitSec;
    Point to;
};
constexpr std::array<Entrance, 2> kCategoryEntrance = {{{0.3f, {170, 198}}, {0.6f, {470, 198}}}};
constexpr float kEntranceSec = 0.5f;
constexpr Point kBump{-30, 0};
constexpr float kBumpSec = 0.2f;
constexpr std::string_view kArrivalSound = "m_btn.mp3";

// Applying: the copy fades in, then sparkles where the item lands.
constexpr float kCopyFadeSec = 1.0f;
constexpr Point kHairSparkleAt{320, 848};
constexpr Point kPinSparkleAt{260, 898};
constexpr int kSparkCheers = 6;

Sprite* addSprite(Node* parent, std::string_view file, Point at, int z) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    return parent->addChild(std::move(sprite), z);
}

}  // namespace

Scene_Hairs::Scene_Hairs() : ActivityFrame(kFrame) {}

std::unique_ptr<Scene> Scene_Hairs::createScene() { return sceneWithLayer<Scene_Hairs>(); }

// --- Building --------------------------------------------------------------------------------------

bool Scene_Hairs::buildContent() {
    addSprite(this, kBackground, kCentre, -1);
    Sprite* character = addSprite(this, kCharacter, kCentre, 0);
    addSprite(this, kTable, kCentre, 0);
    Sprite* eyes = addSprite(character, kEyesClosed, kCentre, 0);
    MyClass::eyeOpenClose(eyes, std::string(kEyesOpen), std::string(kEyesClosed));
    addSprite(character, kLips, kCentre, 0);
    hairOverlay_ = addSprite(this, kHairOverlay, kCentre, kHairZ);
    pinOverlay_ = addSprite(this, kPinPictures[0], kCentre, kOverlayZ);
    pinOverlay_->setVisible(false);
    flyingCopy_ = addSprite(this, kHairPictures[0], kCentre, kOverlayZ);
    flyingCopy_->setOpacity(0);
    backdrop_ = addSprite(this, kBackdrop, kBackdropAt, kBackdropZ);
    backdrop_->setVisible(false);
    for (int c = 0; c < 2; ++c) {
        // The button answers at its rest point from the start, wherever it is drawn.
        categoryButtons_[c] = addSprite(this, kCategoryPictures[c], kCategoryRest[c], kCategoryZ);
        categoryAreas_[c] = categoryButtons_[c]->boundingBox();
        categoryButtons_[c]->setPosition(kCategoryStart[c]);
        for (int s = 0; s < kSlotCount; ++s) {
            items_[c][s] = addSprite(this, kItemPictures[c][s], kItemAt[s], kItemZ);
            items_[c][s]->setVisible(false);
        }
    }
    for (int c = 0; c < 2; ++c) addPriceTags(c, kItemAt, kPriceTagZ);
    return true;
}

void Scene_Hairs::intro() {
    for (int c = 0; c < 2; ++c) {
        const Entrance& e = kCategoryEntrance[c];
        categoryButtons_[c]->runAction(seq(delay(e.waitSec), call([] { audio().playEffect(kArrivalSound); }),
                                           moveTo(kEntranceSec, e.to), moveBy(kBumpSec, kBump),
                                           moveBy(kBumpSec, kBump * -1)));
    }
}

// --- Handlers ----------------------------------------------------------------------------------------

void Scene_Hairs::onTouchBegan(Point at) {
    for (int c = 0; c < 2; ++c)
        if (categoryAreas_[c].containsPoint(at) && !panelOpen_[c] && !isBusy()) openPanel(c);
    if (!panelOpen_[category_]) return;
    for (int s = 0; s < kSlotCount; ++s)
        if (items_[category_][s]->boundingBox().containsPoint(at) && !isBusy()) chooseItem(s);
}

void Scene_Hairs::openPanel(int c) {
    setBusy();
    audio().playEffect(kClick);
    category_ = c;
    backdrop_->setVisible(true);
    closePanels();
    panelOpen_[c] = true;
    for (Sprite* item : items_[c]) item->setVisible(true);
    showPriceTags(c);
    clearBusy();
}

void Scene_Hairs::closePanels() {
    panelOpen_.fill(false);
    for (auto& row : items_)
        for (Sprite* item : row) item->setVisible(false);
    hidePriceTags();
}

// A locked item opens the coin store; a free or bought one fades in over the girl.
void Scene_Hairs::chooseItem(int slot) {
    audio().playEffect(kClick);
    lastTouchedItem_ = slot;
    setBusy();
    if (isLocked(category_, slot)) {
        openCoinStore(category_, slot);
    } else if (category_ == kHairStyles) {
        chosenHair_ = slot;
        sendCopy(kHairPictures[slot], &Scene_Hairs::hairCallback);
    } else {
        chosenPin_ = slot;
        sendCopy(kPinPictures[slot], &Scene_Hairs::pinCallback);
    }
}

void Scene_Hairs::sendCopy(std::string_view picture, void (Scene_Hairs::*applied)()) {
    flyingCopy_->stopAllActions();
    flyingCopy_->setOpacity(0);
    flyingCopy_->setPosition(kCentre);
    flyingCopy_->setVisible(true);
    Animations::changetexture(flyingCopy_, std::string(picture));
    flyingCopy_->runAction(seq(fadeIn(kCopyFadeSec), call([this, applied] { (this->*applied)(); })));
}

// --- Callbacks ---------------------------------------------------------------------------------------

void Scene_Hairs::hairCallback() {
    flyingCopy_->setVisible(false);
    hairOverlay_->setVisible(true);
    sparkleEffect()->setPosition(kHairSparkleAt);
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    Animations::changetexture(hairOverlay_, std::string(kHairPictures[chosenHair_]));
    hairApplied_ = true;
    finishApplying();
}

void Scene_Hairs::pinCallback() {
    flyingCopy_->setVisible(false);
    pinOverlay_->setVisible(true);
    sparkleEffect()->setPosition(kPinSparkleAt);
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    Animations::changetexture(pinOverlay_, std::string(kPinPictures[chosenPin_]));
    pinApplied_ = true;
    finishApplying();
}

void Scene_Hairs::finishApplying() {
    backdrop_->setVisible(false);
    closePanels();
    if (hairApplied_ && pinApplied_) showFinishButton();
    clearBusy();
}
