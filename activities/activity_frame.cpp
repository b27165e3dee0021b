#include "activities/activity_frame.h"

#include "app/scene_home.h"
#include "app/scene_registry.h"
#include "app/scene_selection.h"
#include "bridge/private_message.h"
#include "bridge/reward_video.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"
#include "engine/services/settings.h"
#include "kit/keys.h"
#include "kit/my_class.h"

using namespace engine;

namespace {

constexpr Point kCentre{320, 548};
constexpr std::string_view kClick = "m_click.mp3";
constexpr std::string_view kCoinSound = "m_coin.mp3";
constexpr std::string_view kWrong = "m_wrong.mp3";
constexpr std::string_view kSparkSound = "m_sparking.mp3";
constexpr float kLeaveFadeSec = 1.0f;
constexpr std::string_view kMiniGameMenu = "miniSelection";

// Completion panel and its five buttons, in the panel's own points.
constexpr std::string_view kPanel = "c_complete.png";
constexpr int kPopupZ = 500;
struct Button {
    std::string_view normal, pressed;
    Point at;
};
constexpr Button kPanelButtons[] = {
    {"c_home.png", "c_home_p.png", {195, 698}},
    {"c_rate_us.png", "c_rate_us_p.png", {445, 698}},
    {"c_play_again.png", "c_play_again_p.png", {195, 578}},
    {"c_next.png", "c_next_p.png", {445, 578}},
    {"c_more_games.png", "c_more_games_p.png", {320, 458}},
};
constexpr int kPanelMenuZ = 500;

// Finish button, wiggling for ever.
constexpr std::string_view kFinish = "c_btn_next.png";
constexpr std::string_view kFinishPressed = "c_btn_next_p.png";
constexpr Point kWiggle{10, 0};
constexpr float kWiggleSec = 0.3f;

// Coin store popup, in its own points.
constexpr std::string_view kCoinStore = "c_coin_bg.png";
constexpr Button kBuy{"c_coin_buy.png", "c_coin_buy_p.png", {100, 58}};
constexpr Button kCancel{"c_coin_cancel.png", "c_coin_cancel.png", {260, 58}};
constexpr std::string_view kPriceFont = "f_MarkerFelt.ttf";
constexpr float kPriceSize = 32;
constexpr Point kPriceAt{220, 188};
constexpr float kPriceScale = 1.3f;
constexpr std::string_view kPriceTexts[kSlotCount] = {"", "", "50", "60", "80", "100"};

// Mini-game offer: a rewarded video, the mini-game menu, close.
constexpr std::string_view kOffer = "c_store_bg.png";
constexpr Button kOfferButtons[] = {
    {"c_btn_store_1.png", "c_btn_store_1_p.png", {320, 668}},
    {"c_btn_store_2.png", "c_btn_store_2_p.png", {320, 468}},
    {"c_btn_store_3.png", "c_btn_store_3_p.png", {610, 808}},
};

// Coins.
constexpr float kCollectSec = 0.2f;
constexpr std::string_view kFlyingCoin = "c_coin.png";
constexpr std::string_view kCounter = "c_coin_menu.png";
constexpr std::string_view kCounterFont = "f_DalelandsUncialCondensed.otf";
constexpr float kCounterSize = 32;
constexpr Color3 kCounterColour{0, 0, 0};

// Effects.
constexpr std::string_view kSparkle = "p_done.plist";
constexpr std::string_view kFinalEffect = "p_final_screen.plist";
constexpr std::string_view kTouchSparkle = "p_touch.plist";
constexpr int kEffectZ = 50;
constexpr float kSparkSec = 1.0f;
constexpr std::string_view kPriceTags[kSlotCount] = {"", "", "c_coin_1.png", "c_coin_2.png", "c_coin_3.png", "c_coin_4.png"};

// Cheers: category 0 draws from ten, the others from nine.
constexpr std::string_view kCheers[] = {"m_random_1.mp3", "m_random_2.mp3", "m_random_3.mp3", "m_random_4.mp3",
                                        "m_random_5.mp3", "m_random_6.mp3", "m_random_7.mp3", "m_random_8.mp3"};
constexpr int kFirstCategoryCheer[10] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 8};
constexpr int kOtherCategoryCheer[9] = {1, 2, 3, 4, 5, 6, 7, 8, 8};

