#include "activities/scene_fancy_make_up_pop_up.h"

#include "activities/scene_fancy_make_up.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/animations.h"
#include "kit/keys.h"
#include "kit/my_class.h"

using namespace engine;

namespace {

using Pictures = std::array<std::string_view, kSlotCount>;

// The tray's six items, and where a bought item's coin and a travelling blush or band start.
constexpr SlotPoints kItemAt{{{80, 308}, {180, 308}, {280, 308}, {380, 308}, {480, 308}, {580, 308}}};
constexpr SlotPoints kTrayStarts{{{80, 288}, {180, 288}, {280, 288}, {380, 288}, {480, 288}, {580, 288}}};

constexpr ActivityConfig kFrame{
    .group = kWashingGroup,
    .finishAt = {540, 968},
    .offersMiniGames = true,
    .counterAt = {320, 1018},
    .counterLabelOffset = {25, 0},
    .sparkleStart = {140, 588},
    .playAgainScene = "Scene_FancyMakeUp",  // the panel is never shown here
    .backKey = BackKeyVariant::ReturnHome,
    .backKeyClicks = true,
    .finishStopsEffects = true,
    .finishAnnounces = false,
    .resetsMakeup = true,
    .hasIntro = false,
    .unlockRows = {keys::kHairStylesRow, keys::kPinsRow},
    .coinStarts = kTrayStarts,
};
constexpr int kRow = 0;  // every category sells from the first lock row

constexpr Point kCentre{320, 548};
constexpr std::string_view kClick = "m_click.mp3";

// --- Nodes of every category ---------------------------------------------------------------------
constexpr std::string_view kBackground = "sfm_bg_trans.png";
constexpr std::string_view kFrameBar = "sfm_bar.png";
constexpr std::string_view kPopupBackground = "sfm_popbg.png";
constexpr std::string_view kItemBar = "sfm_bar 1.png";
constexpr Point kItemBarAt{320, 298};
constexpr Point kCategoryButtonAt{320, 128};
constexpr int kCategoryButtonZ = 7;
constexpr int kItemZ = 8;
constexpr int kPriceTagZ = 20;
constexpr int kFlyingCopyZ = 8;

// --- Nodes by category -----------------------------------------------------------------------------
// The sparkle plays where the item lands on the close-up: the mouth, between the cheeks, the band.
struct Category {
    std::string_view closeUp;
    std::string_view hair;  // drawn over the close-up; none for the lipsticks
    bool faceItemShown;     // before any choice
    std::string_view button;
    Pictures itemButtons;
    Pictures faceItems;
    std::string_view key;
    bool fadesIn;  // the lipstick fades in on the lips; the others fly from the tray
    Point sparkleAt;
};
constexpr std::array<Category, 3> kCategories = {{
    {"sfm_chr.png", "", true, "sfm_btn_1.png",
     {"sfm_btn_1_1.png", "sfm_btn_1_2.png", "sfm_btn_1_3.png", "sfm_btn_1_4.png", "sfm_btn_1_5.png", "sfm_btn_1_6.png"},
     {"sfmp_lips_1.png", "sfmp_lips_2.png", "sfmp_lips_3.png", "sfmp_lips_4.png", "sfmp_lips_5.png", "sfmp_lips_6.png"},
     keys::kLips, true, {320, 590}},
    {"sfm_face.png", "sfmp_hairs.png", false, "sfm_btn_2.png",
     {"sfmp_btn_blush_1_1.png", "sfmp_btn_blush_1_2.png", "sfmp_btn_blush_1_3.png", "sfmp_btn_blush_1_4.png",
      "sfmp_btn_blush_1_5.png", "sfmp_btn_blush_1_6.png"},
     {"sfmp_blush_1.png", "sfmp_blush_2.png", "sfmp_blush_3.png", "sfmp_blush_4.png", "sfmp_blush_5.png",
      "sfmp_blush_6.png"},
     keys::kBlush, false, {320, 622}},
    {"sfm_face_1.png", "sfmp_hairs_1.png", false, "sfm_btn_3.png",
     {"sfmp_btn_band_1_1.png", "sfmp_btn_band_1_2.png", "sfmp_btn_band_1_3.png", "sfmp_btn_band_1_4.png",
      "sfmp_btn_band_1_5.png", "sfmp_btn_band_1_6.png"},
     {"sfmp_band_1.png", "sfmp_band_2.png", "sfmp_band_3.png", "sfmp_band_4.png", "sfmp_band_5.png",
      "sfmp_band_6.png"},
     keys::kBand, false, {320, 879}},
}};

// --- Applying ----------------------------------------------------------------------------------------
constexpr float kCopySec = 1.0f;
constexpr int kSparkCheers = 6;
constexpr float kBackFadeSec = 1.0f;

Sprite* addSprite(Node* parent, std::string_view file, Point at, int z) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    return parent->addChild(std::move(sprite), z);
}

const Category* categoryOf(int makeupCategory) {
    return makeupCategory >= 1 && makeupCategory <= 3 ? &kCategories[makeupCategory - 1] : nullptr;
}

}  // namespace

Scene_FancyMakeUp_popUp::Scene_FancyMakeUp_popUp() : ActivityFrame(kFrame) {}

std::unique_ptr<Scene> Scene_FancyMakeUp_popUp::createScene() { return sceneWithLayer<Scene_FancyMakeUp_popUp>(); }

// --- Building --------------------------------------------------------------------------------------

