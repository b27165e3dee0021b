// Animations, MyClass and the stored-settings helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/core/action.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "engine/particles/particle_system.h"
#include "kit/animations.h"
#include "kit/keys.h"
#include "kit/my_class.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// Runs the animation and MyClass helpers on nodes in a headless scene and checks the nodes' state
// at chosen moments, then checks the coin arithmetic, repair rules and lock keys as plain function
// calls. A KitTest case hangs its nodes on the fixture's layer, calls one helper, moves the clock
// with at() and reads scale, position, picture or recorded sounds. Moments are absolute and must
// rise within a test, because at() can step forward but not back. Whatever is checked before the
// first at() has to be done by the helper call itself.
constexpr Point kCentre{320, 548};

// A running scene with one layer to hang test nodes on.
class KitTest : public ::testing::Test {
protected:
    // Keeps a plain pointer to the layer before the scene is handed over. Moving the unique_ptr
    // leaves the Scene object where it is, so the pointer holds for as long as that scene lives.
    KitTest() {
        auto scene = std::make_unique<Scene>();
        layer = scene->addChild(std::make_unique<Layer>());
        h.run(std::move(scene));
    }
    Sprite* sprite(std::string_view file = "c_coin.png") { return layer->addChild(Sprite::create(file)); }
    // An emitter that runs until stopped, idle at first.
    ParticleSystem* effect() {
        EmitterConfig config;
        config.maxParticles = 20;
        config.duration = -1;
        auto fx = ParticleSystem::createWithConfig(config);
        // Starts from idle, so that a later isActive() that is true comes from the helper under
        // test and not from the setup.
        fx->stopSystem();
        return layer->addChild(std::move(fx));
    }
    Label* label(std::string_view text) { return layer->addChild(Label::create(text, "f_DalelandsUncialCondensed.otf", 32)); }
    // Steps whole 1/60 s frames to the frame nearest an absolute time since the start.
    void at(double seconds) {
        // Rounds from the current time, so the error stays within half a frame and does not add up
        // over several calls. at(0.49) from zero gives 29.4, so 29 frames; at(0.51) then gives
        // 1.6, so 2 more, and the pair lands on either side of 0.5 s. A moment already passed
        // gives no positive count and the loop does nothing.
        const long frames = std::lround((seconds - h.time()) * 60);
        for (long i = 0; i < frames; ++i) h.frame();
    }

    Harness h;
    Layer* layer = nullptr;
};

// The small tolerance absorbs float error left by moves that are added up frame by frame.
void expectAt(const Node* node, Point p) {
    EXPECT_NEAR(node->position().x, p.x, 0.01f);
    EXPECT_NEAR(node->position().y, p.y, 0.01f);
}

// --- Animations -----------------------------------------------------------------------------------

TEST_F(KitTest, RectSizeIgnoresScaleAndGrowsFromTheUnscaledPicture) {
    Sprite* s = sprite();
    s->setContentSize({100, 50});
    s->setPosition({300, 200});
    s->setScale(3);
    EXPECT_EQ(Animations::rectSize(s, 0, 0, 0, 0), (Rect{{250, 175}, {100, 50}}));
    // The first two numbers shift the corner and the last two change the size, with no centring
    // afterwards: 250 + 5 and 175 - 10 give the corner, 100 - 20 and 50 + 30 the size.
    EXPECT_EQ(Animations::rectSize(s, 5, -10, -20, 30), (Rect{{255, 165}, {80, 80}}));
}

TEST_F(KitTest, ChangetextureKeepsPlaceScaleAndActions) {
    Sprite* s = sprite("ss_eyes_open.png");
    s->setPosition({10, 20});
    s->setScale(0.5f);
    s->setRotation(30);
    // A running action is needed for the count at the end. No frame is stepped, so the move has
    // not shifted the sprite and its position must still be exactly 10, 20.
    s->runAction(moveBy(1, {100, 0}));
    const Size before = s->contentSize();
    Animations::changetexture(s, "ss_eyes_open.png");
    EXPECT_EQ(s->contentSize(), before);
    Animations::changetexture(s, "sh_bg.jpg");
    EXPECT_EQ(s->texture()->name, "sh_bg.jpg");
    // The size has to follow the new picture, while place, scale and rotation stay as they were
    // set.
    EXPECT_EQ(s->contentSize(), s->texture()->size);
    EXPECT_EQ(s->position(), (Point{10, 20}));
    EXPECT_FLOAT_EQ(s->scale(), 0.5f);
    EXPECT_FLOAT_EQ(s->rotation(), 30);
    EXPECT_EQ(s->numberOfRunningActions(), 1);
}

// --- Timings, one table: what a node shows at a moment after the helper starts ------------------

