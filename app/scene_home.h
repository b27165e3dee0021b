#pragma once
// The title screen: the character slides in, the title drops letter by letter, five buttons fly
// in (play, more games, rate, sound, and the photo album from the left). The back key opens the exit dialog with four cross-promoted
// apps. Play leads to the daily bonus when one is due, otherwise to the section selection.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/node.h"

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

class Scene_Home : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> createScene();
    bool init() override;

    // What tests look at.
    engine::MenuItemImage* playButton() const { return play_; }
    engine::MenuItemImage* rateButton() const { return rate_; }
    engine::MenuItemImage* moreGamesButton() const { return moreGames_; }
    engine::MenuItemImage* albumButton() const { return album_; }
    engine::MenuItemImage* soundOnButton() const { return soundOn_; }
    engine::MenuItemImage* soundOffButton() const { return soundOff_; }
    engine::MenuItemImage* dialogButton(int i) const { return dialogButtons_[i]; }  // yes, no, icons 1..4
    bool isDialogShown() const { return dialogShown_; }
    bool isBonusDue() const;

private:
    // Building.
    void buildExitDialog();
    void buildButtons();
    void buildCharacter();
    void buildTitle();
    void countPlayedDay();
    void dropLetter();
    void bringInButtons();
    void enterPlayButton();
    // Handlers.
    void onBackKey();
    void setExitDialogShown(bool shown);
    // Callbacks.
    void eventHandler(engine::Node* sender);
    void menuSoundCallback(engine::Node* sender);
    void backMenuCallback(engine::Node* sender);

    // Daily bonus values read when built.
    int32_t bonusCounter_ = 0;      // "DBCOUNT"
    int32_t bonusesCollected_ = 0;  // "ARRVAL"
    int letterIndex_ = -1;          // the last title letter dropped

    std::array<engine::Sprite*, 4> letters_{};
    engine::Sprite* character_ = nullptr;
    engine::Sprite* eyes_ = nullptr;
    engine::Menu* mainMenu_ = nullptr;
    engine::Menu* soundMenu_ = nullptr;
    engine::MenuItemImage* play_ = nullptr;
    engine::MenuItemImage* moreGames_ = nullptr;
    engine::MenuItemImage* album_ = nullptr;
    engine::MenuItemImage* rate_ = nullptr;
    engine::MenuItemImage* soundOn_ = nullptr;
    engine::MenuItemImage* soundOff_ = nullptr;

    // Exit dialog.
    engine::Sprite* dim_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Menu* dialogMenu_ = nullptr;
    std::array<engine::MenuItemImage*, 6> dialogButtons_{};
    bool dialogShown_ = false;
    bool backLocked_ = false;
};
