#pragma once
// The store as a browser keeps it: SQLite works on a file in memory, and the browser's persistent
// copy is written back after each commit. A set that changes a value outside a group, or the
// outermost commit of a group that changed something, asks for one write-back; sets that change
// nothing ask for none.
#include <functional>

#include "engine/services/settings.h"

namespace engine::web {

class WritebackSettings final : public Settings {
public:
    WritebackSettings(Settings& inner, std::function<void()> writeBack)
        : inner_(inner), writeBack_(std::move(writeBack)) {}

    int32_t getInt(std::string_view key, int32_t fallback = 0) override { return inner_.getInt(key, fallback); }
    bool getBool(std::string_view key, bool fallback = false) override { return inner_.getBool(key, fallback); }
    void setInt(std::string_view key, int32_t value) override;
    void setBool(std::string_view key, bool value) override;
    void beginGroup() override;
    void commitGroup() override;

private:
    void changed();

    Settings& inner_;
    std::function<void()> writeBack_;
    int groupDepth_ = 0;
    bool groupChanged_ = false;
};

}  // namespace engine::web
