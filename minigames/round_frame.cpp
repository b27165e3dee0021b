/*
 * Runs the shared course of a mini-game round on a layer it is given: countdown, timed play, final
 * panel and the buttons that leave or repeat it. build() puts up the nodes, schedules the
 * one-second timer and starts the countdown, whose last step clears roundOver_; from then on
 * timer() counts down until it calls endRound(), which shows the results and pays out the coins.
 * The nodes belong to the layer's tree and are held here as plain pointers. Timer, actions and
 * buttons capture this, so the frame must stay at one address while the layer can run them.
 */
#include "minigames/round_frame.h"

#include <string>
#include <string_view>
#include <utility>

#include "bridge/private_message.h"
#include "engine/core/action.h"
#include "engine/core/check.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/keys.h"
#include "kit/my_class.h"
#include "minigames/coin_pocket.h"
#include "minigames/mini_selection.h"

using namespace engine;

namespace {

// Above a game's own scenery (the fourth game's flower bed sits at 48), below the home button at
// 60 and the final panel at 100.
constexpr int kFrameZ = 55;

// Top bar and the coin counter in its pocket (minigames/coin_pocket.h), with the coin's burst.
constexpr std::string_view kTopBar = "miniGame/mg_c_menu.png";
constexpr Point kTopBarAt{320, 818};
constexpr std::string_view kCoinBurst = "miniGame/p_coin.plist";

// Time bar: the stopwatch frame on the board, the bar on its track (in the frame's own points).
constexpr std::string_view kTimeBarFrame = "miniGame/mg_c_timebar.png";
constexpr Point kTimeBarFrameAt{335, 818};
constexpr std::string_view kTimeBar = "miniGame/mg_c_timer.png";
constexpr Point kTimeBarAt{-110, 263};
constexpr int kTimeBarZ = 1;

// Countdown: the badges 1..4 read 3, 2, 1, GO!
constexpr std::string_view kCountdownFirst = "miniGame/mg_c_num_1.png";
constexpr std::string_view kCountdownNext[] = {"miniGame/mg_c_num_2.png", "miniGame/mg_c_num_3.png",
                                               "miniGame/mg_c_num_4.png"};
constexpr int kCountdownSteps = 4;
// The first badge is put up by buildBoard and the others by startCountdown, which indexes this
// list by hand: a new badge needs a new step there too.
static_assert(std::size(kCountdownNext) + 1 == kCountdownSteps);
// With the two times below: 0.3 + 4 x (0.1 in + 0.6 shown + 0.1 out) = 3.5 s.
constexpr float kCountdownWaitSec = 0.3f;
constexpr float kCountdownShowSec = 0.6f;
constexpr float kCountdownPopSec = 0.1f;

// In-game home button.
constexpr std::string_view kHome = "miniGame/mg_c_btn_home.png";
constexpr std::string_view kHomePressed = "miniGame/mg_c_btn_home_p.png";
constexpr Point kInGameHomeAt{520, 948};
constexpr float kInGameHomeScale = 0.6f;
constexpr int kInGameHomeZ = 60;

// Final panel (full canvas: its own points are the canvas's), its two numbers and three buttons.
constexpr std::string_view kPanel = "miniGame/mg_c_final.png";
constexpr int kPanelZ = 100;
constexpr std::string_view kPanelFont = "f_Raleway_Bold.ttf";
constexpr float kPanelFontSize = 80;
constexpr Point kScoreAt{190, 568};
constexpr Point kCoinsAt{440, 568};
constexpr int kNumbersZ = 11;
constexpr std::string_view kReplay = "miniGame/mg_c_btn_replay.png";
constexpr std::string_view kMoreGames = "miniGame/mg_c_btn_moregame.png";
constexpr Point kPanelHomeAt{160, 358};
constexpr Point kReplayAt{320, 368};
constexpr Point kMoreGamesAt{480, 358};
constexpr int kPanelMenuZ = 5;

// The round: 60 ticks, the bar 1.66 points lower each, a tick sound in the last ten seconds.
constexpr float kBarStep = 1.66f;
constexpr float kBarGlideSec = 1.0f;
constexpr float kTimerSec = 1.0f;
constexpr int32_t kTickFromSeconds = 10;
constexpr std::string_view kTick = "miniGame/mg_m_time.mp3";
constexpr std::string_view kFinish = "miniGame/mg_m_finish.mp3";
constexpr float kPanelWaitSec = 0.5f;
constexpr float kPanelGrowSec = 0.2f;
constexpr float kPanelBounceSec = 0.1f;
constexpr float kPanelBounceScale = 0.8f;

// Buttons.
constexpr std::string_view kClick = "miniGame/mg_m_click.mp3";
constexpr float kSquashSec = 0.1f;
constexpr float kSquashWide = 0.8f;
constexpr float kSquashHigh = 0.95f;
constexpr float kFadeSec = 1.0f;

}  // namespace

