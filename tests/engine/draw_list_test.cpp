// The damage between two recorded frames: what stayed (the same draws in the same order) is not
// damaged, what came, went or changed is, in a few boxes or the whole output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/draw_list.h"
#include "engine/core/texture.h"

using namespace engine;

namespace {

// Canvas points to pixels one for one, y down.
const OutputMapping kOutput{{1, 0, 0, -1, 0, kCanvasHeight}, 640, 1096};

// The default colour lets a case give a rectangle alone; a second colour is named where a draw has
// to differ from another in the same place.
struct Draw {
    Rect rect;
    Color4 color = {200, 100, 50, 255};
};
using Frame = std::vector<Draw>;

// Records a frame the way a renderer would be driven. The mapping goes in with clear, before any
// draw, because it belongs to the recorded frame and is part of what two frames are compared by.
DrawList record(const Frame& frame, const OutputMapping& output = kOutput) {
    DrawList list;
    list.clear(output);
    for (const Draw& d : frame) list.fillRect(d.rect, d.color);
    return list;
}

// The canvas rectangle's pixels, y down.
PixelBox pixelsOf(const Rect& r) {
    // Canvas y runs up and pixel y runs down, so the top edge comes from maxY and the bottom edge
    // from minY. A rectangle at (20, 20) of 40 x 40 gives x 20 to 60 and y from kCanvasHeight - 60
    // to kCanvasHeight - 20.
    return {static_cast<int>(r.minX()), static_cast<int>(kCanvasHeight - r.maxY()), static_cast<int>(r.maxX()),
            static_cast<int>(kCanvasHeight - r.minY())};
}

// True when one single box holds the whole rectangle. A rectangle that is split between two boxes
// counts as not covered, which is stricter than asking whether each pixel is damaged.
bool covered(const Damage& d, const Rect& r) {
    if (d.whole) return true;
    PixelBox p = pixelsOf(r);
    for (int i = 0; i < d.count; ++i)
        if (d.boxes[i].intersected(p) == p) return true;
    return false;
}

// True on the slightest overlap, so it is no mere opposite of covered: a rectangle can be touched
// without being covered. Whole damage touches everything.
bool touched(const Damage& d, const Rect& r) {
    if (d.whole) return true;
    for (int i = 0; i < d.count; ++i)
        if (d.boxes[i].intersects(pixelsOf(r))) return true;
    return false;
}

// These three lie far apart, so damage around one has no reason to reach another.
const Rect kA{{20, 20}, {40, 40}}, kB{{500, 900}, {60, 60}}, kC{{300, 500}, {30, 30}};
// kAMoved is kA shifted by 4 points and overlaps it. kOverA shares the square from 40 to 60 on
// both axes with kA, which makes the drawing order of the two visible.
const Rect kAMoved{{24, 20}, {40, 40}}, kOverA{{40, 40}, {40, 40}};
const Rect kScreen{{0, 0}, {kCanvasWidth, kCanvasHeight}};
const Color4 kOther{10, 200, 10, 255};

// One pair of frames with what their difference must and must not hold. What is in neither list,
// such as kA when two draws swap places, is left open.
struct Case {
    const char* name;
    Frame before, after;
    std::vector<Rect> damaged, kept;  // must be covered; must not be touched
    bool whole = false;
};

std::vector<Case> cases() {
    return {
        {"nothing changed", {{kA}, {kB}}, {{kA}, {kB}}, {}, {kA, kB}},
        {"one thing moved", {{kA}, {kB}}, {{kAMoved}, {kB}}, {kA, kAMoved}, {kB}},
        {"one thing recoloured", {{kA}, {kB}, {kC}}, {{kA}, {kB, kOther}, {kC}}, {kB}, {kA, kC}},
        {"a draw added in the middle", {{kA}, {kB}}, {{kA}, {kC}, {kB}}, {kC}, {kA, kB}},
        {"a draw gone from the middle", {{kA}, {kC}, {kB}}, {{kA}, {kB}}, {kC}, {kA, kB}},
        {"a change and an insertion far apart",
         {{kA}, {kB}, {kC}},
         {{kAMoved}, {kB}, {kOverA, kOther}, {kC}},
         {kA, kAMoved, kOverA},
         {kB, kC}},
        // Where they overlap; the rest of each is drawn by it alone either way.
        {"two overlapping draws change places", {{kA}, {kOverA, kOther}, {kB}}, {{kOverA, kOther}, {kA}, {kB}},
         {kOverA}, {kB}},
        {"most of the screen", {{kScreen}, {kA}}, {{kScreen, kOther}, {kA}}, {}, {}, true},
    };
}

TEST(DrawListDamage, WhatStayedIsKeptAndWhatChangedIsDamaged) {
    for (const Case& c : cases()) {
        // The newer list is asked and the older one is passed in.
        Damage d = record(c.after).damageSince(record(c.before));
        EXPECT_EQ(d.whole, c.whole) << c.name;
        EXPECT_LE(d.count, Damage::kMaxBoxes) << c.name;
        // No damage is expected exactly when the case lists none and does not ask for the whole
        // output, so a frame without changes must come out as nothing, not as a small box.
        EXPECT_EQ(d.none(), c.damaged.empty() && !c.whole) << c.name;
        for (const Rect& r : c.damaged) EXPECT_TRUE(covered(d, r)) << c.name;
        for (const Rect& r : c.kept) EXPECT_FALSE(touched(d, r)) << c.name;
    }
}

TEST(DrawListDamage, AnotherMappingOrNoneDamagesTheWholeOutput) {
    Frame frame{{kA}};
    // Twice the scale on twice the output, so the drawn frame is the same and the mapping alone
    // differs.
    OutputMapping larger{{2, 0, 0, -2, 0, 2 * kCanvasHeight}, 1280, 2192};
    EXPECT_TRUE(record(frame, larger).damageSince(record(frame)).whole) << "resized";
    // Two equal but empty mappings still give whole damage: being equal is not enough when the
    // place of a draw in the output is unknown.
    EXPECT_TRUE(record(frame, {}).damageSince(record(frame, {})).whole) << "no mapping known";
}

TEST(DrawListDamage, ManySmallChangesGatherIntoAFewBoxesThatHoldThemAll) {
    Frame before, after;
    std::vector<Rect> moved;
    // Sixty squares in 6 columns and 10 rows, 100 points apart. For i = 7 the square starts at
    // (110, 110).
    for (int i = 0; i < 60; ++i) {
        Rect r{{static_cast<float>(i % 6) * 100 + 10, static_cast<float>(i / 6) * 100 + 10}, {8, 8}};
        before.push_back({r});
        // A shift of (3, 2) is less than the 8 point side, so the old and the new place overlap.
        // Both are damaged, the old one to erase and the new one to draw.
        Rect next{{r.origin.x + 3, r.origin.y + 2}, r.size};
        after.push_back({next});
        moved.push_back(r);
        moved.push_back(next);
    }
    Damage d = record(after).damageSince(record(before));
    // Whole damage would make every covered check below pass without proving anything, so it is
    // ruled out first.
    ASSERT_FALSE(d.whole);
    EXPECT_LE(d.count, Damage::kMaxBoxes);
    for (const Rect& r : moved) EXPECT_TRUE(covered(d, r));
}

TEST(DrawListDamage, APictureDamagesItsTurnedBoxWithItsEdgesAndAFadedOutOneNothing) {
    Texture picture;
    picture.size = {100, 50};
    picture.trim = {{10, 0}, {80, 50}};  // only these pixels are stored
    TextureDraw draw;
    draw.texture = &picture;
    draw.source = {{0, 0}, picture.size};
    // Maps a picture point (x, y) to (300 - y, 300 + x). The stored part, x 10 to 90 and y 0 to
    // 50, so lands on canvas x 250 to 300 and y 310 to 390.
    draw.toCanvas = {0, 1, -1, 0, 300, 300};  // a quarter turn about (300, 300)
    DrawList shown, next;
    shown.clear(kOutput);
    next.clear(kOutput);
    next.drawTexture(draw);
    // The earlier list is empty, so the whole picture counts as new and its box can be read off
    // directly.
    Damage d = next.damageSince(shown);
    ASSERT_EQ(d.count, 1);
    // Turned, the stored part covers canvas x 250..300, y 310..390: pixels 250..300, 706..786.
    const PixelBox& b = d.boxes[0];
    // The lower bound on the box: at least one extra pixel on each side, for the soft edge of a
    // picture.
    EXPECT_TRUE(b.x0 <= 249 && b.x1 >= 301 && b.y0 <= 705 && b.y1 >= 787) << b.x0 << " " << b.y0 << " " << b.x1 << " " << b.y1;
    // The upper bound: 5 pixels of slack in x and 6 in y. A box made from the full 100 points of
    // width instead of the stored 80 would reach 10 pixels further at both ends and fail here.
    EXPECT_TRUE(b.x0 >= 245 && b.x1 <= 305 && b.y0 >= 700 && b.y1 <= 792) << "rounded out a little, no more";

    draw.opacity = 0;
    // Both lists are recorded anew, so this part does not depend on the comparison above.
    shown.clear(kOutput);
    next.clear(kOutput);
    next.drawTexture(draw);
    EXPECT_TRUE(next.damageSince(shown).none()) << "a picture drawn at no opacity draws nothing";
}

}  // namespace
