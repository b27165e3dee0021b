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

constexpr ActivityConfig kRow = replaying(kFrame, &Scene_Designer::createScene);

}  // namespace

// The category buttons rise one by one.
Scene_Designer::Scene_Designer()
    : frame_(*this, kRow,
             {.intro = [this] { panels_.bringInOneByOne(kArrival, kBetweenButtonsSec, kIntroTailSec); },
              .touchBegan = [this](Point at) { panels_.touchBegan(at); }}),
      panels_(frame_, *this, kPanels,
              {.copyPicture = [this](int c, int slot) { return picture(c, slot + 1); },
               .applyItem = [this](int c, int slot) { applyItem(c, slot); }}) {}

std::unique_ptr<Scene> Scene_Designer::createScene() { return sceneWithLayer<Scene_Designer>(); }

bool Scene_Designer::init() {
    return frame_.build([this] { return buildContent(); });
}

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
    addSprite(this, kBackground, kCanvasCentre, 0);
    addSprite(this, kPanel, kCanvasCentre, 0);
    const std::array<std::string, kCategories> first = {shapePicture(s), patternPicture(s, kFirstPattern),
                                                        std::string(kNeckFirst), std::string(kWaistFirst)};
    for (int c = 0; c < kCategories; ++c)
        layers_[c] = addSprite(this, first[c], kLayers[c].at, kLayers[c].z,
                               kLayers[c].shown ? Visibility::Shown : Visibility::Hidden);
    panels_.buildCopies();
    panels_.buildButtons();
    return true;
}

// --- Choices -----------------------------------------------------------------------------------------

void Scene_Designer::applyItem(int c, int slot) {
    const int n = slot + 1;
    layers_[c]->setVisible(true);
    frame_.sparkleEffect()->setPosition(kSparkleAt[c]);
    frame_.sparking();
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
