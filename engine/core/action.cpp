/*
 * Builds the actions that the factory functions at the end hand out: intervals blend a node
 * property over time, instants act once, and sequence, spawn and repeat drive other actions. A
 * runner calls start, which records the node's present state where the action needs it, then step
 * until isDone. Each step returns the time it did not use, and the composites pass that on to what
 * comes next. A step may run a callback, so the composites ask the shared Timeline after each
 * child's step whether they were stopped.
 */
#include "engine/core/action.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "engine/core/timeline.h"

namespace engine {

namespace {

// Accumulated float frames land within this of a step's end and count as there.
constexpr double kSlack = 1e-6;

// An action with a length: update(t) is called with t in 0..1, the last one with exactly 1.
class Interval : public Action {
public:
    // A negative length becomes 0. Such an action ends in its first step with t = 1, so the
    // division in step is not reached with a zero duration.
    explicit Interval(float seconds) : duration_(std::max(0.0f, seconds)) {}
    void start(Node& target) override {
        Action::start(target);
        elapsed_ = 0;
    }
    // With a length of 1 s and 0.9 s elapsed, a step of 0.25 updates at exactly 1 and returns the
    // 0.15 s that were left over.
    float step(Node& target, float dtSec) override {
        elapsed_ += dtSec;
        if (elapsed_ + kSlack >= duration_) {
            update(target, 1.0f);
            done_ = true;
            // The slack can end the action a hair early, which makes the difference negative; the
            // clamp keeps negative time from reaching the next action.
            return static_cast<float>(std::max(0.0, elapsed_ - duration_));
        }
        update(target, static_cast<float>(elapsed_ / duration_));
        return 0;
    }
    float duration() const override { return duration_; }

protected:
    virtual void update(Node& target, float t) = 0;
    float duration_;
    // A double, so that adding up many short float frames loses little.
    double elapsed_ = 0;
};

class MoveTo : public Interval {
public:
    MoveTo(float s, Point to, bool relative) : Interval(s), to_(to), relative_(relative) {}
    void start(Node& n) override {
        Interval::start(n);
        from_ = n.position();
        // From x = 10 with to_ at x = 30, the absolute form travels 20 and ends at 30, the
        // relative one travels 30 and ends at 40. from_ is read afresh at each start, so a
        // repeated relative move carries on from where it stands.
        delta_ = relative_ ? to_ : to_ - from_;
    }
    // Writes the position outright instead of adding to it, so other changes made to the position
    // during the move are overwritten.
    void update(Node& n, float t) override { n.setPosition(from_ + delta_ * t); }

private:
    Point to_, from_, delta_;
    bool relative_;
};

class ScaleTo : public Interval {
public:
    ScaleTo(float s, float sx, float sy, bool relative) : Interval(s), sx_(sx), sy_(sy), relative_(relative) {}
    void start(Node& n) override {
        Interval::start(n);
        fromX_ = n.scaleX();
        fromY_ = n.scaleY();
        // Relative means a factor on the scale found at the start: 2 scaled by 1.5 ends at 3, and
        // repeating it compounds to 4.5.
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }
    void update(Node& n, float t) override {
        n.setScaleX(fromX_ + (toX_ - fromX_) * t);
        n.setScaleY(fromY_ + (toY_ - fromY_) * t);
    }

private:
    float sx_, sy_, fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
    bool relative_;
};

class RotateTo : public Interval {
public:
    RotateTo(float s, float degrees, bool relative) : Interval(s), degrees_(degrees), relative_(relative) {}
    void start(Node& n) override {
        Interval::start(n);
        from_ = n.rotation();
        if (relative_) {
            delta_ = degrees_;
        } else {
            // The short way round, from wherever the node stands.
            from_ = std::fmod(from_, 360.0f);
            // From 350 to 10 the difference is -340, which becomes +20, so the node ends at 370,
            // the same heading as 10. The fmod above drops whole turns first: 725 counts as 5.
            delta_ = degrees_ - from_;
            if (delta_ > 180) delta_ -= 360;
            if (delta_ < -180) delta_ += 360;
        }
    }
    void update(Node& n, float t) override { n.setRotation(from_ + delta_ * t); }

private:
    float degrees_, from_ = 0, delta_ = 0;
    bool relative_;
};

class TurnBy : public Interval {
public:
    TurnBy(float s, float degrees) : Interval(s), degrees_(degrees) {}
    void start(Node& n) override {
        Interval::start(n);
        // Read again at each start, so a 90 degree turn repeated twice adds up to 180.
        from_ = n.turn();
    }
    void update(Node& n, float t) override { n.setTurn(from_ + degrees_ * t); }

private:
    float degrees_, from_ = 0;
};

class FadeTo : public Interval {
public:
    FadeTo(float s, uint8_t to) : Interval(s), to_(to) {}
    void start(Node& n) override {
        Interval::start(n);
        from_ = n.opacity();
    }
    void update(Node& n, float t) override {
        // Rounds to the nearest value instead of cutting off: from 255 to 0 at t = 0.5 is 127.5,
        // which is stored as 128.
        n.setOpacity(static_cast<uint8_t>(std::lround(from_ + (to_ - from_) * t)));
    }

private:
    float to_, from_ = 255;
};

class TintTo : public Interval {
public:
    TintTo(float s, Color3 to) : Interval(s), to_(to) {}
    void start(Node& n) override {
        Interval::start(n);
        from_ = n.color();
    }
    void update(Node& n, float t) override {
        // The bytes are promoted to int before subtracting, so a falling channel works: 200 to 100
        // at t = 0.25 gives 175.
        auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
        n.setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
    }

private:
    Color3 to_, from_;
};

// Hides and shows the node in equal slices of the time, then puts back the visibility it had at
// the start, so a node that was hidden ends hidden. At least one blink is kept, as the count is a
// divisor.
class Blink : public Interval {
public:
    Blink(float s, int times) : Interval(s), times_(std::max(1, times)) {}
    void start(Node& n) override {
        Interval::start(n);
        wasVisible_ = n.isVisible();
    }
    void update(Node& n, float t) override {
        if (t >= 1.0f) {
            n.setVisible(wasVisible_);
            return;
        }
        float slice = 1.0f / static_cast<float>(times_);
        // Each slice is hidden in its first half and shown in its second: with 2 blinks a slice is
        // 0.5, so the node is hidden up to t = 0.25 and shown from there until 0.5.
        n.setVisible(std::fmod(t, slice) > slice / 2);
    }

private:
    int times_;
    bool wasVisible_ = true;
};

// On a target that is not a ProgressBar this changes nothing but still takes its full time, so a
// sequence around it keeps its timing.
class ProgressTo : public Interval {
public:
    ProgressTo(float s, float to) : Interval(s), to_(to) {}
    void start(Node& n) override {
        Interval::start(n);
        auto* bar = dynamic_cast<ProgressBar*>(&n);
        from_ = bar ? bar->percentage() : 0;
    }
    void update(Node& n, float t) override {
        if (auto* bar = dynamic_cast<ProgressBar*>(&n)) bar->setPercentage(from_ + (to_ - from_) * t);
    }

private:
    float to_, from_ = 0;
};

class Delay : public Interval {
public:
    using Interval::Interval;
    void update(Node&, float) override {}
    // Halfway through a 2 s wait this answers 1, so the caller knows that nothing of this action
    // changes before then.
    double secondsUntilChange() const override { return std::max(0.0, duration_ - elapsed_); }
};

// Instants take no time: they act in the step they are reached and pass all the time on.
class Instant : public Action {
public:
    float step(Node& target, float dtSec) override {
        // Marked done before acting, so the state is already settled when a callback runs, and no
        // member is touched after act returns.
        done_ = true;
        act(target);
        return dtSec;
    }

protected:
    virtual void act(Node& target) = 0;
};

class Call : public Instant {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    void act(Node&) override {
        // Calling an empty std::function would throw, so an empty one makes this a step that does
        // nothing.
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class SetVisible : public Instant {
public:
    explicit SetVisible(bool v) : visible_(v) {}
    void act(Node& n) override { n.setVisible(visible_); }

private:
    bool visible_;
};

class Place : public Instant {
public:
    explicit Place(Point p) : at_(p) {}
    void act(Node& n) override { n.setPosition(at_); }

private:
    Point at_;
};

class ShowPicture : public Instant {
public:
    // The picture is looked up when the action is built, not when it acts, so that collectTextures
    // can report it ahead of time.
    explicit ShowPicture(std::string_view file) : file_(file) {
        if (Director::exists() && Director::get().services().textures)
            texture_ = Director::get().services().textures->texture(file);
    }
    void act(Node& n) override {
        auto* sprite = dynamic_cast<Sprite*>(&n);
        if (!sprite) return;
        if (texture_) {
            sprite->setTexture(texture_);
        } else {
            // Without a texture from construction, the sprite is given the file name instead.
            sprite->setTexture(file_);
        }
    }
    void collectTextures(std::vector<const Texture*>& out) const override {
        if (texture_) out.push_back(texture_);
    }

private:
    std::string file_;
    const Texture* texture_ = nullptr;  // null without a picture source: named at the act
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
    void start(Node& n) override {
        Action::start(n);
        index_ = 0;
        // Only the first step starts here. Later ones start when they are reached, so that they
        // read the state the steps before them left on the node.
        if (!steps_.empty()) steps_[0]->start(n);
    }
    // Runs as many steps as the time allows: with 0.25 s, a 0.1 s delay ends and the move after it
    // starts and gets 0.15 s in the same call. The loop goes on even with no time left, so an
    // instant that is due still runs in this frame. An empty sequence ends at once and returns all
    // its time.
    float step(Node& n, float dtSec) override {
        Timeline& timeline = Timeline::shared();
        while (index_ < steps_.size()) {
            float left = steps_[index_]->step(n, dtSec);
            if (timeline.currentStopped()) return 0;  // a step stopped us or removed the node
            if (!steps_[index_]->isDone()) return 0;
            dtSec = left;
            if (++index_ < steps_.size()) steps_[index_]->start(n);
        }
        done_ = true;
        return dtSec;
    }
    double secondsUntilChange() const override {
        return index_ < steps_.size() ? steps_[index_]->secondsUntilChange() : 0;
    }
    void collectTextures(std::vector<const Texture*>& out) const override {
        for (auto& s : steps_) s->collectTextures(out);
    }
    float duration() const override {
        float total = 0;
        for (auto& s : steps_) {
            // One endless step makes the whole sequence endless; adding its negative length would
            // only shorten the sum.
            if (s->duration() < 0) return -1;
            total += s->duration();
        }
        return total;
    }

private:
    std::vector<ActionPtr> steps_;
    size_t index_ = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}
    void start(Node& n) override {
        Action::start(n);
        for (auto& a : actions_) a->start(n);
    }
    // Gives every running child the same time and ends with the slowest. If the last two end in
    // this step with 0.2 s and 0.4 s left over, 0.2 is returned, the time since the later one
    // ended.
    float step(Node& n, float dtSec) override {
        Timeline& timeline = Timeline::shared();
        bool allDone = true;
        float left = dtSec;
        for (auto& a : actions_) {
            // Children that are done must be skipped: stepping an instant again would make it act
            // twice.
            if (a->isDone()) continue;
            float l = a->step(n, dtSec);
            if (timeline.currentStopped()) return 0;
            if (a->isDone())
                left = std::min(left, l);
            else
                allDone = false;
        }
        if (!allDone) return 0;
        done_ = true;
        return left;
    }
    double secondsUntilChange() const override {
        double soonest = std::numeric_limits<double>::infinity();
        for (auto& a : actions_)
            if (!a->isDone()) soonest = std::min(soonest, a->secondsUntilChange());
        // Infinity is only the starting value for the minimum; if it is still there, no child is
        // running and the next step may finish the spawn.
        return std::isinf(soonest) ? 0 : soonest;
    }
    void collectTextures(std::vector<const Texture*>& out) const override {
        for (auto& a : actions_) a->collectTextures(out);
    }
    float duration() const override {
        float longest = 0;
        for (auto& a : actions_) {
            if (a->duration() < 0) return -1;
            longest = std::max(longest, a->duration());
        }
        return longest;
    }

private:
    std::vector<ActionPtr> actions_;
};

class Repeat : public Action {
public:
    // The inner action must not be null, as it is used without a check.
    Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) {}
    void start(Node& n) override {
        Action::start(n);
        count_ = 0;
        if (times_ == 0) {
            // With no rounds to play the inner action never starts, and step hands back all its
            // time.
            done_ = true;
            return;
        }
        inner_->start(n);
    }
    float step(Node& n, float dtSec) override {
        if (done_) return dtSec;
        Timeline& timeline = Timeline::shared();
        while (true) {
            float before = dtSec;
            float left = inner_->step(n, dtSec);
            if (timeline.currentStopped()) return 0;
            if (!inner_->isDone()) return 0;
            // Only a counted repeat reaches the increment. Three rounds of 0.2 s given 0.5 s play
            // two whole rounds and 0.1 s of the third in one call.
            if (times_ > 0 && ++count_ >= times_) {
                done_ = true;
                return left;
            }
            // Starting again clears the inner action's done flag and makes it read the node anew,
            // so relative actions build on the last round.
            inner_->start(n);
            dtSec = left;
            // A cycle that took no time would loop for ever: go on next frame.
            if (times_ < 0 && left == before) return 0;
        }
    }
    // The inner action's wait; at its end it either finishes, or begins again with what comes first.
    double secondsUntilChange() const override { return done_ ? 0 : inner_->secondsUntilChange(); }
    void collectTextures(std::vector<const Texture*>& out) const override { inner_->collectTextures(out); }
    // An endless inner action stays endless in a counted repeat: -1 times 3 is -3, still negative.
    float duration() const override { return times_ < 0 ? -1 : inner_->duration() * static_cast<float>(times_); }

private:
    ActionPtr inner_;
    int times_;  // negative: for ever
    int count_ = 0;
};

}  // namespace

ActionPtr moveTo(float s, Point to) { return std::make_unique<MoveTo>(s, to, false); }
ActionPtr moveBy(float s, Point d) { return std::make_unique<MoveTo>(s, d, true); }
ActionPtr scaleTo(float s, float k) { return std::make_unique<ScaleTo>(s, k, k, false); }
ActionPtr scaleTo(float s, float sx, float sy) { return std::make_unique<ScaleTo>(s, sx, sy, false); }
ActionPtr scaleBy(float s, float k) { return std::make_unique<ScaleTo>(s, k, k, true); }
ActionPtr scaleBy(float s, float fx, float fy) { return std::make_unique<ScaleTo>(s, fx, fy, true); }
ActionPtr rotateTo(float s, float deg) { return std::make_unique<RotateTo>(s, deg, false); }
ActionPtr rotateBy(float s, float deg) { return std::make_unique<RotateTo>(s, deg, true); }
ActionPtr turnBy(float s, float deg) { return std::make_unique<TurnBy>(s, deg); }
ActionPtr fadeIn(float s) { return std::make_unique<FadeTo>(s, 255); }
ActionPtr fadeOut(float s) { return std::make_unique<FadeTo>(s, 0); }
ActionPtr fadeTo(float s, uint8_t o) { return std::make_unique<FadeTo>(s, o); }
ActionPtr tintTo(float s, Color3 c) { return std::make_unique<TintTo>(s, c); }
ActionPtr blink(float s, int times) { return std::make_unique<Blink>(s, times); }
ActionPtr progressTo(float s, float percent) { return std::make_unique<ProgressTo>(s, percent); }
ActionPtr delay(float s) { return std::make_unique<Delay>(s); }
ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> a) { return std::make_unique<Spawn>(std::move(a)); }
// Negative counts are raised to 0 because Repeat takes a negative count to mean for ever.
ActionPtr repeat(ActionPtr a, int times) { return std::make_unique<Repeat>(std::move(a), std::max(0, times)); }
ActionPtr repeatForever(ActionPtr a) { return std::make_unique<Repeat>(std::move(a), -1); }
ActionPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr show() { return std::make_unique<SetVisible>(true); }
ActionPtr hide() { return std::make_unique<SetVisible>(false); }
ActionPtr place(Point at) { return std::make_unique<Place>(at); }
ActionPtr showPicture(std::string_view file) { return std::make_unique<ShowPicture>(file); }

}  // namespace engine
