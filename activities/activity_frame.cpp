/*
 * Builds the nodes and input handling shared by activity scenes and runs their coins, item locks,
 * finish button and ways out. build() must run before the other operations, because they use the
 * node pointers it fills; the scene owns the nodes and the frame keeps raw pointers. Coins live in
 * settings, in balance_ and on the label, and a timed collector brings the three together.
 * isBusy() decides whether a finish press is answered, kept or dropped. Exits pass through
 * replaceWith(), which lets one scene change through. Listeners and timers capture this, so the
 * frame must live as long as the scene can call them.
 */
#include "activities/activity_frame.h"

#include "activities/camera_button.h"

#include "activities/shell_routes.h"
#include "bridge/private_message.h"
#include "bridge/reward_video.h"
#include "engine/core/action.h"
#include "engine/core/check.h"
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

constexpr std::string_view kClick = "m_click.mp3";
constexpr std::string_view kWrong = "m_wrong.mp3";
constexpr std::string_view kSparkSound = "m_sparking.mp3";
constexpr float kLeaveFadeSec = 1.0f;

// Completion panel and its five buttons, in the panel's own points.
constexpr std::string_view kPanel = "c_complete.png";
// The panel, the coin store and the offer share this order. The camera's 600 puts it above all
// three.
constexpr int kPopupZ = 500;
// A button's two pictures and its place, measured in the node that carries its menu.
struct Button {
    std::string_view normal, pressed;
    Point at;
};
// Same order as the PanelButton enum, since the array index is what levelComplete compares by:
// index 2 is play again. Change one and the other must follow.
constexpr Button kPanelButtons[] = {
    {"c_home.png", "c_home_p.png", {195, 698}},
    {"c_rate_us.png", "c_rate_us_p.png", {445, 698}},
    {"c_play_again.png", "c_play_again_p.png", {195, 578}},
    {"c_next.png", "c_next_p.png", {445, 578}},
    {"c_more_games.png", "c_more_games_p.png", {320, 458}},
};
// Counts among the panel's own children, so it does not compete with kPopupZ, which orders
// children of the scene.
constexpr int kPanelMenuZ = 500;
// The panel's camera, right of "more games", in the panel's own points.
constexpr Point kPanelCameraAt{534, 458};
constexpr int kCameraZ = 600;

// Finish button, wiggling for ever.
constexpr std::string_view kFinish = "c_btn_next.png";
constexpr std::string_view kFinishPressed = "c_btn_next_p.png";
constexpr Point kWiggle{10, 0};
// Time for one direction; there and back takes 0.6 s.
constexpr float kWiggleSec = 0.3f;

// Coin store popup, in its own points.
constexpr std::string_view kCoinStore = "c_coin_bg.png";
constexpr Button kBuy{"c_coin_buy.png", "c_coin_buy_p.png", {100, 58}};
constexpr Button kCancel{"c_coin_cancel.png", "c_coin_cancel.png", {260, 58}};
constexpr std::string_view kPriceFont = "f_MarkerFelt.ttf";
constexpr float kPriceSize = 32;
constexpr Point kPriceAt{220, 188};
constexpr float kPriceScale = 1.3f;

// Mini-game offer: a rewarded video, the mini-game menu, close.
constexpr std::string_view kOffer = "c_store_bg.png";
// playMiniStore tells the buttons apart by this order: 0 is the video, 1 the mini-game menu, 2
// close.
constexpr Button kOfferButtons[] = {
    {"c_btn_store_1.png", "c_btn_store_1_p.png", {320, 668}},
    {"c_btn_store_2.png", "c_btn_store_2_p.png", {320, 468}},
    {"c_btn_store_3.png", "c_btn_store_3_p.png", {610, 808}},
};
// With no mini-game button the video button stands alone in the middle of the two places.
constexpr Point kVideoAloneAt{320, 568};

// Coins.
constexpr float kCollectSec = 0.2f;
constexpr std::string_view kFlyingCoin = "c_coin.png";
constexpr std::string_view kCounter = "c_coin_menu.png";
constexpr std::string_view kCounterFont = "f_DalelandsUncialCondensed.otf";
constexpr float kCounterSize = 32;
constexpr Color3 kCounterColour{0, 0, 0};
// The counter's white pocket ("c_coin_menu.png") is 128 points wide: wider numbers, up to the
// coin ceiling, are drawn shrunk to stay inside it.
constexpr float kCounterLabelMaxWidth = 114;

