#pragma once
// The frame every activity scene stands in: the completion panel, the finish button, the coin
// counter and its collector, the item locks with their price tags, the coin store, the mini-game
// offer, the back key and the touch sparkle. A scene owns one ActivityFrame, built from its row of
// ActivityConfig and a FrameCallbacks of its own steps, and talks to it through the operations
// below. The frame's nodes go into the scene's layer beside the scene's own, so the two share one
// drawing order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "kit/keys.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Sprite;
}  // namespace engine

class CameraButton;

inline constexpr int kCategoryCount = 6;
inline constexpr int kSlotCount = 6;
using SlotPoints = std::array<engine::Point, kSlotCount>;

// Where the frame's nodes go: the washing scenes drop their panel in from above the screen, the
// decoration scenes grow it in place and keep their coins above the tool bar.
struct FrameGroup {
    engine::Point panelStart;
    bool panelWaitsHidden;  // hidden above the screen; otherwise shown at scale 0
    int finishMenuZ;
    int flyingCoinZ, counterZ, counterLabelZ;
};
inline constexpr FrameGroup kWashingGroup{.panelStart = {320, 1148},
                                          .panelWaitsHidden = true,
                                          .finishMenuZ = 25,
                                          .flyingCoinZ = 1,
                                          .counterZ = 0,
                                          .counterLabelZ = 0};
inline constexpr FrameGroup kDecorationGroup{.panelStart = {320, 548},
                                             .panelWaitsHidden = false,
                                             .finishMenuZ = 55,
                                             .flyingCoinZ = 51,
                                             .counterZ = 50,
                                             .counterLabelZ = 55};

enum class BackKeyVariant {
    ReturnHome,          // click, home
    ReturnHomeWithLock,  // input locked until the fade is over, home
    PauseOnly,           // input locked for a second; the scene stays
};

// A sold item's price, by item slot: what the coin store asks (and says), its tag and its lock's
// stored value.
struct SlotPrice {
    int32_t coins;
    std::string_view tag;  // the price tag's picture; empty for the free slots
};
inline constexpr std::array<SlotPrice, kSlotCount> kSlotPrices = {{
    {0, ""},
    {0, ""},
    {keys::kLockPrices[0], "c_coin_1.png"},
    {keys::kLockPrices[1], "c_coin_2.png"},
    {keys::kLockPrices[2], "c_coin_3.png"},
    {keys::kLockPrices[3], "c_coin_4.png"},
}};

// A row of six item slots along the bottom: where most scenes' bought coins fly from.
inline constexpr SlotPoints kBottomRowSlots{{{80, 148}, {180, 148}, {280, 148}, {380, 148}, {480, 148}, {580, 148}}};

using UnlockRows = std::array<std::string_view, kCategoryCount>;

// One row of per-scene values. A scene copies its group's row below and changes only what makes
// it different, in a constexpr lambda: `[] { ActivityConfig row = kWashingRow; row.x = ...;
// return row; }()`. The defaults are what nearly every scene has.
struct ActivityConfig {
    FrameGroup group{};
    engine::Point finishAt{};
    bool offersMiniGames = true;  // the offer's second button is shown
    engine::Point counterAt{};
    engine::Point counterLabelOffset{};
    engine::Point sparkleStart{};
    engine::SceneFactory playAgain = nullptr;  // the completion panel's play-again button
    BackKeyVariant backKey = BackKeyVariant::ReturnHome;
    bool backKeyClicks = true;        // "return home with lock": the bag clicks, the dress does not
    bool finishStopsEffects = false;  // the finish button silences running effects first
    bool finishAnnounces = true;      // the finish button sends "showSlot3"
    bool hasIntro = true;             // the scene's intro runs 1 s after building
    // Lock-key prefixes by category; empty for the categories the scene does not read.
    UnlockRows unlockRows{};
    SlotPoints coinStarts = kBottomRowSlots;  // where a bought item's coin starts, by item slot
    int32_t section = 0;  // whose photos these are: the section index ("level") of the activity
    // The camera, in the top left corner: clear of the counter, the finish button and the tool
    // columns every scene keeps below it.
    engine::Point cameraAt{64, 1034};
};

