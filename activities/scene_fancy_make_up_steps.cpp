// What follows the grooming of the make-up scene: the tweezers come in once the face is dry, and
// the first make-up button once the second eyebrow hair is plucked.
#include "activities/scene_fancy_make_up.h"
#include "activities/scene_fancy_make_up_layout.h"
#include "engine/core/action.h"
#include "engine/core/sprite.h"

using namespace engine;
using namespace makeup;

void Scene_FancyMakeUp::onFaceDried() { grooming_.tweezers()->runAction(entrance(kAfterFaceEntrance, kTweezersHome)); }

void Scene_FancyMakeUp::afterLastPluck() {
    buttons_[0]->runAction(seq(delay(kFirstButtonWaitSec), moveTo(kFirstButtonInSec, kMakeupButtonHome),
                               moveBy(kFirstButtonBumpSec, kFirstButtonBump),
                               moveBy(kFirstButtonBumpSec, kFirstButtonBump * -1)));
}
