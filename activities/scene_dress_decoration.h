#pragma once
// Dress decoration: a dirty, wrinkled piece of cloth becomes a dress in five steps done in order:
// spray three dirt spots clean, iron the wrinkle away, pin four corners, cut four times with the
// scissors, then put on a pocket and a design. Ironing, pins and cuts pay coins.
#include <memory>

#include "activities/activity_frame.h"
#include "activities/tailoring.h"

class Scene_Dress_Decoration : public engine::Layer {
public:
    Scene_Dress_Decoration();
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    static constexpr int kPocket = 1, kDesign = 2;  // the category buttons

    // What tests look at.
    const ActivityFrame& frame() const { return frame_; }
    const Tailoring& tailoring() const { return tailoring_; }

private:
    bool buildContent();
    void intro();
    void toolsGone();
    void cheerDecoration(int c);

    ActivityFrame frame_;
    Tailoring tailoring_;
};
