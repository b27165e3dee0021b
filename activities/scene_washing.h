#pragma once
// The washing activity: the girl at the wash table is groomed in nine steps, each a tool dragged
// over its target (soap, shower, towel on the face; shampoo, scrub pad, shower, towel on the hair;
// tweezers for two stray eyebrow hairs). Finished steps sparkle and pay coins; after the last
// pluck the scene hands over to the hair styling. The face and the eyebrows are groomed as at the
// make-up table (Grooming); the hair steps are this scene's own.
#include <array>
#include <memory>

#include "activities/activity_frame.h"
#include "activities/grooming.h"

class Scene_Washing : public engine::Layer {
public:
    Scene_Washing();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    const Grooming& grooming() const { return grooming_; }
    engine::Sprite* soap() const { return grooming_.tool(Grooming::kClean); }
    engine::Sprite* shower() const { return grooming_.tool(Grooming::kWet); }
    engine::Sprite* shampoo() const { return shampoo_.sprite; }
    engine::Sprite* scrubPad() const { return scrub_.sprite; }
    engine::Sprite* faceDirt() const { return grooming_.faceLayer(); }
    engine::Sprite* faceFoam() const { return grooming_.faceTarget(); }
    engine::Sprite* bubble(int b) const;  // 0..15
    engine::Sprite* drip(int j) const;    // 0..9
    engine::ParticleSystem* spray() const { return grooming_.wetterEffect(); }
    bool isSoapDone() const { return grooming_.isFaceDone(Grooming::kClean); }
    bool isFaceRinsed() const { return grooming_.isFaceDone(Grooming::kWet); }
    bool isShampooDone() const { return shampooDone_; }
    bool isHairFoamed() const { return hairFoamed_; }
    bool isHairRinsed() const { return hairRinsed_; }
    bool isHairDried() const { return hairDried_; }

private:
    // Building.
    bool buildContent();
    void onSeated();
    void buildHairTools();
    void buildHairTargets();
    void refreshTouchAreas();
    // Touches.
    void touchBegan(engine::Point at);
    void touchMoved(engine::Point at);
    void touchEnded(engine::Point at);
    void pickHairTool(engine::Point at);
    void tapShampoo();
    void markShampooDone();
    // The hair steps, one per held tool (washing_steps.cpp).
    void foamHair(engine::Point at);
    void rinseHair(engine::Point at);
    void dryHair(engine::Point at);
    void sendToolRowAway();
    void invite(engine::Sprite* tool);
    // The face is dry: the hair tools come in. After the second eyebrow hair: the hair styling.
    void onFaceDried();
    void afterLastPluck();

    ActivityFrame frame_;
    Grooming grooming_;

    // Nodes.
    std::array<engine::Sprite*, 2> hairDirt_{};
    std::array<engine::Sprite*, 16> bubbles_{};
    std::array<engine::Sprite*, 10> drips_{};
    engine::Sprite* hintHand_ = nullptr;

    // Held tools of the hair steps, in order; the rinsing shower and the drying towel are the
    // face's shower and towel again.
    grooming::HeldTool shampoo_, scrub_, rinse_, dryHair_;

    // Hit areas of the hair steps, taken again at every touch.
    engine::Rect shampooArea_, scrubArea_, dripArea_;
    std::array<engine::Rect, 16> bubbleArea_{};

    // Levels, 0..255, shown as opacities.
    std::array<grooming::Level, 16> bubbleLevel_{};  // step 5
    std::array<grooming::Level, 16> rinseLevel_{};   // step 6
    std::array<grooming::Level, 10> dripLevel_{};    // step 7
    std::array<bool, 16> bubbleFoamed_{}, bubbleRinsed_{};
    std::array<bool, 10> dripDry_{};
    grooming::Dripping hairDripping_;

    // Steps, in order.
    bool shampooDone_ = false;
    bool hairFoamed_ = false;
    bool hairRinsed_ = false;
    bool hairDrying_ = false;  // every drip is dry: the towel is on its way home
    bool hairDried_ = false;
};
