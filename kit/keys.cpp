/*
 * Builds the list of repair rules for the stored settings: fifteen single keys with their ranges,
 * then a rule for each lock key of each row. The range limits come from the constants here and in
 * the header, while a lock rule carries its own repair function with the price for its position.
 */
#include "kit/keys.h"

namespace keys {
namespace {

constexpr int32_t kLastSection = 5;
constexpr int32_t kLastBonusDay = 6;       // the bonus table has seven days
// A count, not an index, so it goes one past kLastBonusDay.
constexpr int32_t kAllBonusesCollected = 7;
constexpr int32_t kLargestBonusThreshold = 8;
constexpr int32_t kLastCalendarDay = 99991231;  // "DBDAY" is yyyymmdd
constexpr int32_t kLastMakeupStep = 4;
constexpr int32_t kLastItem = 5;  // choices are 0-based items of a category of six

// n is 1-based and must be at least 1. Keys 5 and 6 have no price, so whatever they hold is
// repaired to 0. For n = 2 a stored 10 or 75 becomes 60, and a stored 9 becomes 0.
engine::SettingRule lockRule(std::string key, int n) {
    const int32_t price = n <= static_cast<int>(kLockPrices.size()) ? kLockPrices[n - 1] : 0;
    // The price is captured by value because the rule outlives this call.
    return {.key = std::move(key), .isBool = false, .repair = [price](int64_t v) {
                return v >= kUnlockedFrom ? price : 0;
            }};
}

}  // namespace

std::vector<engine::SettingRule> storedValueRules() {
    using engine::SettingRule;
    std::vector<SettingRule> rules = {
        SettingRule::clamped(std::string(kCoin), 0, kCoinCeiling),
        SettingRule::clamped(std::string(kPendingCoins), 0, kCoinCeiling),
        SettingRule::within(std::string(kLevel), 0, kLastSection),
        SettingRule::clamped(std::string(kBonusesCollected), 0, kAllBonusesCollected),
        SettingRule::clamped(std::string(kBonusCounter), 0, kLargestBonusThreshold),
        SettingRule::clamped(std::string(kBonusDay), 0, kLastBonusDay),
        SettingRule::within(std::string(kBonusCountedOn), 0, kLastCalendarDay),
        SettingRule::boolean(std::string(kRewardVideoAsked)),
        SettingRule::boolean(std::string(kUnlockVideo)),
        SettingRule::boolean(std::string(kVideoWatched)),
        SettingRule::within(std::string(kMakeup), 0, kLastMakeupStep),
        SettingRule::within(std::string(kLips), 0, kLastItem),
        SettingRule::within(std::string(kBlush), 0, kLastItem),
        SettingRule::within(std::string(kBand), 0, kLastItem),
        SettingRule::within(std::string(kShape), 0, kLastItem),
    };
    // Twelve rows of six keys add 72 rules.
    for (std::string_view row : kLockRows)
        for (int n = 1; n <= kLockRowLength; ++n) rules.push_back(lockRule(lockKey(row, n), n));
    return rules;
}

}  // namespace keys
