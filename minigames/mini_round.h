#pragma once
// The round frame every mini-game shares: a countdown, a 60-second timer with its bar and last-ten
// ticks, the coin counter, the in-game home button and the final panel with the round's score,
// its coins and home / replay / more games. The round's coins go to the pending pot "COINS" once,
// when time is up. A game derives from it, hands it its row and builds only its own play.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class Label;
class MenuItemImage;
class ParticleSystem;
class ProgressBar;
class Sprite;
}  // namespace engine

class MiniRound : public engine::Layer {
public:
    // What differs from game to game, as far as the frame is concerned.
    struct Row {
        engine::SceneFactory createScene;  // a new round of the same game: replay
    };

    explicit MiniRound(Row row) : row_(row) {}
    bool init() final;

    // Once a second: counts down, lowers the bar, ticks in the last ten seconds, ends the round.
    void timer();
    // The final panel's buttons and the in-game home button.
    void eventHandler(engine::Node* sender);

    // What a player sees of the frame.
    bool isRoundOver() const { return roundOver_; }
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

protected:
    // The game's own nodes and schedules, built after the frame's; false leaves the scene empty.
    virtual bool buildGame() = 0;
    // The countdown is over: the game's play begins.
    virtual void playStarted() {}
    // The score number of the final panel, asked for once when time is up.
    virtual int32_t finalScore() = 0;
    // Time is up; the final panel is on its way.
    virtual void roundEnded() {}

    // Adds to the round's coins and flies a coin from `from` to the counter, which then shows them.
    void earnCoins(int32_t amount, engine::Point from);

private:
    // Building.
    void buildBoard();
    void buildFinalPanel();
    void startCountdown();
    void countdownStepDone();
    // The end of the round.
    void endRound();
    // Buttons.
    void squashThen(engine::MenuItemImage* button, std::function<void()> then);

    Row row_;
    int32_t secondsLeft_ = 60;
    float barLevel_ = 100;
    bool roundOver_ = true;
    bool buttonsBusy_ = false;
    int32_t coins_ = 0;
    int countdownStep_ = 0;

    engine::Sprite* coinIcon_ = nullptr;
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
