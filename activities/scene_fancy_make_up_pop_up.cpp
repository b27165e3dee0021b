#include "activities/scene_fancy_make_up_pop_up.h"

#include <algorithm>

#include "activities/scene_fancy_make_up.h"
#include "activities/scene_fancy_make_up_layout.h"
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

// The tray's six items, and where a bought item's coin and a travelling blush or band start.
constexpr SlotPoints kItemAt{{{80, 308}, {180, 308}, {280, 308}, {380, 308}, {480, 308}, {580, 308}}};
constexpr SlotPoints kTrayStarts{{{80, 288}, {180, 288}, {280, 288}, {380, 288}, {480, 288}, {580, 288}}};

constexpr ActivityConfig kFrame = [] {
    ActivityConfig row = kWashingRow;
    row.sparkleStart = Point{140, 588};
    row.playAgain = &Scene_FancyMakeUp::createScene;  // the panel is never shown here
    row.finishAnnounces = false;
    row.hasIntro = false;
    row.unlockRows = UnlockRows{keys::kHairStylesRow, keys::kPinsRow};
    row.section = 5;
    row.coinStarts = kTrayStarts;
    return row;
}();

// --- Nodes of every category ---------------------------------------------------------------------
constexpr std::string_view kBackground = "sfm_bg_trans.png";
constexpr std::string_view kFrameBar = "sfm_bar.png";
constexpr std::string_view kPopupBackground = "sfm_popbg.png";

// --- Nodes by category -----------------------------------------------------------------------------
// The sparkle plays where the item lands on the close-up: the mouth, between the cheeks, the band.
struct Category {
    std::string_view closeUp;
    std::string_view hair;  // drawn over the close-up; none for the lipsticks
    bool faceItemShown;     // before any choice
    std::string_view button;
    std::string_view itemPrefix;  // item button n: prefix + n + ".png"
    std::string_view facePrefix;  // what item n puts on the face, numbered the same way
    std::string_view key;
    CopyMotion motion;  // the lipstick fades in on the lips; the others fly from the tray
    Point sparkleAt;
};
constexpr std::array<Category, 3> kCategories = {{
    {"sfm_chr.png", "", true, "sfm_btn_1.png", "sfm_btn_1_", "sfmp_lips_", keys::kLips, CopyMotion::FadeInPlace,
     {320, 590}},
    {"sfm_face.png", "sfmp_hairs.png", false, "sfm_btn_2.png", "sfmp_btn_blush_1_", "sfmp_blush_", keys::kBlush,
     CopyMotion::GrowFromSlot, {320, 622}},
    {"sfm_face_1.png", "sfmp_hairs_1.png", false, "sfm_btn_3.png", "sfmp_btn_band_1_", "sfmp_band_", keys::kBand,
     CopyMotion::GrowFromSlot, {320, 879}},
}};

// Make-up button i opens category i + 1, whose tray button is the same picture.
static_assert(
    [] {
        for (size_t i = 0; i < kCategories.size(); ++i)
            if (kCategories[i].button != makeup::kMakeupButtons[i]) return false;
        return true;
    }(),
    "the close-up's categories follow the make-up's buttons");

// The tray: one button opening a bar of six items; the copy lands on the close-up, over the items,
// and takes the chosen item's picture when it is sent.
constexpr ItemPanelsLayout trayOf(const Category& c) {
    return {
        .categories = {{{c.button, {320, 128}, {}, c.itemPrefix, 0, kCanvasCentre}}},
        .itemAt = kItemAt,
        .backdrop = "sfm_bar 1.png",
        .backdropAt = {320, 298},
        .motion = c.motion,
        .copies = {{{"sfmp_lips_1.png", kCanvasCentre}}},
        .copyZ = 8,
        .flyFrom = kTrayStarts,
    };
}
constexpr std::array<ItemPanelsLayout, 3> kTrays = {trayOf(kCategories[0]), trayOf(kCategories[1]),
                                                    trayOf(kCategories[2])};
static_assert(std::all_of(kTrays.begin(), kTrays.end(), [](const ItemPanelsLayout& t) {
    return t.categoryCount() == 1 && t.sendsBuiltCopies();
}));

