/*
 * Keeps the node tree: who owns whom, which scene a node is in, the drawing order, and the
 * transforms between a node's space and the canvas. A child comes in through adopt and goes out
 * through removeChild, and both pass the new scene down its subtree, which is where onEnter and
 * onExit fire. Timed work lives in the shared Timeline under the node's address, so removal and
 * destruction both make it forget the node. Adding a child or changing its z only marks the
 * parent's list dirty; the order is right again after sortChildren.
 */
#include "engine/core/node.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/action.h"
#include "engine/core/check.h"
#include "engine/core/director.h"
#include "engine/core/timeline.h"

namespace engine {

namespace {
uint64_t nextArrival = 0;

// A removed subtree stops at once: its actions, schedules and updates end with it.
void forgetTimedWork(Node& node) {
    Timeline::shared().forget(&node);
    for (auto& c : node.children()) forgetTimedWork(*c);
}
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
}  // namespace

Node::Node() = default;

Node::~Node() {
    Timeline::shared().forget(this);
    if (Director::exists()) Director::get().forgetNode(this);
    // Children go first, while their parent is still whole.
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
}

void Node::adopt(std::unique_ptr<Node> child, int z, int tag) {
    ATELIER_ASSERT(child, "addChild(null): the create() that made this node failed; check its file name");
    ATELIER_ASSERT(!child->parent_,
                   "node added twice: it already has a parent; create a new node for the second place");
    ATELIER_ASSERT(!removed_,
                   "addChild on a removed node: it is about to be destroyed; add to a node still in the tree");
    // If execution gets past the assertion, null leaves the tree unchanged and addChild returns
    // null.
    if (!child) return;
    child->parent_ = this;
    child->z_ = z;
    // -1 stands for "no tag given", so a tag set earlier through setTag survives the add.
    if (tag != -1) child->tag_ = tag;
    child->arrival_ = ++nextArrival;
    // Comes before push_back: onEnter sees parent() and scene() set, but the child is not in the
    // parent's children() yet.
    child->setSceneRecursive(scene_);
    children_.push_back(std::move(child));
    childrenDirty_ = true;
}

// A node hears of the change before its children do. An unchanged scene ends the walk, so building
// a subtree outside a scene calls nothing. A child added inside onEnter already has the scene from
// adopt, and the loop then passes it by without a second onEnter.
void Node::setSceneRecursive(Scene* s) {
    if (scene_ == s) return;
    bool leaving = scene_ != nullptr;
    scene_ = s;
    if (leaving && !s) onExit();
    if (s) onEnter();
    for (auto& c : children_) c->setSceneRecursive(s);
}

void Node::removeChild(Node* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() != child) continue;
        // Ownership moves out first, so erase drops an empty pointer and the node lives on for the
        // steps below.
        std::unique_ptr<Node> owned = std::move(*it);
        children_.erase(it);
        owned->parent_ = nullptr;
        // Set before onExit runs, so adding children or listeners from there trips the assertions.
        owned->removed_ = true;
        owned->setSceneRecursive(nullptr);
        // After onExit, so that timed work started there is dropped too.
        forgetTimedWork(*owned);
        // Its actions and listeners stop now; the memory goes at the end of the frame.
        Timeline::shared().bury(std::move(owned));
        return;
    }
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

// Taking the last child shifts no others, and testing the list afresh each time also removes a
// child added during an onExit.
void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

