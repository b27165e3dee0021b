#pragma once
// Static effect helpers that give every scene the same feel: blinking eyes, sparkles with a cheer,
// coins flying into the counter, panels dropping into the middle of the screen, looping pulses.
// They only start actions on the nodes they are given and play sounds; the nodes' owners keep them.
#include <cstdint>
#include <string>

#include "engine/core/geometry.h"

namespace engine {
class Label;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

class MyClass {
public:
    // Double blink for ever (1.6 s cycle): first, 0.2 s, second, 0.2 s, first, 1.0 s, second, 0.2 s.
    static void eyeOpenClose(engine::Sprite* sprite, std::string first, std::string second);
    // Four 0.4 s swaps, twice (3.2 s); ends on the second picture.
    static void OpenClose(engine::Sprite* sprite, std::string first, std::string second);
    // Bursts the effect for 1 s with "m_sparking.mp3" and one of the first n cheers.
    static void Sparking(engine::ParticleSystem* effect, int n);
    // Bursts the effect for 0.5 s, silently.
    static void touchSpark(engine::ParticleSystem* effect);
    // Fanfare and a 3 s burst, then the panel pops up at the screen centre and bounces once.
    static void levelComplete(engine::Node* panel, engine::ParticleSystem* effect);
    // The coin grows, flies to the counter at (320, 808) in 0.5 s and the label then shows total.
    static void coins(engine::Node* coin, engine::Label* label, int32_t total);
    // The same flight to a counter elsewhere (the activities keep theirs at the top of the screen).
    static void coins(engine::Node* coin, engine::Label* label, int32_t total, engine::Point counterAt);
    // As above, flying to the label itself; the effect bursts there for 1 s on arrival.
    static void coins(engine::Node* coin, engine::Label* label, engine::ParticleSystem* effect, int32_t total);
    // The coin store rises from below the screen to the centre and bounces.
    static void buyCoins(engine::Node* panel);
    // `show` drops in from above to the centre while `hide` falls out of the screen.
    static void miniGameBtn(engine::Node* show, engine::Node* hide);
    // Pulses for ever: to 1.0 in durationSec, to 0.9 in durationSec.
    static void ScaleTo(engine::Node* node, float durationSec);
    // Pulses for ever: to a in durationSec, to b in durationSec.
    static void ScaleTo(engine::Node* node, float durationSec, float a, float b);
    // Greys the node out in 0.2 s, for good.
    static void TintTo(engine::Node* node);
};
