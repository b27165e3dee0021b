/*
 * Moves levels toward their ends and paces the rub sounds by a shared counter and a time gap.
 */
#include "activities/rubbing.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"

using namespace engine;

namespace rubbing {

Level::Level(int step, std::span<Sprite* const> pictures)
    : step_(step), value_(step < 0 ? kFull : 0), pictures_(pictures) {}

// Passing comes short of the end: with step -40, six hits take 255 to 15, below 30, and settle
// then makes it 0.
bool Level::hasPassed() const {
    if (step_ == 0) return true;
    return step_ > 0 ? value_ >= kRisenFrom : value_ < kFallenBelow;
}

void Level::settle() {
    if (step_ != 0) value_ = step_ > 0 ? kFull : 0;
}

void Level::show() const {
    const auto opacity = static_cast<uint8_t>(std::clamp(value_, 0, kFull));
    for (Sprite* picture : pictures_) picture->setOpacity(opacity);
}

// From a fresh counter, soundEvery 10 sounds here on the fifth hit, in rubSoundingFirst on the
// first; it must not be 0.
void RubCounter::rub(int soundEvery, std::string_view sound) {
    count_ += kRubStep;
    if (count_ % soundEvery == 0) play(sound);
}

void RubCounter::rubSoundingFirst(int soundEvery, std::string_view sound) {
    if (count_ % soundEvery == 0) play(sound);
    count_ += kRubStep;
}

void RubCounter::play(std::string_view sound) {
    const double now = Director::get().time();
    // A sound dropped here leaves lastSoundSec_ alone, so the gap runs from the last one played.
    if (lastSoundSec_ >= 0 && now - lastSoundSec_ < soundGapSec_) return;
    lastSoundSec_ = now;
    audio().playEffect(sound);
}

}  // namespace rubbing