// --- Applying ----------------------------------------------------------------------------------------
constexpr int kSparkCheers = 6;
constexpr float kBackFadeSec = 1.0f;
constexpr std::string_view kClick = "m_click.mp3";

}  // namespace

// The stage starts over on the back key.
Scene_FancyMakeUp_popUp::Scene_FancyMakeUp_popUp()
    : frame_(*this, kFrame,
             {.touchBegan =
                  [this](Point at) {
                      if (panels_) panels_->touchBegan(at);
                  },
              .finished = [this] { finished(); },
              .back = [] { settings().setInt(keys::kMakeup, 0); }}) {}

std::unique_ptr<Scene> Scene_FancyMakeUp_popUp::createScene() { return sceneWithLayer<Scene_FancyMakeUp_popUp>(); }

bool Scene_FancyMakeUp_popUp::init() {
    return frame_.build([this] { return buildContent(); });
}

// --- Building --------------------------------------------------------------------------------------

// A stored stage with no category shows the empty salon; the back key still leads home.
bool Scene_FancyMakeUp_popUp::buildContent() {
    const Scene_FancyMakeUp::CloseUp visit = Scene_FancyMakeUp::closeUpOf(settings().getInt(keys::kMakeup, 0));
    addSprite(this, kBackground, kCanvasCentre, -1);
    if (visit.category == 0) return true;
    makeupCategory_ = visit.category;
    nextStage_ = visit.nextStage;
    const Category& c = kCategories[makeupCategory_ - 1];
    ItemPanels& panels = panels_.emplace(
        frame_, *this, kTrays[makeupCategory_ - 1],
        ItemChoice{.copyPicture = [this](int category, int slot) { return copyPicture(category, slot); },
                   .applyItem = [this](int category, int slot) { applyItem(category, slot); }});
    closeUp_ = addSprite(this, c.closeUp, kCanvasCentre, 1);
    addSprite(this, kPopupBackground, kCanvasCentre, 0);
    panels.buildBackdrop();
    // She keeps what the earlier close-ups gave her: the lipstick, then the blush, under today's item.
    for (int earlier = 0; earlier < makeupCategory_ - 1; ++earlier) {
        const Category& e = kCategories[earlier];
        const int chosen = settings().getInt(e.key, 0);
        worn_[earlier] = addSprite(
            closeUp_, numbered(e.facePrefix, chosen >= 0 && chosen < kSlotCount ? chosen + 1 : 1), kCanvasCentre, 0);
    }
    faceItem_ = addSprite(closeUp_, numbered(c.facePrefix, 1), kCanvasCentre, 0,
                          c.faceItemShown ? Visibility::Shown : Visibility::Hidden);
    if (!c.hair.empty()) hair_ = addSprite(this, c.hair, kCanvasCentre, 1);
    addSprite(this, kFrameBar, kCanvasCentre, 1);
    panels.buildButtons();
    panels.buildCopies();
    return true;
}

// --- Callbacks ---------------------------------------------------------------------------------------

std::string Scene_FancyMakeUp_popUp::copyPicture(int, int slot) const {
    return numbered(kCategories[makeupCategory_ - 1].facePrefix, slot + 1);
}

void Scene_FancyMakeUp_popUp::applyItem(int, int slot) {
    const Category& c = kCategories[makeupCategory_ - 1];
    faceItem_->setVisible(true);
    frame_.sparkleEffect()->setPosition(c.sparkleAt);
    MyClass::Sparking(frame_.sparkleEffect(), kSparkCheers);
    Animations::changetexture(faceItem_, numbered(c.facePrefix, slot + 1));
    settings().setInt(c.key, slot);
}

// No panel here: the finish button takes the choice back to the make-up scene for its next stage.
// A press while an item is on its way waits for it, so the choice is stored before leaving.
void Scene_FancyMakeUp_popUp::finished() {
    if (makeupCategory_ == 0) return;
    audio().stopAllEffects();
    audio().playEffect(kClick);
    frame_.setBusy();
    frame_.finishButton()->setVisible(false);
    settings().setInt(keys::kMakeup, nextStage_);
    frame_.replaceWith(Scene_FancyMakeUp::createScene(), kBackFadeSec);
}