// Back key.
constexpr float kBackGuardSec = 1.0f;

std::unique_ptr<MenuItemImage> button(const Button& b, MenuCallback callback) {
    auto item = MenuItemImage::create(b.normal, b.pressed, std::move(callback));
    item->setPosition(b.at);
    return item;
}

}  // namespace

ActivityFrame::ActivityFrame(const ActivityConfig& config) : config_(config) {
    for (int r = 0; r < kCategoryCount; ++r)
        if (!config_.unlockRows[r].empty())
            for (int k = 0; k < kSlotCount; ++k) unlockKeys_[r][k] = keys::lockKey(config_.unlockRows[r], k + 1);
}

// --- Building --------------------------------------------------------------------------------------

bool ActivityFrame::init() {
    if (!Layer::init()) return false;
    privateMessage("cacheSlot3");
    listenToInput();
    buildCompletionPanel();
    buildFinishButton();
    balance_ = settings().getInt(keys::kCoin, 0);
    buildCoinStore();
    buildMiniGameOffer();
    balance_ = shown_ = settings().getInt(keys::kCoin, 0);
    schedule([this] { coinCollect(kCollectSec); }, kCollectSec);
    readUnlockTable();
    if (!buildContent()) return false;
    buildCoinCounter();
    buildEffects();
    if (config_.hasIntro) runAction(seq(delay(1.0f), call([this] { intro(); })));
    return true;
}

void ActivityFrame::listenToInput() {
    TouchListener touches;
    touches.began = [this](const Touch& t) {
        touchSparkle_->setPosition(t.location);
        if (!touchSparkRunning_) {
            touchSparkRunning_ = true;
            touchSparkle_->resetSystem();
        }
        onTouchBegan(t.location);
        return true;
    };
    touches.moved = [this](const Touch& t) {
        if (touchSparkRunning_) touchSparkle_->setPosition(t.location);
        onTouchMoved(t.location);
    };
    touches.ended = [this](const Touch& t) {
        if (touchSparkRunning_) {
            touchSparkle_->stopSystem();
            touchSparkRunning_ = false;
        }
        onTouchEnded(t.location);
    };
    touches.cancelled = touches.ended;
    addTouchListener(std::move(touches));
    addKeyListener({[this](Key key) {
        if (key == Key::Back) onBackKey();
    }});
}

void ActivityFrame::buildCompletionPanel() {
    auto panel = Sprite::create(kPanel);
    panel->setPosition(config_.group.panelStart);
    if (config_.group.panelWaitsHidden)
        panel->setVisible(false);
    else
        panel->setScale(0);
    auto menu = Menu::create();
    for (int i = 0; i < static_cast<int>(panelButtons_.size()); ++i)
        panelButtons_[i] = menu->addItem(button(kPanelButtons[i], [this](Node* s) { levelComplete(s); }));
    panel->addChild(std::move(menu), kPanelMenuZ);
    panel_ = addChild(std::move(panel), kPopupZ);
}

void ActivityFrame::buildFinishButton() {
    auto finish = MenuItemImage::create(kFinish, kFinishPressed, [this](Node* s) { MenuCloseCallback(s); });
    finish->setPosition(config_.finishAt);
    finish->setVisible(false);
    finish->runAction(repeatForever(seq(moveBy(kWiggleSec, kWiggle), moveBy(kWiggleSec, kWiggle * -1))));
    auto menu = Menu::create();
    finish_ = menu->addItem(std::move(finish));
    addChild(std::move(menu), config_.group.finishMenuZ);
}

