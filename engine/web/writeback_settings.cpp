#include "engine/web/writeback_settings.h"

namespace engine::web {

// A key read with a fallback other than the new value tells whether the set changes anything
// (an absent key always does: its first set writes a row).
void WritebackSettings::setInt(std::string_view key, int32_t value) {
    const bool changes = inner_.getInt(key, value == 0 ? 1 : 0) != value;
    inner_.setInt(key, value);
    if (changes) changed();
}

void WritebackSettings::setBool(std::string_view key, bool value) {
    const bool changes = inner_.getBool(key, !value) != value;
    inner_.setBool(key, value);
    if (changes) changed();
}

void WritebackSettings::beginGroup() {
    ++groupDepth_;
    inner_.beginGroup();
}

void WritebackSettings::commitGroup() {
    if (groupDepth_ == 0) return;  // unbalanced: the inner store ignores it too
    inner_.commitGroup();
    if (--groupDepth_ > 0 || !groupChanged_) return;
    groupChanged_ = false;
    writeBack_();
}

void WritebackSettings::changed() {
    if (groupDepth_ > 0) {
        groupChanged_ = true;
    } else {
        writeBack_();
    }
}

}  // namespace engine::web
