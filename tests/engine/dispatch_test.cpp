// Touch and key dispatch: front to back, claiming and swallowing, buttons, transitions.
#include <gtest/gtest.h>

#include "engine/core/action.h"
#include "engine/core/menu.h"
#include "engine/headless/harness.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// Each test builds its own Fixture, so no listener or touch state carries over between tests or
// cases. The harness comes to own the scene, the scene owns the layer, and layer is a borrowed
// pointer into that tree.
struct Fixture {
    Harness h;
    Layer* layer = nullptr;
    Fixture() {
        auto scene = std::make_unique<Scene>();
        layer = scene->addChild(std::make_unique<Layer>());
        // The move hands over the unique_ptr and not the object, so the layer pointer taken above
        // still points at the same layer afterwards.
        h.run(std::move(scene));
    }
    // A listener that records its name and claims when told to.
    void listen(Node* n, std::string name, std::string& log, bool claim) {
        // The name is captured by copy because the parameter is gone by the time a touch arrives,
        // while log is captured by reference so that several listeners write into one string in
        // the order they are called. The marks are ">" for began, "~" for moved and "." for ended.
        n->addTouchListener({.began = [&log, name, claim](const Touch&) {
                                 log += name + ">";
                                 return claim;
                             },
                             .moved = [&log, name](const Touch&) { log += name + "~"; },
                             .ended = [&log, name](const Touch&) { log += name + "."; }});
    }
    // A button at p (pictures are missing here, so it is a 64 x 64 placeholder).
    MenuItemImage* button(Point p, int& fired, int z = 0) {
        // Each button gets a menu of its own, and z places that menu among the layer's children.
        // The counter is captured by reference, so the caller's variable must live as long as
        // touches are sent.
        auto* menu = layer->addChild(Menu::create(), z);
        auto* item = menu->addItem(MenuItemImage::create("none.png", "none_p.png", [&fired](Node*) { ++fired; }));
        item->setPosition(p);
        return item;
    }
};

TEST(Dispatch, ListenersAreAskedFrontToBackAndTheClaimerAloneGetsTheRest) {
    Fixture f;
    std::string log;
    auto* back = f.layer->addChild(Node::create(), 1);
    auto* front = f.layer->addChild(Node::create(), 5);
    auto* middle = f.layer->addChild(Node::create(), 3);
    f.listen(back, "back", log, true);
    f.listen(front, "front", log, false);
    f.listen(middle, "middle", log, true);
    f.h.down({10, 10});
    f.h.move({12, 12});
    f.h.up({12, 12});
    // The front node (z 5) is asked first and declines, the middle one (z 3) claims, so the back
    // one (z 1) is not asked even though it would claim. The move and the release then go to the
    // middle node and leave no mark from the front one.
    EXPECT_EQ(log, "front>middle>middle~middle.");
}

TEST(Dispatch, TiesInZAreAskedNewestFirst) {
    Fixture f;
    std::string log;
    f.listen(f.layer->addChild(Node::create()), "first", log, false);
    f.listen(f.layer->addChild(Node::create()), "second", log, false);
    f.h.tap({1, 1});
    // Both nodes sit at z 0, so the later addition decides. Neither claims, so both are asked, and
    // the release of the tap leaves no "." from either.
    EXPECT_EQ(log, "second>first>");
}

TEST(Dispatch, AButtonFiresOnReleaseOverItself) {
    struct Case {
        const char* what;
        Point releaseAt;
        int fired;
    };
    // Both presses land on the button and the cases differ in the release alone. (500, 500) is 200
    // points away on each axis, well outside a 64 x 64 button.
    for (Case c : {Case{"released on it", {300, 300}, 1}, Case{"released off it", {500, 500}, 0}}) {
        Fixture f;
        int fired = 0;
        auto* item = f.button({300, 300}, fired);
        f.h.down({300, 300});
        EXPECT_TRUE(item->isSelected()) << c.what;
        f.h.move(c.releaseAt);
        f.h.up(c.releaseAt);
        EXPECT_EQ(fired, c.fired) << c.what;
        // The highlight must go in both cases, also when the release was elsewhere and nothing
        // fired.
        EXPECT_FALSE(item->isSelected()) << c.what;
    }
}

TEST(Dispatch, HiddenScaledToZeroOrDisabledButtonsNeverFire) {
    struct Case {
        const char* what;
        // Makes one change to a working button that should take it out of play. Two of the changes
        // act on the menu around it, which shows that the parent's state counts too.
        std::function<void(MenuItemImage*)> spoil;
    };
    std::vector<Case> cases = {
        {"hidden", [](MenuItemImage* i) { i->setVisible(false); }},
        {"parent hidden", [](MenuItemImage* i) { i->parent()->setVisible(false); }},
        {"scale 0", [](MenuItemImage* i) { i->setScale(0); }},
        {"disabled", [](MenuItemImage* i) { i->setEnabled(false); }},
        {"menu disabled", [](MenuItemImage* i) { static_cast<Menu*>(i->parent())->setEnabled(false); }},
    };
    for (auto& c : cases) {
        Fixture f;
        int fired = 0;
        // The change is made while the scene is already running and before the tap, so dispatch
        // has to look at the state at the time of the touch.
        c.spoil(f.button({300, 300}, fired));
        f.h.tap({300, 300});
        EXPECT_EQ(fired, 0) << c.what;
    }
}

