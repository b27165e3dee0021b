#pragma once
// The round frame every mini-game stands in: a countdown, a 60-second timer with its bar and
// last-ten ticks, the coin counter in its pocket, the in-game home button and the final panel with
// the round's score, its coins and home / replay / more games. The round's coins go to the pending
// pot "COINS" once, when time is up. A game owns one RoundFrame, built from its RoundConfig and a
// RoundCallbacks of its own, and builds only its own play; the frame's nodes go into the game's
// layer beside the game's own, so the two share one drawing order.
#include <cstdint>
#include <functional>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class Label;
class MenuItemImage;
class ParticleSystem;
class ProgressBar;
class Sprite;
}  // namespace engine

// What differs from game to game, as far as the frame is concerned.
struct RoundConfig {
    engine::SceneFactory replay = nullptr;  // a new round of the same game
};

// The game's own part, called by the frame.
struct RoundCallbacks {
    std::function<int32_t()> finalScore{};  // the final panel's score, asked once when time is up
    std::function<void()> roundEnded{};     // time is up; the final panel is on its way (may be empty)
};

class RoundFrame {
public:
    RoundFrame(engine::Layer& game, RoundConfig config, RoundCallbacks callbacks);
    RoundFrame(const RoundFrame&) = delete;
    RoundFrame& operator=(const RoundFrame&) = delete;

    // Builds the frame into the game's layer and starts the countdown; `content` then adds the
    // game's own nodes and schedules. False when the content fails.
    bool build(const std::function<bool()>& content);

    // Adds to the round's coins and flies a coin from `from` to the counter, which then shows them.
    void earnCoins(int32_t amount, engine::Point from);

    // What a game and its tests look at.
    bool isRoundOver() const { return roundOver_; }  // also before the countdown is over
    bool areButtonsBusy() const { return buttonsBusy_; }
    int32_t roundCoins() const { return coins_; }
    int32_t secondsLeft() const { return secondsLeft_; }
    int countdownStep() const { return countdownStep_; }
    engine::Label* coinLabel() const { return coinLabel_; }
    engine::ProgressBar* timeBar() const { return timeBar_; }
    engine::Sprite* countdownNumber() const { return countdownNumber_; }
    engine::Sprite* finalPanel() const { return finalPanel_; }
    engine::Label* scoreNumber() const { return scoreNumber_; }
    engine::Label* coinsNumber() const { return coinsNumber_; }
    engine::MenuItemImage* inGameHomeButton() const { return inGameHome_; }
    engine::MenuItemImage* panelHomeButton() const { return panelHome_; }
    engine::MenuItemImage* replayButton() const { return replay_; }
    engine::MenuItemImage* moreGamesButton() const { return moreGames_; }

private:
    // Building.
    void buildBoard();
    void buildFinalPanel();
    void startCountdown();
    void countdownStepDone();
    // Once a second: counts down, lowers the bar, ticks in the last ten seconds, ends the round.
    void timer();
    void endRound();
    // The final panel's buttons and the in-game home button.
    void eventHandler(engine::Node* sender);
    void squashThen(engine::MenuItemImage* button, std::function<void()> then);

    engine::Layer& game_;
    const RoundConfig config_;
    const RoundCallbacks callbacks_;

    int32_t secondsLeft_ = 60;
    float barLevel_ = 100;
    bool roundOver_ = true;
    bool buttonsBusy_ = false;
    int32_t coins_ = 0;
    int countdownStep_ = 0;

    engine::ParticleSystem* coinBurst_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    engine::Sprite* flyingCoin_ = nullptr;
    engine::ProgressBar* timeBar_ = nullptr;
    engine::Sprite* countdownNumber_ = nullptr;
    engine::MenuItemImage* inGameHome_ = nullptr;
    engine::Sprite* finalPanel_ = nullptr;
    engine::Label* scoreNumber_ = nullptr;
    engine::Label* coinsNumber_ = nullptr;
    engine::MenuItemImage* panelHome_ = nullptr;
    engine::MenuItemImage* replay_ = nullptr;
    engine::MenuItemImage* moreGames_ = nullptr;
};
