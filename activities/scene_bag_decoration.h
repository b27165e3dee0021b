#pragma once
// Bag decoration: a dirty, wrinkled piece of cloth becomes a bag in eight steps: spray three dirt
// spots clean, iron the wrinkle away, pin four corners, cut four times, fold the cloth twice, sew
// two seams with the needle, then put on buttons, pearls and a strap. Ironing, pins and cuts pay
// coins. The tools are those of the dress.
#include <array>
#include <memory>

#include "activities/activity_frame.h"
#include "activities/tailoring.h"

namespace engine {
class ProgressBar;
}

class Scene_Bag_Decoration : public engine::Layer {
public:
    Scene_Bag_Decoration();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    static constexpr int kButtons = 1, kPearls = 2, kStraps = 3;  // the category buttons

    // The bag's own steps once the tailoring's tools have left, in order.
    enum BagStep { kWaitingForTools, kFirstFold, kSecondFold, kFirstSeam, kSecondSeam, kDecorating };

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    const Tailoring& tailoring() const { return tailoring_; }
    engine::Sprite* needle() const { return needle_; }
    engine::ProgressBar* stitchLine(int seam) const;  // 1, 2
    engine::Rect clothRect() const { return clothRect_; }
    int stitchCounter(int seam) const;
    bool isReadyToFold() const { return step_ >= kFirstFold; }
    int foldsDone() const;
    bool isSeamDone(int seam) const;

private:
    bool buildContent();
    void touchBegan(engine::Point at);
    void touchMoved(engine::Point at);
    void touchEnded(engine::Point at);
    void toolsGone();
    void cheerDecoration(int c);
    void buildSeams();
    void fold(engine::Point at);
    void takeNeedle(engine::Point at);
    // The seams (scene_bag_decoration_steps.cpp).
    void needleOver(int seam, engine::Point at);
    void stitchRun(int seam);
    void stitch(int seam);
    void stitchEnd(int seam);

    ActivityFrame frame_;
    Tailoring tailoring_;

    engine::Sprite* needle_ = nullptr;
    std::array<engine::ProgressBar*, 2> stitchLines_{};
    // The cloth's rectangle is taken once; the needle's at every touch.
    engine::Rect needleRect_, clothRect_;

    int step_ = kWaitingForTools;  // a BagStep
    bool needleHeld_ = false;
    std::array<int, 2> stitchCounters_{};
};
