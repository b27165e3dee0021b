/*
 * Runs the dress scene, mostly by wiring frame_ to tailoring_: touches go straight through, and
 * tailoring_ calls back when the tools have left and when a decoration is to be cheered. The scene
 * itself adds the movements, with comeHome bringing in first the tools and later the category
 * buttons.
 */
#include "activities/scene_dress_decoration.h"

#include "activities/scene_dress_decoration_layout.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"

using namespace engine;
using namespace dress;

namespace {

// A wait, the way home, the sound of arriving there and a bump.
ActionPtr comeHome(float waitSec, Point home, const Arrival& arrival) {
    // The second bump undoes the first, so the node ends exactly at home. The sound's lambda runs
    // later and so holds its own copy of arrival. The spray waits 0.3 seconds, arrives at 0.7 and
    // is still at 1.7.
    return seq(delay(waitSec), moveTo(arrival.arriveSec, home), call([arrival] { audio().playEffect(arrival.sound); }),
               moveBy(arrival.bumpSec, arrival.bump), moveBy(arrival.bumpSec, arrival.bump * -1));
}

constexpr ActivityConfig kRow = replaying(kFrame, &Scene_Dress_Decoration::createScene);

}  // namespace

// tailoring_ takes frame_, so frame_ must stay declared first; its handlers may only run once
// tailoring_ exists.
Scene_Dress_Decoration::Scene_Dress_Decoration()
    : frame_(*this, kRow,
             {.intro = [this] { intro(); },
              .touchBegan = [this](Point at) { tailoring_.touchBegan(at); },
              .touchMoved = [this](Point at) { tailoring_.touchMoved(at); },
              .touchEnded = [this](Point at) { tailoring_.touchEnded(at); },
              .leaving = [this] { tailoring_.leaving(); }}),
      tailoring_(*this, frame_, kTailoring, kPanels,
                 {.toolsGone = [this] { toolsGone(); }, .cheerDecoration = [this](int c) { cheerDecoration(c); }}) {}

std::unique_ptr<Scene> Scene_Dress_Decoration::createScene() { return sceneWithLayer<Scene_Dress_Decoration>(); }

bool Scene_Dress_Decoration::init() {
    return frame_.build([this] { return buildContent(); });
}

bool Scene_Dress_Decoration::buildContent() {
    tailoring_.buildTools();
    tailoring_.buildCloth();
    tailoring_.buildTargets();
    tailoring_.buildHints();
    tailoring_.buildDecorations();
    tailoring_.buildEffects();
    return true;
}

// Touches are live meanwhile: a tool caught on its way in stays where the finger took it.
void Scene_Dress_Decoration::intro() {
    // The growing waits stagger the tools: the iron sets out at 0.7 seconds, just as the spray
    // arrives.
    tailoring_.spray()->runAction(comeHome(kSprayInSec, kSprayTray, kToolArrival));
    tailoring_.iron()->runAction(comeHome(kIronInSec, tailoring::kIronTray, kToolArrival));
    tailoring_.pinButton()->runAction(comeHome(kPinButtonInSec, tailoring::kPinTray, kToolArrival));
    tailoring_.scissors()->runAction(comeHome(kScissorsInSec, kScissorsTray, kToolArrival));
}

void Scene_Dress_Decoration::toolsGone() {
    // Tables count from 0, categoryButton from 1. The second button leaves at 1.1 seconds, when
    // the first arrives.
    for (int c = 0; c < 2; ++c)
        tailoring_.categoryButton(c + 1)->runAction(
            comeHome(kCategoryInWaitSec[c], kPanels.categories[c].rest, kCategoryArrival));
}

// c is 1 or 2, as kDecorationSparkleAt has two entries; c = 2 sparkles at (280, 498).
void Scene_Dress_Decoration::cheerDecoration(int c) {
    frame_.setCategory(c - 1);
    frame_.sparkleEffect()->setPosition(kDecorationSparkleAt[c - 1]);
    frame_.sparking();
}
