#pragma once
// Dress decoration: a dirty, wrinkled piece of cloth becomes a dress in five steps done in order:
// spray three dirt spots clean, iron the wrinkle away, pin four corners, cut four times with the
// scissors, then put on a pocket and a design. Ironing, pins and cuts pay coins.
#include <memory>

#include "activities/tailoring.h"

class Scene_Dress_Decoration : public TailoringScene {
public:
    Scene_Dress_Decoration();
    static std::unique_ptr<engine::Scene> createScene();

    static constexpr int kPocket = 1, kDesign = 2;  // the category buttons

protected:
    bool buildContent() override;
    void intro() override;
    void toolsGone() override;
    void cheerDecoration(int c) override;
};
