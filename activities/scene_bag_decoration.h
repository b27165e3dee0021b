#pragma once
// Bag decoration: a dirty, wrinkled piece of cloth becomes a bag in eight steps: spray three dirt
// spots clean, iron the wrinkle away, pin four corners, cut four times, fold the cloth twice, sew
// two seams with the needle, then put on buttons, pearls and a strap. Ironing, pins and cuts pay
// coins. The tools are those of the dress.
#include <array>
#include <memory>

#include "activities/activity_frame.h"
#include "activities/scene_dress_decoration_tools.h"

namespace engine {
class ProgressBar;
}

class Scene_Bag_Decoration : public ActivityFrame {
public:
    Scene_Bag_Decoration();
    static std::unique_ptr<engine::Scene> createScene();

    static constexpr int kButtons = 1, kPearls = 2, kStraps = 3;  // the category buttons

    // What tests look at.
    engine::Sprite* spray() const { return spray_; }
    engine::Sprite* iron() const { return iron_; }
    engine::Sprite* pinButton() const { return pinButton_; }
    engine::Sprite* scissors() const { return scissors_; }
    engine::Sprite* needle() const { return needle_; }
    engine::Sprite* wrinkle() const { return wrinkle_; }
    engine::Sprite* clothPiece(int n) const { return cloth_[n - 1]; }  // 1..5
    engine::Sprite* dirt(int d) const { return dirt_[d - 1]; }         // 1..3
    engine::Sprite* pin(int k) const { return pins_[k - 1]; }          // 1..4
    engine::Sprite* pinMark(int k) const { return marks_[k - 1]; }
    engine::Sprite* markHand(int k) const { return markHands_[k - 1]; }
    engine::Sprite* spotHand(int d) const { return spotHands_[d - 1]; }
    engine::ProgressBar* stitchLine(int seam) const { return stitchLines_[seam - 1]; }  // 1, 2
    engine::Sprite* categoryButton(int c) const { return categoryButtons_[c - 1]; }  // 1..3
    engine::Sprite* itemButton(int c, int n) const { return items_[c - 1][n - 1]; }  // n 1..6
    engine::Sprite* layer(int c) const { return layers_[c - 1]; }
    engine::Sprite* flyingCopy() const { return flyingCopy_; }
    engine::Rect clothRect() const { return clothRect_; }
    int wrinkleCounter() const { return wrinkleCounter_; }
    int stitchCounter(int seam) const { return stitchCounters_[seam - 1]; }
    bool isSprayDone() const { return sprayDone_; }
    bool isIronDone() const { return ironDone_; }
    bool isSpotCleaned(int d) const { return spotCleaned_[d - 1]; }
    bool isPinPlaced(int k) const { return pinPlaced_[k - 1]; }
    bool arePinsDone() const { return pinsDone_; }
    bool areScissorsBusy() const { return scissorsBusy_; }
    int nextCut() const;  // 1..4, 0 once the fourth has ended
    bool isReadyToFold() const { return readyToFold_; }
    int foldsDone() const { return fold2Done_ ? 2 : fold1Done_ ? 1 : 0; }
    bool isSeamDone(int seam) const { return seam == 1 ? stitch1Done_ : stitch2Done_; }
    bool isOpen(int c) const { return open_[c - 1]; }
    bool isApplied(int c) const { return applied_[c - 1]; }

protected:
    bool buildContent() override;
    void onTouchBegan(engine::Point at) override;
    void onTouchMoved(engine::Point at) override;
    void onTouchEnded(engine::Point at) override;

private:
    // Building.
    void buildTools();
    void buildCloth();
    void buildHints();
    void buildDecorations();
    void buildEffects();
    // Touch began, one test per tool.
    void fold(int n, engine::Point at);
    void takeSpray(engine::Point at);
    void takeIron(engine::Point at);
    void takePin(engine::Point at);
    void takeNeedle(engine::Point at);
    void touchCategory(int c, engine::Point at);
    void touchItem(int n, engine::Point at);
    void closeCategories();
    void applyItem(int c, int n);
    void arrival(int c);
    void letGo(engine::Sprite* tool, engine::Point rest, tailoring::HintPulse pulse);
    // The steps (scene_bag_decoration_steps.cpp).
    void sprayOver(engine::Point at);
    void spotEnd(int d);
    void ironOver(engine::Point at);
    void ironingEnd();
    void pinOver(engine::Point at);
    void pinPlaced(int k);
    void pinsComplete();
    void startCut();
    void cutEnd(int cut);
    void lastCutEnd();
    void cleanUpA();
    void cleanUpB();
    void cleanUpC();
    void bringNeedleIn();
    void needleOver(int seam, engine::Point at);
    void stitchRun(int seam);
    void stitch(int seam);
    void stitchEnd(int seam);
    void bringInCategoryButton();

