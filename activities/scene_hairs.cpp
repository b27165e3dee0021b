#include "activities/scene_hairs.h"

#include "activities/scene_washing.h"
#include "activities/washing_layout.h"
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

// Item slots down the left edge; bought coins fly from the same column, a little lower.
constexpr SlotPoints kItemAt{{{95, 913}, {95, 798}, {95, 678}, {95, 563}, {95, 443}, {95, 333}}};
constexpr SlotPoints kCoinStarts{{{80, 828}, {80, 713}, {80, 593}, {80, 478}, {80, 358}, {80, 248}}};

// Play again starts the section over from the washing; the hair reads the styles' and pins' locks.
// The coins stay on top of the overlays: the curls and the buns of a new style reach the counter.
constexpr int kCoinCounterZ = 9;
constexpr FrameGroup kCoinsOnTop = [] {
    FrameGroup group = kWashingGroup;
    group.counterZ = group.counterLabelZ = kCoinCounterZ;
    group.flyingCoinZ = kCoinCounterZ + 1;
    return group;
}();
constexpr ActivityConfig kFrame = [] {
    ActivityConfig row = kWashingRow;
    row.group = kCoinsOnTop;
    row.sparkleStart = Point{140, 588};
    row.playAgain = &Scene_Washing::createScene;
    row.unlockRows = UnlockRows{keys::kHairStylesRow, keys::kPinsRow};
    row.section = 1;
    row.coinStarts = kCoinStarts;
    return row;
}();

// The girl, washed, with her plain hair; the pin and the flying copy lie over her at full size.
using washing::kBackground, washing::kCharacter, washing::kEyesClosed, washing::kEyesOpen, washing::kHairOverlay,
    washing::kHairZ, washing::kLips, washing::kTable;
constexpr std::string_view kFirstPin = "sw_pin_1.png";
constexpr int kOverlayZ = 8;

// The panel: a backdrop behind a column of items, opened by two buttons that wait off screen on
// either side but answer at their rest points from the start; the chosen item's copy fades in
// over the girl.
constexpr ItemPanelsLayout kPanels{
    .categories = {{
        {"sw_btn_1.png", {160, 188}, {-800, 0}, "sw_btn_1_", 0, kCanvasCentre},
        {"sw_btn_2.png", {480, 188}, {800, 0}, "sw_btn_2_", 0, kCanvasCentre},
    }},
    .answersAtRest = true,
    .itemAt = kItemAt,
    .backdrop = "ssd_bar1.png",
    .backdropAt = {335, 598},
    .backdropZ = 6,
    .motion = CopyMotion::FadeInPlace,
    .copies = {{{"sw_hairs_1.png", kCanvasCentre}}},
    .copyZ = kOverlayZ,
};
static_assert(kPanels.categoryCount() == 2 && kPanels.sendsBuiltCopies());  // styles and pins

// Intro: the category buttons slide in from both sides, a little past their rest points, and bump.
struct Entrance {
    float waitSec;
    Point to;
};
constexpr std::array<Entrance, 2> kCategoryEntrance = {{{0.3f, {170, 198}}, {0.6f, {470, 198}}}};
constexpr Arrival kArrival{"m_btn.mp3", 0.5f, {-30, 0}, 0.2f};

// What a chosen item puts on the girl: its overlay takes prefix + n + ".png", with a sparkle there.
struct CategoryRow {
    std::string_view picturePrefix;
    Point sparkleAt;
};
constexpr std::array<CategoryRow, 2> kCategoryRows = {{{"sw_hairs_", {320, 848}}, {"sw_pin_", {260, 898}}}};
constexpr int kSparkCheers = 6;

}  // namespace

Scene_Hairs::Scene_Hairs()
    : frame_(*this, kFrame, {.intro = [this] { intro(); }, .touchBegan = [this](Point at) { panels_.touchBegan(at); }}),
      panels_(frame_, *this, kPanels,
              {.copyPicture = [this](int c, int slot) { return copyPicture(c, slot); },
               .applyItem = [this](int c, int slot) { applyItem(c, slot); }}) {}

std::unique_ptr<Scene> Scene_Hairs::createScene() { return sceneWithLayer<Scene_Hairs>(); }

bool Scene_Hairs::init() {
    return frame_.build([this] { return buildContent(); });
}

// --- Building --------------------------------------------------------------------------------------

bool Scene_Hairs::buildContent() {
    addSprite(this, kBackground, kCanvasCentre, -1);
    Sprite* character = addSprite(this, kCharacter, kCanvasCentre, 0);
    addSprite(this, kTable, kCanvasCentre, 0);
    Sprite* eyes = addSprite(character, kEyesClosed, kCanvasCentre, 0);
    MyClass::eyeOpenClose(eyes, std::string(kEyesOpen), std::string(kEyesClosed));
    addSprite(character, kLips, kCanvasCentre, 0);
    overlays_[kHairStyles] = addSprite(this, kHairOverlay, kCanvasCentre, kHairZ);
    overlays_[kPins] = addSprite(this, kFirstPin, kCanvasCentre, kOverlayZ, Visibility::Hidden);
    panels_.buildCopies();
    panels_.buildBackdrop();
    panels_.buildButtons();
    return true;
}

void Scene_Hairs::intro() {
    for (int c = 0; c < 2; ++c) {
        const Entrance& e = kCategoryEntrance[c];
        Sprite* button = panels_.categoryButton(c);
        button->runAction(seq(delay(e.waitSec), call([button, e] { ItemPanels::bringIn(button, e.to, kArrival); })));
    }
}

// --- Choices -----------------------------------------------------------------------------------------

std::string Scene_Hairs::copyPicture(int category, int slot) const {
    return numbered(kCategoryRows[category].picturePrefix, slot + 1);
}

void Scene_Hairs::applyItem(int category, int slot) {
    Sprite* overlay = overlays_[category];
    overlay->setVisible(true);
    frame_.sparkleEffect()->setPosition(kCategoryRows[category].sparkleAt);
    MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
    Animations::changetexture(overlay, copyPicture(category, slot));
}
