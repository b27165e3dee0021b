#pragma once
// Answers the grown-ups' gate the way a parent does: reads the question's answer and taps its
// two digits; or taps a wrong answer, the close button, or presses back.
#include <string>

#include "bridge/parental_gate.h"
#include "engine/core/director.h"
#include "engine/headless/harness.h"

namespace gate_driver {

using engine::headless::Harness;

constexpr float kAnswerShownSec = 0.3f;  // the last digit shows, then the card goes

// The gate over the running scene, once the push that brings it is applied.
inline ParentalGate* openGate(Harness& h) {
    h.frame();
    return h.layer<ParentalGate>();
}

inline void typeAnswer(Harness& h, ParentalGate& gate, int answer) {
    const std::string digits = std::to_string(answer);
    for (char c : digits) h.tap(gate.keyPoint(c - '0'));
    h.step(kAnswerShownSec);
}

// True when a gate was there to pass.
inline bool passGate(Harness& h) {
    ParentalGate* gate = openGate(h);
    if (!gate) return false;
    typeAnswer(h, *gate, gate->answer());
    return true;
}

// A wrong two-digit answer: the right one with its first digit changed.
inline bool failGate(Harness& h) {
    ParentalGate* gate = openGate(h);
    if (!gate) return false;
    const int right = gate->answer();
    const int wrong = (right / 10 % 9 + 1) * 10 + right % 10;
    typeAnswer(h, *gate, wrong);
    return true;
}

}  // namespace gate_driver