// The two groups' rows. The washing group's finish button silences the running effects first;
// the decoration group's back key goes home with a lock.
inline constexpr ActivityConfig kWashingRow{
    .group = kWashingGroup,
    .finishAt = {540, 968},
    .counterAt = {320, 1018},
    .counterLabelOffset = {25, 0},
    .sparkleStart = {320, 818},
    .finishStopsEffects = true,
};
inline constexpr ActivityConfig kDecorationRow{
    .group = kDecorationGroup,
    .finishAt = {540, 988},
    .counterAt = {320, 1008},
    .counterLabelOffset = {25, -2},
    .sparkleStart = {740, 348},
    .backKey = BackKeyVariant::ReturnHomeWithLock,
};

// The scene's own part, called by the frame. Every one may be left empty.
struct FrameCallbacks {
    std::function<void()> intro{};  // 1 s after building, when the row has one
    // Touches, after the touch sparkle; the frame claims every touch.
    std::function<void(engine::Point)> touchBegan{}, touchMoved{}, touchEnded{};
    // The finish button, pressed while nothing is busy: the scene's own way on. Empty: the
    // completion panel comes up.
    std::function<void()> finished{};
    std::function<void()> completed{};  // the completion panel is on its way in
    std::function<void()> back{};       // the back key was taken, before the frame leaves or pauses
    std::function<void()> leaving{};    // the scene has started to leave, by whatever way
};

// A scene's row with its completion panel's play-again: set in the scene's own file, where its
// createScene is known.
constexpr ActivityConfig replaying(ActivityConfig row, engine::SceneFactory again) {
    row.playAgain = again;
    return row;
}

class ActivityFrame {
public:
    ActivityFrame(engine::Layer& scene, const ActivityConfig& config, FrameCallbacks callbacks);
    ActivityFrame(const ActivityFrame&) = delete;
    ActivityFrame& operator=(const ActivityFrame&) = delete;

    // Builds the frame into the scene's layer around the scene's own nodes, which `content` adds
    // between the frame's popups and its coin counter; false when the content fails.
    bool build(const std::function<bool()>& content);

    // A stored value this high is a price paid; anything lower is still locked.
    static constexpr int32_t kUnlockedFrom = keys::kUnlockedFrom;
    static bool isSoldSlot(int slot) { return slot >= 2 && slot < kSlotCount; }

    // --- What the scene does through the frame ---------------------------------------------------
    void setBusy() { busy_ = true; }
    // The completion panel and the back-key pause still hold; a finish press kept while the scene
    // was busy is answered now.
    void clearBusy();
    bool isBusy() const { return busy_ || paused_ || completed_; }
    // Earned coins: to the balance, the coin flies to the counter, "coin" is stored.
    void award(int32_t coins);
    // Price tags for sold slots 2..5 of a category, "c_coin_1.png" .. "c_coin_4.png", hidden.
    void addPriceTags(int category, const SlotPoints& at, int z);
    void showPriceTags(int category);  // over the items of the category still locked
    void hidePriceTags();
    // A locked item was touched: the coin store comes up with its price.
    void openCoinStore(int category, int slot);
    void showFinishButton();
    // The open category: what the coin store sells from and how the sparkle cheers.
    void setCategory(int category);
    int category() const { return category_; }
    // The step-done sparkle with a cheer, where the sparkle stands.
    void sparking();
    // The child has made a choice or finished a step: the camera comes. Sparkles, coins and the
    // finish button say so too, so most scenes never call it.
    void noteProgress();
    // A node no photo shows (a hint hand); the frame's own panel and popups are left out already.
    void keepOutOfPhotos(engine::Node* node) { offPhotos_.push_back(node); }
    // Every way out goes through here: once the scene is leaving, a step still running in it
    // during the fade cannot send the player anywhere else.
    void replaceWith(std::unique_ptr<engine::Scene> next, float fadeSec);
    bool isLeaving() const { return leaving_; }