// Effects.
constexpr std::string_view kSparkle = "p_done.plist";
constexpr std::string_view kFinalEffect = "p_final_screen.plist";
constexpr std::string_view kTouchSparkle = "p_touch.plist";
constexpr int kEffectZ = 50;
// How long sparking() lets the effect emit before it stops it.
constexpr float kSparkSec = 1.0f;

// Cheers: category 0 draws from ten, the others from nine.
constexpr std::string_view kCheers[] = {"m_random_1.mp3", "m_random_2.mp3", "m_random_3.mp3", "m_random_4.mp3",
                                        "m_random_5.mp3", "m_random_6.mp3", "m_random_7.mp3", "m_random_8.mp3"};
// Entries are one-based cheer numbers. 1 and 8 stand here twice, so each comes up in two draws of
// ten and the others in one.
constexpr int kFirstCategoryCheer[10] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 8};
// 8 stands here twice, so it comes up in two draws of nine. The table length must match the
// modulus in playRandomCheer.
constexpr int kOtherCategoryCheer[9] = {1, 2, 3, 4, 5, 6, 7, 8, 8};

// Back key.
constexpr float kBackGuardSec = 1.0f;

// Returns an owning pointer. Callers hand it to a menu and keep the raw pointer from addItem,
// which the callbacks later compare with the sender.
std::unique_ptr<MenuItemImage> button(const Button& b, MenuCallback callback) {
    auto item = MenuItemImage::create(b.normal, b.pressed, std::move(callback));
    item->setPosition(b.at);
    return item;
}

}  // namespace

// The scene and the configuration row are held by reference, so both must outlive the frame. The
// callbacks are moved in and kept.
ActivityFrame::ActivityFrame(Layer& scene, const ActivityConfig& config, FrameCallbacks callbacks)
    : scene_(scene), config_(config), callbacks_(std::move(callbacks)) {
    // Key numbers start at 1 while the array starts at 0: index 0 holds the key for number 1.
    // Categories with an empty prefix keep empty keys and are skipped again in readUnlockTable.
    for (int r = 0; r < kCategoryCount; ++r)
        if (!config_.unlockRows[r].empty())
            for (int k = 0; k < kSlotCount; ++k) unlockKeys_[r][k] = keys::lockKey(config_.unlockRows[r], k + 1);
}

// --- Building --------------------------------------------------------------------------------------

bool ActivityFrame::build(const std::function<bool()>& content) {
    privateMessage("cacheSlot3");
    listenToInput();
    // The panel comes before the camera, because buildCamera puts a second button into panelMenu_.
    buildCompletionPanel();
    buildCamera();
    buildFinishButton();
    balance_ = settings().getInt(keys::kCoin, 0);
    buildCoinStore();
    buildMiniGameOffer();
    // Balance and shown value start equal, so the collector has no reason to touch the counter
    // label until the balance changes. The label itself is built further down.
    balance_ = shown_ = settings().getInt(keys::kCoin, 0);
    scene_.schedule([this] { coinCollect(kCollectSec); }, kCollectSec);
    // Read before the content is built, so the scene's own building can already ask isLocked() or
    // show price tags.
    readUnlockTable();
    // On failure the counter, the effects and the intro are left out, so a frame whose build()
    // returned false must not be played.
    if (!content()) return false;
    buildCoinCounter();
    buildEffects();
    // The delay is an action on the scene, so leaveTo() cancels an intro that has not started yet.
    if (config_.hasIntro)
        scene_.runAction(seq(delay(1.0f), call([this] {
                                 if (callbacks_.intro) callbacks_.intro();
                             })));
    return true;
}

