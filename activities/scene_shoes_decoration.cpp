/*
 * Keeps the shoe as four stacked sprites and swaps their pictures as items are chosen. The frame
 * calls back for the intro and for touches, which go straight to the panels. The panels ask
 * copyPicture what the flying copy shows and call applyItem for the chosen slot; applyItem takes
 * its name from copyPicture too, so copy and layer match.
 */
#include "activities/scene_shoes_decoration.h"

#include <string>

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"

using namespace engine;
using namespace shoes;

namespace {
constexpr ActivityConfig kRow = replaying(kFrame, &Scene_Shoes_Decoration::createScene);
}

// panels_ is handed frame_, so frame_ has to stay declared before it in the class.
Scene_Shoes_Decoration::Scene_Shoes_Decoration()
    : frame_(*this, kRow, {.intro = [this] { intro(); }, .touchBegan = [this](Point at) { panels_.touchBegan(at); }}),
      panels_(frame_, *this, kPanels,
              {.copyPicture = [this](int c, int slot) { return copyPicture(c, slot); },
               .applyItem = [this](int c, int slot) { applyItem(c, slot); }}) {}

std::unique_ptr<Scene> Scene_Shoes_Decoration::createScene() { return sceneWithLayer<Scene_Shoes_Decoration>(); }

bool Scene_Shoes_Decoration::init() {
    return frame_.build([this] { return buildContent(); });
}

// --- Building --------------------------------------------------------------------------------------

bool Scene_Shoes_Decoration::buildContent() {
    // Added before the backdrop, which shares its z of 6 and has to lie over it.
    toolBar_ = addSprite(this, kToolBar, kToolBarStart, kToolBarZ);
    panels_.buildBackdrop();
    addSprite(this, kBackground, kCanvasCentre, 0);
    addSprite(this, kStool, kCanvasCentre, 0);
    for (int c = 0; c < kCategories; ++c)
        layers_[c] = addSprite(this, kLayers[c].firstPicture, kCanvasCentre, kLayers[c].z,
                               kLayers[c].shown ? Visibility::Shown : Visibility::Hidden);
    panels_.buildCopies();
    panels_.buildButtons();
    return true;
}

// The tool bar slides in, then the category buttons rise one by one.
void Scene_Shoes_Decoration::intro() {
    ItemPanels::bringIn(toolBar_, kToolBarHome, kArrival);
    panels_.bringInOneByOne(kArrival, kBetweenButtonsSec, kIntroTailSec);
}

// --- Choices -----------------------------------------------------------------------------------------

std::string Scene_Shoes_Decoration::copyPicture(int category, int slot) const {
    // Slots count from 0, pictures from 1: category 2, slot 0 gives "ssd_heel_1.png".
    return numbered(kCategoryRows[category].picturePrefix, slot + 1);
}

void Scene_Shoes_Decoration::applyItem(int category, int slot) {
    // Every layer but the sole starts hidden, so the first choice also has to reveal it.
    layers_[category]->setVisible(true);
    frame_.sparkleEffect()->setPosition(kCategoryRows[category].sparkleAt);
    frame_.sparking();
    Animations::changetexture(layers_[category], copyPicture(category, slot));
}