// A stored stage with no category shows the empty salon; the back key still leads home.
bool Scene_FancyMakeUp_popUp::buildContent() {
    const int stored = settings().getInt(keys::kMakeup, 0);
    addSprite(this, kBackground, kCentre, -1);
    const Category* c = categoryOf(stored);
    if (!c) return true;
    makeupCategory_ = stored;
    closeUp_ = addSprite(this, c->closeUp, kCentre, 1);
    addSprite(this, kPopupBackground, kCentre, 0);
    itemBar_ = addSprite(this, kItemBar, kItemBarAt, 0);
    itemBar_->setVisible(false);
    // She keeps what the earlier close-ups gave her: the lipstick, then the blush, under today's item.
    for (int earlier = 0; earlier < stored - 1; ++earlier) {
        const Category& e = kCategories[earlier];
        const int chosen = settings().getInt(e.key, 0);
        worn_[earlier] = addSprite(closeUp_, e.faceItems[chosen >= 0 && chosen < kSlotCount ? chosen : 0], kCentre, 0);
    }
    faceItem_ = addSprite(closeUp_, c->faceItems[0], kCentre, 0);
    faceItem_->setVisible(c->faceItemShown);
    if (!c->hair.empty()) hair_ = addSprite(this, c->hair, kCentre, 1);
    addSprite(this, kFrameBar, kCentre, 1);
    categoryButton_ = addSprite(this, c->button, kCategoryButtonAt, kCategoryButtonZ);
    for (int s = 0; s < kSlotCount; ++s) {
        items_[s] = addSprite(this, c->itemButtons[s], kItemAt[s], kItemZ);
        items_[s]->setVisible(false);
    }
    addPriceTags(kRow, kItemAt, kPriceTagZ);
    flyingCopy_ = addSprite(this, kCategories[0].faceItems[0], kCentre, kFlyingCopyZ);
    flyingCopy_->setVisible(false);
    return true;
}

// --- Handlers ----------------------------------------------------------------------------------------

void Scene_FancyMakeUp_popUp::onTouchBegan(Point at) {
    if (makeupCategory_ == 0) return;
    if (categoryButton_->boundingBox().containsPoint(at) && !itemsOpen_ && !isBusy()) openItems();
    if (!itemsOpen_) return;
    for (int s = 0; s < kSlotCount; ++s)
        if (items_[s]->boundingBox().containsPoint(at) && !isBusy()) chooseItem(s);
}

void Scene_FancyMakeUp_popUp::openItems() {
    setBusy();
    audio().playEffect(kClick);
    category_ = kRow;
    itemBar_->setVisible(true);
    closeItems();
    itemsOpen_ = true;
    for (Sprite* item : items_) item->setVisible(true);
    showPriceTags(kRow);
    clearBusy();
}

void Scene_FancyMakeUp_popUp::closeItems() {
    itemsOpen_ = false;
    for (Sprite* item : items_) item->setVisible(false);
    hidePriceTags();
}

// A locked item opens the coin store; a free or bought one travels onto the face.
void Scene_FancyMakeUp_popUp::chooseItem(int slot) {
    audio().playEffect(kClick);
    lastTouchedItem_ = slot;
    setBusy();
    if (isLocked(kRow, slot)) {
        openCoinStore(kRow, slot);
        return;
    }
    chosenItem_ = slot;
    sendFlyingCopy(slot);
}

void Scene_FancyMakeUp_popUp::sendFlyingCopy(int slot) {
    const Category& c = *categoryOf(makeupCategory_);
    Sprite* copy = flyingCopy_;
    copy->stopAllActions();
    copy->setVisible(true);
    Animations::changetexture(copy, std::string(c.faceItems[slot]));
    auto applied = call([this] { applyChoice(); });
    if (c.fadesIn) {
        copy->setOpacity(0);
        copy->setScale(1);
        copy->setPosition(kCentre);
        copy->runAction(seq(fadeIn(kCopySec), std::move(applied)));
    } else {
        copy->setOpacity(255);
        copy->setScale(0);
        copy->setPosition(kTrayStarts[slot]);
        copy->runAction(seq(together(moveTo(kCopySec, kCentre), scaleTo(kCopySec, 1.0f)), std::move(applied)));
    }
}

// --- Callbacks ---------------------------------------------------------------------------------------

void Scene_FancyMakeUp_popUp::applyChoice() {
    const Category& c = *categoryOf(makeupCategory_);
    flyingCopy_->setVisible(false);
    faceItem_->setVisible(true);
    sparkleEffect()->setPosition(c.sparkleAt);
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    Animations::changetexture(faceItem_, std::string(c.faceItems[chosenItem_]));
    settings().setInt(c.key, chosenItem_);
    itemBar_->setVisible(false);
    closeItems();
    showFinishButton();
    clearBusy();
}

// No panel here: the finish button takes the choice back to the make-up scene for its next stage.
// A press while an item is on its way waits for it, so the choice is stored before leaving.
void Scene_FancyMakeUp_popUp::MenuCloseCallback(Node* sender) {
    if (sender != finishButton() || isBusy() || makeupCategory_ == 0) return;
    audio().stopAllEffects();
    audio().playEffect(kClick);
    setBusy();
    finishButton()->setVisible(false);
    settings().setInt(keys::kMakeup, makeupCategory_ + 1);
    replaceWith(Scene_FancyMakeUp::createScene(), kBackFadeSec);
}
