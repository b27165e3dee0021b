#pragma once
// Rubbing: a tool drawn over targets wears a level off each of them (or builds one up) a hit at
// a time, with a rub sound every few hits. Every rubbing step of the game goes through
// rubTargets: the grooming's face and hair steps, the tailoring's ironing.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {
class Sprite;
}

namespace rubbing {

// --- Levels, 0..255, shown as opacities: a hit moves one by its step until it passes its end -----
constexpr int kFull = 255;
constexpr int kRubStep = 2;       // the rub counter, every hit
constexpr int kRisenFrom = 221;   // a rising level is done from here
constexpr int kFallenBelow = 30;  // a falling level is done below this

// A level and the pictures that show it. A level with no step takes no part and counts as passed.
class Level {
public:
    Level() = default;
    Level(int step, std::span<engine::Sprite* const> pictures);  // rising from 0, falling from 255
    void hit() { value_ += step_; }
    bool hasPassed() const;
    void settle();  // to its end
    void show() const;
    int value() const { return value_; }

private:
    int step_ = 0;
    int value_ = 0;
    std::span<engine::Sprite* const> pictures_;
};

// The rub counter a scene's rubbing shares: raised a step a hit, it paces the rub sounds. A sound
// also waits the gap after the last one: several targets under one finger, or a quick finger,
// would otherwise start dozens a second, a buzz that takes every channel from the cheers and coins.
class RubCounter {
public:
    explicit RubCounter(double soundGapSec) : soundGapSec_(soundGapSec) {}
    void rub(int soundEvery, std::string_view sound);               // raise, then sound on a multiple
    void rubSoundingFirst(int soundEvery, std::string_view sound);  // sound on a multiple, then raise

private:
    void play(std::string_view sound);
    double soundGapSec_;
    int count_ = 0;
    double lastSoundSec_ = -1;  // director time of the last sound; below 0 before the first
};

// A rub is heard when the counter reaches a multiple, checked after raising it or before.
enum class SoundOrder { AfterRaise, BeforeRaise };
struct Rubbing {
    int soundEvery = 0;
    std::string_view sound{};
    SoundOrder order = SoundOrder::AfterRaise;
};

// The one rub routine: each target under the finger takes a hit (the counter with its sound,
// then `onHit`, then each of its `levelsPerTarget` levels); a target whose levels have all passed
// is settled and done. Returns how many targets were done by this hit.
template <class OnHit>
int rubTargets(RubCounter& counter, const Rubbing& how, std::span<const engine::Rect> areas,
               std::span<Level> levels, std::span<bool> done, int levelsPerTarget, engine::Point at, OnHit&& onHit) {
    int doneNow = 0;
    for (size_t t = 0; t < areas.size(); ++t) {
        if (!areas[t].containsPoint(at)) continue;
        if (how.order == SoundOrder::BeforeRaise)
            counter.rubSoundingFirst(how.soundEvery, how.sound);
        else
            counter.rub(how.soundEvery, how.sound);
        onHit();
        const std::span<Level> own =
            levels.subspan(t * static_cast<size_t>(levelsPerTarget), static_cast<size_t>(levelsPerTarget));
        bool passed = true;
        for (Level& level : own) {
            level.hit();
            passed = passed && level.hasPassed();
        }
        if (passed) {
            for (Level& level : own) level.settle();
            if (!done[t]) ++doneNow;
            done[t] = true;
        }
        for (const Level& level : own) level.show();
    }
    return doneNow;
}

}  // namespace rubbing