void ActivityFrame::listenToInput() {
    TouchListener touches;
    // One sparkle serves all touches. A second finger landing while it runs moves it without
    // restarting it, and the first finger lifted stops it.
    touches.began = [this](const Touch& t) {
        touchSparkle_->setPosition(t.location);
        if (!touchSparkRunning_) {
            touchSparkRunning_ = true;
            touchSparkle_->resetSystem();
        }
        if (callbacks_.touchBegan) callbacks_.touchBegan(t.location);
        // Returning true claims the touch, so the moved and ended handlers get the rest of it.
        return true;
    };
    touches.moved = [this](const Touch& t) {
        if (touchSparkRunning_) touchSparkle_->setPosition(t.location);
        if (callbacks_.touchMoved) callbacks_.touchMoved(t.location);
    };
    touches.ended = [this](const Touch& t) {
        if (touchSparkRunning_) {
            touchSparkle_->stopSystem();
            touchSparkRunning_ = false;
        }
        if (callbacks_.touchEnded) callbacks_.touchEnded(t.location);
    };
    // A cancelled touch ends like a lifted one: the sparkle stops and the scene's touchEnded runs,
    // so no drag is left hanging.
    touches.cancelled = touches.ended;
    scene_.addTouchListener(std::move(touches));
    scene_.addKeyListener({[this](Key key) {
        if (key == Key::Back) onBackKey();
    }});
}

void ActivityFrame::buildCompletionPanel() {
    auto panel = Sprite::create(kPanel);
    panel->setPosition(config_.group.panelStart);
    // A hidden panel keeps full scale and waits at its start position; the other kind is visible
    // but has scale 0. MyClass::levelComplete brings in either one.
    if (config_.group.panelWaitsHidden)
        panel->setVisible(false);
    else
        panel->setScale(0);
    auto menu = Menu::create();
    for (int i = 0; i < static_cast<int>(panelButtons_.size()); ++i)
        panelButtons_[i] = menu->addItem(button(kPanelButtons[i], [this](Node* s) { levelComplete(s); }));
    panelMenu_ = panel->addChild(std::move(menu), kPanelMenuZ);
    panel_ = scene_.addChild(std::move(panel), kPopupZ);
}

// Over everything of the scene, the panel and popups included; its twin rides on the panel.
void ActivityFrame::buildCamera() {
    // The list is put together when the camera asks for it. That matters because coinStore_ and
    // offer_ are still null here, and the scene may add nodes to offPhotos_ later.
    auto camera = std::make_unique<CameraButton>(config_.section, [this](std::vector<Node*>& out) {
        out.push_back(panel_);
        out.push_back(coinStore_);
        out.push_back(offer_);
        out.insert(out.end(), offPhotos_.begin(), offPhotos_.end());
    });
    camera_ = scene_.addChild(std::move(camera), kCameraZ);
    camera_->build(config_.cameraAt);
    camera_->addPanelButton(*panelMenu_, kPanelCameraAt);
}

void ActivityFrame::noteProgress() { camera_->show(); }

void ActivityFrame::buildFinishButton() {
    auto finish = MenuItemImage::create(kFinish, kFinishPressed, [this](Node* s) { MenuCloseCallback(s); });
    finish->setPosition(config_.finishAt);
    // Stays hidden until the scene calls showFinishButton().
    finish->setVisible(false);
    // The two moves are relative and cancel out, 10 points right and 10 back, so the button does
    // not drift from finishAt however long it repeats.
    finish->runAction(repeatForever(seq(moveBy(kWiggleSec, kWiggle), moveBy(kWiggleSec, kWiggle * -1))));
    auto menu = Menu::create();
    finish_ = menu->addItem(std::move(finish));
    scene_.addChild(std::move(menu), config_.group.finishMenuZ);
}

void ActivityFrame::buildCoinStore() {
    auto store = Sprite::create(kCoinStore);
    store->setPosition(kCanvasCentre);
    store->setVisible(false);
    auto menu = Menu::create();
    // Buy and cancel share one callback, which tells them apart by comparing the sender with buy_
    // and cancel_.
    buy_ = menu->addItem(button(kBuy, [this](Node* s) { buyCoin(s); }));
    cancel_ = menu->addItem(button(kCancel, [this](Node* s) { buyCoin(s); }));
    store->addChild(std::move(menu), 1);
    auto price = Label::create("0", kPriceFont, kPriceSize);
    price->setPosition(kPriceAt);
    price->setScale(kPriceScale);
    priceLabel_ = store->addChild(std::move(price), 1);
    coinStore_ = scene_.addChild(std::move(store), kPopupZ);
}

