/*
 * Runs actions, schedules and per-frame node updates from one list, in the order they were added.
 * Each frame advance() walks that list by index and calls out to actions, callbacks and nodes,
 * which may add or stop entries during the walk. Stopping therefore only marks an entry dead, and
 * compact() drops the marked ones once no walk is under way. Removed nodes handed to bury() stay
 * alive until releaseBuried() is called.
 */
#include "engine/core/timeline.h"

#include <algorithm>
#include <limits>

#include "engine/core/node.h"

namespace engine {

namespace {
// Schedules compare accumulated time with this much slack, so 12 frames of 1/60 s reach 0.2 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Timeline& Timeline::shared() {
    static Timeline timeline;
    return timeline;
}

Action* Timeline::addAction(Node* node, ActionPtr action) {
    Action* raw = action.get();
    Entry e;
    e.node = node;
    e.kind = Kind::Action;
    e.action = std::move(action);
    e.fresh = advancing_;
    entries_.push_back(std::move(e));
    // Starting comes after the push because start() may add entries itself; `raw` stays valid when
    // the list reallocates, as the action is a separate object.
    raw->start(*node);
    return raw;
}

void Timeline::addSchedule(Node* node, std::function<void()> fn, double intervalSec) {
    Entry e;
    e.node = node;
    e.kind = Kind::Schedule;
    e.fn = std::make_shared<std::function<void()>>(std::move(fn));
    e.interval = intervalSec;
    e.fresh = advancing_;
    entries_.push_back(std::move(e));
}

void Timeline::addUpdate(Node* node) {
    // A dead entry does not count as a duplicate, so a node forgotten during this frame can
    // register again at once.
    for (auto& e : entries_)
        if (!e.dead && e.node == node && e.kind == Kind::Update) return;
    Entry e;
    e.node = node;
    e.kind = Kind::Update;
    e.fresh = advancing_;
    entries_.push_back(std::move(e));
}

void Timeline::stopActions(Node* node) {
    for (auto& e : entries_)
        if (e.node == node && e.kind == Kind::Action && !e.dead) e.dead = needsCompact_ = true;
}

void Timeline::stopAction(Node* node, Action* action) {
    for (auto& e : entries_)
        if (e.node == node && e.action.get() == action && !e.dead) e.dead = needsCompact_ = true;
}

void Timeline::stopSchedules(Node* node) {
    for (auto& e : entries_)
        if (e.node == node && e.kind == Kind::Schedule && !e.dead) e.dead = needsCompact_ = true;
}

void Timeline::forget(Node* node) {
    for (auto& e : entries_)
        if (e.node == node && !e.dead) e.dead = needsCompact_ = true;
    // During a walk the removal waits for the end of advance(), since shifting entries would break
    // its index and current_.
    if (!advancing_) compact();
}

void Timeline::setPaused(Node* node, bool paused) {
    // Only actions pause; the node's schedules and updates keep running.
    for (auto& e : entries_)
        if (e.node == node && e.kind == Kind::Action) e.paused = paused;
}

int Timeline::actionCount(const Node* node) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.node == node && e.kind == Kind::Action && !e.dead) ++n;
    return n;
}

void Timeline::collectTextures(const Scene& scene, std::vector<const Texture*>& out) const {
    for (const Entry& e : entries_)
        if (!e.dead && e.kind == Kind::Action && e.node->scene() == &scene) e.action->collectTextures(out);
}

void Timeline::advance(double dtSec) {
    advancing_ = true;
    // Entries started by callbacks are appended and run in this same pass with no time, so an
    // instant started from a callback happens in this frame.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // The dead test comes before any use of e.node. An entry skipped here or below keeps its
        // fresh mark, so its first run still gets no time.
        if (e.dead || e.paused) continue;
        Scene* scene = e.node->scene();
        if (!scene || !scene->isTicking()) continue;
        double dt = e.fresh ? 0.0 : dtSec;
        e.fresh = false;
        current_ = static_cast<int>(i);
        switch (e.kind) {
            case Kind::Action: {
                Action* action = e.action.get();
                action->step(*e.node, static_cast<float>(dt));
                // Indexed anew because step() may have grown the list and left `e` dangling.
                if (action->isDone()) entries_[i].dead = needsCompact_ = true;
                break;
            }
            case Kind::Schedule: {
                if (e.interval <= 0) {
                    auto fn = e.fn;  // the entry may move if fn schedules more
                    (*fn)();
                    break;
                }
                e.elapsed += dt;
                // Catches up on a long frame: interval 0.1 with dt 0.25 calls fn twice and carries
                // about 0.05 over. The dead test ends the loop when fn stops its own schedule.
                while (!entries_[i].dead && entries_[i].elapsed + kTimeSlack >= entries_[i].interval) {
                    entries_[i].elapsed -= entries_[i].interval;
                    auto fn = entries_[i].fn;  // the entry may move if fn schedules more
                    (*fn)();
                }
                break;
            }
            case Kind::Update:
                e.node->update(static_cast<float>(dt));
                break;
        }
        current_ = -1;
    }
    advancing_ = false;
    if (needsCompact_) compact();
}

double Timeline::secondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (e.dead || e.paused) continue;
        Scene* scene = e.node->scene();
        if (!scene || !scene->isTicking()) continue;
        switch (e.kind) {
            case Kind::Action:
                due = std::min(due, e.action->secondsUntilChange());
                if (due <= 0) return 0;
                break;
            case Kind::Update:
                if (e.node->wantsUpdate()) return 0;
                break;
            // With interval 0.2 and elapsed 0.15 this gives 0.05; the clamp keeps an overdue call
            // from going negative.
            case Kind::Schedule: due = std::min(due, std::max(0.0, e.interval - e.elapsed)); break;
        }
    }
    return due;
}

void Timeline::compact() {
    size_t out = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        // Live entries slide down in order: with the middle of three dead, the third moves to slot
        // 1 and slot 2 is popped.
        if (out != i) entries_[out] = std::move(entries_[i]);
        ++out;
    }
    // Popping from the back frees the dead entries without shrinking capacity.
    while (entries_.size() > out) entries_.pop_back();
    needsCompact_ = false;
}

void Timeline::bury(std::unique_ptr<Node> node) { buried_.push_back(std::move(node)); }

void Timeline::releaseBuried() {
    while (!buried_.empty()) {
        // The batch is detached first, so nodes buried by its destructors go into buried_ and are
        // freed on the next round.
        auto batch = std::move(buried_);
        buried_.clear();
        batch.clear();  // destructors may bury more
    }
}

}  // namespace engine
