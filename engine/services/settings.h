#pragma once
// Stored settings: the small typed key-value store everything that outlives a scene lives in.
#include <cstdint>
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
