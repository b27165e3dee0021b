#pragma once
// The make-up activity, in four stages kept in "makeup": the girl is groomed (a face machine takes
// the fuzz off, a steamer wets the face, a towel dries it, tweezers pluck two stray eyebrow hairs),
// then three make-up buttons in turn open the close-up for a lipstick, a blush and a hair band.
// Each return from the close-up builds the scene anew from the stored choices; the last one ends
// with the finish button. The grooming works as at the wash table (Grooming).
#include <array>
#include <cstdint>
#include <memory>

#include "activities/activity_frame.h"
#include "activities/grooming.h"

namespace makeup {
struct StageRow;
}

class Scene_FancyMakeUp : public engine::Layer {
public:
    Scene_FancyMakeUp();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // The close-up a stored stage opens and the stage its finish comes back to, read from the
    // scene's stage table: category 1..3 (the lipstick, the blush, the band: the stage's button
    // + 1), or 0 when the stage "makeup" holds opens none.
    struct CloseUp {
        int category = 0;
        int32_t nextStage = 0;
    };
    static CloseUp closeUpOf(int32_t stored);

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    const Grooming& grooming() const { return grooming_; }
    int stage() const;  // 1..4
    engine::Sprite* lips() const { return lips_; }
    engine::Sprite* blush() const { return blush_; }  // null before the third stage
    engine::Sprite* band() const { return band_; }    // null before the last stage
    engine::Sprite* machine() const { return grooming_.tool(Grooming::kClean); }
    engine::Sprite* steamer() const { return grooming_.tool(Grooming::kWet); }
    engine::Sprite* fuzz() const { return grooming_.faceLayer(); }
    engine::Sprite* makeupButton(int i) const;  // 0..2
    engine::ParticleSystem* steam() const { return grooming_.wetterEffect(); }
    bool isMachineDone() const { return grooming_.isFaceDone(Grooming::kClean); }
    bool isFaceSteamed() const { return grooming_.isFaceDone(Grooming::kWet); }

private:
    bool buildContent();
    void buildStage();
    bool grooms() const;
    void onFaceDried();
    void afterLastPluck();
    void touchBegan(engine::Point at);
    void openPopUp();

    ActivityFrame frame_;
    Grooming grooming_;

    const makeup::StageRow* stage_ = nullptr;  // the stage's row in the scene's table

    engine::Sprite* lips_ = nullptr;
    std::array<engine::Sprite*, 3> buttons_{};
    engine::Sprite* blush_ = nullptr;
    engine::Sprite* band_ = nullptr;

    bool buttonPressed_ = false;
};
