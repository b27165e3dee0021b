#pragma once
// Plays the dress and bag scenes through the headless harness the way a finger does: drags from
// a tool to its target, taps on the scissors where the last cut left them, taps on category
// buttons and item slots. Each scene's test adds its start and its own steps.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "activity_driver.h"
#include "engine/core/node.h"
#include "kit/keys.h"

namespace tailoring_driver {

using activity_driver::pictureOf;
using activity_driver::press;
using activity_driver::rub;
using activity_driver::sceneName;
using activity_driver::where;
using engine::Point;
using engine::headless::Harness;

constexpr Point kSpots[3] = {{270, 648}, {490, 488}, {490, 648}};
constexpr Point kMarks[4] = {{160, 898}, {530, 898}, {160, 528}, {530, 528}};
constexpr Point kPinTray{420, 288};
constexpr Point kSlots[6] = {{80, 148}, {180, 148}, {280, 148}, {380, 148}, {480, 148}, {580, 148}};

// Where a scene's tailoring differs for the finger.
struct Table {
    float startSec;  // until the tools are on the tray; 0: a frame
    Point wrinkle;
    int ironMoves;
    std::array<float, 4> cutSec;
    float cleanUpSec;  // after the last cut, until the scene's next step can start
    const Point* categoryHomes;  // by category button - 1
};

template <class Scene, const Table& table>
class Tailor {
public:
    explicit Tailor(Harness& harness) : h(harness) {}
    Scene* start() {
        h.run(Scene::createScene());
        s = h.layer<Scene>();
        if (table.startSec > 0)
            h.step(table.startSec);
        else
            h.frame();
        return s;
    }
    void drag(const engine::Node* tool, Point to, int moves = 1) {
        h.down(where(tool));
        rub(h, to, moves);
        h.up(to);
    }
    void spray(int d) {
        drag(s->tailoring().spray(), kSpots[d - 1]);
        h.step(4.0f);  // to the spot, four puffs, home
    }
    void iron() {
        drag(s->tailoring().iron(), table.wrinkle, table.ironMoves);
        h.step(3.1f);  // the iron goes home, the pin marks fade in
    }
    void pin(int k) {
        drag(s->tailoring().pin(k), kMarks[k - 1]);
        h.step(0.5f);  // the pin settles
    }
    void cut(int n) {
        h.tap(where(s->tailoring().scissors()));
        h.step(table.cutSec[n - 1] + 0.1f);
    }
    // Steps 1 .. last, whole: 1 spraying, 2 ironing, 3 pinning, 4 cutting with the clean-up.
    void playThrough(int last) {
        if (last >= 1)
            for (int d = 1; d <= 3; ++d) spray(d);
        if (last >= 2) iron();
        if (last >= 3) {
            for (int k = 1; k <= 4; ++k) pin(k);
            h.step(0.1f);
        }
        if (last >= 4) {
            for (int n = 1; n <= 4; ++n) cut(n);
            h.step(table.cleanUpSec);
        }
    }
    void touchItem(int c, int n) {
        if (!s->tailoring().isOpen(c)) h.tap(table.categoryHomes[c - 1]);
        h.tap(kSlots[n - 1]);
    }
    void apply(int c, int n) {
        touchItem(c, n);
        h.step(1.05f);
    }

    Harness& h;
    Scene* s = nullptr;
};

// A fresh harness and a driver for each test, and the coins stored so far.
template <class Driver>
class TailorTest : public ::testing::Test {
protected:
    TailorTest() : play(h) {}
    int32_t coins() { return h.settings.getInt(keys::kCoin, 0); }
    Harness h;
    Driver play;
};

}  // namespace tailoring_driver
