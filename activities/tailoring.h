#pragma once
// The tailoring the dress and the bag share: a dirty, wrinkled piece of cloth is sprayed clean at
// three spots, ironed, pinned at four corners and cut four times, then decorated from item
// panels. A scene holds one Tailoring with its rows of values, builds from the pieces below in its
// own drawing order, and answers TailoringCallbacks with what only it does: how the table is
// cleared once the tools have left, and how an applied item is cheered.
#include <array>
#include <functional>

#include "activities/item_panels.h"
#include "activities/rubbing.h"
#include "activities/tailoring_layout.h"
#include "engine/core/action.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace tailoring {

// The tools' motions.
void startHint(engine::Node* tool, ToolHint hint);
void startHintPulse(engine::Node* tool, HintPulse scales);  // rocking and breathing
void startPointing(engine::Node* hand);
void startSpraying(engine::Sprite* spray, engine::ParticleSystem* puff, engine::Node* dirt);
engine::ActionPtr settlePin(engine::Node* pin, Point mark, engine::ActionPtr then);
engine::ActionPtr snipping(engine::Sprite* scissors);
engine::ActionPtr followCut(const CutPath& cut, engine::ActionPtr then);

}  // namespace tailoring

// What the dress and the bag do their own way.
struct TailoringCallbacks {
    std::function<void()> toolsGone{};             // the four tools have left the table
    std::function<void(int c)> cheerDecoration{};  // the chosen item of category c (1..) is on its layer
};

class Tailoring {
public:
    // The tailoring's nodes go into `scene`; the busy flag, coins and sparkle are the frame's.
    Tailoring(engine::Layer& scene, ActivityFrame& frame, const tailoring::TailoringLayout& layout,
              const ItemPanelsLayout& panels, TailoringCallbacks callbacks);
    Tailoring(const Tailoring&) = delete;
    Tailoring& operator=(const Tailoring&) = delete;

    // --- Building, in the drawing order of the scene ------------------------------------------------
    void buildTools();  // bar, background, wrinkle, iron, scissors, spray, pin button
    void buildCloth();
    void buildTargets();  // dirt overlays, pins, pin marks
    void buildHints();
    void buildDecorations();  // layers, the flying copy, the item panels
    void buildEffects();

    // --- Touches: the four tools, then the item panels ------------------------------------------------
    void touchBegan(engine::Point at);
    void touchMoved(engine::Point at);
    void touchEnded(engine::Point at);
    void takeTools(engine::Point at);
    // A tool let go goes back to rest and hints again; the progress made stays.
    void letGo(engine::Sprite* tool, engine::Point rest, tailoring::HintPulse pulse);
    // A cut under way when the scene leaves would snip on over the next screen.
    void leaving();

    ItemPanels& panels() { return panels_; }
    const ItemPanels& panels() const { return panels_; }

    // What the scenes and tests look at; numbers count from 1.
    engine::Sprite* spray() const { return spray_; }
    engine::Sprite* iron() const { return iron_; }
    engine::Sprite* pinButton() const { return pinButton_; }
    engine::Sprite* scissors() const { return scissors_; }
    engine::Sprite* wrinkle() const { return wrinkle_; }
    engine::Sprite* clothPiece(int n) const;  // 1..5
    engine::Sprite* dirt(int d) const;        // 1..3
    engine::Sprite* pin(int k) const;         // 1..4
    engine::Sprite* pinMark(int k) const;
    engine::Sprite* markHand(int k) const;
    engine::Sprite* spotHand(int d) const;
    engine::ParticleSystem* cornerSparkle(int k) const;  // 1..4
    engine::Sprite* categoryButton(int c) const { return panels_.categoryButton(c - 1); }
    engine::Sprite* itemButton(int c, int n) const { return panels_.itemButton(c - 1, n - 1); }  // n 1..6
    engine::Sprite* layer(int c) const;
    engine::Sprite* flyingCopy() const { return panels_.flyingCopy(0); }
    engine::ParticleSystem* snipEffect() const { return snipEffect_; }
    engine::ParticleSystem* puffEffect() const { return puffEffect_; }
    int wrinkleCounter() const { return wrinkleLevel_.value(); }
    bool isSprayDone() const { return isDone(tailoring::Stage::Spray); }
    bool isIronDone() const { return isDone(tailoring::Stage::Iron); }
    bool isSpotCleaned(int d) const;
    bool isPinPlaced(int k) const;
    bool arePinsDone() const { return isDone(tailoring::Stage::Pins); }
    bool areScissorsBusy() const { return scissorsBusy_; }
    int nextCut() const;  // 1..4, 0 once the fourth has ended
    bool isOpen(int c) const { return panels_.isOpen(c - 1); }
    bool isApplied(int c) const { return panels_.isApplied(c - 1); }

private:
    // The stage table: how far each stage has come, and which may be worked on now.
    int& progress(tailoring::Stage s) { return progress_[static_cast<size_t>(s)]; }
    int progress(tailoring::Stage s) const { return progress_[static_cast<size_t>(s)]; }
    bool isDone(tailoring::Stage s) const;
    bool isOpen(tailoring::Stage s) const;  // not done, and every stage it waits for is

