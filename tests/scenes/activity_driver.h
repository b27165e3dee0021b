#pragma once
// Plays the washing and hair-styling scenes through the headless harness the way a finger does:
// drags at the tools' homes and over their targets, taps on buttons where they are drawn.
#include <string>

#include "activities/scene_hairs.h"
#include "activities/scene_washing.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"

namespace activity_driver {

using engine::Point;
using engine::headless::Harness;

// Where a node is on the canvas now.
inline Point where(const engine::Node* node) { return node->parent()->convertToWorldSpace(node->position()); }

// Down and up in one frame on a button, where it is drawn now.
inline void press(Harness& h, const engine::Node* item) {
    h.down(where(item));
    h.frame();
    h.up(where(item));
}

inline std::string sceneName(Harness& h) { return h.scene() ? h.scene()->name() : ""; }
inline std::string pictureOf(const engine::Sprite* s) { return s->texture() ? s->texture()->name : ""; }

// --- Washing -----------------------------------------------------------------------------------------

constexpr float kToolsReadySec = 3.05f;  // 1 s to the intro, 2 s until the towel is home
constexpr Point kSoapHome{120, 198}, kShowerHome{320, 198}, kTowelHome{520, 198};
constexpr Point kShampooHome{120, 198}, kTweezersHome{320, 198};
constexpr Point kFace{305, 808}, kDrops{320, 818}, kDrips{320, 752}, kScrubPad{350, 548};
constexpr Point kBubbles[16] = {{205, 648}, {205, 648}, {205, 748}, {205, 748}, {205, 778}, {205, 818},
                                {205, 858}, {205, 888}, {205, 928}, {355, 928}, {305, 938}, {255, 928},
                                {305, 938}, {405, 898}, {405, 698}, {405, 858}};
// Where the finger goes to pluck each stray eyebrow hair: the tweezers' tips, 46 left of and 46
// below it, then lie on the hair's curl.
constexpr Point kPluckAt[2] = {{431, 911}, {278, 911}};

// Touch movements at one point, a frame apart.
inline void rub(Harness& h, Point at, int moves) {
    for (int i = 0; i < moves; ++i) {
        h.frame();
        h.move(at);
    }
}

class Washing {
public:
    explicit Washing(Harness& harness) : h(harness) {}
    Scene_Washing* start() {
        h.run(Scene_Washing::createScene());
        w = h.layer<Scene_Washing>();
        h.step(kToolsReadySec);
        return w;
    }
    // Each step leaves time for its tool to leave and its payment to land.
    void soapFace() { hold(kSoapHome, kFace, 46, 1.9f); }
    void rinseFace() { hold(kShowerHome, kFace, 46, 1.9f); }
    void dryFace() { hold(kTowelHome, kDrops, 46, 3.0f); }  // then shampoo, shower and towel come in
    void tapShampoo() {
        h.tap(kShampooHome);
        h.step(1.05f);  // the hint hand's first leg
    }
    void scrubBubbles() {
        for (Point p : kBubbles) rub(h, p, 3);
    }
    void foamHair() {
        h.down(kScrubPad);
        scrubBubbles();
        h.up(kBubbles[15]);
    }
    void rinseHair() {
        h.down(kShowerHome);
        scrubBubbles();
        h.up(kBubbles[15]);
        h.step(1.6f);  // the shower goes home
    }
    void dryHair() { hold(kTowelHome, kDrips, 226, 3.7f); }  // the row leaves, the tweezers come in
    void reachEyebrow(int i) {
        h.down(kTweezersHome);
        h.frame();
        h.move(kPluckAt[i]);
        h.up(kPluckAt[i]);
    }
    void pluck(int i) {
        reachEyebrow(i);
        h.step(3.55f);  // reach, pluck, hold, back
    }
    // Steps 1 .. last, whole.
    void playThrough(int last) {
        if (last >= 1) soapFace();
        if (last >= 2) rinseFace();
        if (last >= 3) dryFace();
        if (last >= 4) tapShampoo();
        if (last >= 5) foamHair();
        if (last >= 6) rinseHair();
        if (last >= 7) dryHair();
        if (last >= 8) pluck(0);
        if (last >= 9) pluck(1);
    }
    void hold(Point home, Point target, int moves, float afterSec) {
        h.down(home);
        rub(h, target, moves);
        h.up(target);
        h.step(afterSec);
    }

    Harness& h;
    Scene_Washing* w = nullptr;
};

// --- Hair styling -------------------------------------------------------------------------------------

constexpr Point kCategoryRest[2] = {{160, 188}, {480, 188}};
constexpr Point kItemAt[6] = {{95, 913}, {95, 798}, {95, 678}, {95, 563}, {95, 443}, {95, 333}};
constexpr float kIntroDoneSec = 2.5f;
constexpr float kCopySec = 1.05f;
constexpr float kPopupInSec = 1.05f;  // the coin store rises and bounces
constexpr float kPanelUpSec = 4.2f;   // 3 s of fanfare, the panel drops in and settles

class Hairs {
public:
    explicit Hairs(Harness& harness) : h(harness) {}
    Scene_Hairs* start() {
        h.run(Scene_Hairs::createScene());
        s = h.layer<Scene_Hairs>();
        return s;
    }
    void openPanel(int c) { h.tap(kCategoryRest[c]); }
    void touchItem(int c, int slot) {
        if (!s->isPanelOpen(c)) openPanel(c);
        h.tap(kItemAt[slot]);
    }
    // Picks an item that is free or bought, and waits for it to be applied.
    void apply(int c, int slot) {
        touchItem(c, slot);
        h.step(kCopySec);
    }
    void finish() {
        apply(Scene_Hairs::kHairStyles, 0);
        apply(Scene_Hairs::kPins, 0);
        press(h, s->frame().finishButton());
        h.step(kPanelUpSec);
    }

    Harness& h;
    Scene_Hairs* s = nullptr;
};

}  // namespace activity_driver