void ActivityFrame::buildCoinStore() {
    auto store = Sprite::create(kCoinStore);
    store->setPosition(kCentre);
    store->setVisible(false);
    auto menu = Menu::create();
    buy_ = menu->addItem(button(kBuy, [this](Node* s) { buyCoin(s); }));
    cancel_ = menu->addItem(button(kCancel, [this](Node* s) { buyCoin(s); }));
    store->addChild(std::move(menu), 1);
    auto price = Label::create("0", kPriceFont, kPriceSize);
    price->setPosition(kPriceAt);
    price->setScale(kPriceScale);
    priceLabel_ = store->addChild(std::move(price), 1);
    coinStore_ = addChild(std::move(store), kPopupZ);
}

void ActivityFrame::buildMiniGameOffer() {
    auto offer = Sprite::create(kOffer);
    offer->setPosition(kCentre);
    offer->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        auto menu = Menu::create();
        offerButtons_[i] = menu->addItem(button(kOfferButtons[i], [this](Node* s) { playMiniStore(s); }));
        offer->addChild(std::move(menu), 1);
    }
    offerButtons_[1]->setVisible(config_.offersMiniGames);
    offer_ = addChild(std::move(offer), kPopupZ);
}

void ActivityFrame::readUnlockTable() {
    for (int r = 0; r < kCategoryCount; ++r)
        if (!config_.unlockRows[r].empty())
            for (int k = 0; k < kSlotCount; ++k) unlockTable_[r][k] = settings().getInt(unlockKeys_[r][k], 0);
}

void ActivityFrame::buildCoinCounter() {
    auto coin = Sprite::create(kFlyingCoin);
    coin->setPosition(kCentre);
    coin->setVisible(false);
    flyingCoin_ = addChild(std::move(coin), config_.group.flyingCoinZ);

    auto counter = Sprite::create(kCounter);
    counter->setPosition(config_.counterAt);
    counter_ = addChild(std::move(counter), config_.group.counterZ);

    auto label = Label::create(std::to_string(balance_), kCounterFont, kCounterSize);
    label->setColor(kCounterColour);
    label->setPosition(config_.counterAt + config_.counterLabelOffset);
    counterLabel_ = addChild(std::move(label), config_.group.counterLabelZ);
}

void ActivityFrame::buildEffects() {
    auto effect = [this](std::string_view file, Point at) {
        auto e = ParticleSystem::create(file);
        e->setPosition(at);
        e->stopSystem();
        return addChild(std::move(e), kEffectZ);
    };
    sparkle_ = effect(kSparkle, config_.sparkleStart);
    finalEffect_ = effect(kFinalEffect, kCentre);
    touchSparkle_ = effect(kTouchSparkle, kCentre);
}

void ActivityFrame::addPriceTags(int category, const SlotPoints& at, int z) {
    for (int slot = 2; slot < kSlotCount; ++slot) {
        auto tag = Sprite::create(kPriceTags[slot]);
        tag->setPosition(at[slot]);
        tag->setVisible(false);
        priceTags_[category][slot] = addChild(std::move(tag), z);
    }
}

// --- Item locks --------------------------------------------------------------------------------------

int32_t ActivityFrame::unlockValue(int category, int slot) const {
    return isSoldSlot(slot) ? unlockTable_[category][slot - 2] : 0;
}

// Only a stored price unlocks; a stray small value keeps the item for sale.
bool ActivityFrame::isLocked(int category, int slot) const {
    return isSoldSlot(slot) && unlockValue(category, slot) < kUnlockedFrom;
}

void ActivityFrame::showPriceTags(int category) {
    for (int slot = 2; slot < kSlotCount; ++slot)
        if (Sprite* tag = priceTags_[category][slot]) tag->setVisible(isLocked(category, slot));
}

void ActivityFrame::hidePriceTags() {
    for (auto& row : priceTags_)
        for (Sprite* tag : row)
            if (tag) tag->setVisible(false);
}