TEST(Dispatch, AButtonSwallowsTheTouchAndABackgroundListenerGetsTheMisses) {
    Fixture f;
    std::string log;
    // This listener claims whatever it is asked about, so an empty log later means that the layer
    // was not asked at all.
    f.listen(f.layer, "layer", log, true);
    int fired = 0;
    // The menu is a child of the layer that listens. It is drawn in front of its parent, so it
    // must also be asked before it.
    f.button({300, 300}, fired, 10);
    f.h.tap({300, 300});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(log, "");
    // A point off the button: the menu has to decline here so that the touch falls through to the
    // layer behind.
    f.h.tap({100, 900});
    EXPECT_EQ(log, "layer>layer.");
}

TEST(Dispatch, NothingReachesAnySceneDuringAFade) {
    Fixture f;
    std::string log;
    f.listen(f.layer, "old", log, true);
    auto next = std::make_unique<Scene>();
    auto* nextLayer = next->addChild(std::make_unique<Layer>());
    f.listen(nextLayer, "new", log, true);
    int backs = 0;
    nextLayer->addKeyListener({.released = [&](Key) { ++backs; }});
    f.h.director().replaceScene(std::move(next), 1.0f);
    // One frame lets the replacement begin before any input is sent.
    f.h.frame();
    // Three rounds of a tap and a back key with a quarter second after each, so they fall about 0,
    // 0.25 and 0.5 s into a fade of one second. Both scenes have a claiming listener, so a leak to
    // either would show in the log.
    for (float t : {0.1f, 0.5f, 0.9f}) {
        (void)t;
        f.h.tap({10, 10});
        f.h.back();
        f.h.step(0.25f);
    }
    EXPECT_EQ(log, "");
    EXPECT_EQ(backs, 0);
    // Together with the 0.75 s above this makes 1.25 s, past the end of the fade. The new scene
    // must now take both input kinds, which shows that the silence before was the fade's doing.
    f.h.step(0.5f);
    f.h.tap({10, 10});
    f.h.back();
    EXPECT_EQ(log, "new>new.");
    EXPECT_EQ(backs, 1);
}

TEST(Dispatch, AListenerThatRemovesItsOwnNodeIsSafe) {
    Fixture f;
    auto* n = f.layer->addChild(Node::create());
    int ended = 0;
    n->addTouchListener({.began = [n](const Touch&) {
                             // The node leaves the tree while its own listener is still running,
                             // and then claims the touch. The release that follows must find no
                             // one to call.
                             n->removeFromParent();
                             return true;
                         },
                         .ended = [&](const Touch&) { ++ended; }});
    f.h.tap({1, 1});
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(f.layer->children().empty());
}

TEST(Dispatch, AButtonRemovedWhileHeldNeitherFiresNorIsTouchedAgain) {
    // Both release points matter: one lies where the button used to be, the other 200 points away
    // from it.
    for (bool endOnIt : {true, false}) {
        Fixture f;
        int fired = 0;
        MenuItemImage* item = f.button({100, 100}, fired);
        f.h.down({100, 100});
        item->removeFromParent();
        f.h.frame();  // the item is gone for good at the end of the frame
        f.h.move({endOnIt ? 100.f : 300.f, 100});
        f.h.up({endOnIt ? 100.f : 300.f, 100});
        EXPECT_EQ(fired, 0) << (endOnIt ? "released where it was" : "released elsewhere");
    }
}

// A step that is reached by a touch or a key may hand its node the next step's listener; the
// running listener must survive its node's list growing under it. (Small captures, so the
// listener lives inside the list's own storage.)
TEST(Dispatch, AListenerThatAddsListenersToItsOwnNodeKeepsRunning) {
    Fixture f;
    auto* n = f.layer->addChild(Node::create());
    std::string log;
    n->addTouchListener({.began = [n, &log](const Touch&) {
                             // Sixteen additions are meant to outgrow the list's storage. The next
                             // line then reads log through the running listener's captures, which
                             // works only if that listener was kept alive.
                             for (int i = 0; i < 16; ++i) n->addTouchListener({});
                             log += ">";
                             return true;
                         },
                         .ended = [n, &log](const Touch&) {
                             for (int i = 0; i < 16; ++i) n->addTouchListener({});
                             log += ".";
                         }});
    n->addKeyListener({.released = [n, &log](Key) {
        // The key listeners get the same treatment as the touch listeners.
        for (int i = 0; i < 16; ++i) n->addKeyListener({});
        log += "!";
    }});
    f.h.tap({1, 1});
    f.h.back();
    EXPECT_EQ(log, ">.!");
}

TEST(Dispatch, AFingerLiftedInTheBackgroundCancelsTheTouchItsSceneHolds) {
    Fixture f;
    int ended = 0, cancelled = 0;
    // The layer claims each touch it is asked about and counts how the touch ends, by a release or
    // by a cancel.
    f.layer->addTouchListener({.began = [](const Touch&) { return true; },
                               .ended = [&](const Touch&) { ++ended; },
                               .cancelled = [&](const Touch&) { ++cancelled; }});
    int fired = 0;
    f.button({300, 300}, fired, 10);
    // The first press misses the button and is held by the layer; the second is held by the button
    // in front. Each release arrives between enterBackground and enterForeground.
    for (Point at : {Point{10, 10}, Point{300, 300}}) {
        f.h.down(at);
        f.h.director().enterBackground();
        f.h.up(at);
        f.h.director().enterForeground();
    }
    EXPECT_EQ(ended, 0);
    // One and not two, since the layer held just the first of the two touches. No ended call may
    // come beside the cancel.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(fired, 0) << "a button let go in the background does not fire";
}

}  // namespace
