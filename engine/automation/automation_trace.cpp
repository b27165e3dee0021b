/*
 * Writes the trace file and the decorators that feed it. The audio and host calls here are traced
 * first and then passed on, while settings are stored first and traced after. Trace owns its file
 * and drops lines until open() has succeeded. The decorators hold only references, so the inner
 * services and the trace must outlive them.
 */
#include "engine/automation/automation_trace.h"

#include <cxxabi.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>

#include "engine/core/node.h"

namespace engine {

namespace automation {

Trace::~Trace() {
    if (file_) std::fclose(file_);
}

bool Trace::open(const std::string& path, Clock clock, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        error = "cannot write trace '" + path + "': " + std::strerror(errno);
        return false;
    }
    // The old file is closed only once the new one is open, so a failed open() leaves a running
    // trace going.
    if (file_) std::fclose(file_);
    file_ = f;
    clock_ = std::move(clock);
    return true;
}

void Trace::write(std::string_view kind, std::string_view what, std::string_view more) {
    if (!file_) return;
    double now = clock_ ? clock_() : 0;
    // Adding 0.0 turns a negative zero into plain zero, which would otherwise print as "-0.00".
    // The lengths are passed because a string_view need not end in a null.
    std::fprintf(file_, "%.2f %.*s %.*s", now + 0.0, static_cast<int>(kind.size()), kind.data(),
                 static_cast<int>(what.size()), what.data());
    if (!more.empty()) std::fprintf(file_, " %.*s", static_cast<int>(more.size()), more.data());
    std::fputc('\n', file_);
    // Each line reaches the file at once, so a crash or a kill leaves the trace up to that point.
    std::fflush(file_);
}

std::string sceneTraceName(const Scene& scene) {
    if (!scene.name().empty()) return scene.name();
    if (scene.children().empty()) return "Scene";
    const Node& layer = *scene.children().front();
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, &status);
    // The demangled text is allocated with malloc, so it is copied before being freed; on failure
    // the raw type name serves.
    std::string name = status == 0 && demangled ? demangled : typeid(layer).name();
    std::free(demangled);
    return name;
}

void TracingAudio::playMusic(std::string_view file, bool loop) {
    trace_.write("music", file);
    inner_.playMusic(file, loop);
}

void TracingAudio::stopMusic() {
    trace_.write("music", "stop");
    inner_.stopMusic();
}

int TracingAudio::playEffect(std::string_view file, bool loop) {
    trace_.write("sound", file);
    return inner_.playEffect(file, loop);
}

TracingHost::TracingHost(Host& inner, Trace& trace) : inner_(inner), trace_(trace) {
    // The handler keeps `this`, so this object must stay alive as long as the inner host can
    // report.
    inner_.setReportHandler([this](const Value& report) { deliverReport(report); });
}

void TracingHost::noteMessage(std::string_view message) {
    trace_.write("host", message);
    inner_.noteMessage(message);
}

void TracingHost::openUrl(std::string_view url) {
    trace_.write("url", url);
    inner_.openUrl(url);
}

void TracingHost::cacheAd(std::string_view placement) {
    trace_.write("ad", "cache", placement);
    inner_.cacheAd(placement);
}

void TracingHost::showAd(std::string_view placement) {
    trace_.write("ad", "show", placement);
    inner_.showAd(placement);
}

// The reads must come before the store. Setting an absent key to 0 reads 0 with fallback 0 but -1
// with fallback ~0, so it counts as a change.
void TracingSettings::setInt(std::string_view key, int32_t value) {
    // Two reads with different fallbacks tell an absent key from a stored one.
    bool unchanged = inner_.getInt(key, value) == value && inner_.getInt(key, ~value) == value;
    inner_.setInt(key, value);
    if (unchanged) return;
    // The longest value, -2147483648, takes 11 characters, so to_chars can't run out of room.
    char text[16];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    traceSet(key, std::string_view(text, end - text));
}

void TracingSettings::setBool(std::string_view key, bool value) {
    bool unchanged = inner_.getBool(key, value) == value && inner_.getBool(key, !value) == value;
    inner_.setBool(key, value);
    if (!unchanged) traceSet(key, value ? "1" : "0");
}

void TracingSettings::traceSet(std::string_view key, std::string_view value) {
    if (depth_ > 0) ++setsInGroup_;
    trace_.write("set", key, value);
}

void TracingSettings::beginGroup() {
    ++depth_;
    inner_.beginGroup();
}

void TracingSettings::commitGroup() {
    inner_.commitGroup();
    // With two nested groups the inner commit only lowers the depth to 1; the outer one writes a
    // single line counting the changes of both.
    if (depth_ == 0 || --depth_ > 0) return;
    // Written after the commit: a killed run's trace never claims a group the store lacks.
    if (setsInGroup_ > 0) trace_.write("group", std::to_string(setsInGroup_));
    setsInGroup_ = 0;
}

}  // namespace automation

}  // namespace engine