    // The item panels' choice: the copy shows the decoration, and lands on its layer.
    std::string copyPicture(int category, int slot) const;
    void applyItem(int category, int slot);

    // Touch began, one test per tool.
    void takeSpray(engine::Point at);
    void takeIron(engine::Point at);
    void takePin(engine::Point at);
    void pickUp(engine::Sprite* tool, bool& held);
    // The steps (tailoring_steps.cpp).
    void sprayOver(engine::Point at);
    void spotEnd(int d);
    void ironOver(engine::Point at);
    void ironingEnd();
    void pinOver(engine::Point at);
    void pinPlaced(int k);
    void pinsComplete();
    void hintScissors();
    void startCut();
    void slideScrap(int cut);
    void cutEnd(int cut);
    void lastCutEnd();
    void cleanUpA();
    void cleanUpB();

    engine::Layer& scene_;
    ActivityFrame& frame_;
    const TailoringCallbacks callbacks_;
    ItemPanels panels_;

    engine::Sprite* spray_ = nullptr;
    engine::Sprite* iron_ = nullptr;
    engine::Sprite* pinButton_ = nullptr;
    engine::Sprite* scissors_ = nullptr;
    std::array<engine::Sprite*, tailoring::kClothPieces> cloth_{};  // by piece number - 1
    std::array<engine::Sprite*, tailoring::kSpots> spotHands_{};
    std::array<engine::ParticleSystem*, tailoring::kPins> cornerSparkles_{};
    const tailoring::TailoringLayout& layout_;

    engine::Sprite* wrinkle_ = nullptr;
    std::array<engine::Sprite*, tailoring::kSpots> dirt_{};
    std::array<engine::Sprite*, tailoring::kPins> pins_{};
    std::array<engine::Sprite*, tailoring::kPins> marks_{};
    std::array<engine::Sprite*, tailoring::kPins> markHands_{};
    std::array<engine::Sprite*, tailoring::kMostCategories> layers_{};
    engine::ParticleSystem* snipEffect_ = nullptr;
    engine::ParticleSystem* puffEffect_ = nullptr;

    // Hit rectangles, refreshed as the steps need.
    engine::Rect wrinkleRect_, ironRect_, sprayRect_, scissorsRect_;
    std::array<engine::Rect, tailoring::kSpots> dirtRects_{};
    std::array<engine::Rect, tailoring::kPins> pinRects_{}, markRects_{};

    // The stages: units done by stage (spots cleaned, the ironing, pins dropped on their marks,
    // cuts ended), and the tool in the hand.
    std::array<int, tailoring::kStages> progress_{};
    bool sprayHeld_ = false, ironHeld_ = false, pinHeld_ = false;
    bool scissorsBusy_ = false;
    bool marksFaded_ = false;                         // the ironing end runs once
    std::array<bool, tailoring::kPins> pinPlaced_{};  // settled on its mark
    // The ironing rubs the wrinkle's level off, a hit a move; every ironing sound is heard.
    rubbing::Level wrinkleLevel_;
    std::array<bool, 1> wrinkleSmooth_{};
    rubbing::RubCounter ironRub_{0};
    int heldPin_ = 0;  // 0..3
    std::array<int, 2> snipSounds_{};  // the looping sounds of the cut under way
};
