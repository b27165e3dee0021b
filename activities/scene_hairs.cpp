#include "activities/scene_hairs.h"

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
    row.playAgainScene = "Scene_Washing";
    row.unlockRows = UnlockRows{keys::kHairStylesRow, keys::kPinsRow};
    row.coinStarts = kCoinStarts;
    return row;
}();

// The girl, washed, with her plain hair; the pin and the flying copy lie over her at full size.
using washing::kBackground, washing::kCentre, washing::kCharacter, washing::kEyesClosed, washing::kEyesOpen,
    washing::kHairOverlay, washing::kHairZ, washing::kLips, washing::kTable;
constexpr std::string_view kFirstPin = "sw_pin_1.png";
constexpr int kOverlayZ = 8;

// The panel: a backdrop behind a column of items, opened by two buttons that wait off screen on
// either side but answer at their rest points from the start; the chosen item's copy fades in
// over the girl.
constexpr ItemPanelsLayout kPanels{
    .categories = {{
        {"sw_btn_1.png", {160, 188}, {-800, 0}, "sw_btn_1_", 0, kCentre},
        {"sw_btn_2.png", {480, 188}, {800, 0}, "sw_btn_2_", 0, kCentre},
    }},
    .answersAtRest = true,
    .itemAt = kItemAt,
    .backdrop = "ssd_bar1.png",
    .backdropAt = {335, 598},
    .backdropZ = 6,
    .motion = CopyMotion::FadeInPlace,
    .copies = {{{"sw_hairs_1.png", kCentre}}},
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

Scene_Hairs::Scene_Hairs() : PanelActivity(kFrame, kPanels) {}

std::unique_ptr<Scene> Scene_Hairs::createScene() { return sceneWithLayer<Scene_Hairs>(); }

// --- Building --------------------------------------------------------------------------------------

bool Scene_Hairs::buildContent() {
    addSprite(this, kBackground, kCentre, -1);
    Sprite* character = addSprite(this, kCharacter, kCentre, 0);
    addSprite(this, kTable, kCentre, 0);
    Sprite* eyes = addSprite(character, kEyesClosed, kCentre, 0);
    MyClass::eyeOpenClose(eyes, std::string(kEyesOpen), std::string(kEyesClosed));
    addSprite(character, kLips, kCentre, 0);
    overlays_[kHairStyles] = addSprite(this, kHairOverlay, kCentre, kHairZ);
    overlays_[kPins] = addSprite(this, kFirstPin, kCentre, kOverlayZ, false);
    panels_.buildCopies();
    panels_.buildBackdrop();
    panels_.buildButtons();
    return true;
}

void Scene_Hairs::intro() {
    for (int c = 0; c < 2; ++c) {
        const Entrance& e = kCategoryEntrance[c];
        Sprite* button = categoryButton(c);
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
    sparkleEffect()->setPosition(kCategoryRows[category].sparkleAt);
    MyClass::Sparking(sparkleEffect(), kSparkCheers);
    Animations::changetexture(overlay, copyPicture(category, slot));
}
