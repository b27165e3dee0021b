#include "engine/core/director.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/check.h"
#include "engine/core/renderer.h"
#include "engine/core/timeline.h"

namespace engine {

namespace {

Director* current = nullptr;

// Draws a node and its children: negative z below the node, the rest above.
void visit(Node& node, Renderer& renderer, const Affine& parentWorld, uint8_t parentOpacity) {
    if (!node.isVisible()) return;
    Affine world = parentWorld * node.nodeToParentTransform();
    auto opacity = static_cast<uint8_t>(node.opacity() * parentOpacity / 255);
    node.sortChildren();
    const auto& kids = node.children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visit(*kids[i], renderer, world, opacity);
    node.draw(renderer, world, opacity);
    for (; i < kids.size(); ++i) visit(*kids[i], renderer, world, opacity);
}

// Collects touch listeners in drawing order; hidden subtrees take no touches.
void collect(Node& node, std::vector<std::pair<Node*, int>>& out) {
    if (!node.isVisible()) return;
    node.sortChildren();
    const auto& kids = node.children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) collect(*kids[i], out);
    for (int k = 0; k < static_cast<int>(node.touchListeners().size()); ++k) out.emplace_back(&node, k);
    for (; i < kids.size(); ++i) collect(*kids[i], out);
}

void collectTextures(const Node& node, std::vector<const Texture*>& out) {
    node.collectTextures(out);
    for (auto& c : node.children()) collectTextures(*c, out);
}

// What the scene shows, and what its running actions are to show.
void collectSceneTextures(const Scene& scene, std::vector<const Texture*>& out) {
    collectTextures(scene, out);
    Timeline::shared().collectTextures(scene, out);
}

void collectKeys(Node& node, std::vector<std::pair<Node*, int>>& out) {
    for (int k = 0; k < static_cast<int>(node.keyListeners().size()); ++k) out.emplace_back(&node, k);
    for (auto& c : node.children()) collectKeys(*c, out);
}

}  // namespace

Director::Director(Services services) : services_(std::move(services)) {
    if (current) std::fprintf(stderr, "director: a second director replaces the first\n");
    current = this;
    dispatchScratch_.reserve(64);
}

Director::~Director() {
    stack_.clear();
    transition_ = {};
    Timeline::shared().releaseBuried();
    if (current == this) current = nullptr;
}

Director& Director::get() {
    ATELIER_ASSERT(current, "no director: create an engine::Director (or a headless Harness) before running scenes");
    return *current;
}
bool Director::exists() { return current != nullptr; }

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    ATELIER_ASSERT(scene, "runWithScene(null): the scene's factory returned nothing; check its name or its init()");
    requests_.push_back({Op::Run, std::move(scene), 0});
}
void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSec) {
    ATELIER_ASSERT(scene, "replaceScene(null): the scene's factory returned nothing; check its name or its init()");
    requests_.push_back({Op::Replace, std::move(scene), fadeSec});
}
void Director::pushScene(std::unique_ptr<Scene> scene, float fadeSec) {
    ATELIER_ASSERT(scene, "pushScene(null): the scene's factory returned nothing; check its name or its init()");
    requests_.push_back({Op::Push, std::move(scene), fadeSec});
}
void Director::popScene() { requests_.push_back({Op::Pop, nullptr, 0}); }
void Director::end() { ended_ = true; }

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

void Director::enter(Scene& scene) {
    if (sceneObserver_) sceneObserver_(scene);
}