RoundFrame::RoundFrame(Layer& game, RoundConfig config, RoundCallbacks callbacks)
    : game_(game), config_(config), callbacks_(std::move(callbacks)) {
    // Both are called later without a test, so they are required up front; roundEnded is optional
    // and tested before its call.
    ATELIER_ASSERT(config_.replay, "round frame without a replay: give RoundConfig the game's createScene");
    ATELIER_ASSERT(callbacks_.finalScore, "round frame without a final score: give RoundCallbacks a finalScore");
}

bool RoundFrame::build(const std::function<bool()>& content) {
    privateMessage("cacheSlot1");
    buildBoard();
    buildFinalPanel();
    // Scheduled before play begins: ticks during the countdown find roundOver_ set and count
    // nothing.
    game_.schedule([this] { timer(); }, kTimerSec);
    startCountdown();
    // The game's own content comes last, when the frame's nodes exist, and its result becomes the
    // result of build().
    return content();
}

// --- Building --------------------------------------------------------------------------------------

void RoundFrame::buildBoard() {
    addSprite(&game_, kTopBar, kTopBarAt, kFrameZ);

    const coin_pocket::Nodes pocket = coin_pocket::add(&game_, kFrameZ, "0");
    coinLabel_ = pocket.label;

    auto burst = ParticleSystem::create(kCoinBurst);
    burst->setPosition(coin_pocket::kCoinAt);
    // Keeps the burst quiet until earnCoins hands it on with the coin and the label.
    burst->stopSystem();
    coinBurst_ = game_.addChild(std::move(burst), kFrameZ);

    // One coin sprite serves the whole round; earnCoins moves it to wherever the coins were
    // earned.
    flyingCoin_ = addSprite(&game_, coin_pocket::kCoin, kCanvasCentre, kFrameZ);
    flyingCoin_->setVisible(false);

    Sprite* frame = addSprite(&game_, kTimeBarFrame, kTimeBarFrameAt, kFrameZ);
    auto bar = ProgressBar::create(kTimeBar);
    bar->setAnchorPoint({0, 0});
    // Changing only in x, with the midpoint on the left edge, the bar shortens towards the left
    // and keeps its height.
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({0, 0.5f});
    bar->setPosition(kTimeBarAt);
    bar->setPercentage(barLevel_);
    timeBar_ = frame->addChild(std::move(bar), kTimeBarZ);

    countdownNumber_ = addSprite(&game_, kCountdownFirst, kCanvasCentre, kFrameZ);
    countdownNumber_->setScale(0);

    auto onPress = [this](Node* sender) { eventHandler(sender); };
    auto homeMenu = Menu::create();
    auto home = MenuItemImage::create(kHome, kHomePressed, onPress);
    home->setPosition(kInGameHomeAt);
    home->setScale(kInGameHomeScale);
    inGameHome_ = homeMenu->addItem(std::move(home));
    game_.addChild(std::move(homeMenu), kInGameHomeZ);
}

void RoundFrame::buildFinalPanel() {
    finalPanel_ = addSprite(&game_, kPanel, kCanvasCentre, kPanelZ);
    // Scale zero hides the panel together with its numbers and buttons until endRound grows it.
    finalPanel_->setScale(0);

    for (auto [number, at] : {std::pair{&scoreNumber_, kScoreAt}, std::pair{&coinsNumber_, kCoinsAt}}) {
        auto label = Label::create("0", kPanelFont, kPanelFontSize);
        // number points at the member itself, so the loop fills scoreNumber_ and then
        // coinsNumber_.
        label->setPosition(at);
        *number = finalPanel_->addChild(std::move(label), kNumbersZ);
    }

    auto onPress = [this](Node* sender) { eventHandler(sender); };
    auto menu = Menu::create();
    auto button = [&](std::string_view picture, Point at) {
        auto item = MenuItemImage::create(picture, picture, onPress);
        item->setPosition(at);
        return menu->addItem(std::move(item));
    };
    // The buttons must be added while menu is still held here, since it is moved into the panel
    // below.
    panelHome_ = button(kHome, kPanelHomeAt);
    replay_ = button(kReplay, kReplayAt);
    moreGames_ = button(kMoreGames, kMoreGamesAt);
    finalPanel_->addChild(std::move(menu), kPanelMenuZ);
}