void Node::setLocalZOrder(int z) {
    if (z_ == z) return;
    z_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::sortChildren() {
    if (!childrenDirty_) return;
    // Insertion sort: stable, in place, no allocation; child lists are short.
    for (size_t i = 1; i < children_.size(); ++i) {
        for (size_t j = i; j > 0; --j) {
            auto& a = children_[j - 1];
            auto& b = children_[j];
            // Stability alone would not keep the order added: if the first of two equal children
            // goes to z 1, is sorted behind the other and then returns to z 0, only the arrival
            // number puts it first again.
            bool outOfOrder = a->z_ > b->z_ || (a->z_ == b->z_ && a->arrival_ > b->arrival_);
            if (!outOfOrder) break;
            std::swap(a, b);
        }
    }
    childrenDirty_ = false;
}

Affine Node::nodeToParentTransform() const {
    float rad = rotation_ * kRadiansPerDegree;
    float cs = std::cos(rad), sn = std::sin(rad);
    // A turn of 60 degrees halves the width; beyond 90 the cosine is negative and the picture
    // shows mirrored.
    float sx = scaleX_ * (turn_ == 0 ? 1.0f : std::cos(turn_ * kRadiansPerDegree));
    float sy = scaleY_;
    // Clockwise on screen with y up: x' = x cos + y sin, y' = -x sin + y cos.
    Affine t{cs * sx, -sn * sx, sn * sy, cs * sy, position_.x, position_.y};
    // Shifts the result so that the anchor, not the bottom-left corner, lands on position_. Size
    // 100 x 40, anchor (0.5, 0.5), scale 2 and position (200, 100) give tx = 200 - 100 = 100 and
    // ty = 100 - 40 = 60, so local (50, 20) maps to (200, 100).
    Point a{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    t.tx -= t.a * a.x + t.c * a.y;
    t.ty -= t.b * a.x + t.d * a.y;
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform is applied first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

// Needs a transform that can be inverted; a zero scale on the node or an ancestor has no inverse,
// and isHittable tells whether there is one.
Point Node::convertToNodeSpace(Point canvasPoint) const {
    return nodeToWorldTransform().inverted().apply(canvasPoint);
}

Point Node::convertToWorldSpace(Point localPoint) const {
    return nodeToWorldTransform().apply(localPoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({{0, 0}, contentSize_});
}

bool Node::isHittable() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_ || n->scaleX_ == 0 || n->scaleY_ == 0) return false;
    }
    return true;
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    return Timeline::shared().addAction(this, std::move(action));
}

void Node::stopAllActions() { Timeline::shared().stopActions(this); }
void Node::stopAction(Action* action) { Timeline::shared().stopAction(this, action); }
void Node::pauseActions() { Timeline::shared().setPaused(this, true); }
void Node::resumeActions() { Timeline::shared().setPaused(this, false); }
int Node::numberOfRunningActions() const { return Timeline::shared().actionCount(this); }

void Node::schedule(std::function<void()> fn, float intervalSec) {
    Timeline::shared().addSchedule(this, std::move(fn), intervalSec);
}

void Node::unscheduleAll() { Timeline::shared().stopSchedules(this); }
void Node::scheduleUpdate() { Timeline::shared().addUpdate(this); }

void Node::addTouchListener(TouchListener listener) {
    ATELIER_ASSERT(!removed_,
                   "touch listener on a removed node: it will never hear a touch; add it to a node in the scene");
    touchListeners_.push_back(std::make_unique<TouchListener>(std::move(listener)));
}
void Node::addKeyListener(KeyListener listener) {
    ATELIER_ASSERT(!removed_,
                   "key listener on a removed node: it will never hear a key; add it to a node in the scene");
    keyListeners_.push_back(std::make_unique<KeyListener>(std::move(listener)));
}

Layer::Layer() {
    setContentSize({kCanvasWidth, kCanvasHeight});
}

Scene::Scene() {
    setContentSize({kCanvasWidth, kCanvasHeight});
    // A scene belongs to itself, so whatever is added to it gets this scene from adopt and enters
    // at once.
    scene_ = this;
}

Scene::~Scene() = default;

std::string screenName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc and leaves it to the caller; the name is
    // copied by now, and freeing null does nothing.
    std::free(demangled);
    // Keeps what follows the last "::", so "game::Scene_Home" becomes "Scene_Home"; a name without
    // one is returned whole.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
