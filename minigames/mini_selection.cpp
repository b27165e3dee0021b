#include "minigames/mini_selection.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/keys.h"
#include "kit/music_state.h"
#include "minigames/coin_pocket.h"
#include "minigames/mini_play1.h"
#include "minigames/mini_play2.h"
#include "minigames/mini_play3.h"
#include "minigames/mini_play4.h"

using namespace engine;

namespace {

// Music: the menu's own tune while it is open, the game's tune again when it closes.
constexpr std::string_view kMenuMusic = "miniGame/mg_m_bg.mp3";
constexpr std::string_view kGameMusic = "m_bg.mp3";

// Backdrop: rays turning 15 degrees a second behind the clouds, the board and the pot. Soft
// pastel wedges lose nothing stored at half size and drawn twice as large: turning the whole
// window's worth of them costs a quarter of the memory reads each frame.
constexpr std::string_view kRays = "miniGame/mg_s1_bg_1.jpg";
constexpr float kRaysDegreesPerSec = 15;
constexpr float kRaysScale = 2;
constexpr std::string_view kClouds = "miniGame/mg_s1_bg_2.png";
constexpr std::string_view kBoard = "miniGame/mg_c_menu.png";
constexpr Point kBoardAt{320, 818};
constexpr std::string_view kTitle = "miniGame/mg_s1_bg_3.png";

// The pot of pending coins in the board's pocket (minigames/coin_pocket.h).
constexpr int kPotZ = 1;

// Game cards: card k starts game k. The pressed faces are found by their bare names.
struct GameCard {
    std::string_view normal, pressed;
    SceneFactory game;
    Point at;
};
constexpr GameCard kCards[] = {
    {"miniGame/mg_s1_btn_1.png", "mg_s1_btn_1.png", &miniPlay1::createScene, {165, 688}},
    {"miniGame/mg_s1_btn_2.png", "mg_s1_btn_2.png", &miniPlay2::createScene, {465, 498}},
    {"miniGame/mg_s1_btn_3.png", "mg_s1_btn_3.png", &miniPlay3::createScene, {165, 498}},
    {"miniGame/mg_s1_btn_4.png", "mg_s1_btn_4.png", &miniPlay4::createScene, {465, 688}},
};
constexpr int kCardZ = 1;
constexpr Point kSway{10, 0};
constexpr float kSwaySec = 1.0f;
constexpr float kCardsInAfterSec = 1.0f;
constexpr float kCardInSec = 1.0f;

// Close button.
constexpr std::string_view kClose = "miniGame/mg_s1_btn_cross.png";
constexpr std::string_view kClosePressed = "miniGame/mg_s1_btn_cross_p.png";
constexpr Point kCloseAt{520, 948};
constexpr float kCloseScale = 0.9f;
constexpr int kCloseZ = 2;
constexpr float kCloseBounceSec = 0.1f;

// Sounds and timings of a press.
constexpr std::string_view kChoose = "miniGame/mg_m_choose.mp3";
constexpr std::string_view kClick = "miniGame/mg_m_click.mp3";
constexpr float kChosenScale = 1.15f;
constexpr float kChosenGrowSec = 0.1f;
constexpr float kChosenToGameSec = 0.5f;
constexpr float kFadeSec = 1.0f;
constexpr float kBusySec = 2.0f;

}  // namespace

std::unique_ptr<Scene> miniSelection::createScene() { return sceneWithLayer<miniSelection>(); }

bool miniSelection::init() {
    audio().stopMusic();
    if (getMusicState()) audio().playMusic(kMenuMusic, kLooped);

    buildBackdrop();
    buildGameButtons();

    auto menu = Menu::create();
    auto close = MenuItemImage::create(kClose, kClosePressed, [this](Node* sender) { eventHandler(sender); });
    close->setPosition(kCloseAt);
    close->setScale(kCloseScale);
    close_ = menu->addItem(std::move(close));
    addChild(std::move(menu), kCloseZ);

    audio().playEffect(kChoose);
    return true;
}

// --- Building --------------------------------------------------------------------------------------

void miniSelection::buildBackdrop() {
    auto rays = Sprite::create(kRays);
    rays->setPosition(kCanvasCentre);
    rays->setScale(kRaysScale);
    rays->runAction(repeatForever(rotateBy(1, kRaysDegreesPerSec)));
    addChild(std::move(rays), -1);
    for (auto [file, at] :
         {std::pair{kClouds, kCanvasCentre}, std::pair{kBoard, kBoardAt}, std::pair{kTitle, kCanvasCentre}}) {
        auto sprite = Sprite::create(file);
        sprite->setPosition(at);
        addChild(std::move(sprite), 0);
    }

    coinLabel_ = coin_pocket::add(this, kPotZ, std::to_string(settings().getInt(keys::kPendingCoins, 0))).label;
}

// Each card sways for ever and, after a second, turns once while growing to full size.
void miniSelection::buildGameButtons() {
    for (size_t i = 0; i < std::size(kCards); ++i) {
        const GameCard& card = kCards[i];
        auto menu = Menu::create();
        auto item = MenuItemImage::create(card.normal, card.pressed, [this](Node* sender) { eventHandler(sender); });
        item->setPosition(card.at);
        item->setScale(0);
        item->runAction(repeatForever(seq(moveBy(kSwaySec, kSway), moveBy(kSwaySec, kSway * -1))));
        item->runAction(seq(delay(kCardsInAfterSec), together(rotateBy(kCardInSec, 360), scaleTo(kCardInSec, 1))));
        gameButtons_[i] = menu->addItem(std::move(item));
        addChild(std::move(menu), kCardZ);
    }
}

// --- Callbacks -------------------------------------------------------------------------------------

void miniSelection::eventHandler(Node* sender) {
    if (busy_) return;
    busy_ = true;
    audio().stopAllEffects();
    audio().playEffect(kClick);
    for (int k = 1; k <= static_cast<int>(gameButtons_.size()); ++k)
        if (sender == gameButtons_[k - 1]) startGame(k);
    if (sender == close_) close();
    runAction(seq(delay(kBusySec), call([this] { busy_ = false; })));
}

void miniSelection::startGame(int k) {
    const SceneFactory game = kCards[k - 1].game;
    // The cards come to rest where they stand, upright and full size; the chosen one grows.
    for (size_t i = 0; i < gameButtons_.size(); ++i) {
        MenuItemImage* card = gameButtons_[i];
        card->stopAllActions();
        card->setPosition(kCards[i].at);
        card->setRotation(0);
        card->setScale(1);
    }
    MenuItemImage* chosen = gameButtons_[k - 1];
    chosen->runAction(seq(scaleTo(kChosenGrowSec, kChosenScale), delay(kChosenToGameSec - kChosenGrowSec),
                          call([game] { Director::get().replaceScene(game(), kFadeSec); })));
}

void miniSelection::close() {
    close_->runAction(seq(scaleTo(kCloseBounceSec, 1), scaleTo(kCloseBounceSec, kCloseScale), call([] {
                              audio().stopMusic();
                              if (getMusicState()) audio().playMusic(kGameMusic, kOnce);
                              Director::get().popScene();
                          })));
}