TEST_F(KitTest, BreathingPulsesAndGreyingKeepTheirTimes) {
    Node* breathing = sprite();
    Animations::scaleUpDown2(breathing);
    Node* pulse = sprite();
    MyClass::ScaleTo(pulse, 0.5f);
    Node* pulseAB = sprite();
    MyClass::ScaleTo(pulseAB, 0.25f, 1.3f, 0.7f);
    Node* grey = sprite();
    MyClass::TintTo(grey);

    struct Mark {
        double atSec;
        float breathing, pulse, pulseAB;
    };
    // Breathing moves evenly for 1 s per swing: from 1 it has covered a quarter of the way to 0.9
    // at 0.25 s (0.975), then swings between 0.9 and 1.1. The first ScaleTo argument is the time
    // of one leg, so pulseAB shows 1.3 after 0.25 s and 0.7 after 0.5 s. Later marks fall on
    // multiples of both rounds, where each pulse reads its second value.
    const Mark marks[] = {{0.25, 0.975f, 1.0f, 1.3f}, {0.5, 0.95f, 1.0f, 0.7f}, {1.0, 0.9f, 0.9f, 0.7f},
                          {2.0, 1.1f, 0.9f, 0.7f},   {3.0, 0.9f, 0.9f, 0.7f}, {4.0, 1.1f, 0.9f, 0.7f}};
    for (const Mark& m : marks) {
        at(m.atSec);
        EXPECT_NEAR(breathing->scale(), m.breathing, 1e-3) << m.atSec;
        EXPECT_NEAR(pulse->scale(), m.pulse, 1e-3) << m.atSec;
        EXPECT_NEAR(pulseAB->scale(), m.pulseAB, 1e-3) << m.atSec;
    }
    // Read once, after the last mark at 4 s, so it checks the final grey and not the way there.
    EXPECT_EQ(grey->color(), (Color3{128, 128, 128}));
}

TEST_F(KitTest, EyesBlinkTwiceThenRest) {
    Sprite* eyes = sprite("sh_eyes_open.png");
    MyClass::eyeOpenClose(eyes, "sh_eyes_open.png", "sh_ch_eyes_close.png");
    struct Mark {
        double atSec;
        const char* shows;
    };
    // The marks from 1.3 s repeat the first three 1.2 s later: open at 0.1 and 1.3, closed at 0.3
    // and 1.5, open at 0.5 and 1.7. The closed eyes at 1.9 are the second blink of that later
    // round.
    const Mark marks[] = {{0.1, "sh_eyes_open.png"}, {0.3, "sh_ch_eyes_close.png"}, {0.5, "sh_eyes_open.png"},
                          {1.3, "sh_eyes_open.png"}, {1.5, "sh_ch_eyes_close.png"}, {1.7, "sh_eyes_open.png"},
                          {1.9, "sh_ch_eyes_close.png"}};
    for (const Mark& m : marks) {
        at(m.atSec);
        EXPECT_EQ(eyes->texture()->name, m.shows) << m.atSec;
    }
}

TEST_F(KitTest, OpenCloseRunsTwiceAndEndsOnTheSecondPicture) {
    Sprite* bag = sprite("ss_eyes_open.png");
    MyClass::OpenClose(bag, "ss_eyes_open.png", "ss_eyes_close.png");
    at(1.7);
    EXPECT_EQ(bag->texture()->name, "ss_eyes_open.png");  // the second round has begun
    at(3.3);
    EXPECT_EQ(bag->texture()->name, "ss_eyes_close.png");
    // The helper has to end by itself; an action still running could switch the picture again.
    EXPECT_EQ(bag->numberOfRunningActions(), 0);
}

TEST_F(KitTest, SparkingCheersWithOneOfTheFirstNClipsAndStopsAfterASecond) {
    ParticleSystem* fx = effect();
    std::set<std::string> cheers;
    // If the draw is even, the chance that one given clip of five never comes up in 200 calls is
    // 0.8 to the power 200, about 4e-20, so the full set can be demanded.
    for (int i = 0; i < 200; ++i) {
        h.audio.clear();
        MyClass::Sparking(fx, 5);
        ASSERT_EQ(h.audio.calls.size(), 2u);
        EXPECT_EQ(h.audio.calls[0].file, "m_sparking.mp3");
        cheers.insert(h.audio.calls[1].file);
        // Drops the actions this call left on the effect. No frame runs inside the loop, so
        // without this they would pile up over the 200 calls.
        fx->stopAllActions();
    }
    EXPECT_EQ(cheers, (std::set<std::string>{"m_random_1.mp3", "m_random_2.mp3", "m_random_3.mp3",
                                             "m_random_4.mp3", "m_random_5.mp3"}));
    for (int none : {0, -3}) {  // no cheer to pick from: the sparkle alone, and no division by zero
        h.audio.clear();
        MyClass::Sparking(fx, none);
        ASSERT_EQ(h.audio.calls.size(), 1u) << none;
        EXPECT_EQ(h.audio.calls[0].file, "m_sparking.mp3");
        fx->stopAllActions();
    }
    MyClass::Sparking(fx, 8);
    EXPECT_TRUE(fx->isActive());
    // 0.99 s rounds to 59 frames and the following 0.02 s to one more, so the stop must happen on
    // the 60th frame, exactly 1 s after the call.
    at(h.time() + 0.99);
    EXPECT_TRUE(fx->isActive());
    at(h.time() + 0.02);
    EXPECT_FALSE(fx->isActive());
}

