// Reading the .plist emitter description. Numbers may be written as <real>, <integer>, <string>
// or <true/>/<false/>; anything else where a number belongs makes the file damaged.
#include <plist/plist.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/parse_number.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

// A plist emitter description is a few kilobytes; refuse to slurp anything huge.
constexpr std::streamoff kMaxFileBytes = 4 << 20;

// Only these two destination factors are told apart; readFields() treats any other as alpha
// blending.
enum BlendFactor { kGlZero = 0, kGlOne = 1 };

// plist_t is a plain void pointer, so the tree needs its own deleter to be held in a unique_ptr.
struct PlistDeleter {
    void operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Typed access to one dictionary. Each reader returns false only after fail() has set the message,
// which lets calls be chained with && and leaves the first problem in `error`. It owns neither the
// dictionary nor the string, so both must outlive it.
class Reader {
public:
    Reader(plist_t dict, std::string& error) : dict_(dict), error_(error) {}

    // Leaves `out` as it is when the key is absent.
    bool number(const char* key, float& out) {
        plist_t node = plist_dict_get_item(dict_, key);
        if (!node) return true;
        double value = 0;
        switch (plist_get_node_type(node)) {
        case PLIST_REAL: plist_get_real_val(node, &value); break;
        case PLIST_UINT: {
            uint64_t raw = 0;
            plist_get_uint_val(node, &raw);
            // Negative integers ("-1" for duration) come back in two's complement.
            value = static_cast<double>(static_cast<int64_t>(raw));
            break;
        }
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            value = b ? 1 : 0;
            break;
        }
        case PLIST_STRING: {
            uint64_t length = 0;
            // The pointer leads into the node and is not a copy, so it must not be freed.
            const char* text = plist_get_string_ptr(node, &length);
            if (!parseNumber(std::string_view(text, length), value))
                return fail(key, "is \"" + std::string(text, length) + "\", not a number");
            break;
        }
        default: return fail(key, "is not a number");
        }
        // Rejects NaN and infinity too, which a text value might produce. The limit also keeps
        // integer() within int, since 1e9 is below 2147483647. `out` is written only after this
        // test, so a bad value leaves it alone.
        if (!std::isfinite(value) || std::fabs(value) > 1e9) return fail(key, "is out of range");
        out = static_cast<float>(value);
        return true;
    }

    // Either of two spellings seen in the wild; the first one present wins.
    bool number(const char* key, const char* otherKey, float& out) {
        // Presence decides, not validity: if the first key exists but is damaged, the read fails
        // and the second is not tried. With neither present `out` keeps its value.
        if (plist_dict_get_item(dict_, key)) return number(key, out);
        return number(otherKey, out);
    }

    bool integer(const char* key, int& out) {
        // Starts from the current value so that an absent key leads back to it.
        float value = static_cast<float>(out);
        if (!number(key, value)) return false;
        // Rounds to nearest with halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
        out = static_cast<int>(std::lround(value));
        return true;
    }

    bool text(const char* key, std::string& out) {
        plist_t node = plist_dict_get_item(dict_, key);
        if (!node) return true;
        // Stricter than number(): a number or boolean here is an error and is not converted to
        // text.
        if (plist_get_node_type(node) != PLIST_STRING) return fail(key, "is not a string");
        uint64_t length = 0;
        const char* chars = plist_get_string_ptr(node, &length);
        // Copies the characters, because they belong to the tree, which is freed when loading
        // ends.
        out.assign(chars, length);
        return true;
    }

    // Returns false in every case, so callers can report and leave in one statement. The text
    // reads like: key "duration" is "abc", not a number.
    bool fail(const char* key, const std::string& what) {
        error_ = std::string("key \"") + key + "\" " + what;
        return false;
    }

private:
    // Trims the ends and drops a leading plus before parsing, so " +5 " is read as "5". The casts
    // to unsigned char matter because std::isspace is undefined for negative values.
    static bool parseNumber(std::string_view s, double& out) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        return parseWholeNumber(s, out);
    }

    plist_t dict_;
    std::string& error_;
};

// Builds each key from prefix and channel, such as "startColorRed", and stores red, green, blue
// and alpha at 0 to 3. A failure leaves the channels read before it already changed.
bool readColor(Reader& r, const char* prefix, float (&color)[4]) {
    static constexpr const char* kChannels[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i)
        if (!r.number((std::string(prefix) + kChannels[i]).c_str(), color[i])) return false;
    return true;
}

