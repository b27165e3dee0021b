#pragma once
// The washing activity: the girl at the wash table is groomed in nine steps, each a tool dragged
// over its target (soap, shower, towel on the face; shampoo, scrub pad, shower, towel on the hair;
// tweezers for two stray eyebrow hairs). Finished steps sparkle and pay coins; after the last
// pluck the scene hands over to the hair styling. The steps are one table, walked by the
// grooming the make-up table shares (Grooming); the hair's targets and what follows each hair
// step are this scene's own.
#include <array>
#include <memory>

#include "activities/activity_frame.h"
#include "activities/grooming.h"

class Scene_Washing : public engine::Layer {
public:
    Scene_Washing();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // The nine steps, in the order the table walks them.
    enum WashingStep {
        kSoap,
        kShower,
        kTowel,
        kShampoo,
        kScrub,
        kRinse,
        kDryHair,
        kFirstHair,
        kSecondHair,
        kStepCount
    };

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    const Grooming& grooming() const { return grooming_; }
    engine::Sprite* soap() const { return grooming_.tool(Grooming::kClean); }
    engine::Sprite* shower() const { return grooming_.tool(Grooming::kWet); }
    engine::Sprite* shampoo() const { return shampoo_; }
    engine::Sprite* scrubPad() const { return scrubPad_; }
    engine::Sprite* faceDirt() const { return grooming_.faceLayer(); }
    engine::Sprite* faceFoam() const { return grooming_.faceTarget(); }
    engine::Sprite* bubble(int b) const;  // 0..15
    engine::Sprite* drip(int j) const;    // 0..9
    engine::ParticleSystem* spray() const { return grooming_.wetterEffect(); }
    bool isSoapDone() const { return grooming_.isStepDone(kSoap); }
    bool isFaceRinsed() const { return grooming_.isStepDone(kShower); }
    bool isShampooDone() const { return grooming_.isStepDone(kShampoo); }
    bool isHairFoamed() const { return grooming_.isStepDone(kScrub); }
    bool isHairRinsed() const { return grooming_.isStepDone(kRinse); }
    bool isHairDried() const { return hairDried_; }

private:
    // Building.
    bool buildContent();
    void buildHairTools();
    void buildHairTargets();
    // What the hair steps add to the grooming's walk; a row of the step table names its own.
    void onSeated();
    void onFaceDried();
    void follow(void (Scene_Washing::*then)());
    void tapShampoo();
    void hideHint();
    void wetDrips();
    void stopDripping();
    void scrubbed();
    void rinsed();
    void hairDried();
    void sendToolRowAway();
    void invite(engine::Sprite* tool);
    void afterLastPluck();

    // One row of the step table: the grooming's step, and this scene's follow-ups when its tool
    // is picked, when it hits a target and when it is done (before it pays); none: nothing.
    struct StepRow;
    static const std::array<StepRow, kStepCount> kStepRows;
    static const std::array<grooming::Step, kStepCount> kSteps;  // the steps alone, for the grooming

    ActivityFrame frame_;
    Grooming grooming_;

    // Nodes.
    engine::Sprite* shampoo_ = nullptr;
    engine::Sprite* scrubPad_ = nullptr;
    std::array<engine::Sprite*, 2> hairDirt_{};
    std::array<engine::Sprite*, 16> bubbles_{};
    std::array<engine::Sprite*, 10> drips_{};
    engine::Sprite* hintHand_ = nullptr;
    grooming::Dripping hairDripping_;
    bool hairDried_ = false;  // the tool row has left: the tweezers come in
};
