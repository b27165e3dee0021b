// The grown-ups' gate before links: the right answer opens the link once, anything else opens
// nothing, random tapping almost never passes, and the game waits frozen underneath.
#include "bridge/parental_gate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "app/scene_home.h"
#include "bridge/private_message.h"
#include "engine/core/menu.h"
#include "engine/core/renderer.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "engine/services/audio.h"
#include "gate_driver.h"

using namespace engine;
using engine::headless::Harness;

namespace {

// The whole address the host must receive for "rateUs"; the test compares it exactly, not by
// prefix.
constexpr std::string_view kRateLink = "market://details?id=com.tinyatelier.game";

class GateTest : public testing::Test {
protected:
    // Runs the home scene and returns its layer, which belongs to the running scene and not to the
    // caller.
    Scene_Home* startHome() {
        h.run(Scene_Home::createScene());
        return h.layer<Scene_Home>();
    }
    std::string sceneName() { return h.scene() ? h.scene()->name() : ""; }
    Harness h;
};

TEST_F(GateTest, TheRightAnswerOpensTheLinkOnce) {
    startHome();
    privateMessage("rateUs");
    ParentalGate* gate = gate_driver::openGate(h);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(h.host.gates, std::vector<std::string>{"open"});
    // The link has to wait while the card is up. Without this check a gate that opened the link
    // first and asked afterwards would pass.
    EXPECT_EQ(h.host.count("url"), 0);
    gate_driver::typeAnswer(h, *gate, gate->answer());
    EXPECT_EQ(h.host.count("url", kRateLink), 1);
    EXPECT_EQ(h.host.gates, (std::vector<std::string>{"open", "passed"}));
    h.frame();
    EXPECT_EQ(sceneName(), "Scene_Home");
    // Gives the closing card another second, in case its end calls the action a second time.
    h.step(1.0f);
    EXPECT_EQ(h.host.count("url"), 1) << "once";
}

// Uses plain TEST because each way of leaving gets its own harness, which keeps the gate log at
// exactly one "open" and one "refused".
TEST(Gate, AWrongAnswerTheCloseButtonAndTheBackKeyOpenNothing) {
    struct Way {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; one that
        // captured a variable would not convert.
        void (*act)(Harness&, ParentalGate&);
    };
    const Way ways[] = {
        {"wrong answer", [](Harness& h, ParentalGate& g) {
             // The wrong answer must keep two digits to be typed like a right one: 42 becomes 43,
             // while 99 becomes 98 rather than 100.
             gate_driver::typeAnswer(h, g, g.answer() == 99 ? 98 : g.answer() + 1);
         }},
        {"close button", [](Harness& h, ParentalGate& g) { h.tap(g.closePoint()); }},
        {"back key", [](Harness& h, ParentalGate&) { h.back(); }},
        {"one digit, then back", [](Harness& h, ParentalGate& g) {
             // Dividing by ten gives the tens digit, so for 42 this presses 4. A correct first
             // digit followed by back must still count as a refusal.
             h.tap(g.keyPoint(g.answer() / 10));
             h.back();
         }},
    };
    for (const Way& way : ways) {
        Harness fresh;
        fresh.run(Scene_Home::createScene());
        privateMessage("moreGames");
        ParentalGate* gate = gate_driver::openGate(fresh);
        ASSERT_NE(gate, nullptr) << way.name;
        way.act(fresh, *gate);
        fresh.step(0.5f);
        EXPECT_EQ(fresh.host.count("url"), 0) << way.name;
        EXPECT_EQ(fresh.host.gates, (std::vector<std::string>{"open", "refused"})) << way.name;
        EXPECT_EQ(fresh.scene()->name(), "Scene_Home") << way.name;
    }
}

// Reads the two number words back out of the question and multiplies them itself, so the text
// shown and the answer expected are checked against each other.
TEST_F(GateTest, TheQuestionIsAMultiplicationInWordsWithATwoDigitAnswer) {
    // In order from four, so a word's index plus 4 is its value: "six" is at index 2 and gives 6.
    // A word not in the list gives index 6, hence 10, which the checks against 9 below catch.
    const std::string words[] = {"four", "five", "six", "seven", "eight", "nine"};
    startHome();
    for (int seed = 1; seed <= 40; ++seed) {
        // Seeding before the question is asked makes each of the 40 rounds repeatable; a failure
        // prints the question it got.
        h.random.seed(seed);
        askGrownUp([] {});
        ParentalGate* gate = gate_driver::openGate(h);
        ASSERT_NE(gate, nullptr);
        std::smatch m;
        const std::string q = gate->question();
        ASSERT_TRUE(std::regex_match(q, m, std::regex("What is ([a-z]+) times ([a-z]+)\\?"))) << q;
        int a = static_cast<int>(std::find(std::begin(words), std::end(words), m[1].str()) - words) + 4;
        int b = static_cast<int>(std::find(std::begin(words), std::end(words), m[2].str()) - words) + 4;
        ASSERT_LE(a, 9) << q;
        ASSERT_LE(b, 9) << q;
        EXPECT_EQ(gate->answer(), a * b) << q;
        // With factors from 4 to 9 the products run from 16 to 81, so two key presses can always
        // give the answer.
        EXPECT_GE(gate->answer(), 10);
        // The card has to be gone before the next ask, because an ask made while one is up adds no
        // second card.
        h.back();
        h.frame();
    }
}

TEST(GateWords, TheGrownUpReadsTheQuestionInTheGamesLanguage) {
    struct Case {
        const char* language;
        const char* starts;
    };
    // The tags cover a bare language, a region with an encoding, and a region after a hyphen. An
    // unknown tag and an empty one both fall back to English.
    const Case cases[] = {{"fr", "Combien font "}, {"de_AT.UTF-8", "Wie viel ist "}, {"pt-BR", "Quanto é "},
                          {"es", "¿Cuánto es "}, {"xx", "What is "}, {"", "What is "}};
    for (const Case& c : cases) {
        Harness h(engine::headless::HarnessOptions{.language = c.language});
        h.run(Scene_Home::createScene());
        askGrownUp([] {});
        ParentalGate* gate = gate_driver::openGate(h);
        ASSERT_NE(gate, nullptr) << c.language;
        // Searching backwards from position 0 can match at the very start or not at all, so this
        // is a test for the opening words.
        EXPECT_EQ(gate->question().rfind(c.starts, 0), 0u) << c.language << ": " << gate->question();
        gate_driver::typeAnswer(h, *gate, gate->answer());
        EXPECT_EQ(h.host.gates.back(), "passed") << "the same keys in every language";
    }
}

// A child tapping anywhere, as fast as she likes, until the card goes away.
TEST_F(GateTest, RandomTappingPassesAtMostTwoTimesInAHundred) {
    startHome();
    // Two separate counts: taps anywhere on the canvas, and taps that always hit a digit key. The
    // second is the harder case for the gate, since no tap is wasted.
    int passed = 0, passedOnKeys = 0;
    constexpr int kTries = 1000;
    // The child has her own generator with a fixed seed, so her taps repeat from run to run and
    // draw nothing from the game's random numbers.
    engine::Random child(2024);
    for (int t = 0; t < kTries; ++t) {
        for (bool onlyKeys : {false, true}) {
            bool opened = false;
            // The callback keeps a reference to this pass's flag, so the gate must be closed
            // before the pass ends. The steps after the tapping see to that.
            askGrownUp([&] { opened = true; });
            ParentalGate* gate = gate_driver::openGate(h);
            ASSERT_NE(gate, nullptr);
            // The order of the tests matters: the layer is looked up first, because the gate
            // pointer must not be used once the card has gone. Thirty taps bound the loop when
            // taps keep missing the keys.
            for (int tap = 0; tap < 30 && h.layer<ParentalGate>() && !gate->isClosing(); ++tap) {
                Point p = onlyKeys ? gate->keyPoint(child.rand() % 10)
                                   : Point{static_cast<float>(child.rand() % 640), static_cast<float>(child.rand() % 1096)};
                h.tap(p);
            }
            // Time for a card that has its answer to show the result and leave. One that is still
            // waiting for digits stays, and the back key below closes it so that the next ask
            // starts from the home screen.
            h.step(gate_driver::kAnswerShownSec);
            if (h.layer<ParentalGate>()) {
                h.back();
                h.frame();
            }
            ASSERT_EQ(sceneName(), "Scene_Home");
            (onlyKeys ? passedOnKeys : passed) += opened;
        }
    }
    std::printf("random tries passed: %d anywhere, %d on the keys, of %d each\n", passed, passedOnKeys, kTries);
    // Two in a hundred of 1000 tries allows 20 passes, for each way of tapping separately.
    EXPECT_LE(passed, kTries * 2 / 100);
    EXPECT_LE(passedOnKeys, kTries * 2 / 100);
    // The action here just sets a flag, so a passed gate must not open a link by itself.
    EXPECT_EQ(h.host.count("url"), 0);
}

// Stands in for the screen: instead of drawing, it notes the name of each texture in drawing
// order, and "rect" for each fill. It reads the name through the texture pointer, so a draw
// without a texture is not allowed.
class ListingRenderer : public Renderer {
public:
    void drawTexture(const TextureDraw& d) override { drawn.push_back(d.texture->name); }
    void fillRect(const Rect&, Color4) override { drawn.emplace_back("rect"); }
    bool has(std::string_view name) const { return std::find(drawn.begin(), drawn.end(), name) != drawn.end(); }
    std::vector<std::string> drawn;
};

TEST_F(GateTest, TheGameWaitsFrozenUnderTheCard) {
    Scene_Home* home = startHome();
    // Part way into the home screen's intro, so there is movement and sound left for the card to
    // hold back.
    h.step(1.2f);
    const Point character = home->moreGamesButton()->position();
    const int drops = h.audio.count("effect", "m_btn.mp3");
    askGrownUp([] {});
    ASSERT_TRUE(gate_driver::openGate(h));
    // Four seconds is long enough to matter: the same time after the card has closed does bring
    // more title sounds, as the last check shows.
    h.step(4.0f);
    EXPECT_EQ(home->moreGamesButton()->position(), character);
    EXPECT_EQ(h.audio.count("effect", "m_btn.mp3"), drops) << "no title letter dropped";
    ListingRenderer screen;
    // Draws one frame into the list; both the home background and the card must be in it, which
    // proves the scene below is still drawn.
    h.director().draw(screen);
    EXPECT_TRUE(screen.has("sh_bg.jpg")) << "the home screen stays in sight";
    EXPECT_TRUE(screen.has("c_gate_card.png"));
    // The button has not moved, so this tap would land on it if the card let touches through.
    h.tap(home->moreGamesButton()->position());
    EXPECT_EQ(h.host.count("url"), 0) << "the buttons below take no touch";
    askGrownUp([] {});  // a second ask while one is up
    // Lets the second ask take effect, if it had any, before the back key. Two stacked cards would
    // leave one on screen after a single back.
    h.frame();
    h.back();
    h.frame();
    EXPECT_EQ(sceneName(), "Scene_Home") << "one card, closed once";
    h.step(4.0f);
    // Shows that the equal counts above came from the freeze and not from an intro that had
    // already ended.
    EXPECT_GT(h.audio.count("effect", "m_btn.mp3"), drops) << "the intro goes on";
}

TEST_F(GateTest, AdvertisementMessagesNeedNoGate) {
    startHome();
    // Both placements are ready, so the two show messages that have an advertisement can show
    // their own at once.
    h.host.readyPlacements = {"home", "gameover"};
    for (const char* m : {"cacheSlot2", "showSlot2", "cacheSlot3", "showSlot3", "showSlot1"}) privateMessage(m);
    h.frame();
    EXPECT_TRUE(h.host.gates.empty());
    EXPECT_EQ(sceneName(), "Scene_Home");
    // One each for showSlot2 and showSlot3. The cache messages show nothing, and neither does
    // showSlot1.
    EXPECT_EQ(h.host.count("showAd"), 2);
}

}  // namespace
