#pragma once
// The make-up activity, in four stages kept in "makeup": the girl is groomed (a face machine takes
// the fuzz off, a steamer wets the face, a towel dries it, tweezers pluck two stray eyebrow hairs),
// then three make-up buttons in turn open the close-up for a lipstick, a blush and a hair band.
// Each return from the close-up builds the scene anew from the stored choices; the last one ends
// with the finish button.
#include <array>
#include <memory>
#include <string_view>

#include "activities/activity_frame.h"

class Scene_FancyMakeUp : public ActivityFrame {
public:
    Scene_FancyMakeUp();
    static std::unique_ptr<engine::Scene> createScene();

    // What tests look at.
    int stage() const { return stage_; }
    engine::Sprite* character() const { return character_; }
    engine::Sprite* lips() const { return lips_; }
    engine::Sprite* blush() const { return blush_; }  // null before the third stage
    engine::Sprite* band() const { return band_; }    // null before the last stage
    engine::Sprite* machine() const { return machine_; }
    engine::Sprite* steamer() const { return steamer_; }
    engine::Sprite* towel() const { return towel_; }
    engine::Sprite* tweezers() const { return tweezers_; }
    engine::Sprite* fuzz() const { return fuzz_; }
    engine::Sprite* arrow() const { return arrow_; }
    engine::Sprite* drop(int d) const { return drops_[d]; }  // 0..4
    engine::Sprite* eyebrow(int i) const { return eyebrows_[i]; }
    engine::Sprite* makeupButton(int i) const { return buttons_[i]; }  // 0..2
    engine::ParticleSystem* steam() const { return steam_; }
    bool areToolsReady() const { return toolsReady_; }
    bool isMachineDone() const { return machineDone_; }
    bool isFaceSteamed() const { return faceSteamed_; }
    bool isFaceDried() const { return faceDried_; }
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
    void buildStage();
    void takeToolAreas();
    // Picking.
    void pick(engine::Sprite* tool);
    void openPopUp();
    // The grooming steps, one per held tool (scene_fancy_make_up_steps.cpp).
    void shaveFace(engine::Point at);
    void steamFace(engine::Point at);
    void dryFace(engine::Point at);
    void reachEyebrow(int i, engine::Point at);
    void pluck(int i);
    void bringInTweezers();
    void bringInFirstButton();
    bool dropsUntouched() const;
    void startDripping();
    void dripNext();
    void rub(std::string_view sound);
    void letGo(engine::Sprite* tool, engine::Point home);
    void wobble(engine::Sprite* tool);

    int stage_ = 1;

    // Nodes.
    engine::Sprite* character_ = nullptr;
    engine::Sprite* lips_ = nullptr;
    engine::Sprite* tweezers_ = nullptr;
    engine::Sprite* fuzz_ = nullptr;
    engine::Sprite* faceTarget_ = nullptr;
    engine::Sprite* hairOverlay_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    engine::Sprite* machine_ = nullptr;
    engine::Sprite* towel_ = nullptr;
    std::array<engine::Sprite*, 5> drops_{};
    engine::Sprite* steamer_ = nullptr;
    std::array<engine::Sprite*, 2> eyebrows_{};
    engine::ParticleSystem* steam_ = nullptr;
    std::array<engine::Sprite*, 3> buttons_{};
    engine::Sprite* blush_ = nullptr;
    engine::Sprite* band_ = nullptr;

    // Hit areas: the tools at home and the face targets once the intro has brought the towel in;
    // the tweezers and the buttons again at every touch; the eyebrow hairs when built.
    bool toolsReady_ = false;
    engine::Rect machineArea_, steamerArea_, towelArea_, faceArea_;
    std::array<engine::Rect, 5> dropArea_{};
    engine::Rect tweezersArea_;
    std::array<engine::Rect, 3> buttonArea_{};
    std::array<engine::Rect, 2> eyebrowArea_{};

    // Levels, 0..255, shown as opacities.
    int fuzzLevel_ = 255;
    int waterLevel_ = 0;
    std::array<int, 5> dropLevel_{};
    std::array<bool, 5> dropDry_{};
    int rubCounter_ = 0;
    int nextDrop_ = -1;

    // Steps, in order.
    bool machineHeld_ = false, machineDone_ = false;
    bool steamerHeld_ = false, faceSteamed_ = false;
    bool towelHeld_ = false, dropsDry_ = false, faceDried_ = false;  // dry: the towel is leaving
    std::array<bool, 2> tweezersHeld_{}, plucked_{};
    bool button1Pressed_ = false, laterButtonPressed_ = false;
};
