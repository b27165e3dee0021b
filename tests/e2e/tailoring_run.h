#pragma once
// The dress and bag sections end to end: their first four steps played by touch, the way out
// through the completion panel, and what a full run of either leaves behind.
#include <array>
#include <string>
#include <vector>

#include "game_run.h"

namespace e2e {

// Where a tailoring scene's first four steps differ for the finger.
struct TailoringTouches {
    Point sprayFirst;  // where the spray stands for the first spot; later it rests at kSprayRest
    Point wrinkle;
    int ironMoves;
    std::array<Point, 4> scissorsAt;  // each cut starts where the one before left the scissors
    std::array<double, 4> cutSec;
};

inline constexpr Point kSprayRest{120, 288}, kIronTray{270, 288}, kPinTray{420, 288};
inline constexpr Point kSpots[] = {{270, 648}, {490, 488}, {490, 648}};
inline constexpr Point kMarks[] = {{160, 898}, {530, 898}, {160, 528}, {530, 528}};
inline constexpr Point kFirstItem{80, 148}, kSecondItem{180, 148};
inline constexpr Point kFinish{545, 988}, kNext{445, 578};

// Spraying, ironing, pinning and the four cuts.
inline void tailor(Script& s, const TailoringTouches& t) {
    for (int d = 0; d < 3; ++d) {
        s.drag(d == 0 ? t.sprayFirst : kSprayRest, kSpots[d]);
        s.wait(4.0);  // to the spot, four puffs, home
    }
    s.drag(kIronTray, t.wrinkle, t.ironMoves);
    s.wait(3.0);  // the iron goes home, the pin marks fade in
    for (Point mark : kMarks) {
        s.drag(kPinTray, mark);
        s.wait(0.6);
    }
    s.wait(0.4);
    for (int n = 0; n < 4; ++n) {
        s.tap(t.scissorsAt[n], 0.2);
        s.wait(t.cutSec[n]);
    }
}

// A category opened and one of its items applied.
inline void decorate(Script& s, Point category, Point item) {
    s.tap(category, 0.2);
    s.tap(item, 0.2);
    s.wait(1.2);
}

inline void finishAndGoOn(Script& s) {
    s.tap(kFinish, 0.2);
    s.wait(4.4);  // fanfare, then the panel grows in
    s.tap(kNext, 0.2);
}

class TailoringE2E : public GameRun {
protected:
    // Chosen on the selection screen, played through and left by the panel's next button.
    void expectFullRun(const std::string& scene) {
        std::vector<std::string> names;
        for (auto& t : scenes()) names.push_back(t.what);
        EXPECT_EQ(names, (std::vector<std::string>{"Scene_Selection", "Scene_Loading", scene, "Scene_Selection"}));
        EXPECT_EQ(store()["coin"], 105) << "5 for the ironing, 20 a pin, 5 a cut";

        int finishAds = 0;
        for (auto& t : trace()) finishAds += t.kind == "host" && t.what == "showSlot3";
        EXPECT_EQ(finishAds, 1) << "the finish button asks for the placement";
    }
};

}  // namespace e2e
