#pragma once
// Timed actions. Time is exact: a step hands the time it did not use to the next step, and the
// last update writes the exact target, so a callback runs in the frame in which it is due.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Node;
struct Texture;

class Action {
public:
    virtual ~Action() = default;
    // Begins on the target; called again whenever a repeat restarts it.
    virtual void start(Node& target) { done_ = false; }
    // Advances by dtSec and returns the time left over when the action finished during this
    // step (0 when it is still running, or finished exactly).
    virtual float step(Node& target, float dtSec) = 0;
    bool isDone() const { return done_; }
    // Total length in seconds; negative for ever.
    virtual float duration() const { return 0; }
    // Seconds of its own time before a step may change anything: 0 when the next one may (a
    // move, an instant); a wait says when it ends, so a still screen can rest until then.
    virtual double secondsUntilChange() const { return 0; }
    // The pictures it is to show: they are held with its node's scene, so they are decoded
    // before they are first drawn rather than at that draw.
    virtual void collectTextures(std::vector<const Texture*>& out) const {}

protected:
    bool done_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

// Moves and shapes.
ActionPtr moveTo(float seconds, Point to);
ActionPtr moveBy(float seconds, Point delta);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float sx, float sy);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr scaleBy(float seconds, float fx, float fy);
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr turnBy(float seconds, float degrees);  // about the vertical axis
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr fadeTo(float seconds, uint8_t opacity);
ActionPtr tintTo(float seconds, Color3 color);
ActionPtr blink(float seconds, int times);
// Bars (the target must be a ProgressBar).
ActionPtr progressTo(float seconds, float percent);

// Time and flow.
ActionPtr delay(float seconds);
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> sideBySide);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

// Instants.
ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Point at);
// The target (a Sprite) shows this picture from now on, as setTexture would.
ActionPtr showPicture(std::string_view file);

// seq(a, b, c) and together(a, b): the storyboard spelling of sequence and spawn.
template <class... A>
ActionPtr seq(A&&... steps) {
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(steps));
    (v.push_back(std::forward<A>(steps)), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr together(A&&... actions) {
    std::vector<ActionPtr> v;
    v.reserve(sizeof...(actions));
    (v.push_back(std::forward<A>(actions)), ...);
    return spawn(std::move(v));
}

}  // namespace engine
