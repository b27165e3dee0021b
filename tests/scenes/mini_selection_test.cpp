// The mini-game menu, pushed over a scene the way an activity pushes it, through the harness.
#include "minigames/mini_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/headless/harness.h"
#include "kit/keys.h"
#include "kit/music_state.h"
#include "minigames/mini_play1.h"
#include "tests/scenes/minigame_play.h"

using namespace engine;
using engine::headless::Harness;
using namespace minigame_play;

namespace {

constexpr std::string_view kMenuMusic = "miniGame/mg_m_bg.mp3";
constexpr std::string_view kGameMusic = "m_bg.mp3";
constexpr std::string_view kClick = "miniGame/mg_m_click.mp3";
// In the order of the games, so game k is at index k - 1: game 1 is upper left, 2 lower right, 3
// lower left and 4 upper right.
constexpr Point kCardAt[] = {{165, 688}, {465, 498}, {165, 498}, {465, 688}};
constexpr Point kCloseAt{520, 948};
// The button on the panel at the end of a round that leads back to the menu.
constexpr Point kPanelHomeAt{160, 358};
constexpr float kPushFadeSec = 1.0f;
constexpr float kCardsUpSec = 2.1f;  // grown in by 2 s after the menu enters

// Tests open the menu over a plain scene and then watch the scene stack and the recorded sounds,
// the two places where its buttons take effect.
class MiniSelectionTest : public ::testing::Test {
protected:
    // The music state is set through a free function and not kept in the harness, so a test that
    // turns it off must not leave it off for the next one.
    void TearDown() override { setMusicState(1); }
    // An activity stand-in underneath, and the menu pushed over it as the coin store does.
    miniSelection* open() {
        auto activity = std::make_unique<Scene>();
        // The name is how the tests recognise that closing has led back to this scene.
        activity->setName("Activity");
        h.run(std::move(activity));
        h.director().pushScene(miniSelection::createScene(), kPushFadeSec);
        // One frame lets the pushed menu enter, so its sounds are recorded and its layer can be
        // found.
        h.frame();
        return h.layer<miniSelection>();
    }
    // Keeps the order of the calls, since a tune has to be stopped before the next one starts;
    // counts alone would not show that.
    std::vector<engine::headless::RecordingAudio::Call> musicCalls() const {
        std::vector<engine::headless::RecordingAudio::Call> out;
        for (const auto& c : h.audio.calls)
            if (c.op == "music" || c.op == "stopMusic") out.push_back(c);
        return out;
    }
    Harness h;
};

TEST_F(MiniSelectionTest, OpensWithItsOwnLoopingMusicThePotAndTheVoice) {
    // Set before the menu opens, because the label takes the pot when the menu is built.
    h.settings.setInt(keys::kPendingCoins, 42);
    miniSelection* menu = open();
    ASSERT_NE(menu, nullptr);
    const auto music = musicCalls();
    // Asserted first, as the lines below index both entries.
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].op, "stopMusic");
    EXPECT_EQ(music[1].op, "music");
    EXPECT_EQ(music[1].file, kMenuMusic);
    EXPECT_TRUE(music[1].loop);
    EXPECT_EQ(h.audio.count("effect", "miniGame/mg_m_choose.mp3"), 1);
    EXPECT_EQ(menu->coinLabel()->string(), "42");
}

// The board's pocket ("miniGame/mg_c_menu.png") runs from x 70 to 304 round y 948; the coin sits in
// its left end. Every pot up to the coin ceiling reads right of the coin, inside the pocket.
TEST_F(MiniSelectionTest, ThePotReadsInsideThePocketBesideTheCoinUpToTheCeiling) {
    h.settings.setInt(keys::kPendingCoins, 99999);
    miniSelection* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->coinLabel()->string(), "99999");
    // Long and short numbers are mixed: the longest could run past the round end, and the shortest
    // must still keep clear of the coin.
    for (int32_t pot : {99999, 0, 7, 123, keys::kCoinCeiling}) {
        menu->coinLabel()->setString(std::to_string(pot));  // as a round's coins land in its own pocket
        const Rect box = menu->coinLabel()->boundingBox();
        EXPECT_GE(box.minX(), 158) << pot << ": clear of the coin";
        EXPECT_LE(box.maxX(), 296) << pot << ": inside the pocket's round end";
        // The text may reach 36 above and below the pocket's middle: 948 - 36 = 912 and 948 + 36 =
        // 984.
        EXPECT_GE(box.minY(), 912) << pot;
        EXPECT_LE(box.maxY(), 984) << pot;
    }
}

TEST_F(MiniSelectionTest, WithMusicOffTheMenuPlaysNoMusicAndClosingPlaysNone) {
    // Must come before open(), since the menu starts its music on entering.
    setMusicState(0);
    open();
    // The buttons are used only after the cards have grown in.
    h.step(kCardsUpSec);
    h.tap(kCloseAt);
    h.step(0.3f);
    EXPECT_EQ(h.scene()->name(), "Activity");
    EXPECT_EQ(h.audio.count("music"), 0);
    EXPECT_EQ(h.audio.count("stopMusic"), 2) << "the menu's own stop, and the one on closing";
}

