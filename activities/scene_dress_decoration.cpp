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
    return seq(delay(waitSec), moveTo(arrival.arriveSec, home), call([arrival] { audio().playEffect(arrival.sound); }),
               moveBy(arrival.bumpSec, arrival.bump), moveBy(arrival.bumpSec, arrival.bump * -1));
}

}  // namespace

Scene_Dress_Decoration::Scene_Dress_Decoration() : TailoringScene(kFrame, kTailoring, kPanels) {}

std::unique_ptr<Scene> Scene_Dress_Decoration::createScene() { return sceneWithLayer<Scene_Dress_Decoration>(); }

bool Scene_Dress_Decoration::buildContent() {
    buildTools();
    buildCloth();
    buildTargets();
    buildHints();
    buildDecorations();
    buildEffects();
    return true;
}

// Touches are live meanwhile: a tool caught on its way in stays where the finger took it.
void Scene_Dress_Decoration::intro() {
    spray_->runAction(comeHome(kSprayInSec, kSprayTray, kToolArrival));
    iron_->runAction(comeHome(kIronInSec, tailoring::kIronTray, kToolArrival));
    pinButton_->runAction(comeHome(kPinButtonInSec, tailoring::kPinTray, kToolArrival));
    scissors_->runAction(comeHome(kScissorsInSec, kScissorsTray, kToolArrival));
}

void Scene_Dress_Decoration::toolsGone() {
    for (int c = 0; c < 2; ++c)
        categoryButton(c + 1)->runAction(comeHome(kCategoryInWaitSec[c], kPanels.categories[c].rest, kCategoryArrival));
}

void Scene_Dress_Decoration::cheerDecoration(int c) {
    category_ = c - 1;
    sparkleEffect()->setPosition(kDecorationSparkleAt[c - 1]);
    sparking();
}
