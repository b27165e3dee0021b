#include "activities/scene_washing.h"

#include "activities/washing_layout.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "kit/my_class.h"

using namespace engine;
using namespace washing;

namespace {

constexpr std::string_view kClick = "m_click.mp3";

Sprite* addSprite(Node* parent, std::string_view file, Point at, int z) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    return parent->addChild(std::move(sprite), z);
}

ActionPtr entrance(const Entrance& e) {
    return seq(delay(e.waitSec), call([] { audio().playEffect(kArrivalSound); }), moveTo(kEntranceSec, e.to),
               moveBy(kBumpSec, e.bump), moveBy(kBumpSec, e.bump * -1));
}

}  // namespace

Scene_Washing::Scene_Washing() : ActivityFrame(kFrame) {
    dropLevel_.fill(kFull);
    rinseLevel_.fill(kFull);
    dripLevel_.fill(kFull);
}

std::unique_ptr<Scene> Scene_Washing::createScene() { return sceneWithLayer<Scene_Washing>(); }

// --- Building --------------------------------------------------------------------------------------

bool Scene_Washing::buildContent() {
    addSprite(this, kBackground, kCentre, -1);
    buildCharacter();
    buildTools();
    buildTargets();
    for (int i = 0; i < 2; ++i) eyebrowArea_[i] = eyebrows_[i]->boundingBox();
    return true;
}

void Scene_Washing::buildCharacter() {
    character_ = addSprite(this, kCharacter, kOffRight, 0);
    addSprite(this, kTable, kCentre, 0);
    Sprite* eyes = addSprite(character_, kEyesClosed, kCentre, 0);
    MyClass::eyeOpenClose(eyes, std::string(kEyesOpen), std::string(kEyesClosed));
    addSprite(character_, kLips, kCentre, 0);
}

void Scene_Washing::buildTools() {
    tweezers_ = addSprite(this, kTweezers, kTweezersStart, kTweezersZ);
    faceDirt_ = addSprite(character_, kFaceDirt, kFaceDirtAt, 0);
    faceFoam_ = addSprite(this, kFaceFoam, kFaceFoamAt, 0);
    faceFoam_->setOpacity(0);
    hairOverlay_ = addSprite(this, kHairOverlay, kOffRight, kHairZ);
    arrow_ = addSprite(this, kArrow, kArrowAt, 0);
    arrow_->setVisible(false);
    arrow_->runAction(repeatForever(seq(moveBy(kArrowNudgeSec, kArrowNudge), moveBy(kArrowNudgeSec, kArrowNudge * -1))));
    shampoo_ = addSprite(this, kShampoo, kShampooStart, kShampooZ);
    shampoo_->runAction(repeatForever(seq(rotateTo(kWobbleSec, kShampooWobbleDegrees),
                                          rotateTo(kWobbleSec, -kShampooWobbleDegrees))));
    soap_ = addSprite(this, kSoap, kSoapStart, kSoapZ);
    wobble(soap_);
}

void Scene_Washing::buildTargets() {
    for (int i = 0; i < 2; ++i) {
        hairDirt_[i] = addSprite(this, kHairDirt[i], kHairDirtAt[i], 1);
        hairDirt_[i]->setVisible(false);
    }
    hairDirt_[1]->setScale(kSecondDirtScale);
    towel_ = addSprite(this, kTowel, kTowelStart, kTowelZ);
    for (int d = 0; d < kDropCount; ++d) {
        drops_[d] = addSprite(this, kDrops[d], kDropsAt, 1);
        drops_[d]->setOpacity(0);
    }
    for (int b = 0; b < kBubbleCount; ++b) {
        bubbles_[b] = addSprite(this, kBubble, kBubbleAt[b], 1);
        bubbles_[b]->setOpacity(0);
    }
    for (int j = 0; j < kDripCount; ++j) {
        drips_[j] = addSprite(this, kDrips[j], kDripsAt, 1);
        drips_[j]->setOpacity(0);
    }
    shower_ = addSprite(this, kShower, kShowerStart, 1);
    shower_->setScale(kShowerScale);
    for (int i = 0; i < 2; ++i) {
        eyebrows_[i] = addSprite(this, kEyebrows[i], kEyebrowAt[i], 0);
        eyebrows_[i]->setVisible(false);
    }
    auto spray = ParticleSystem::create(kSpray);
    spray->setPosition(kSprayAt);
    spray->stopSystem();
    spray_ = shower_->addChild(std::move(spray), 0);
    scrubPad_ = addSprite(this, kScrubPad, kScrubPadAt, kScrubPadZ);
    hintHand_ = addSprite(this, kHintHand, kHintHandAt, kHintHandZ);
    hintHand_->setVisible(false);
}

void Scene_Washing::intro() {
    character_->runAction(seq(delay(kCharacterEntrance.waitSec), call([] { audio().playEffect(kArrivalSound); }),
                              moveTo(kEntranceSec, kCharacterEntrance.to), call([this] {
                                  for (Sprite* s : hairDirt_) s->setVisible(true);
                                  for (Sprite* s : eyebrows_) s->setVisible(true);
                              }),
                              moveBy(kBumpSec, kCharacterEntrance.bump), moveBy(kBumpSec, kCharacterEntrance.bump * -1)));
    hairOverlay_->runAction(entrance(kHairEntrance));
    soap_->runAction(entrance(kSoapEntrance));
    shower_->runAction(entrance(kShowerEntrance));
    towel_->runAction(seq(entrance(kTowelEntrance), call([this] { takeToolAreas(); })));
}

