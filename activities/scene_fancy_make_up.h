#pragma once
// The make-up activity, in four stages kept in "makeup": the girl is groomed (a face machine takes
// the fuzz off, a steamer wets the face, a towel dries it, tweezers pluck two stray eyebrow hairs),
// then three make-up buttons in turn open the close-up for a lipstick, a blush and a hair band.
// Each return from the close-up builds the scene anew from the stored choices; the last one ends
// with the finish button. The grooming works as at the wash table (GroomingScene).
#include <array>
#include <memory>

#include "activities/grooming.h"

class Scene_FancyMakeUp : public GroomingScene {
public:
    Scene_FancyMakeUp();
    static std::unique_ptr<engine::Scene> createScene();

    // What tests look at.
    int stage() const { return stage_; }
    engine::Sprite* lips() const { return lips_; }
    engine::Sprite* blush() const { return blush_; }  // null before the third stage
    engine::Sprite* band() const { return band_; }    // null before the last stage
    engine::Sprite* machine() const { return tool(kClean); }
    engine::Sprite* steamer() const { return tool(kWet); }
    engine::Sprite* fuzz() const { return faceLayer(); }
    engine::Sprite* makeupButton(int i) const { return buttons_[i]; }  // 0..2
    engine::ParticleSystem* steam() const { return wetterEffect(); }
    bool isMachineDone() const { return isFaceDone(kClean); }
    bool isFaceSteamed() const { return isFaceDone(kWet); }

protected:
    bool buildContent() override;
    bool grooms() const override;
    void onFaceDried() override;
    void afterLastPluck() override;
    void onTouchBegan(engine::Point at) override;

private:
    void buildStage();
    void openPopUp();

    int stage_ = 1;

    engine::Sprite* lips_ = nullptr;
    std::array<engine::Sprite*, 3> buttons_{};
    engine::Sprite* blush_ = nullptr;
    engine::Sprite* band_ = nullptr;

    bool button1Pressed_ = false, laterButtonPressed_ = false;
};
