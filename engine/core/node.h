#pragma once
// The scene graph. A parent owns its children; a node owns its actions, schedules and input
// listeners, so removing a node ends all of them and no callback can reach a dead node.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/input.h"

namespace engine {

class Action;
class Renderer;
struct Texture;
class Scene;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

    // --- Tree -----------------------------------------------------------------------------------
    // Adds and returns an observer pointer to the child; ties in z are drawn in the order added.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0, int tag = -1) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(child.release()), z, tag);
        return raw;
    }
    void removeChild(Node* child);  // destroys it (deferred to the end of the frame when needed)
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    Scene* scene() const { return scene_; }  // the scene this node is in, or null
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    // --- Properties (setX is absolute; actions move relative) ------------------------------------
    void setPosition(Point p) { position_ = p; }
    Point position() const { return position_; }
    void setAnchorPoint(Point a) { anchor_ = a; }
    Point anchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scale() const { return scaleX_; }  // the x scale: what a uniform scale reads back as
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }  // positive turns clockwise
    float rotation() const { return rotation_; }
    // Turn about the vertical axis, drawn as an x scale of cos(turn).
    void setTurn(float degrees) { turn_ = degrees; }
    float turn() const { return turn_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    void setColor(Color3 c) { color_ = c; }
    Color3 color() const { return color_; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& name() const { return name_; }

    // --- Space ----------------------------------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;  // to canvas points
    Point convertToNodeSpace(Point canvasPoint) const;
    Point convertToWorldSpace(Point localPoint) const;
    // Axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;
    // Visible itself and through every ancestor, and no zero scale on the way: can be touched.
    bool isHittable() const;

    // --- Actions and schedules --------------------------------------------------------------------
    // Starts an action on this node; returns an observer valid while it runs.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void pauseActions();   // paused actions keep their progress
    void resumeActions();
    int numberOfRunningActions() const;
    // Calls fn every intervalSec seconds of scene time (first at intervalSec, never at 0).
    void schedule(std::function<void()> fn, float intervalSec);
    void unscheduleAll();
    // Calls update(dt) every frame while the node's scene runs.
    void scheduleUpdate();
    virtual void update(float dtSec) {}
    // False while update() would change nothing (an effect with nothing left to show): a still
    // screen then costs no frames.
    virtual bool wantsUpdate() const { return true; }

    // --- Input (owned by the node; asked front to back) ----------------------------------------
    void addTouchListener(TouchListener listener);
    void addKeyListener(KeyListener listener);
    // Each listener stays where it is while the lists grow: a running one may add more.
    const std::vector<std::unique_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<std::unique_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

    // --- Drawing ----------------------------------------------------------------------------------
    // Draws this node's own content (not its children) with its world transform.
    virtual void draw(Renderer& renderer, const Affine& world, uint8_t opacity) {}
    // Children in drawing order (z, then order added).
    void sortChildren();
    // Adds the pictures this node itself draws, shown or not (not its children's).
    virtual void collectTextures(std::vector<const Texture*>& out) const {}

    // Called by the tree when the node joins or leaves a scene.
    virtual void onEnter() {}
    virtual void onExit() {}

private:
    friend class Scene;
    void adopt(std::unique_ptr<Node> child, int z, int tag);
    void setSceneRecursive(Scene* s);

    Node* parent_ = nullptr;
    bool removed_ = false;  // taken out of its parent, destroyed at the end of the frame
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    bool childrenDirty_ = false;
    uint64_t arrival_ = 0;  // order added, for ties in z

    Point position_;
    Point anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float turn_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3 color_;
    bool flipX_ = false, flipY_ = false;
    int z_ = 0;
    int tag_ = -1;
    std::string name_;
    bool hasTimedWork_ = false;  // the timeline holds something of ours

    std::vector<std::unique_ptr<TouchListener>> touchListeners_;
    std::vector<std::unique_ptr<KeyListener>> keyListeners_;
};

// A full-canvas node with anchor (0, 0) that game screens derive from.
class Layer : public Node {
public:
    Layer();
    // The screen's set-up; a false result leaves its scene empty.
    virtual bool init() { return true; }
};

// The root of a screen. Owned by the director.
class Scene : public Node {
public:
    Scene();
    ~Scene() override;
    // The screen's layer, when it is of type T.
    template <class T>
    T* layerAs() const {
        for (auto& c : children())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // True while this scene's time runs (it is on top, or in a transition).
    bool isTicking() const { return ticking_; }
    // A card pushed over the game: the frozen scene underneath stays on the screen behind it.
    void setShowsSceneBelow(bool shows) { showsSceneBelow_ = shows; }
    bool showsSceneBelow() const { return showsSceneBelow_; }

private:
    friend class Director;
    bool ticking_ = false;
    bool showsSceneBelow_ = false;
};

// The unqualified class name of a type ("Scene_Home"): what scenes are called in traces.
std::string screenName(const std::type_info& type);

// What a button leads to: a function that builds the next scene (a screen's createScene).
using SceneFactory = std::unique_ptr<Scene> (*)();

// Builds a scene holding one layer of type T, named after T: the createScene convention of
// every screen. A layer whose init() fails is dropped and the scene stays empty.
template <class T, class... Args>
std::unique_ptr<Scene> sceneWithLayer(Args&&... args) {
    auto scene = std::make_unique<Scene>();
    scene->setName(screenName(typeid(T)));
    auto layer = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = layer.get();
    scene->addChild(std::move(layer));
    if (!raw->init()) scene->removeAllChildren();
    return scene;
}

}  // namespace engine