void ActivityFrame::buildMiniGameOffer() {
    auto offer = Sprite::create(kOffer);
    offer->setPosition(kCanvasCentre);
    offer->setVisible(false);
    for (int i = 0; i < 3; ++i) {
        auto menu = Menu::create();
        offerButtons_[i] = menu->addItem(button(kOfferButtons[i], [this](Node* s) { playMiniStore(s); }));
        offer->addChild(std::move(menu), 1);
    }
    // Without mini-games the second button is hidden but still built, so offerButtons_ has no null
    // entry and the sender checks need no special case.
    offerButtons_[1]->setVisible(config_.offersMiniGames);
    if (!config_.offersMiniGames) offerButtons_[0]->setPosition(kVideoAloneAt);
    offer_ = scene_.addChild(std::move(offer), kPopupZ);
}

void ActivityFrame::readUnlockTable() {
    // A key that was never stored reads as 0, which counts as locked. Rows without a prefix stay
    // at 0 too.
    for (int r = 0; r < kCategoryCount; ++r)
        if (!config_.unlockRows[r].empty())
            for (int k = 0; k < kSlotCount; ++k) unlockTable_[r][k] = settings().getInt(unlockKeys_[r][k], 0);
}

void ActivityFrame::buildCoinCounter() {
    auto coin = Sprite::create(kFlyingCoin);
    coin->setPosition(kCanvasCentre);
    coin->setVisible(false);
    flyingCoin_ = scene_.addChild(std::move(coin), config_.group.flyingCoinZ);

    auto counter = Sprite::create(kCounter);
    counter->setPosition(config_.counterAt);
    counter_ = scene_.addChild(std::move(counter), config_.group.counterZ);

    // The label is a child of the scene, not of the counter picture, so its place is the sum of
    // both: {320, 1018} plus {25, 0} gives {345, 1018} in the washing row.
    auto label = Label::create(std::to_string(balance_), kCounterFont, kCounterSize);
    label->setColor(kCounterColour);
    label->setMaxWidth(kCounterLabelMaxWidth);
    label->setPosition(config_.counterAt + config_.counterLabelOffset);
    counterLabel_ = scene_.addChild(std::move(label), config_.group.counterLabelZ);
}

void ActivityFrame::buildEffects() {
    auto effect = [this](std::string_view file, Point at) {
        auto e = ParticleSystem::create(file);
        e->setPosition(at);
        // Stopped at once so that nothing is emitted during building; resetSystem() starts an
        // effect when it is wanted.
        e->stopSystem();
        return scene_.addChild(std::move(e), kEffectZ);
    };
    sparkle_ = effect(kSparkle, config_.sparkleStart);
    finalEffect_ = effect(kFinalEffect, kCanvasCentre);
    touchSparkle_ = effect(kTouchSparkle, kCanvasCentre);
}

void ActivityFrame::addPriceTags(int category, const SlotPoints& at, int z) {
    // Slots 0 and 1 are free and get no tag: their pointers stay null and their points in the
    // array are ignored. The category must be 0..5, as it indexes the table unchecked.
    for (int slot = 2; slot < kSlotCount; ++slot) {
        auto tag = Sprite::create(kSlotPrices[slot].tag);
        tag->setPosition(at[slot]);
        tag->setVisible(false);
        priceTags_[category][slot] = scene_.addChild(std::move(tag), z);
    }
}

// --- Item locks --------------------------------------------------------------------------------------

int32_t ActivityFrame::unlockValue(int category, int slot) const {
    // Sold slots start at 2 but their keys at index 0, so slot 2 reads index 0 (key number 1) and
    // slot 5 reads index 3 (key number 4). Free slots answer 0 without touching the table.
    return isSoldSlot(slot) ? unlockTable_[category][slot - 2] : 0;
}

// Only a stored price unlocks; a stray small value keeps the item for sale.
bool ActivityFrame::isLocked(int category, int slot) const {
    // Free slots are never locked, although unlockValue() gives 0 for them; the first test takes
    // care of that.
    return isSoldSlot(slot) && unlockValue(category, slot) < kUnlockedFrom;
}

void ActivityFrame::showPriceTags(int category) {
    // Tags the scene never added are null and skipped, so this may be called for a category
    // without tags.
    for (int slot = 2; slot < kSlotCount; ++slot)
        if (Sprite* tag = priceTags_[category][slot]) tag->setVisible(isLocked(category, slot));
}

void ActivityFrame::hidePriceTags() {
    for (auto& row : priceTags_)
        for (Sprite* tag : row)
            if (tag) tag->setVisible(false);
}

