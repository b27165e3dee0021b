#pragma once
// The washing activity: the girl at the wash table is groomed in nine steps, each a tool dragged
// over its target (soap, shower, towel on the face; shampoo, scrub pad, shower, towel on the hair;
// tweezers for two stray eyebrow hairs). Finished steps sparkle and pay coins; after the last
// pluck the scene hands over to the hair styling.
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "activities/activity_frame.h"

class Scene_Washing : public ActivityFrame {
public:
    Scene_Washing();
    static std::unique_ptr<engine::Scene> createScene();

    // What tests look at.
    engine::Sprite* soap() const { return soap_; }
    engine::Sprite* shower() const { return shower_; }
    engine::Sprite* towel() const { return towel_; }
    engine::Sprite* shampoo() const { return shampoo_; }
    engine::Sprite* scrubPad() const { return scrubPad_; }
    engine::Sprite* tweezers() const { return tweezers_; }
    engine::Sprite* faceDirt() const { return faceDirt_; }
    engine::Sprite* faceFoam() const { return faceFoam_; }
    engine::Sprite* drop(int d) const { return drops_[d]; }      // 0..4
    engine::Sprite* bubble(int b) const { return bubbles_[b]; }  // 0..15
    engine::Sprite* drip(int j) const { return drips_[j]; }      // 0..9
    engine::Sprite* eyebrow(int i) const { return eyebrows_[i]; }
    bool areToolsReady() const { return toolsReady_; }
    bool isSoapDone() const { return soapDone_; }
    bool isFaceRinsed() const { return faceRinsed_; }
    bool isFaceDried() const { return faceDried_; }
    bool isShampooDone() const { return shampooDone_; }
    bool isHairFoamed() const { return hairFoamed_; }
    bool isHairRinsed() const { return hairRinsed_; }
    bool isHairDried() const { return hairDried_; }
    bool isPlucked(int i) const { return plucked_[i]; }

protected:
    bool buildContent() override;
    void intro() override;
    void onTouchBegan(engine::Point at) override;
    void onTouchMoved(engine::Point at) override;
    void onTouchEnded(engine::Point at) override;

private:
    // Building.
    void buildCharacter();
    void buildTools();
    void buildTargets();
    void takeToolAreas();
    void refreshTouchAreas();
    // Picking.
    void pick(engine::Sprite* tool, bool keepAngle = false);
    void tapShampoo();
    void markShampooDone();
    // The steps, one per held tool (washing_steps.cpp).
    void soapFace(engine::Point at);
    void rinseFace(engine::Point at);
    void dryFace(engine::Point at);
    void foamHair(engine::Point at);
    void rinseHair(engine::Point at);
    void dryHair(engine::Point at);
    void reachEyebrow(int i, engine::Point at);
    void pluck(int i);
    void bringInFaceTools();
    void sendToolRowAway();
    void startDripping(std::span<engine::Sprite* const> drips, int& next, engine::Point formAt);
    void dripNext(std::span<engine::Sprite* const> drips, int& next, engine::Point formAt);
    void rub(int every, std::string_view sound);
    void playRubSound(std::string_view sound);
    void letGo(engine::Sprite* tool, engine::Point home);
    void wobble(engine::Sprite* tool);
    void invite(engine::Sprite* tool);
    void handOver();

    // Nodes.
    engine::Sprite* character_ = nullptr;
    engine::Sprite* hairOverlay_ = nullptr;
    engine::Sprite* tweezers_ = nullptr;
    engine::Sprite* faceDirt_ = nullptr;
    engine::Sprite* faceFoam_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Sprite* shampoo_ = nullptr;
    engine::Sprite* soap_ = nullptr;
    std::array<engine::Sprite*, 2> hairDirt_{};
    engine::Sprite* towel_ = nullptr;
    std::array<engine::Sprite*, 5> drops_{};
    std::array<engine::Sprite*, 16> bubbles_{};
    std::array<engine::Sprite*, 10> drips_{};
    engine::Sprite* shower_ = nullptr;
    std::array<engine::Sprite*, 2> eyebrows_{};
    engine::ParticleSystem* spray_ = nullptr;
    engine::Sprite* scrubPad_ = nullptr;
    engine::Sprite* hintHand_ = nullptr;

    // Hit areas: the tools at home and the face targets, taken once the intro is over; the rest
    // again at every touch; the eyebrow hairs when built.
    bool toolsReady_ = false;
    engine::Rect soapArea_, showerArea_, towelArea_, faceArea_;
    std::array<engine::Rect, 5> dropArea_{};
    engine::Rect shampooArea_, scrubArea_, tweezersArea_, dripArea_;
    std::array<engine::Rect, 16> bubbleArea_{};
    std::array<engine::Rect, 2> eyebrowArea_{};

    // Levels, 0..255, shown as opacities.
    int faceDirtLevel_ = 255, faceFoamLevel_ = 0;   // step 1
    int rinseFoamLevel_ = 255, faceWaterLevel_ = 0;  // step 2
    std::array<int, 5> dropLevel_{};                 // step 3
    std::array<int, 16> bubbleLevel_{};              // step 5
    std::array<int, 16> rinseLevel_{};               // step 6
    std::array<int, 10> dripLevel_{};                // step 7
    std::array<bool, 5> dropDry_{};
    std::array<bool, 16> bubbleFoamed_{}, bubbleRinsed_{};
    std::array<bool, 10> dripDry_{};
    int rubCounter_ = 0;
    double lastRubSoundSec_ = -1;  // director time of the last rub sound; below 0 before the first
    int nextDrop_ = -1, nextDrip_ = -1;

    // Steps, in order.
    bool soapHeld_ = false, soapDone_ = false;
    bool showerHeld_ = false, faceRinsed_ = false;
    bool towelHeld_ = false, faceDried_ = false;
    bool shampooTapped_ = false, shampooDone_ = false;
    bool scrubHeld_ = false, hairFoamed_ = false;
    bool rinseShowerHeld_ = false, hairRinsed_ = false;
    bool dryTowelHeld_ = false, hairDried_ = false;
    std::array<bool, 2> tweezersHeld_{}, plucked_{};
};
