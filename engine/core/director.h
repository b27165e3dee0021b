#pragma once
// Runs the scenes: the stack, transitions through black, time, input and the services.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace engine {

class Settings;
class Audio;
class Host;
class Random;
class Calendar;
class Renderer;
class Album;
class Camera;

struct Services {
    Settings* settings = nullptr;
    Audio* audio = nullptr;
    Host* host = nullptr;
    Random* random = nullptr;
    Calendar* calendar = nullptr;
    TextureSource* textures = nullptr;
    TextRenderer* text = nullptr;
    AssetLocator assets;
    Album* album = nullptr;    // null where photos are not kept
    Camera* camera = nullptr;  // null where nothing draws
};

class Director {
public:
    explicit Director(Services services);
    ~Director();
    // The director of this process (there is one at a time).
    static Director& get();
    static bool exists();
    Services& services() { return services_; }

    // --- Scene changes. Requests are applied at one point of the frame, never mid-dispatch. ---
    void runWithScene(std::unique_ptr<Scene> scene);
    // Replaces the running scene; with fade > 0 through black (old out, then new in).
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSec = 0);
    // Keeps the running scene underneath, frozen (no time, no input) until popped.
    void pushScene(std::unique_ptr<Scene> scene, float fadeSec = 0);
    void popScene();
    void end();
    bool hasEnded() const { return ended_; }

    Scene* runningScene() const;  // the top scene (the incoming one during a transition)
    int stackDepth() const { return static_cast<int>(stack_.size()); }
    bool isInTransition() const { return transition_.active; }

    // --- Frame ---------------------------------------------------------------------------------
    // Advances virtual time by dtSec: queued scene changes, actions, schedules, transitions.
    void tick(float dtSec);
    double time() const { return time_; }  // virtual seconds ticked so far
    void draw(Renderer& renderer);
    // Seconds of ticking until the next tick may change anything: 0 while a scene change waits,
    // a fade runs or an action moves something; the end of the soonest wait or schedule while
    // everything waits; infinity when nothing is under way at all.
    double secondsUntilDue() const;

    // --- Input (ignored during a transition and in the background) -----------------------------
    void touchBegan(Point canvasPoint);
    void touchMoved(Point canvasPoint);
    void touchEnded(Point canvasPoint);
    void keyReleased(Key key);

    // --- Lifecycle: background stops time; foreground restarts it --------------------------------
    void enterBackground() { background_ = true; }
    void enterForeground() { background_ = false; }
    bool isInBackground() const { return background_; }

    // A node is going away: drop any touch it holds. Called by Node's destructor.
    void forgetNode(Node* node);

    // Told whenever a scene enters (at the start of its transition, or when a pop brings it back),
    // with the scene's name.
    void setSceneObserver(std::function<void(const Scene&)> fn) { sceneObserver_ = std::move(fn); }

private:
    enum class Op { Run, Replace, Push, Pop };
    struct Request {
        Op op;
        std::unique_ptr<Scene> scene;
        float fadeSec = 0;
    };
    struct Transition {
        bool active = false;
        float duration = 0, elapsed = 0;
        std::unique_ptr<Scene> outgoing;  // replaced scene, destroyed when the fade ends
        Scene* under = nullptr;           // pushed-over scene, frozen from the push on
        bool pastMiddle = false;          // the scene going out is no longer drawn
    };
    void applyRequests();
    // The pictures no scene still to be drawn holds are released: at a completed change, and in
    // the middle of a fade, once the scene going out is drawn no more. Queued scenes keep theirs;
    // a covered scene's come back when it is popped.
    void releaseUnusedPictures();
    void enter(Scene& scene);
    void finishTransition();
    void cancelTouch();
    bool acceptsInput() const;
    void updateTicking();
    void drawStackFrom(size_t count, Renderer& renderer);

    Services services_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<Request> requests_;
    Transition transition_;
    double time_ = 0;
    bool background_ = false;
    bool ended_ = false;
    // Touch claim: the node and listener index that took the current touch.
    Node* touchOwner_ = nullptr;
    int touchListener_ = -1;
    Point touchStart_;
    std::vector<std::pair<Node*, int>> dispatchScratch_;
    std::vector<const Texture*> heldScratch_;
    std::function<void(const Scene&)> sceneObserver_;
};

// Shorthands for game code: the current director's services.
Settings& settings();
Audio& audio();
Host& host();
Random& random();
Calendar& calendar();
Album* album();
Camera* camera();

// Draws a node and its subtree as the director draws a scene.
void drawTree(Node& root, Renderer& renderer);
// The same, as if the nodes left out were hidden for the moment (they are as they were after).
void drawLeavingOut(Node& root, Renderer& renderer, std::span<Node* const> leaveOut);

}  // namespace engine