void Scene_Washing::takeToolAreas() {
    soapArea_ = soap_->boundingBox();
    showerArea_ = shower_->boundingBox();
    towelArea_ = towel_->boundingBox();
    faceArea_ = faceFoam_->boundingBox();
    for (int d = 0; d < kDropCount; ++d) dropArea_[d] = drops_[d]->boundingBox();
    toolsReady_ = true;
}

void Scene_Washing::refreshTouchAreas() {
    shampooArea_ = shampoo_->boundingBox();
    tweezersArea_ = tweezers_->boundingBox();
    scrubArea_ = scrubPad_->boundingBox();
    for (int b = 0; b < kBubbleCount; ++b) bubbleArea_[b] = bubbles_[b]->boundingBox();
    // The ten drip pictures lie on one point; the last one stands for all.
    dripArea_ = drips_[kDripCount - 1]->boundingBox();
}

// --- Picking a tool ----------------------------------------------------------------------------------

void Scene_Washing::pick(Sprite* tool, bool keepAngle) {
    setBusy();
    audio().playEffect(kClick);
    tool->stopAllActions();
    if (!keepAngle) tool->setRotation(0);
}

// One touch picks at most one tool: every pick sets the busy flag the next test asks for.
void Scene_Washing::onTouchBegan(Point at) {
    refreshTouchAreas();
    auto reaches = [this](const Rect& area, Point p) { return toolsReady_ && area.containsPoint(p); };

    if (!isBusy() && reaches(soapArea_, at) && !soapHeld_ && !soapDone_) {
        pick(soap_);
        soapHeld_ = true;
        soap_->setScale(1);
        arrow_->setVisible(true);
    }
    if (!isBusy() && reaches(showerArea_, at) && !showerHeld_ && !faceRinsed_ && soapDone_) {
        pick(shower_);
        showerHeld_ = true;
        spray_->resetSystem();
        arrow_->setVisible(true);
    }
    if (!isBusy() && reaches(towelArea_, at) && !towelHeld_ && !faceDried_ && faceRinsed_) {
        pick(towel_);
        towelHeld_ = true;
        towel_->setScale(1);
        arrow_->setVisible(true);
    }
    if (!isBusy() && shampooArea_.containsPoint(at) && !shampooTapped_ && !shampooDone_) {
        pick(shampoo_, true);
        tapShampoo();
    }
    if (!isBusy() && scrubArea_.containsPoint(at) && !scrubHeld_ && !hairFoamed_ && shampooDone_) {
        setBusy();
        audio().playEffect(kClick);
        scrubHeld_ = true;
        hintHand_->setVisible(false);
        hintHand_->setPosition(kHintHandAway);
    }
    if (!isBusy() && reaches(showerArea_, at) && !rinseShowerHeld_ && !hairRinsed_ && hairFoamed_) {
        pick(shower_);
        rinseShowerHeld_ = true;
        spray_->resetSystem();
    }
    if (!isBusy() && reaches(towelArea_, at) && !dryTowelHeld_ && !hairDried_ && hairRinsed_) {
        pick(towel_);
        dryTowelHeld_ = true;
    }
    for (int i = 0; i < 2; ++i) {
        if (!isBusy() && tweezersArea_.containsPoint(at) && !tweezersHeld_[i] && !plucked_[i]) {
            pick(tweezers_);
            tweezersHeld_[i] = true;
        }
    }
}

void Scene_Washing::tapShampoo() {
    shampooTapped_ = true;
    hintHand_->setVisible(true);
    hintHand_->runAction(repeatForever(seq(moveTo(kHintLegSec, kHintRound[0]), call([this] { markShampooDone(); }),
                                           moveTo(kHintLegSec, kHintRound[1]), moveTo(kHintLegSec, kHintRound[2]),
                                           moveTo(kHintLegSec, kHintRound[3]))));
}

void Scene_Washing::markShampooDone() {
    if (shampooDone_) return;
    clearBusy();
    shampooTapped_ = false;
    shampooDone_ = true;
}

// --- Letting go --------------------------------------------------------------------------------------

void Scene_Washing::wobble(Sprite* tool) {
    tool->runAction(repeatForever(seq(rotateTo(kWobbleSec, kWobbleDegrees), rotateTo(kWobbleSec, -kWobbleDegrees))));
}

void Scene_Washing::invite(Sprite* tool) {
    tool->runAction(repeatForever(seq(moveBy(kInviteSec, kInviteBob), moveBy(kInviteSec, kInviteBob * -1))));
    tool->runAction(repeatForever(seq(rotateTo(kInviteSec, kInviteDegrees), rotateTo(kInviteSec, -kInviteDegrees))));
}

// The tool keeps the size it rests at, so it looks (and is touched) the same when picked again.
void Scene_Washing::letGo(Sprite* tool, Point home) {
    tool->stopAllActions();
    tool->runAction(seq(moveTo(kLetGoSec, home), call([this, tool] { wobble(tool); })));
    clearBusy();
    arrow_->setVisible(false);
}

// The scrub pad, the rinsing shower and the tweezers stay where the finger leaves them.
void Scene_Washing::onTouchEnded(Point at) {
    if (soapHeld_) {
        soapHeld_ = false;
        letGo(soap_, kSoapHome);
    } else if (showerHeld_) {
        showerHeld_ = false;
        spray_->stopSystem();
        letGo(shower_, kShowerHome);
    } else if (towelHeld_) {
        towelHeld_ = false;
        letGo(towel_, kTowelHome);
    } else if (dryTowelHeld_) {
        dryTowelHeld_ = false;
        letGo(towel_, kTowelHome);
    }
}