TEST_F(MiniSelectionTest, CloseBouncesThenPlaysTheGameTuneOnceAndPopsToTheActivity) {
    open();
    h.step(kCardsUpSec);
    // Drops the opening sounds, so the calls counted below come from closing alone.
    h.audio.clear();
    h.tap(kCloseAt);
    EXPECT_EQ(h.audio.count("effect", kClick), 1);
    h.step(0.15f);
    EXPECT_EQ(h.scene()->name(), "miniSelection") << "the button bounces first";
    // A quarter of a second after the tap the bounce is over and the menu has been popped, leaving
    // the activity alone on the stack.
    h.step(0.1f);
    EXPECT_EQ(h.scene()->name(), "Activity");
    EXPECT_EQ(h.director().stackDepth(), 1);
    const auto music = musicCalls();
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].op, "stopMusic");
    EXPECT_EQ(music[1].file, kGameMusic);
    // Unlike the menu's own music, this tune is not looped.
    EXPECT_FALSE(music[1].loop);
}

TEST_F(MiniSelectionTest, CardsSwayAndGrowInAfterASecond) {
    miniSelection* menu = open();
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(menu->gameButton(k)->scale(), 0);
    // The cards grow from 1 s to 2 s, so at 1.5 s they are half size. The tolerance of 0.02 covers
    // the frame that open() has already run.
    h.step(1.5f);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(menu->gameButton(k)->scale(), 0.5f, 0.02f);
    h.step(0.6f);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(menu->gameButton(k)->scale(), 1);
        // The sway moves a card up to 10 to either side of its place; the extra hundredth is for
        // rounding.
        EXPECT_NEAR(menu->gameButton(k)->position().x, kCardAt[k - 1].x, 10.01f);
        EXPECT_NE(menu->gameButton(k)->position().x, kCardAt[k - 1].x) << "swaying";
    }
}

TEST_F(MiniSelectionTest, EachGameStartsHalfASecondAfterItsCard) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("game " + std::to_string(k));
        miniSelection* menu = open();  // over the last game: the stack grows by one each time
        // Taken with the menu on top, so an unchanged depth later shows that the game took its
        // place and was not pushed over it.
        const int depth = h.director().stackDepth();
        h.step(kCardsUpSec);
        h.audio.clear();
        // The card is swaying, so its present position is tapped and not its resting place.
        h.tap(menu->gameButton(k)->position());
        EXPECT_EQ(h.audio.count("stopAllEffects"), 1);
        EXPECT_EQ(h.audio.count("effect", kClick), 1);
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(menu->gameButton(c)->position(), kCardAt[c - 1]) << "back in place";
        h.step(0.2f);
        EXPECT_NEAR(menu->gameButton(k)->scale(), 1.15f, 0.001f);
        // This is 0.45 s after the tap, still on the menu; the next tenth of a second passes the
        // half second at which the game starts.
        h.step(0.25f);
        EXPECT_EQ(h.scene()->name(), "miniSelection");
        h.step(0.1f);
        EXPECT_EQ(h.scene()->name(), "miniPlay" + std::to_string(k));
        EXPECT_TRUE(h.director().isInTransition());
        EXPECT_EQ(h.director().stackDepth(), depth) << "the game replaces the menu over the activity";
        h.step(1.0f);  // the fade ends before the next menu opens
    }
}

TEST_F(MiniSelectionTest, APressLocksTheOtherButtons) {
    miniSelection* menu = open();
    h.step(kCardsUpSec);
    h.tap(menu->gameButton(4)->position());
    // The close button is tapped after the card was pressed but before its game has started. Were
    // it taken, the activity would come up and not the game.
    h.step(0.3f);
    h.tap(kCloseAt);
    h.step(0.5f);
    EXPECT_EQ(h.scene()->name(), "miniPlay4") << "the close was not taken";
    EXPECT_EQ(h.audio.count("effect", kClick), 1);
}

TEST_F(MiniSelectionTest, AfterARoundTheMenuShowsThePotWithTheRoundsCoins) {
    h.settings.setInt(keys::kPendingCoins, 5);
    open();
    h.step(kCardsUpSec);
    // An absolute time from which the round is reckoned below, because the countdown runs from the
    // game's entry and not from the start of the test.
    const double built = h.time() + 0.52;  // the game enters half a second after its card
    h.tap(kCardAt[0]);
    // Waits out the start and the fade, so the layer looked up next is the game's.
    h.step(1.6f);
    miniPlay1* game = h.layer<miniPlay1>();
    ASSERT_NE(game, nullptr);
    h.step(static_cast<float>(built + kPlayStartsSec + 0.1 - h.time()));
    // Two solved grids bring the pot from 5 to the 7 expected below.
    solveGrid(h, *game);
    solveGrid(h, *game);
    // The extra 1.2 s leaves time for the panel to come up before its button is tapped.
    h.step(static_cast<float>(built + kRoundEndsSec + 1.2 - h.time()));
    ASSERT_TRUE(game->round().isRoundOver());
    EXPECT_EQ(h.settings.getInt(keys::kPendingCoins), 7);
    h.tap(kPanelHomeAt);
    h.step(1.5f);
    miniSelection* menu = h.layer<miniSelection>();
    ASSERT_NE(menu, nullptr);
    // The new menu must show the pot as it was paid at the end of the round, not the 5 the first
    // menu opened with.
    EXPECT_EQ(menu->coinLabel()->string(), "7");
    // The activity and the new menu: neither the first menu nor the finished game is left on the
    // stack.
    EXPECT_EQ(h.director().stackDepth(), 2);
}

}  // namespace
