// The bag's own steps: the needle's two seams, then the category buttons coming in.
#include <vector>

#include "activities/scene_bag_decoration.h"
#include "activities/scene_bag_decoration_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/my_class.h"

using namespace engine;
using namespace bag;

void Scene_Bag_Decoration::needleOver(int seam, Point at) {
    needle_->setPosition(at);
    if (!clothRect_.containsPoint(at)) return;
    needleHeld_ = false;  // busy until the seam is sewn
    tailoring_.spotHand(1)->setVisible(false);
    if (seam == 1) frame_.sparkleEffect()->setPosition(kSeamSparkleAt);
    needle_->runAction(seq(moveTo(kToSeamSec, kSeamStarts[seam - 1]), call([this, seam] { stitchRun(seam); })));
}

// Seven zig-zag pairs up the bag with their clicks, a rest, and the needle's way out.
void Scene_Bag_Decoration::stitchRun(int seam) {
    const int i = seam - 1;
    auto click = [] { return call([] { audio().playEffect(tailoring::kClick); }); };
    std::vector<ActionPtr> steps;
    for (int pair = 1; pair <= kStitchPairs; ++pair) {
        steps.push_back(moveBy(kStitchSec, kStitchOut[i]));
        if (pair >= kClicksBetweenFrom[i]) steps.push_back(click());
        steps.push_back(moveBy(kStitchSec, kStitchUp[i]));
        if (pair >= kClicksAfterFrom[i]) steps.push_back(click());
        steps.push_back(call([this, seam] { stitch(seam); }));
    }
    steps.push_back(delay(kSeamRestSec));
    steps.push_back(moveTo(kSeamLeaveSec, kSeamLeaveTo[i]));
    steps.push_back(call([this, seam] { stitchEnd(seam); }));
    needle_->runAction(sequence(std::move(steps)));
}

void Scene_Bag_Decoration::stitch(int seam) {
    int& counter = stitchCounters_[seam - 1];
    counter += kStitchStep;
    stitchLines_[seam - 1]->setPercentage(static_cast<float>(counter));
}

// After the first seam the needle rocks mirrored at rest, with nothing else: a hint it still ran
// from being let go before the seam would stack on the rocking. After the second it has left, and
// the category buttons come in one after another.
void Scene_Bag_Decoration::stitchEnd(int seam) {
    frame_.clearBusy();
    MyClass::Sparking(frame_.sparkleEffect(), kSeamCheers);
    if (seam == 1) {
        ++step_;
        needle_->stopAllActions();
        needle_->setScale(1);
        needle_->setFlipX(true);
        tailoring::startHint(needle_, {.rocks = true, .breathes = false});
        return;
    }
    ++step_;
    tailoring_.panels().bringInOneByOne(kArrival, kCategoryInGapSec, kCategoryTailSec);
}