void Director::applyRequests() {
    bool changed = false;
    // Changes asked for during a transition wait for it to end.
    while (!requests_.empty() && !transition_.active) {
        Request r = std::move(requests_.front());
        requests_.erase(requests_.begin());
        if (r.op != Op::Pop && !r.scene) continue;
        cancelTouch();
        switch (r.op) {
            case Op::Run:
            case Op::Replace:
                if (stack_.empty()) {
                    stack_.push_back(std::move(r.scene));
                } else if (r.fadeSec > 0) {
                    transition_ = {true, r.fadeSec, 0, std::move(stack_.back()), nullptr};
                    stack_.back() = std::move(r.scene);
                } else {
                    stack_.back() = std::move(r.scene);  // the old scene goes here, at a safe point
                }
                enter(*stack_.back());
                break;
            case Op::Push:
                if (r.fadeSec > 0 && !stack_.empty()) transition_ = {true, r.fadeSec, 0, nullptr, stack_.back().get()};
                stack_.push_back(std::move(r.scene));
                enter(*stack_.back());
                break;
            case Op::Pop:
                if (stack_.size() < 2) {
                    std::fprintf(stderr, "director: pop with no scene underneath: ignored\n");
                    break;
                }
                stack_.pop_back();
                enter(*stack_.back());  // the scene underneath runs again: it enters once more
                break;
        }
        updateTicking();
        changed = true;
    }
    // A scene that just entered starts its clock now: what it runs at once happens at once.
    if (changed) Timeline::shared().advance(0);
    if (changed && !transition_.active) releaseUnusedPictures();
}

void Director::updateTicking() {
    for (auto& s : stack_) s->ticking_ = false;
    if (!stack_.empty()) stack_.back()->ticking_ = true;
    // A replaced scene plays on while it fades out; a pushed-over one is frozen from the push on,
    // so nothing it has under way can change scenes over the head of the new one.
    if (transition_.active && transition_.outgoing) transition_.outgoing->ticking_ = true;
}

void Director::finishTransition() {
    Transition done = std::move(transition_);
    transition_ = {};
    updateTicking();
    done.outgoing.reset();  // destroyed with its nodes, actions and schedules
    releaseUnusedPictures();
}

void Director::releaseUnusedPictures() {
    if (!services_.textures) return;
    heldScratch_.clear();
    // What is drawn from now on: the top scene, and those it shows below it. A scene covered by a
    // pushed one is not drawn, so its pictures go; its pop has them decoded again before its first
    // frame, and since it was frozen, that frame is the one it showed when it was covered.
    for (size_t i = stack_.size(); i > 0; --i) {
        collectSceneTextures(*stack_[i - 1], heldScratch_);
        if (!stack_[i - 1]->showsSceneBelow()) break;
    }
    for (auto& r : requests_)
        if (r.scene) collectSceneTextures(*r.scene, heldScratch_);
    services_.textures->holdOnly(heldScratch_);
}

void Director::tick(float dtSec) {
    if (ended_ || background_) return;
    applyRequests();
    time_ += dtSec;
    if (transition_.active) transition_.elapsed += dtSec;
    Timeline::shared().advance(dtSec);
    if (transition_.active && transition_.elapsed + 1e-6 >= transition_.duration) {
        finishTransition();
    } else if (transition_.active && !transition_.pastMiddle && transition_.elapsed >= transition_.duration / 2) {
        transition_.pastMiddle = true;
        releaseUnusedPictures();
    }
    applyRequests();
    Timeline::shared().releaseBuried();
}

void Director::draw(Renderer& renderer) {
    if (transition_.active) {
        float t = std::clamp(transition_.elapsed / transition_.duration, 0.0f, 1.0f);
        Scene* from = transition_.outgoing ? transition_.outgoing.get() : transition_.under;
        Scene* shown = t < 0.5f ? from : runningScene();
        if (shown) visit(*shown, renderer, Affine::identity(), 255);
        float black = t < 0.5f ? t * 2 : (1 - t) * 2;
        renderer.fillRect({{0, 0}, {kCanvasWidth, kCanvasHeight}},
                          {0, 0, 0, static_cast<uint8_t>(std::clamp(black, 0.0f, 1.0f) * 255)});
        return;
    }
    drawStackFrom(stack_.size(), renderer);
}