    // Nodes.
    engine::Sprite* wrinkle_ = nullptr;
    engine::Sprite* iron_ = nullptr;
    engine::Sprite* scissors_ = nullptr;
    engine::Sprite* spray_ = nullptr;
    engine::Sprite* pinButton_ = nullptr;
    std::array<engine::Sprite*, 5> cloth_{};  // by piece number - 1
    engine::Sprite* needle_ = nullptr;
    std::array<engine::ProgressBar*, 2> stitchLines_{};
    std::array<engine::Sprite*, 3> dirt_{};
    std::array<engine::Sprite*, 4> pins_{};
    std::array<engine::Sprite*, 4> marks_{};
    std::array<engine::Sprite*, 4> markHands_{};
    std::array<engine::Sprite*, 3> spotHands_{};
    std::array<engine::Sprite*, 3> layers_{};  // buttons, pearls, straps
    engine::Sprite* flyingCopy_ = nullptr;
    std::array<engine::Sprite*, 3> categoryButtons_{};
    std::array<std::array<engine::Sprite*, kSlotCount>, 3> items_{};
    std::array<engine::ParticleSystem*, 4> cornerSparkles_{};
    engine::ParticleSystem* snipEffect_ = nullptr;
    engine::ParticleSystem* puffEffect_ = nullptr;

    // Hit rectangles, refreshed as the steps need; the cloth's is taken once.
    engine::Rect wrinkleRect_, ironRect_, sprayRect_, scissorsRect_, needleRect_, clothRect_;
    std::array<engine::Rect, 3> dirtRects_{};
    std::array<engine::Rect, 4> pinRects_{}, markRects_{};
    std::array<engine::Rect, 3> categoryRects_{};
    std::array<engine::Rect, kSlotCount> itemRects_{};

    // Steps, in order.
    bool sprayHeld_ = false, sprayDone_ = false;
    bool ironHeld_ = false, ironDone_ = false;
    bool pinHeld_ = false, pinsDone_ = false;
    bool scissorsBusy_ = false;
    bool readyToFold_ = false, fold1Running_ = false, fold1Done_ = false, fold2Done_ = false;
    bool stitch1Held_ = false, stitch1Done_ = false, stitch2Held_ = false, stitch2Done_ = false;
    std::array<bool, 3> spotCleaned_{};
    std::array<bool, 4> pinPlaced_{};
    std::array<bool, 4> cutStepSelector_{true, false, false, false};  // which cut is next
    bool marksFaded_ = false;  // the ironing end runs once
    int wrinkleCounter_ = 255;
    int ironSoundCounter_ = 0;
    std::array<int, 2> stitchCounters_{};
    int currentIndex_ = 0;  // the pin being placed (0..3), then the open category (1..3)
    int introCounter_ = -1;  // the category buttons brought in so far, less one

    // Decorating, by category button - 1.
    std::array<bool, 3> open_{}, applied_{};
    std::array<int, 3> chosen_{};
};
