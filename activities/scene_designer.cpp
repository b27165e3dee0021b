#include "activities/scene_designer.h"

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/animations.h"
#include "kit/keys.h"

using namespace engine;
using namespace designer;

namespace {

std::string shapePicture(int shape) { return numbered(kShapePrefix, shape); }
std::string patternPicture(int shape, int pattern) {
    return std::string(kShapePrefix) + std::to_string(shape) + "_" + std::to_string(pattern) + ".png";
}

}  // namespace

Scene_Designer::Scene_Designer() : PanelActivity(kFrame, kPanels) {}

std::unique_ptr<Scene> Scene_Designer::createScene() { return sceneWithLayer<Scene_Designer>(); }

// A stored shape with no picture is taken as the first one.
void Scene_Designer::readStoredShape() {
    storedShape_ = settings().getInt(keys::kShape, 0);
    if (storedShape_ < 0 || storedShape_ >= kShapes) storedShape_ = 0;
}

std::string Scene_Designer::picture(int c, int n) const {
    switch (c) {
        case kShape: return shapePicture(n);
        case kPattern: return patternPicture(storedShape_ + 1, n);
        default: return numbered(kPanels.categories[c].itemPrefix, n);  // the neck and waist pieces are their own buttons
    }
}

// --- Building --------------------------------------------------------------------------------------

// The garment starts as the remembered shape, so a pattern chosen first fits what is drawn.
bool Scene_Designer::buildContent() {
    readStoredShape();
    const int s = storedShape_ + 1;
    addSprite(this, kBackground, kCentre, 0);
    addSprite(this, kPanel, kCentre, 0);
    const std::array<std::string, kCategories> first = {shapePicture(s), patternPicture(s, kFirstPattern),
                                                        std::string(kNeckFirst), std::string(kWaistFirst)};
    for (int c = 0; c < kCategories; ++c)
        layers_[c] = addSprite(this, first[c], kLayers[c].at, kLayers[c].z, kLayers[c].shown);
    panels_.buildCopies();
    panels_.buildButtons();
    schedule([this] { randomSound(kRandomSoundSec); }, kRandomSoundSec);
    return true;
}

// The category buttons rise one by one.
void Scene_Designer::intro() { panels_.bringInOneByOne(kArrival, kBetweenButtonsSec, kIntroTailSec); }

// --- Choices -----------------------------------------------------------------------------------------

void Scene_Designer::applyItem(int c, int slot) {
    const int n = slot + 1;
    layers_[c]->setVisible(true);
    sparkleEffect()->setPosition(kSparkleAt[c]);
    sparking();
    if (c == kShape) {
        // A new shape keeps the pattern: the same pattern is drawn again, cut to the new shape.
        Animations::changetexture(layers_[kShape], shapePicture(n));
        settings().setInt(keys::kShape, n - 1);
        readStoredShape();
        Animations::changetexture(layers_[kPattern], patternPicture(storedShape_ + 1, panels_.chosen(kPattern) + 1));
    } else {
        Animations::changetexture(layers_[c], picture(c, n));
    }
}