    // --- What tests look at --------------------------------------------------------------------
    int32_t balance() const { return balance_; }
    bool isLocked(int category, int slot) const;
    int32_t unlockValue(int category, int slot) const;
    engine::Label* counterLabel() const { return counterLabel_; }
    engine::Sprite* completionPanel() const { return panel_; }
    engine::MenuItemImage* panelButton(int i) const;  // home, rate, again, next, more
    engine::MenuItemImage* finishButton() const { return finish_; }
    engine::Sprite* coinStore() const { return coinStore_; }
    engine::MenuItemImage* buyButton() const { return buy_; }
    engine::MenuItemImage* cancelButton() const { return cancel_; }
    engine::Label* priceLabel() const { return priceLabel_; }
    engine::Sprite* miniGameOffer() const { return offer_; }
    engine::MenuItemImage* offerButton(int i) const;  // i = 1..3
    engine::Sprite* priceTag(int category, int slot) const;
    engine::ParticleSystem* sparkleEffect() const { return sparkle_; }
    engine::ParticleSystem* touchSparkle() const { return touchSparkle_; }
    CameraButton* camera() const { return camera_; }

    enum PanelButton { kHome, kRateUs, kPlayAgain, kNext, kMoreGames };

private:
    // The buttons' callbacks, by their game names.
    void levelComplete(engine::Node* sender);      // the five panel buttons
    void MenuCloseCallback(engine::Node* sender);  // the finish button
    void finish();                                 // the finish button's press, answered
    void finishIfPending();
    void buyCoin(engine::Node* sender);            // buy and cancel of the coin store
    void playMiniStore(engine::Node* sender);      // the three offer buttons
    void coinCollect(float elapsedSec);            // every 0.2 s: the pot into the wallet

    void listenToInput();
    void buildCompletionPanel();
    void buildFinishButton();
    void buildCamera();
    void buildCoinStore();
    void buildMiniGameOffer();
    void readUnlockTable();
    void buildCoinCounter();
    void buildEffects();
    void onBackKey();
    void leaveTo(std::unique_ptr<engine::Scene> next);
    void showCoins(int32_t total);  // the counter label, and what coinCollect last showed
    // The cheer that goes with a sparkle: category 0 favours cheers 1 and 8, the others cheer 8.
    void playRandomCheer();

    engine::Layer& scene_;
    const ActivityConfig& config_;
    const FrameCallbacks callbacks_;

    int category_ = 0;         // the open category, read by buyCoin
    int lastTouchedItem_ = 0;  // item slot 0..5, read by buyCoin
    int32_t balance_ = 0;
    int32_t shown_ = 0;
    bool busy_ = false;
    bool paused_ = false;     // the back key's one-second pause
    bool completed_ = false;  // the completion panel is up, for good
    bool backGuard_ = false;
    bool leaving_ = false;
    bool touchSparkRunning_ = false;
    bool finishPending_ = false;  // the finish button was pressed while an item was on its way
    std::array<std::array<std::string, kSlotCount>, kCategoryCount> unlockKeys_{};
    std::array<std::array<int32_t, kSlotCount>, kCategoryCount> unlockTable_{};  // key 1..6 by category
    std::array<std::array<engine::Sprite*, kSlotCount>, kCategoryCount> priceTags_{};

    engine::Sprite* panel_ = nullptr;
    std::array<engine::MenuItemImage*, 5> panelButtons_{};
    engine::MenuItemImage* finish_ = nullptr;
    engine::Sprite* coinStore_ = nullptr;
    engine::MenuItemImage* buy_ = nullptr;
    engine::MenuItemImage* cancel_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Sprite* offer_ = nullptr;
    std::array<engine::MenuItemImage*, 3> offerButtons_{};
    engine::Sprite* flyingCoin_ = nullptr;
    engine::Sprite* counter_ = nullptr;
    engine::Label* counterLabel_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
    engine::ParticleSystem* finalEffect_ = nullptr;
    engine::ParticleSystem* touchSparkle_ = nullptr;
    CameraButton* camera_ = nullptr;
    engine::Menu* panelMenu_ = nullptr;
    std::vector<engine::Node*> offPhotos_;
};