void ActivityFrame::openCoinStore(int category, int slot) {
    category_ = category;
    lastTouchedItem_ = slot;
    setBusy();
    priceLabel_->setString(kPriceTexts[isSoldSlot(slot) ? slot : 0]);
    MyClass::buyCoins(coinStore_);
}

void ActivityFrame::showFinishButton() { finish_->setVisible(true); }

// --- Coins -----------------------------------------------------------------------------------------

void ActivityFrame::showCoins(int32_t total) {
    shown_ = total;
    counterLabel_->setString(std::to_string(total));
}

// The label changes when the coin lands, not before: the collector is told it is shown already.
void ActivityFrame::award(int32_t coins) {
    balance_ = addCoins(balance_, coins);
    flyingCoin_->stopAllActions();
    flyingCoin_->setPosition(kCentre);
    shown_ = balance_;
    MyClass::coins(flyingCoin_, counterLabel_, balance_, config_.counterAt);
    settings().setInt(keys::kCoin, balance_);
    balance_ = settings().getInt(keys::kCoin, 0);
}

void ActivityFrame::coinCollect(float elapsedSec) {
    Settings& s = settings();
    const int32_t pending = s.getInt(keys::kPendingCoins, 0);
    // The pot and the wallet move together, and only when there is something to move.
    if (pending != 0 || s.getInt(keys::kCoin, 0) != balance_) {
        SettingsGroup group(s);
        s.setInt(keys::kCoin, addCoins(balance_, pending));
        s.setInt(keys::kPendingCoins, 0);
    }
    balance_ = s.getInt(keys::kCoin, 0);
    if (balance_ != shown_) showCoins(balance_);
}

void ActivityFrame::buyCoin(Node* sender) {
    if (sender != buy_ && sender != cancel_) return;
    audio().stopAllEffects();
    audio().playEffect(kClick);
    if (sender == cancel_) {
        coinStore_->setVisible(false);
        clearBusy();
        return;
    }
    clearBusy();
    const int slot = lastTouchedItem_;
    const int row = category_;
    if (!isSoldSlot(slot) || row < 0 || row >= kCategoryCount) return;
    const int32_t price = kPrices[slot];
    if (balance_ < price) {
        audio().playEffect(kWrong);
        MyClass::miniGameBtn(offer_, coinStore_);
        setBusy();
        return;
    }
    flyingCoin_->stopAllActions();
    flyingCoin_->setPosition(config_.coinStarts[slot]);
    balance_ = subtractCoins(balance_, price);
    shown_ = balance_;
    MyClass::coins(flyingCoin_, counterLabel_, balance_, config_.counterAt);
    const std::string& key = unlockKeys_[row][slot - 2];
    {
        // Paid and unlocked in one commit: a crash never takes coins without the item.
        SettingsGroup group(settings());
        settings().setInt(keys::kCoin, balance_);
        settings().setInt(key, price);
    }
    balance_ = settings().getInt(keys::kCoin, 0);
    unlockTable_[row][slot - 2] = settings().getInt(key, 0);
    coinStore_->setVisible(false);
    if (Sprite* tag = priceTags_[row][slot]) tag->setVisible(false);
    audio().playEffect(kCoinSound);
}

void ActivityFrame::playMiniStore(Node* sender) {
    if (sender != offerButtons_[0] && sender != offerButtons_[1] && sender != offerButtons_[2]) return;
    audio().playEffect(kClick);
    if (sender == offerButtons_[0]) {
        settings().setBool(keys::kRewardVideoAsked, true);
        Director::get().pushScene(Reward_Video::createScene());
    } else if (sender == offerButtons_[1]) {
        // The mini-game menu joins the registry when it is built; until then this only clicks.
        if (auto menu = createSceneByName(kMiniGameMenu)) Director::get().pushScene(std::move(menu), kLeaveFadeSec);
    } else {
        clearBusy();
        offer_->setVisible(false);
    }
}

// --- Finishing and leaving -------------------------------------------------------------------------

