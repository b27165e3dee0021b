/*
 * Shows the ring of days, pays one reward and then changes the scene. init reads the wallet and
 * the stored day, builds the nodes and ticks the days before the stored one; nothing is written
 * until the collect button is pressed. The press stores the payment in one group, then starts the
 * coin and a delayed move to the selection, which runs as an action of the layer. The back key
 * stops that action and goes home instead. The nodes are moved into the layer, and the members
 * keep plain pointers to them.
 */
#include "app/scene_daily_bonus.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "app/scene_home.h"
#include "app/scene_selection.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "kit/keys.h"
#include "kit/my_class.h"

using namespace engine;

namespace {

constexpr std::string_view kClick = "m_click.mp3";

// The seven days: coins paid and where each sits on the ring, clockwise from the top.
constexpr int32_t kRewards[] = {100, 150, 200, 250, 300, 400, 450};
constexpr Point kDayAt[] = {{320, 688}, {480, 668}, {480, 548}, {440, 448}, {305, 428}, {180, 428}, {180, 548}};
// kDayAt needs an entry for each of these days and ticks_ is a fixed array of seven, so a day
// added to kRewards must be added to both.
constexpr int32_t kDays = static_cast<int32_t>(std::size(kRewards));
// Index 5 still stores 6 as the next day. Index 6 is the last in the table, so it stores no new
// day and would pay 450 again.
constexpr int32_t kLastAdvancingDay = 5;  // "DAY" stays at 6 from then on

// Nodes.
constexpr std::string_view kBackground = "sdb_bg.jpg";
constexpr std::string_view kTitle = "sdb_name.png";
constexpr std::string_view kRing = "sdb_circle.png";
constexpr std::string_view kTick = "sdb_tick.png";  // z = its day
constexpr std::string_view kCounter = "c_coin_menu.png";
constexpr Point kCounterAt{320, 808};
constexpr int kCounterZ = 20;
constexpr std::string_view kFont = "f_DalelandsUncialCondensed.otf";
constexpr float kFontSize = 32;
constexpr Color3 kLabelColor{0, 0, 0};
constexpr Point kLabelAt{345, 808};
constexpr int kLabelZ = 55;
constexpr std::string_view kCoin = "c_coin.png";
constexpr int kCoinZ = 50;
constexpr std::string_view kCollect = "c_btn_collect.png";
constexpr std::string_view kCollectPressed = "c_btn_collect_p.png";
constexpr Point kCollectAt{520, 128};
constexpr int kCollectMenuZ = 21;
constexpr Point kSway{10, 0};
constexpr float kSwaySec = 0.3f;

// Leaving.
constexpr float kLeaveAfterCollectSec = 1.0f;
constexpr float kFadeSec = 1.0f;

}  // namespace

std::unique_ptr<Scene> Scene_DailyBonus::createScene() { return sceneWithLayer<Scene_DailyBonus>(); }

bool Scene_DailyBonus::init() {
    addKeyListener({[this](Key key) {
        if (key == Key::Back) onBackKey();
    }});
    balance_ = settings().getInt(keys::kCoin, 0);

    for (std::string_view file : {kBackground, kTitle, kRing}) {
        auto sprite = Sprite::create(file);
        sprite->setPosition(kCanvasCentre);
        addChild(std::move(sprite), 0);
    }
    for (int i = 0; i < kDays; ++i) {
        auto tick = Sprite::create(kTick);
        tick->setPosition(kDayAt[i]);
        tick->setVisible(false);
        ticks_[i] = addChild(std::move(tick), i);
    }
    auto counter = Sprite::create(kCounter);
    counter->setPosition(kCounterAt);
    addChild(std::move(counter), kCounterZ);
    auto label = Label::create(std::to_string(balance_), kFont, kFontSize);
    label->setColor(kLabelColor);
    label->setPosition(kLabelAt);
    label_ = addChild(std::move(label), kLabelZ);
    auto coin = Sprite::create(kCoin);
    coin->setPosition(kCanvasCentre);
    coin_ = addChild(std::move(coin), kCoinZ);

    auto menu = Menu::create();
    auto collect = MenuItemImage::create(kCollect, kCollectPressed, [this](Node* sender) { menuCloseCallback(sender); });
    collect->setPosition(kCollectAt);
    // One step of 10 points to the right and one back make a cycle of 0.6 s that ends where it
    // began, so the button does not drift.
    collect->runAction(repeatForever(seq(moveBy(kSwaySec, kSway), moveBy(kSwaySec, kSway * -1))));
    collect_ = menu->addItem(std::move(collect));
    addChild(std::move(menu), kCollectMenuZ);

    // A stored day outside the ring (never written by the game) pays the nearest day.
    day_ = std::clamp(settings().getInt(keys::kBonusDay, 0), 0, kDays - 1);
    // The days before day_ are the collected ones: with a stored 2, ticks 0 and 1 show and the
    // press will pay kRewards[2], 200 coins.
    for (int i = 0; i < day_; ++i) ticks_[i]->setVisible(true);
    return true;
}

// The back key goes home, also after collecting: the coins are already paid.
void Scene_DailyBonus::onBackKey() {
    if (leaving_) return;
    leaving_ = true;
    stopAllActions();  // no move to the selection after this
    audio().stopAllEffects();
    audio().playEffect(kClick);
    Director::get().replaceScene(Scene_Home::createScene(), kFadeSec);
}

void Scene_DailyBonus::menuCloseCallback(Node* sender) {
    // A second press while the scene waits to change stops here, so one scene pays one bonus.
    if (sender != collect_ || collected_ || leaving_) return;
    collected_ = true;
    Settings& s = settings();
    {
        // One commit: the coins are never paid without the bonus being marked collected.
        SettingsGroup group(s);
        // The home screen counts played days up from 0 again towards the next threshold.
        s.setInt(keys::kBonusCounter, 0);
        const int32_t collectedSoFar = s.getInt(keys::kBonusesCollected, 0);
        // At the largest int32_t the count stays put, since adding 1 would overflow.
        if (collectedSoFar < std::numeric_limits<int32_t>::max()) s.setInt(keys::kBonusesCollected, collectedSoFar + 1);
        if (day_ <= kLastAdvancingDay) s.setInt(keys::kBonusDay, day_ + 1);
        s.setInt(keys::kCoin, addCoins(balance_, kRewards[day_]));
    }
    // Read back after the group has closed, so the label gets the stored balance. day_ keeps its
    // value, because the coin and the tick below still need the index just paid.
    balance_ = s.getInt(keys::kCoin, 0);

    audio().playEffect(kClick);
    coin_->setPosition(kDayAt[day_]);
    MyClass::coins(coin_, label_, balance_);
    ticks_[day_]->setVisible(true);
    runAction(seq(delay(kLeaveAfterCollectSec), call([] {
                      Director::get().replaceScene(Scene_Selection::createScene(), kFadeSec);
                  })));
}