// 3, 2, 1, GO!: each badge pops in, stays 0.6 s and pops out; play starts 3.5 s after building.
void RoundFrame::startCountdown() {
    auto popIn = [] { return scaleTo(kCountdownPopSec, 1); };
    auto popOut = [] { return seq(delay(kCountdownShowSec), scaleTo(kCountdownPopSec, 0)); };
    // Each next badge is put on by an action: its picture is decoded with the round's, not at its
    // first draw.
    auto step = [&](std::string_view next) { return seq(popOut(), showPicture(next), call([this] { countdownStepDone(); })); };
    // Each picture is swapped between pop-out and pop-in, while the badge has scale zero, so the
    // change is not seen.
    countdownNumber_->runAction(seq(delay(kCountdownWaitSec), popIn(), step(kCountdownNext[0]), popIn(),
                                    step(kCountdownNext[1]), popIn(), step(kCountdownNext[2]), popIn(), popOut(),
                                    call([this] { countdownStepDone(); })));
}

void RoundFrame::countdownStepDone() {
    // The first three calls only count; the fourth, after GO! has popped out, opens the round.
    if (++countdownStep_ < kCountdownSteps) return;
    roundOver_ = false;
    buttonsBusy_ = false;
}

// --- The round -------------------------------------------------------------------------------------

void RoundFrame::timer() {
    if (roundOver_) return;
    // e is the value before the decrement, so the round ends on the tick that goes from 1 to 0.
    const int32_t e = secondsLeft_--;
    if (e == 1) {
        endRound();
    } else {
        barLevel_ -= kBarStep;
        timeBar_->runAction(progressTo(kBarGlideSec, barLevel_));
    }
    // Tested after the decrement: the first tick sounds as 11 becomes 10. On the last call it
    // comes after endRound, which would otherwise silence it.
    if (secondsLeft_ <= kTickFromSeconds) audio().playEffect(kTick);
}

void RoundFrame::endRound() {
    // Set first, so later timer calls return at once and the coins are paid a single time.
    roundOver_ = true;
    audio().stopAllEffects();
    // The last one-second glide may still be running and would move the bar again after it is set
    // to zero.
    timeBar_->stopAllActions();
    timeBar_->setPercentage(0);
    audio().playEffect(kFinish);
    scoreNumber_->setString(std::to_string(callbacks_.finalScore()));
    coinsNumber_->setString(std::to_string(coins_));
    if (callbacks_.roundEnded) callbacks_.roundEnded();
    Settings& s = settings();
    // The only place the round's coins reach the saved total; a round left early through the
    // in-game home button pays nothing in.
    s.setInt(keys::kPendingCoins, addCoins(s.getInt(keys::kPendingCoins, 0), coins_));
    privateMessage("showSlot1");
    finalPanel_->runAction(seq(delay(kPanelWaitSec), scaleTo(kPanelGrowSec, 1),
                               scaleTo(kPanelBounceSec, kPanelBounceScale), scaleTo(kPanelBounceSec, 1)));
}

void RoundFrame::earnCoins(int32_t amount, Point from) {
    coins_ = addCoins(coins_, amount);
    // A coin still in flight is cut short and starts again from the new place. Nothing is lost,
    // because the running total is passed on, not the amount.
    flyingCoin_->stopAllActions();
    flyingCoin_->setPosition(from);
    MyClass::coins(flyingCoin_, coinLabel_, coinBurst_, coins_);
}

// --- Callbacks -------------------------------------------------------------------------------------

// One press at a time: after a press the frame's buttons stay busy (more games frees them again).
void RoundFrame::eventHandler(Node* sender) {
    if (buttonsBusy_) return;
    // For home and replay the lock is kept on purpose: a second press during the squash or the
    // fade would replace the scene twice.
    buttonsBusy_ = true;
    audio().stopAllEffects();
    audio().playEffect(kClick);
    if (sender == panelHome_) {
        squashThen(panelHome_, [] { Director::get().replaceScene(miniSelection::createScene(), kFadeSec); });
    } else if (sender == replay_) {
        squashThen(replay_, [this] { Director::get().replaceScene(config_.replay(), kFadeSec); });
    } else if (sender == moreGames_) {
        squashThen(moreGames_, [this] {
            privateMessage("moreGames");
            buttonsBusy_ = false;
        });
    } else if (sender == inGameHome_) {
        // Halts the layer's actions and timer at once, so the round cannot run out during the
        // one-second fade.
        game_.stopAllActions();
        game_.unscheduleAll();
        Director::get().replaceScene(miniSelection::createScene(), kFadeSec);
    }
}

void RoundFrame::squashThen(MenuItemImage* button, std::function<void()> then) {
    // Ends at scale 1, which suits the panel's buttons; the in-game home button rests at 0.6 and
    // so does not come through here. The follow-up runs 0.2 s after the press.
    button->runAction(seq(scaleTo(kSquashSec, kSquashWide, kSquashHigh), scaleTo(kSquashSec, 1), call(std::move(then))));
}