TEST_F(KitTest, TouchSparkStopsAfterHalfASecondSilently) {
    ParticleSystem* fx = effect();
    MyClass::touchSpark(fx);
    EXPECT_TRUE(fx->isActive());
    at(0.49);
    EXPECT_TRUE(fx->isActive());
    at(0.51);
    EXPECT_FALSE(fx->isActive());
    EXPECT_TRUE(h.audio.calls.empty());
}

TEST_F(KitTest, LevelCompleteShowsThePanelAfterThreeSecondsAndSettlesAtTheCentre) {
    Sprite* panel = sprite("e_overlay.png");
    // Placed high and hidden, so that both the showing and the arrival at the centre are the
    // helper's work.
    panel->setPosition({320, 1500});
    panel->setVisible(false);
    ParticleSystem* fx = effect();
    MyClass::levelComplete(panel, fx);
    EXPECT_EQ(h.audio.count("effect", "m_scene_done.mp3"), 1);
    EXPECT_TRUE(fx->isActive());
    at(2.99);
    EXPECT_FALSE(panel->isVisible());
    at(3.01);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(fx->isActive());
    at(3.8);
    EXPECT_NEAR(panel->scale(), 1, 1e-3);
    expectAt(panel, kCentre);
    at(4.0);
    // The panel overshoots by 15, from 548 to 563, and is back at 548 by 4.3 s.
    expectAt(panel, {320, 563});
    at(4.3);
    expectAt(panel, kCentre);
}

TEST_F(KitTest, CoinsFlyToTheCounterAndTheLabelChangesOnArrival) {
    Sprite* coin = sprite();
    coin->setPosition({440, 448});
    coin->setVisible(false);
    Label* count = label("20");
    // The number is the new total and not an amount to add: "20" turns into "270", not "290". The
    // text must stay old until the coin lands.
    MyClass::coins(coin, count, 270);
    EXPECT_TRUE(coin->isVisible());
    EXPECT_FLOAT_EQ(coin->scale(), 2);
    EXPECT_EQ(h.audio.count("effect", "m_coin.mp3"), 1);
    at(0.49);
    EXPECT_EQ(count->string(), "20");
    at(0.51);
    EXPECT_EQ(count->string(), "270");
    EXPECT_FALSE(coin->isVisible());
    // The label was given no position here, so this overload flies to a fixed place. The overload
    // that takes an effect flies to the label instead.
    expectAt(coin, {320, 808});
}

TEST_F(KitTest, CoinsWithAnEffectFlyToTheLabelAndBurstThere) {
    Sprite* coin = sprite();
    Label* count = label("5");
    count->setPosition({100, 1000});
    ParticleSystem* fx = effect();
    MyClass::coins(coin, count, fx, 35);
    // The effect is moved to the label during the call but stays idle until the coin arrives at
    // 0.5 s; it then burns for one second.
    expectAt(fx, {100, 1000});
    EXPECT_FALSE(fx->isActive());
    at(0.51);
    EXPECT_EQ(count->string(), "35");
    expectAt(coin, {100, 1000});
    EXPECT_TRUE(fx->isActive());
    at(1.49);
    EXPECT_TRUE(fx->isActive());
    at(1.52);
    EXPECT_FALSE(fx->isActive());
}

TEST_F(KitTest, BuyCoinsRisesFromBelowEvenWhenAlreadyShown) {
    Sprite* store = sprite("e_overlay.png");
    MyClass::buyCoins(store);
    at(1.0);
    expectAt(store, kCentre);
    // Called with the panel already at the centre: it must jump back to 548 - 1000 = -452 at scale
    // zero and rise again, not stay put.
    MyClass::buyCoins(store);
    expectAt(store, {320, -452});
    EXPECT_FLOAT_EQ(store->scale(), 0);
    at(2.0);
    expectAt(store, kCentre);
}