// A scene drawn over the game shows the one underneath it first (frozen, as every pushed-over one).
void Director::drawStackFrom(size_t count, Renderer& renderer) {
    if (count == 0) return;
    Scene& top = *stack_[count - 1];
    if (top.showsSceneBelow()) drawStackFrom(count - 1, renderer);
    visit(top, renderer, Affine::identity(), 255);
}

double Director::secondsUntilDue() const {
    if (ended_ || background_) return std::numeric_limits<double>::infinity();
    if (!requests_.empty() || transition_.active) return 0;
    return Timeline::shared().secondsUntilDue();
}

bool Director::acceptsInput() const { return !ended_ && !background_ && !transition_.active && runningScene(); }

void Director::touchBegan(Point p) {
    cancelTouch();
    if (!acceptsInput()) return;
    touchStart_ = p;
    dispatchScratch_.clear();
    collect(*runningScene(), dispatchScratch_);
    Touch touch{p, p};
    for (auto it = dispatchScratch_.rbegin(); it != dispatchScratch_.rend(); ++it) {
        Node* node = it->first;
        const TouchListener& l = *node->touchListeners()[it->second];
        if (l.began && l.began(touch)) {
            // The handler may have buried the node; a buried node is out of the scene.
            if (node->scene() == runningScene()) {
                touchOwner_ = node;
                touchListener_ = it->second;
            }
            break;
        }
    }
}

void Director::touchMoved(Point p) {
    if (!touchOwner_) return;
    if (!acceptsInput() || touchOwner_->scene() != runningScene()) return;
    const TouchListener& l = *touchOwner_->touchListeners()[touchListener_];
    if (l.moved) l.moved({p, touchStart_});
}

void Director::touchEnded(Point p) {
    Node* owner = touchOwner_;
    int index = touchListener_;
    touchOwner_ = nullptr;
    if (!owner || !owner->scene()) return;
    const TouchListener& l = *owner->touchListeners()[index];
    // A finger lifted while input is off (the background, a fade) still ends the touch its scene
    // holds, as a cancel: nothing fires, and nothing stays held either.
    if (!acceptsInput() || owner->scene() != runningScene()) {
        if (l.cancelled) l.cancelled({p, touchStart_});
        return;
    }
    if (l.ended) l.ended({p, touchStart_});
}

void Director::cancelTouch() {
    Node* owner = touchOwner_;
    touchOwner_ = nullptr;
    if (!owner || !owner->scene()) return;
    const TouchListener& l = *owner->touchListeners()[touchListener_];
    if (l.cancelled) l.cancelled({touchStart_, touchStart_});
}

void Director::keyReleased(Key key) {
    if (!acceptsInput()) return;
    dispatchScratch_.clear();
    collectKeys(*runningScene(), dispatchScratch_);
    for (auto& [node, index] : dispatchScratch_) {
        const KeyListener& l = *node->keyListeners()[index];
        if (l.released && node->scene()) l.released(key);
    }
}

void Director::forgetNode(Node* node) {
    if (touchOwner_ == node) touchOwner_ = nullptr;
}

Settings& settings() { return *Director::get().services().settings; }
Audio& audio() { return *Director::get().services().audio; }
Host& host() { return *Director::get().services().host; }
Random& random() { return *Director::get().services().random; }
Calendar& calendar() { return *Director::get().services().calendar; }
Album* album() { return Director::get().services().album; }
Camera* camera() { return Director::get().services().camera; }

void drawTree(Node& root, Renderer& renderer) { visit(root, renderer, Affine::identity(), 255); }

void drawLeavingOut(Node& root, Renderer& renderer, std::span<Node* const> leaveOut) {
    // Hidden for the one draw, then shown again exactly as they were.
    std::vector<std::pair<Node*, bool>> was;
    was.reserve(leaveOut.size());
    for (Node* n : leaveOut)
        if (n) {
            was.emplace_back(n, n->isVisible());
            n->setVisible(false);
        }
    visit(root, renderer, Affine::identity(), 255);
    for (auto& [n, visible] : was) n->setVisible(visible);
}

}  // namespace engine
