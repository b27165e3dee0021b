#pragma once
// The one list of running actions and schedules, in the order they were started. Internal to the
// engine: game code goes through Node.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/action.h"

namespace engine {

class Node;
class Scene;

class Timeline {
public:
    static Timeline& shared();

    Action* addAction(Node* node, ActionPtr action);
    void addSchedule(Node* node, std::function<void()> fn, double intervalSec);
    void addUpdate(Node* node);
    void stopActions(Node* node);
    void stopAction(Node* node, Action* action);
    void stopSchedules(Node* node);
    void forget(Node* node);  // everything of the node, for good
    void setPaused(Node* node, bool paused);
    int actionCount(const Node* node) const;
    // The pictures the running actions on the scene's nodes are to show.
    void collectTextures(const Scene& scene, std::vector<const Texture*>& out) const;

    // Advances every entry whose node's scene is ticking by dtSec.
    void advance(double dtSec);
    // Seconds of ticking time until an entry may change something: 0 while an action moves or a
    // node wants its update; otherwise the soonest end of a wait or call of a schedule; infinity
    // when nothing waits.
    double secondsUntilDue() const;
    // True when the entry being advanced was stopped or its node removed: compound actions stop
    // stepping their children at once, so no callback runs on a removed node.
    bool currentStopped() const { return current_ >= 0 && entries_[current_].dead; }

    // Nodes removed from the tree wait here until the frame is over, so a callback or a listener
    // that removes its own node never runs on freed memory.
    void bury(std::unique_ptr<Node> node);
    void releaseBuried();

private:
    enum class Kind { Action, Schedule, Update };
    struct Entry {
        Node* node = nullptr;
        Kind kind = Kind::Action;
        ActionPtr action;
        std::shared_ptr<std::function<void()>> fn;  // shared: a call may move the entry
        double interval = 0, elapsed = 0;
        bool paused = false;
        bool dead = false;
        bool fresh = false;  // started during this advance: it begins at the frame's end
    };
    void compact();

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Node>> buried_;
    int current_ = -1;
    bool advancing_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