TEST_F(KitTest, MiniGameOfferDropsInWhileTheStoreFallsOut) {
    Sprite* offer = sprite("e_overlay.png");
    offer->setVisible(false);
    Sprite* store = sprite("e_overlay.png");
    store->setPosition(kCentre);
    MyClass::miniGameBtn(offer, store);
    // The offer starts 1000 above the centre and the store ends 1000 below it. As no frame has run
    // yet, this start position is set by the call itself.
    expectAt(offer, {320, 1548});
    EXPECT_TRUE(offer->isVisible());
    at(0.6);
    expectAt(offer, kCentre);
    at(0.8);
    expectAt(offer, {320, 563});
    at(1.0);
    expectAt(offer, kCentre);
    EXPECT_NEAR(offer->scale(), 1, 1e-3);
    expectAt(store, {320, -452});
    EXPECT_FALSE(store->isVisible());
}

// --- Stored settings helpers ----------------------------------------------------------------------

TEST(Keys, CoinArithmeticStaysWithinTheWallet) {
    constexpr int32_t kMax = keys::kCoinCeiling;
    struct Case {
        int32_t balance;
        int64_t amount;
        int32_t expected;
    };
    // Sums are held between 0 and kMax: 30 - 50 would be -20 and becomes 0, kMax - 50 + 450
    // becomes kMax. The last row adds the largest 32-bit number to an empty wallet.
    const Case cases[] = {{0, 100, 100},   {kMax - 50, 450, kMax}, {kMax, 1, kMax},
                          {30, -50, 0},    {100, -100, 0},         {0, std::numeric_limits<int32_t>::max(), kMax}};
    for (const Case& c : cases) EXPECT_EQ(addCoins(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
    EXPECT_EQ(subtractCoins(100, 60), 40);
    EXPECT_EQ(subtractCoins(50, 80), 0);
}

// What the store does with a loaded value: kept when it is in its key's domain, else repaired.
TEST(Keys, EveryStoredValueIsRepairedIntoItsDomain) {
    std::map<std::string, engine::SettingRule> rules;
    for (auto& r : keys::storedValueRules()) rules.emplace(r.key, r);
    struct Case {
        const char* key;
        int64_t stored;
        int32_t kept;
    };
    // Repair differs by key. Counters are clamped to the nearer end (DAY 99 to 6, -1 to 0),
    // choices out of range fall back to 0 (level 9, makeup 5), and flags turn any nonzero number
    // into 1. Lock keys keep 0 or their own amount: hairss1 sends 9 to 0 and 999 to 50, design3
    // sends 60 to 80. Stored numbers are 64-bit because 1 << 40 does not fit in 32.
    const Case cases[] = {
        {"coin", 500, 500},          {"coin", -500, 0},          {"coin", 2147483647, keys::kCoinCeiling},
        {"coin", 1LL << 40, keys::kCoinCeiling}, {"COINS", -50, 0}, {"COINS", 100, 100},
        {"DAY", 6, 6},               {"DAY", 99, 6},             {"DAY", -1, 0},
        {"ARRVAL", 7, 7},            {"ARRVAL", 40, 7},          {"DBCOUNT", 9, 8},
        {"level", 5, 5},             {"level", 9, 0},            {"makeup", 4, 4},
        {"makeup", 5, 0},            {"lips", 6, 0},             {"shape", -1, 0},
        {"DBDAY", 20261224, 20261224}, {"DBDAY", -3, 0},
        {"Video_Watched", 7, 1},     {"Is_Reward_Video", 0, 0},  {"Is_Unlock_Video", -1, 1},
        {"hairss1", 50, 50},         {"hairss1", 9, 0},          {"hairss1", 999, 50},
        {"design3", 80, 80},         {"design3", 60, 80},        {"shoes4", -100, 0},
        {"strap6", 100, 0},
    };
    for (const Case& c : cases) {
        // Stops here on a missing key, since at() on the map would throw.
        ASSERT_TRUE(rules.contains(c.key)) << c.key;
        EXPECT_EQ(rules.at(c.key).repair(c.stored), c.kept) << c.key << " " << c.stored;
    }
    EXPECT_TRUE(rules.at("Video_Watched").isBool);
    EXPECT_FALSE(rules.at("coin").isBool);
    for (auto row : keys::kLockRows)
        for (int n = 1; n <= keys::kLockRowLength; ++n) EXPECT_TRUE(rules.contains(keys::lockKey(row, n)));
}

TEST(Keys, LockRowsAreThePrefixAndADigit) {
    // The prefixes hairs and hairss differ by one letter, yet with the digit added their keys
    // cannot collide. Positions count from 1.
    EXPECT_EQ(keys::lockKey(keys::kHairsRow, 3), "hairs3");
    const keys::LockRow row = keys::lockRow(keys::kHairStylesRow);
    EXPECT_EQ(row.front(), "hairss1");
    EXPECT_EQ(row.back(), "hairss6");
}

}  // namespace
