#pragma once
// Stored settings: the small typed key-value store everything that outlives a scene lives in.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    virtual ~Settings() = default;

    virtual int32_t getInt(std::string_view key, int32_t fallback = 0) = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual bool getBool(std::string_view key, bool fallback = false) = 0;
    virtual void setBool(std::string_view key, bool value) = 0;

    // Sets between beginGroup and commitGroup become one atomic commit: after a crash either all
    // of them or none of them are stored. Groups do not nest; reads inside a group see the new
    // values at once.
    virtual void beginGroup() = 0;
    virtual void commitGroup() = 0;
};

// What one stored key may hold, handed to a store by the game so that a value outside it is
// repaired when it is loaded, before anyone reads it. `repair` maps a stored number to the value
// to keep: the same number when it lies in the domain.
struct SettingRule {
    std::string key;
    bool isBool = false;
    std::function<int32_t(int64_t stored)> repair;

    // 0 or 1: any other number was meant as true.
    static SettingRule boolean(std::string key) {
        return {.key = std::move(key), .isBool = true, .repair = [](int64_t v) { return v != 0 ? 1 : 0; }};
    }
    // lo..hi; outside, the nearest end.
    static SettingRule clamped(std::string key, int32_t lo, int32_t hi) {
        return {.key = std::move(key), .isBool = false, .repair = [lo, hi](int64_t v) {
                    return static_cast<int32_t>(std::clamp<int64_t>(v, lo, hi));
                }};
    }
    // lo..hi; outside, `fallback`.
    static SettingRule within(std::string key, int32_t lo, int32_t hi, int32_t fallback = 0) {
        return {.key = std::move(key), .isBool = false, .repair = [lo, hi, fallback](int64_t v) {
                    return v >= lo && v <= hi ? static_cast<int32_t>(v) : fallback;
                }};
    }
};

// Scoped group: `SettingsGroup g(settings); settings.setInt(...); settings.setInt(...);`
class SettingsGroup {
public:
    explicit SettingsGroup(Settings& s) : settings_(s) { settings_.beginGroup(); }
    ~SettingsGroup() { settings_.commitGroup(); }
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;

private:
    Settings& settings_;
};

}  // namespace engine