void ActivityFrame::openCoinStore(int category, int slot) {
    // Category and slot are remembered here because the buy button's callback gets nothing but its
    // sender.
    category_ = category;
    lastTouchedItem_ = slot;
    // Held while the store is up, and released by buyCoin whichever of its buttons is pressed.
    setBusy();
    // The coin store says the price the purchase takes; a free slot has none.
    priceLabel_->setString(isSoldSlot(slot) ? std::to_string(kSlotPrices[slot].coins) : std::string());
    MyClass::buyCoins(coinStore_);
}

void ActivityFrame::showFinishButton() {
    finish_->setVisible(true);
    noteProgress();
}

// --- Coins -----------------------------------------------------------------------------------------

void ActivityFrame::showCoins(int32_t total) {
    shown_ = total;
    counterLabel_->setString(std::to_string(total));
}

// The label changes when the coin lands, not before: the collector is told it is shown already.
void ActivityFrame::award(int32_t coins) {
    noteProgress();
    balance_ = addCoins(balance_, coins);
    // Ends a flight still under way, so a second award starts afresh from the centre instead of
    // mixing two movements.
    flyingCoin_->stopAllActions();
    flyingCoin_->setPosition(kCanvasCentre);
    shown_ = balance_;
    MyClass::coins(flyingCoin_, counterLabel_, balance_, config_.counterAt);
    settings().setInt(keys::kCoin, balance_);
    // Read back so that balance_ equals what settings really hold; coinCollect compares the two
    // and would otherwise write again.
    balance_ = settings().getInt(keys::kCoin, 0);
}

void ActivityFrame::coinCollect(float elapsedSec) {
    Settings& s = settings();
    // Coins put aside under their own key, waiting to be added to the wallet.
    const int32_t pending = s.getInt(keys::kPendingCoins, 0);
    // The pot and the wallet move together, and only when there is something to move.
    if (pending != 0 || s.getInt(keys::kCoin, 0) != balance_) {
        // With a balance of 100 and 30 pending, the wallet is stored as 130 and the pot as 0. With
        // nothing pending but a stored wallet that differs from balance_, balance_ wins and is
        // written back.
        SettingsGroup group(s);
        s.setInt(keys::kCoin, addCoins(balance_, pending));
        s.setInt(keys::kPendingCoins, 0);
    }
    balance_ = s.getInt(keys::kCoin, 0);
    // Coins from the pot change the label directly. After an award or a purchase shown_ already
    // equals the balance, so the label is left to the flying coin.
    if (balance_ != shown_) showCoins(balance_);
    // A step the scene sparkles itself is progress as well. Its burst may be over before the
    // collector looks again; its sparks are still flying.
    if (sparkle_ && (sparkle_->isActive() || sparkle_->particleCount() > 0)) noteProgress();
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
    // Released before the outcome is known; the branch for too few coins takes it again because
    // the offer opens.
    clearBusy();
    const int slot = lastTouchedItem_;
    const int row = category_;
    if (!isSoldSlot(slot) || row < 0 || row >= kCategoryCount) return;
    const int32_t price = kSlotPrices[slot].coins;
    // A balance equal to the price is enough and leaves zero.
    if (balance_ < price) {
        audio().playEffect(kWrong);
        MyClass::miniGameBtn(offer_, coinStore_);
        // Stays set while the offer is up; the offer's close button releases it.
        setBusy();
        return;
    }
    flyingCoin_->stopAllActions();
    // A purchase sends the coin from the item's place, an award from the middle of the canvas.
    flyingCoin_->setPosition(config_.coinStarts[slot]);
    balance_ = subtractCoins(balance_, price);
    // Marks the new balance as shown, so the collector does not change the label while the coin is
    // flying.
    shown_ = balance_;
    MyClass::coins(flyingCoin_, counterLabel_, balance_, config_.counterAt);
    // The same shift by two as in unlockValue(): slot 3 uses index 1, which is key number 2.
    const std::string& key = unlockKeys_[row][slot - 2];
    {
        // Paid and unlocked in one commit: a crash never takes coins without the item.
        SettingsGroup group(settings());
        settings().setInt(keys::kCoin, balance_);
        // The lock stores the price paid rather than a simple flag, and isLocked() compares that
        // value with kUnlockedFrom.
        settings().setInt(key, price);
    }
    balance_ = settings().getInt(keys::kCoin, 0);
    // The table is a copy of settings, so it must be refreshed here for isLocked() to answer
    // correctly in this visit.
    unlockTable_[row][slot - 2] = settings().getInt(key, 0);
    coinStore_->setVisible(false);
    if (Sprite* tag = priceTags_[row][slot]) tag->setVisible(false);
    // The coin's flight above already rang "m_coin.mp3": once is a purchase, twice was an echo.
}

