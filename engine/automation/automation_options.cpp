/*
 * Turns the command line into a RunOptions. Each argument is looked up in the table of switches,
 * then in the table of plain text options, and last in a chain of options whose value needs
 * checking. The result grows in a local copy that reaches the caller only when every argument was
 * good, so a failed parse leaves the caller's options as they were. Order does not matter, and a
 * repeated option replaces its earlier value, except --snap, which adds to a list.
 */
#include "engine/automation/automation_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/core/parse_number.h"

namespace engine::automation {

namespace {

// Zero is allowed; a value that parses but is negative or not finite is refused.
bool parseSeconds(std::string_view text, double& out) {
    return parseWholeNumber(text, out) && std::isfinite(out) && out >= 0;
}

bool endsWithPng(std::string_view file) {
    // Five characters means at least one before the ending: "a.png" passes, ".png" alone does not.
    if (file.size() < 5) return false;
    std::string_view e = file.substr(file.size() - 4);
    return e == ".png" || e == ".PNG";
}

// "WxH" in pixels, each side within the accepted range.
bool parseWindowSize(std::string_view text, WindowSize& out) {
    // The first 'x' splits the text: "640x480" gives 640 and 480, while "640x480x2" fails because
    // "480x2" is not wholly a number. On failure `out` may already hold a width, so the caller
    // must not use it.
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto side = [](std::string_view t, int& v) {
        // from_chars stops at the first character it can't use, so `end` must be checked as well:
        // "640px" parses as 640 but leaves "px".
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        return ec == std::errc() && end == t.data() + t.size() && v >= kMinWindowSide && v <= kMaxWindowSide;
    };
    return side(text.substr(0, x), out.width) && side(text.substr(x + 1), out.height);
}

// The options that only switch something on, and those that take their text as it is.
struct FlagOption {
    std::string_view name;
    // A pointer to member lets one line in parseOptions set whichever switch matched; a new switch
    // needs a field and a table row, not another branch.
    bool RunOptions::*field;
};
constexpr FlagOption kFlags[] = {{"--headless", &RunOptions::headless},
                                 {"--mute", &RunOptions::mute},
                                 {"--no-links", &RunOptions::noLinks},
                                 {"--help", &RunOptions::help},
                                 {"-h", &RunOptions::help}};
struct TextOption {
    std::string_view name;
    std::string RunOptions::*field;
};
constexpr TextOption kTexts[] = {{"--store", &RunOptions::storePath},   {"--start", &RunOptions::startScene},
                                 {"--script", &RunOptions::scriptPath}, {"--trace", &RunOptions::tracePath},
                                 {"--assets", &RunOptions::assetsDir},  {"--lang", &RunOptions::language}};

}  // namespace

bool parseOptions(int argc, const char* const* argv, RunOptions& out, std::string& error) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Options that take a value read the next argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            // Moving the loop's own index keeps the value from being read as an option on the next
            // round. The value is taken as it is, even when it starts with dashes.
            into = argv[++i];
            return true;
        };
        std::string v;
        const auto flag =
            std::find_if(std::begin(kFlags), std::end(kFlags), [&](const auto& f) { return f.name == arg; });
        const auto text =
            std::find_if(std::begin(kTexts), std::end(kTexts), [&](const auto& t) { return t.name == arg; });
        if (flag != std::end(kFlags)) {
            // --help is only recorded here: the arguments after it are still parsed, and a bad one
            // still fails the whole command line.
            o.*flag->field = true;
        } else if (text != std::end(kTexts)) {
            if (!value(o.*text->field)) return false;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            uint64_t seed = 0;
            // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of
            // wrapping to a huge seed; a number beyond 64 bits is refused through `ec`.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (ec != std::errc() || end != v.data() + v.size()) {
                error = "--seed takes a whole number >= 0, not '" + v + "'";
                return false;
            }
            o.seed = seed;
        } else if (arg == "--run-for") {
            if (!value(v)) return false;
            double s = 0;
            if (!parseSeconds(v, s)) {
                error = "--run-for takes seconds (a number >= 0), not '" + v + "'";
                return false;
            }
            o.runForSec = s;
        } else if (arg == "--snap") {
            if (!value(v)) return false;
            size_t colon = v.find(':');
            TimedSnap snap;
            // Only the first colon separates, so "1.5:out/a.png" gives 1.5 and "out/a.png", and
            // later colons belong to the file name. The npos test must come first, since without a
            // colon the whole text would be taken for the time.
            if (colon == std::string::npos || !parseSeconds(std::string_view(v).substr(0, colon), snap.seconds)) {
                error = "--snap takes SECONDS:FILE.png, not '" + v + "'";
                return false;
            }
            snap.file = v.substr(colon + 1);
            if (!endsWithPng(snap.file)) {
                error = "--snap file '" + snap.file + "' must end in .png";
                return false;
            }
            o.snaps.push_back(std::move(snap));
        } else if (arg == "--window") {
            if (!value(v)) return false;
            WindowSize size;
            if (!parseWindowSize(v, size)) {
                error = "--window takes WIDTHxHEIGHT in pixels, each " + std::to_string(kMinWindowSide) + " to " +
                        std::to_string(kMaxWindowSide) + ", not '" + v + "'";
                return false;
            }
            o.window = size;
        } else if (arg == "--ads") {
            if (!value(v)) return false;
            if (v == "sim") {
                o.ads = AdsMode::Sim;
            } else if (v == "none") {
                o.ads = AdsMode::None;
            } else {
                error = "--ads takes none or sim, not '" + v + "'";
                return false;
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "' (try --help)";
            return false;
        }
    }
    out = std::move(o);
    return true;
}

// Nothing ties this text to the parser: a new option, default or accepted value has to be added
// here by hand as well.
std::string usageText(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--store FILE] [--seed N] [--start SCENE] [--script FILE]\n"
           "       [--snap SECONDS:FILE.png]... [--run-for SECONDS] [--trace FILE] [--ads none|sim]\n"
           "       [--mute] [--no-links] [--assets DIR] [--window WxH] [--lang CODE]\n"
           "\n"
           "  --headless          no window: virtual time in 1/60 s steps, as fast as possible\n"
           "  --store FILE        the settings file (default: the user's data folder)\n"
           "  --seed N            fixes the random source\n"
           "  --start SCENE       runs that screen first instead of the splash\n"
           "  --script FILE       scripted input, one event a line: SECONDS EVENT ARGS\n"
           "                      (tap X Y, down X Y, move X Y, up X Y, drag X1 Y1 X2 Y2 SECONDS,\n"
           "                       back, report TEXT, background, foreground, snap FILE.png, quit)\n"
           "  --snap S:FILE.png   writes what the screen shows at S seconds\n"
           "  --run-for SECONDS   ends the program after that much virtual time\n"
           "  --trace FILE        writes scenes, sounds, host messages, links, ads and settings\n"
           "  --ads none|sim      sim: simulated advertisements and videos (default none)\n"
           "  --mute              no sound (the trace still lists it)\n"
           "  --no-links          logs links instead of opening them\n"
           "  --assets DIR        the asset folder (default: assets next to the program, or\n"
           "                      ../share/tiny-atelier from it once installed)\n"
           "  --lang CODE         the language of the words and voices: en, es, fr, de, pt\n"
           "                      (default: the desktop's locale; English when it is none of these)\n"
           "  --window WxH        the window's size in pixels (default: fits the screen)\n";
}

}  // namespace engine::automation