void ActivityFrame::replaceWith(std::unique_ptr<Scene> next, float fadeSec) {
    if (leaving_ || !next) return;
    leaving_ = true;
    onLeaving();
    Director::get().replaceScene(std::move(next), fadeSec);
}

void ActivityFrame::leaveTo(std::unique_ptr<Scene> next) {
    if (leaving_) return;
    stopAllActions();
    unscheduleAll();
    // An intro or a step still under way would sound over the next screen as this one fades out.
    for (const auto& child : children()) child->stopAllActions();
    replaceWith(std::move(next), kLeaveFadeSec);
}

void ActivityFrame::levelComplete(Node* sender) {
    const auto& b = panelButtons_;
    if (sender != b[kHome] && sender != b[kRateUs] && sender != b[kPlayAgain] && sender != b[kNext] &&
        sender != b[kMoreGames])
        return;
    audio().playEffect(kClick);
    if (sender == b[kHome]) {
        leaveTo(Scene_Home::createScene());
    } else if (sender == b[kPlayAgain]) {
        if (auto again = createSceneByName(config_.playAgainScene)) leaveTo(std::move(again));
    } else if (sender == b[kNext]) {
        leaveTo(Scene_Selection::createScene());
    } else if (sender == b[kRateUs]) {
        privateMessage("rateUs");
    } else {
        privateMessage("moreGames");
    }
}

// A press while a popup is open or an item is on its way waits for it: the panel never comes up
// under a popup, and nothing can clear the busy flag once it is up.
void ActivityFrame::MenuCloseCallback(Node* sender) {
    if (sender != finish_ || isBusy()) return;
    if (config_.finishStopsEffects) audio().stopAllEffects();
    audio().playEffect(kClick);
    if (config_.finishAnnounces) privateMessage("showSlot3");
    completed_ = true;
    finish_->setVisible(false);
    MyClass::levelComplete(panel_, finalEffect_);
    if (config_.resetsMakeup) settings().setInt(keys::kMakeup, 0);
}

void ActivityFrame::onBackKey() {
    if (backGuard_) return;
    backGuard_ = true;
    switch (config_.backKey) {
        case BackKeyVariant::ReturnHome:
            audio().playEffect(kClick);
            privateMessage("showSlot1");
            if (config_.resetsMakeup) settings().setInt(keys::kMakeup, 0);
            leaveTo(Scene_Home::createScene());
            runAction(seq(delay(kBackGuardSec), call([this] { backGuard_ = false; })));
            break;
        case BackKeyVariant::ReturnHomeWithLock:
            paused_ = true;
            privateMessage("showSlot1");
            if (config_.backKeyClicks) audio().playEffect(kClick);
            replaceWith(Scene_Home::createScene(), kLeaveFadeSec);
            runAction(seq(delay(kBackGuardSec), call([this] { backGuard_ = paused_ = false; })));
            break;
        case BackKeyVariant::PauseOnly:
            paused_ = true;
            privateMessage("showSlot1");
            runAction(seq(delay(kBackGuardSec), call([this] { backGuard_ = paused_ = false; })));
            break;
    }
}

// --- Sparkles ----------------------------------------------------------------------------------------

void ActivityFrame::playRandomCheer() {
    int k = 0;
    if (category_ == 0)
        k = kFirstCategoryCheer[engine::random().rand() % 10];
    else
        k = kOtherCategoryCheer[engine::random().rand() % 9];
    audio().playEffect(kCheers[k - 1]);
}

void ActivityFrame::sparking() {
    if (category_ < 0 || category_ >= kCategoryCount) return;
    ParticleSystem* effect = sparkle_;
    effect->resetSystem();
    audio().playEffect(kSparkSound);
    playRandomCheer();
    effect->runAction(seq(delay(kSparkSec), call([effect] { effect->stopSystem(); })));
}

void ActivityFrame::backMenuCallback(Node* sender) { audio().playEffect(kClick); }