// Reads all keys into `c`, then checks the values that would make an emitter unusable. On failure
// `c` may be half filled, so it must be a scratch object, as in loadEmitterConfig().
bool readFields(Reader& r, EmitterConfig& c) {
    // These stand when the keys are absent. 771 is neither 0 nor 1, so a file without a
    // destination factor gets alpha blending.
    float blendSource = 770, blendDestination = 771;
    bool ok = r.integer("maxParticles", c.maxParticles) && r.number("duration", c.duration) &&
              r.number("emissionRate", c.emissionRate) && r.integer("emitterType", c.emitterType) &&
              r.number("particleLifespan", c.life) && r.number("particleLifespanVariance", c.lifeVar) &&
              r.number("angle", c.angle) && r.number("angleVariance", c.angleVar) &&
              r.number("speed", c.speed) && r.number("speedVariance", c.speedVar) &&
              r.number("gravityx", c.gravity.x) && r.number("gravityy", c.gravity.y) &&
              r.number("sourcePositionVariancex", c.sourcePosVar.x) &&
              r.number("sourcePositionVariancey", c.sourcePosVar.y) &&
              r.number("radialAcceleration", c.radialAccel) &&
              r.number("radialAccelVariance", "radialAccelerationVariance", c.radialAccelVar) &&
              r.number("tangentialAcceleration", c.tangentialAccel) &&
              r.number("tangentialAccelVariance", "tangentialAccelerationVariance",
                       c.tangentialAccelVar) &&
              r.number("maxRadius", c.maxRadius) && r.number("maxRadiusVariance", c.maxRadiusVar) &&
              r.number("minRadius", c.minRadius) && r.number("minRadiusVariance", c.minRadiusVar) &&
              r.number("rotatePerSecond", c.rotatePerSecond) &&
              r.number("rotatePerSecondVariance", c.rotatePerSecondVar) &&
              r.number("startParticleSize", c.startSize) &&
              r.number("startParticleSizeVariance", c.startSizeVar) &&
              r.number("finishParticleSize", c.endSize) &&
              r.number("finishParticleSizeVariance", c.endSizeVar) &&
              r.number("rotationStart", c.startSpin) && r.number("rotationStartVariance", c.startSpinVar) &&
              r.number("rotationEnd", c.endSpin) && r.number("rotationEndVariance", c.endSpinVar) &&
              readColor(r, "startColor", c.startColor) &&
              readColor(r, "startColorVariance", c.startColorVar) &&
              readColor(r, "finishColor", c.endColor) &&
              readColor(r, "finishColorVariance", c.endColorVar) &&
              r.number("blendFuncSource", blendSource) &&
              r.number("blendFuncDestination", blendDestination) && r.text("textureFileName", c.textureFile);
    if (!ok) return false;

    // The checks look at the final values, so a default kept for an absent key has to pass them as
    // well.
    if (c.maxParticles < 1 || c.maxParticles > kMaxParticlesLimit)
        return r.fail("maxParticles", "is " + std::to_string(c.maxParticles) + ", outside 1.." +
                                          std::to_string(kMaxParticlesLimit));
    if (c.emitterType != 0 && c.emitterType != 1)
        return r.fail("emitterType", "is " + std::to_string(c.emitterType) + ", not 0 (gravity) or 1 (radial)");
    if (c.textureFile.empty()) return r.fail("textureFileName", "is missing or empty");
    if (c.emissionRate < 0) return r.fail("emissionRate", "is negative");
    // Rate 0 counts as not given. Rate 0 with a lifespan of 0.5 passes, rate 0 with lifespan 0
    // fails, and a positive rate passes this test with any lifespan.
    if (c.emissionRate == 0 && c.life <= 0)
        return r.fail("particleLifespan", "must be above 0 when no emissionRate is given");
    // Cannot overflow, since number() has limited the value to 1e9 either way. The destination
    // factor alone picks the mode: 1 is additive, 0 is none, the rest alpha.
    int destination = static_cast<int>(blendDestination);
    c.blend = destination == kGlOne ? BlendMode::Additive
              : destination == kGlZero ? BlendMode::None
                                       : BlendMode::Alpha;
    return true;
}

}  // namespace

// Checks the file, loads it whole, parses it and reads the fields. `out` is replaced only when
// everything succeeded, so a caller keeps its old configuration on failure. Each error starts with
// the path.
bool loadEmitterConfig(const std::string& path, EmitterConfig& out, std::string& error) {
    auto failWith = [&](const std::string& what) {
        error = path + ": " + what;
        return false;
    };
    // The overloads taking an error code do not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return failWith("no such file");
    if (!std::filesystem::is_regular_file(path, ec)) return failWith("is not a file");
    // Opened at the end so that tellg() gives the size at once.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return failWith("cannot be opened");
    std::streamoff size = file.tellg();
    // Also catches the -1 that tellg() returns on failure, before the size is cast to an unsigned
    // type.
    if (size <= 0) return failWith("is empty");
    if (size > kMaxFileBytes) return failWith("is too large to be an emitter description");
    std::string data(static_cast<size_t>(size), '\0');
    // Back to the start, as the file was opened at its end.
    file.seekg(0);
    if (!file.read(data.data(), size)) return failWith("cannot be read");

    // Null until the parser sets it; the test below relies on that to notice a failed parse.
    plist_t root = nullptr;
    plist_from_memory(data.data(), static_cast<uint32_t>(data.size()), &root);
    // Takes ownership before any check, so the early returns below free the tree too.
    PlistPtr owner(root);
    if (!root) return failWith("is not a valid property list (damaged XML or binary plist)");
    if (plist_get_node_type(root) != PLIST_DICT) return failWith("does not hold a dictionary of emitter keys");

    EmitterConfig config;
    std::string what;
    Reader reader(root, what);
    if (!readFields(reader, config)) return failWith(what);
    // Nothing in the configuration points into the tree, so it stays valid after `owner` frees it.
    out = std::move(config);
    return true;
}

}  // namespace engine