void ActivityFrame::playMiniStore(Node* sender) {
    if (sender != offerButtons_[0] && sender != offerButtons_[1] && sender != offerButtons_[2]) return;
    audio().playEffect(kClick);
    // The video and the mini-game menu leave the offer open and the scene busy; closing the offer
    // is a separate press.
    if (sender == offerButtons_[0]) {
        Reward_Video::offer();  // or, with no video to play, the card that says so
    } else if (sender == offerButtons_[1]) {
        // Pushed on top instead of replacing this scene, so leaving_ stays false and the activity
        // can go on afterwards.
        Director::get().pushScene(shellRoutes().miniGames(), kLeaveFadeSec);
    } else {
        clearBusy();
        offer_->setVisible(false);
    }
}

// --- Finishing and leaving -------------------------------------------------------------------------

void ActivityFrame::replaceWith(std::unique_ptr<Scene> next, float fadeSec) {
    // A null scene is ignored before leaving_ is set, so a later attempt can still succeed.
    if (leaving_ || !next) return;
    // Set before the callback runs, so a leaving step that itself calls replaceWith() is turned
    // away.
    leaving_ = true;
    if (callbacks_.leaving) callbacks_.leaving();
    Director::get().replaceScene(std::move(next), fadeSec);
}

void ActivityFrame::leaveTo(std::unique_ptr<Scene> next) {
    // Checked before anything is stopped, so a second exit does not disturb a scene already fading
    // out.
    if (leaving_) return;
    scene_.stopAllActions();
    // This also ends the coin collector, so pending coins it has not moved yet stay in settings.
    scene_.unscheduleAll();
    // An intro or a step still under way would sound over the next screen as this one fades out.
    for (const auto& child : scene_.children()) child->stopAllActions();
    replaceWith(std::move(next), kLeaveFadeSec);
}

void ActivityFrame::levelComplete(Node* sender) {
    const auto& b = panelButtons_;
    // A sender that is none of the five buttons is ignored, which lets the last branch below stand
    // for "more games" without testing it.
    if (sender != b[kHome] && sender != b[kRateUs] && sender != b[kPlayAgain] && sender != b[kNext] &&
        sender != b[kMoreGames])
        return;
    audio().playEffect(kClick);
    if (sender == b[kHome]) {
        leaveTo(shellRoutes().home());
    } else if (sender == b[kPlayAgain]) {
        ATELIER_ASSERT(config_.playAgain,
                       "the completion panel's play-again has no scene: set playAgain in the scene's row");
        leaveTo(config_.playAgain());
    } else if (sender == b[kNext]) {
        leaveTo(shellRoutes().selection());
    } else if (sender == b[kRateUs]) {
        privateMessage("rateUs");
    } else {
        privateMessage("moreGames");
    }
}

// A press while an item is on its way is kept and answered when the item has landed (the next
// time the busy flag clears); one under a popup or the back key's pause is not. The panel never
// comes up under a popup, and nothing can clear the busy flag once it is up, so it comes once.
void ActivityFrame::MenuCloseCallback(Node* sender) {
    if (sender != finish_) return;
    if (isBusy()) {
        // Assigned anew on each press while busy, so the latest press decides: one made while an
        // item flies is kept, but another during the back key's pause drops it again.
        finishPending_ = busy_ && !paused_ && !completed_ && !coinStore_->isVisible() && !offer_->isVisible();
        return;
    }
    finish();
}

void ActivityFrame::clearBusy() {
    // Clears one of the three conditions behind isBusy(). If the pause still holds, a kept press
    // waits until the pause timer asks again.
    busy_ = false;
    finishIfPending();
}

