#include "activities/scene_shoes_decoration.h"

#include <string>

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/animations.h"

using namespace engine;
using namespace shoes;

Scene_Shoes_Decoration::Scene_Shoes_Decoration() : PanelActivity(kFrame, kPanels) {}

std::unique_ptr<Scene> Scene_Shoes_Decoration::createScene() { return sceneWithLayer<Scene_Shoes_Decoration>(); }

// --- Building --------------------------------------------------------------------------------------

bool Scene_Shoes_Decoration::buildContent() {
    toolBar_ = addSprite(this, kToolBar, kToolBarStart, kToolBarZ);
    panels_.buildBackdrop();
    addSprite(this, kBackground, kCentre, 0);
    addSprite(this, kStool, kCentre, 0);
    for (int c = 0; c < kCategories; ++c)
        layers_[c] = addSprite(this, kLayers[c].firstPicture, kCentre, kLayers[c].z, kLayers[c].shown);
    panels_.buildCopies();
    panels_.buildButtons();
    schedule([this] { randomSound(kRandomSoundSec); }, kRandomSoundSec);
    return true;
}

// The tool bar slides in, then the category buttons rise one by one.
void Scene_Shoes_Decoration::intro() {
    ItemPanels::bringIn(toolBar_, kToolBarHome, kArrival);
    panels_.bringInOneByOne(kArrival, kBetweenButtonsSec, kIntroTailSec);
}

// --- Choices -----------------------------------------------------------------------------------------

std::string Scene_Shoes_Decoration::copyPicture(int category, int slot) const {
    return numbered(kCategoryRows[category].picturePrefix, slot + 1);
}

void Scene_Shoes_Decoration::applyItem(int category, int slot) {
    layers_[category]->setVisible(true);
    sparkleEffect()->setPosition(kCategoryRows[category].sparkleAt);
    sparking();
    Animations::changetexture(layers_[category], copyPicture(category, slot));
}
