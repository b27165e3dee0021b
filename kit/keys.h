#pragma once
// Every stored-settings key of the game, named once, and the two small protocols on them: coin
// arithmetic and the item-lock rows. All keys are ints (default 0) unless marked bool.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/settings.h"

namespace keys {

// --- Coins ---------------------------------------------------------------------------------------
inline constexpr std::string_view kCoin = "coin";           // the wallet
inline constexpr std::string_view kPendingCoins = "COINS";  // earned outside the activities, not yet in the wallet
// The most coins the wallet or the pot holds: four digits, what every coin counter has room for.
inline constexpr int32_t kCoinCeiling = 9999;

// --- Navigation ----------------------------------------------------------------------------------
inline constexpr std::string_view kLevel = "level";  // section to start: 0 designer .. 5 make-up

// --- Daily bonus ---------------------------------------------------------------------------------
inline constexpr std::string_view kBonusesCollected = "ARRVAL";  // bonuses collected so far
inline constexpr std::string_view kBonusCounter = "DBCOUNT";     // days played since the last bonus
inline constexpr std::string_view kBonusDay = "DAY";             // index of the day paid next, 0..6
inline constexpr std::string_view kBonusCountedOn = "DBDAY";     // yyyymmdd the counter last moved

// --- Rewarded video (bools, for the host side) ---------------------------------------------------
inline constexpr std::string_view kRewardVideoAsked = "Is_Reward_Video";
inline constexpr std::string_view kUnlockVideo = "Is_Unlock_Video";
inline constexpr std::string_view kVideoWatched = "Video_Watched";

// --- Make-up and designer choices ----------------------------------------------------------------
inline constexpr std::string_view kMakeup = "makeup";  // make-up steps done: 0, 1 .. 4
inline constexpr std::string_view kLips = "lips";      // chosen items, 0-based
inline constexpr std::string_view kBlush = "blush";
inline constexpr std::string_view kBand = "band";
inline constexpr std::string_view kShape = "shape";  // last garment shape, 0-based

// --- Item locks: a row of six keys per category, prefix + digit 1..6 ("hairs1".."hairs6") -------
// A stored price unlocks; 0 is locked. Scenes sharing a prefix share the unlocks.
inline constexpr std::string_view kHairsRow = "hairs";
inline constexpr std::string_view kPinRow = "pin";
inline constexpr std::string_view kHairStylesRow = "hairss";
inline constexpr std::string_view kPinsRow = "pins";
inline constexpr std::string_view kPocketRow = "pocket";
inline constexpr std::string_view kDesignRow = "design";
inline constexpr std::string_view kButtonRow = "button";
inline constexpr std::string_view kPearlRow = "pearl";
inline constexpr std::string_view kStrapRow = "strap";
inline constexpr std::string_view kSoleRow = "sole";
inline constexpr std::string_view kHeelRow = "heel";
inline constexpr std::string_view kShoesRow = "shoes";

inline constexpr int kLockRowLength = 6;
using LockRow = std::array<std::string, kLockRowLength>;
// What a purchase stores under keys 1..4 of a row: the price paid. Keys 5 and 6 guard nothing.
inline constexpr std::array<int32_t, 4> kLockPrices = {50, 60, 80, 100};
// A stored lock value this high is a price paid; anything lower is still locked.
inline constexpr int32_t kUnlockedFrom = 10;
inline constexpr std::string_view kLockRows[] = {kHairsRow,  kPinRow,    kHairStylesRow, kPinsRow,
                                                 kPocketRow, kDesignRow, kButtonRow,     kPearlRow,
                                                 kStrapRow,  kSoleRow,   kHeelRow,       kShoesRow};

// Key n (1..6) of a row: lockKey("hairs", 3) is "hairs3".
inline std::string lockKey(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}
// The six keys of a row, key 1 first.
inline LockRow lockRow(std::string_view prefix) {
    LockRow row;
    for (int n = 1; n <= kLockRowLength; ++n) row[n - 1] = lockKey(prefix, n);
    return row;
}

// The domain of every stored key, for the store to repair what it loads: coins within 0 and the
// ceiling, days within their table, choices within their items, booleans 0 or 1, a lock 0 or its
// price (any other unlocking value becomes the price, any other locking one 0).
std::vector<engine::SettingRule> storedValueRules();

}  // namespace keys

// --- Coin arithmetic: a balance stays within 0 .. kCoinCeiling whatever is added or taken -------
constexpr int32_t addCoins(int32_t balance, int64_t amount) {
    const int64_t sum = static_cast<int64_t>(balance) + amount;
    if (sum > keys::kCoinCeiling) return keys::kCoinCeiling;
    if (sum < 0) return 0;
    return static_cast<int32_t>(sum);
}
constexpr int32_t subtractCoins(int32_t balance, int64_t amount) { return addCoins(balance, -amount); }