void ActivityFrame::finishIfPending() {
    if (!finishPending_ || isBusy() || leaving_) return;
    // Cleared before finish(), because the scene's finished step may call clearBusy() and would
    // otherwise be started a second time.
    finishPending_ = false;
    finish();
}

void ActivityFrame::finish() {
    // A scene with its own finished step takes over completely: no click, no message, no panel,
    // and completed_ stays false.
    if (callbacks_.finished) {
        callbacks_.finished();
        return;
    }
    if (config_.finishStopsEffects) audio().stopAllEffects();
    audio().playEffect(kClick);
    if (config_.finishAnnounces) privateMessage("showSlot3");
    // Never reset, so isBusy() is true from here on and later finish presses are neither answered
    // nor kept.
    completed_ = true;
    finish_->setVisible(false);
    camera_->hideSceneButton();
    MyClass::levelComplete(panel_, finalEffect_);
    if (callbacks_.completed) callbacks_.completed();
}

void ActivityFrame::onBackKey() {
    // Further presses are dropped until the timer started below clears the guard one second later.
    if (backGuard_) return;
    backGuard_ = true;
    switch (config_.backKey) {
        case BackKeyVariant::ReturnHome:
            audio().playEffect(kClick);
            privateMessage("showSlot1");
            if (callbacks_.back) callbacks_.back();
            leaveTo(shellRoutes().home());
            // Must follow leaveTo(), which stops the scene's actions and would cancel this timer
            // if it were started earlier.
            scene_.runAction(seq(delay(kBackGuardSec), call([this] { backGuard_ = false; })));
            break;
        case BackKeyVariant::ReturnHomeWithLock:
            paused_ = true;
            privateMessage("showSlot1");
            if (callbacks_.back) callbacks_.back();
            if (config_.backKeyClicks) audio().playEffect(kClick);
            // Unlike leaveTo(), this leaves the scene's actions and the collector running during
            // the fade; paused_ makes isBusy() true meanwhile.
            replaceWith(shellRoutes().home(), kLeaveFadeSec);
            scene_.runAction(seq(delay(kBackGuardSec), call([this] { backGuard_ = paused_ = false; })));
            break;
        case BackKeyVariant::PauseOnly:
            paused_ = true;
            privateMessage("showSlot1");
            if (callbacks_.back) callbacks_.back();
            scene_.runAction(seq(delay(kBackGuardSec), call([this] {
                backGuard_ = paused_ = false;
                // An item may have landed during the pause, when clearBusy() could not answer a
                // kept finish press. This second look answers it.
                finishIfPending();
            })));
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
    // The tables count cheers from 1 and the array from 0: a drawn 8 plays index 7, the last file.
    audio().playEffect(kCheers[k - 1]);
}

void ActivityFrame::sparking() {
    // Ignores a category outside 0..5 and leaves before any sound, sparkle or camera change.
    if (category_ < 0 || category_ >= kCategoryCount) return;
    ParticleSystem* effect = sparkle_;
    noteProgress();
    effect->resetSystem();
    audio().playEffect(kSparkSound);
    playRandomCheer();
    // The timer runs on the effect, a direct child of the scene, so the loop in leaveTo() stops it
    // as well. Stopping ends the emission, while sparks already out fly on.
    effect->runAction(seq(delay(kSparkSec), call([effect] { effect->stopSystem(); })));
}

void ActivityFrame::setCategory(int category) {
    ATELIER_ASSERT(category >= 0 && category < kCategoryCount, "category out of range: the rows have 0..5");
    category_ = category;
}

// --- What tests look at ------------------------------------------------------------------------------

MenuItemImage* ActivityFrame::panelButton(int i) const {
    return panelButtons_[checkedIndex(i, panelButtons_.size(), "panel button out of range: use a PanelButton")];
}

MenuItemImage* ActivityFrame::offerButton(int i) const {
    // Callers count from 1: offerButton(1) is the video button at index 0.
    return offerButtons_[checkedIndex(i - 1, offerButtons_.size(), "offer button out of range: they count 1..3")];
}

Sprite* ActivityFrame::priceTag(int category, int slot) const {
    // The result is null for slots 0 and 1 and for categories that never got tags, so callers must
    // test it.
    return priceTags_[checkedIndex(category, kCategoryCount, "price tag category out of range: 0..5")]
                     [checkedIndex(slot, kSlotCount, "price tag slot out of range: 0..5")];
}
