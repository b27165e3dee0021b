/*
 * Reads scripts and plays them against an AutomationTarget. loadScript() hands a file's text to
 * parseScript(), which cuts it into lines, has parseLine() check each against the event table and
 * sorts the events by time. ScriptPlayer's constructor breaks taps and drags into single steps and
 * sorts again, since the pieces of one event can fall between those of others. From then on a
 * cursor only moves forward through the steps as deliverDue() is called, so each step is delivered
 * at most once.
 */
#include "engine/automation/automation_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/parse_number.h"

namespace engine::automation {

namespace {

// A tiny time slack so that steps due "now" are not missed by float rounding.
constexpr double kDueSlackSec = 1e-6;
// Points become floats, and a drag becomes one step a frame: bounds that keep a mistyped number
// from overflowing the one or filling memory with the other.
constexpr double kMaxPointOffCanvas = 100000;
// With frames of 1/60 s the longest drag makes about 36000 steps.
constexpr double kMaxDragSec = 600;

struct EventSyntax {
    std::string_view name;
    ScriptOp op;
    // At most 5, the size of the array parseLine() collects them in.
    int numbers;     // numeric arguments after the name
    bool takesText;  // the rest of the line is one text argument
    // Must start with the event's name and one space where there are arguments, because
    // parseLine() cuts that much off to name what is missing.
    std::string_view usage;
};

constexpr EventSyntax kEvents[] = {
    {"tap", ScriptOp::Tap, 2, false, "tap X Y"},
    {"down", ScriptOp::Down, 2, false, "down X Y"},
    {"move", ScriptOp::Move, 2, false, "move X Y"},
    {"up", ScriptOp::Up, 2, false, "up X Y"},
    {"drag", ScriptOp::Drag, 5, false, "drag X1 Y1 X2 Y2 SECONDS"},
    {"back", ScriptOp::Back, 0, false, "back"},
    {"report", ScriptOp::Report, 0, true, "report TEXT"},
    {"background", ScriptOp::Background, 0, false, "background"},
    {"foreground", ScriptOp::Foreground, 0, false, "foreground"},
    {"snap", ScriptOp::Snap, 0, true, "snap FILE.png"},
    {"quit", ScriptOp::Quit, 0, false, "quit"},
};

// '\r' counts as space so that scripts with Windows line ends parse the same.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the next whitespace-separated word off the front of s.
std::string_view nextWord(std::string_view& s) {
    // When only spaces are left the word is empty, which parseLine() takes as a missing argument.
    s = trim(s);
    size_t end = 0;
    while (end < s.size() && !isSpace(s[end])) ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

bool parseNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    // A leading plus is dropped, so "+5" reads as 5.
    if (word.front() == '+') word.remove_prefix(1);
    return parseWholeNumber(word, out) && std::isfinite(out);
}

bool endsWithPng(std::string_view file) {
    if (file.size() < 5) return false;
    std::string ending(file.substr(file.size() - 4));
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold in a non-ASCII name. Any mix of cases passes, such as "a.Png".
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
    return ending == ".png";
}

// Parses one line without its comment; false with a message (without the line prefix).
bool parseLine(std::string_view rest, ScriptEvent& event, std::string& what) {
    std::string_view timeWord = nextWord(rest);
    if (!parseNumber(timeWord, event.seconds) || event.seconds < 0) {
        what = "'" + std::string(timeWord) + "' is not a time in seconds (a number >= 0)";
        return false;
    }
    std::string_view name = nextWord(rest);
    if (name.empty()) {
        what = "an event is missing after the time";
        return false;
    }
    const EventSyntax* syntax = nullptr;
    for (const auto& s : kEvents)
        if (s.name == name) syntax = &s;
    if (!syntax) {
        what = "unknown event '" + std::string(name) + "'";
        return false;
    }
    event.op = syntax->op;
    double numbers[5] = {};
    for (int i = 0; i < syntax->numbers; ++i) {
        std::string_view word = nextWord(rest);
        if (word.empty()) {
            // For "1 tap 5" the usage "tap X Y" loses its first 4 characters, and the message
            // reads "'tap' needs X Y".
            what = "'" + std::string(name) + "' needs " + std::string(syntax->usage.substr(name.size() + 1));
            return false;
        }
        if (!parseNumber(word, numbers[i])) {
            what = "'" + std::string(word) + "' is not a number (" + std::string(syntax->usage) + ")";
            return false;
        }
        // The fifth number of a drag is its length in seconds, which has its own limits below.
        bool isPoint = !(event.op == ScriptOp::Drag && i == 4);
        if (isPoint && std::fabs(numbers[i]) > kMaxPointOffCanvas) {
            what = "'" + std::string(word) + "' is not a point on the canvas (at most " +
                   std::to_string(static_cast<int>(kMaxPointOffCanvas)) + " points out)";
            return false;
        }
    }
    rest = trim(rest);
    if (syntax->takesText) {
        if (rest.empty()) {
            what = "'" + std::string(name) + "' needs " + std::string(syntax->usage.substr(name.size() + 1));
            return false;
        }
        // Spaces inside the text are kept, but it can't contain '#', since parseScript() has
        // already cut the line there.
        event.text = std::string(rest);
        if (event.op == ScriptOp::Snap && !endsWithPng(event.text)) {
            what = "snap file '" + event.text + "' must end in .png";
            return false;
        }
    } else if (!rest.empty()) {
        what = "unexpected '" + std::string(rest) + "' after " + std::string(syntax->usage);
        return false;
    }
    // Events without points get (0, 0), as the array starts zeroed.
    event.at = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    if (event.op == ScriptOp::Drag) {
        event.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
        event.dragSeconds = numbers[4];
        // Zero must not get through: ScriptPlayer divides by this length to place the moves.
        if (event.dragSeconds <= 0) {
            what = "a drag lasts more than 0 seconds";
            return false;
        }
        if (event.dragSeconds > kMaxDragSec) {
            what = "a drag lasts at most " + std::to_string(static_cast<int>(kMaxDragSec)) + " seconds";
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error) {
    std::vector<ScriptEvent> events;
    int lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        // Without a final newline find() gives npos, and min() turns that into the end of the
        // text; `start` then lies past the end and the loop stops.
        size_t eol = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, eol - start);
        start = eol + 1;
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        ScriptEvent event;
        event.line = lineNumber;
        std::string what;
        if (!parseLine(line, event, what)) {
            error = "script line " + std::to_string(lineNumber) + ": " + what;
            return false;
        }
        events.push_back(std::move(event));
    }
    // The sort is stable so that events with equal times keep the order of their lines.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.seconds < b.seconds; });
    out = std::move(events);
    return true;
}

bool loadScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error) {
    std::error_code ec;
    // Some systems let a folder be opened like a file, so it is ruled out first to give a clear
    // message. With `ec` passed, a missing path doesn't throw but goes on to fail at the open
    // below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read script '" + path + "': it is a folder";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script '" + path + "'";
        return false;
    }
    std::ostringstream text;
    // An empty file inserts nothing, which marks only `text` as failed; it then parses as a script
    // with no events.
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read script '" + path + "': reading failed";
        return false;
    }
    return parseScript(text.str(), out, error);
}

// frameSec must be above 0, or the drag loop would never reach its end.
ScriptPlayer::ScriptPlayer(const std::vector<ScriptEvent>& events, double frameSec) {
    for (const auto& e : events) {
        switch (e.op) {
            case ScriptOp::Tap:
                steps_.push_back({e.seconds, ScriptOp::Down, e.at, {}});
                steps_.push_back({e.seconds + frameSec, ScriptOp::Up, e.at, {}});
                break;
            case ScriptOp::Drag: {
                steps_.push_back({e.seconds, ScriptOp::Down, e.at, {}});
                double end = e.seconds + e.dragSeconds;
                // A drag at 2 s lasting 0.5 s with 0.1 s frames moves at 2.1, 2.2, 2.3 and 2.4,
                // the first a fifth of the way along. The slack drops a step that rounding would
                // put just before 2.5, where the exact end point is added below. Times come from k
                // * frameSec, not a running sum, so rounding errors don't pile up.
                for (int k = 1; e.seconds + k * frameSec < end - kDueSlackSec; ++k) {
                    double t = e.seconds + k * frameSec;
                    float along = static_cast<float>((t - e.seconds) / e.dragSeconds);
                    steps_.push_back({t, ScriptOp::Move, e.at + (e.to - e.at) * along, {}});
                }
                steps_.push_back({end, ScriptOp::Move, e.to, {}});
                steps_.push_back({end, ScriptOp::Up, e.to, {}});
                break;
            }
            default:
                steps_.push_back({e.seconds, e.op, e.at, e.text});
                if (e.op == ScriptOp::Quit) quits_ = true;
        }
    }
    // Stability matters here too: a drag's last move and its up share one time, and the move must
    // come first.
    std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.seconds < b.seconds; });
}

double ScriptPlayer::nextSeconds() const {
    return next_ < steps_.size() ? steps_[next_].seconds : std::numeric_limits<double>::infinity();
}

void ScriptPlayer::deliverDue(double nowSec, AutomationTarget& target) {
    while (next_ < steps_.size() && steps_[next_].seconds <= nowSec + kDueSlackSec) {
        // The cursor moves on before the target is called, so isFinished() and nextSeconds()
        // already look past this step.
        const Step& s = steps_[next_++];
        switch (s.op) {
            case ScriptOp::Down: target.touchDown(s.at); break;
            case ScriptOp::Move: target.touchMove(s.at); break;
            case ScriptOp::Up: target.touchUp(s.at); break;
            case ScriptOp::Back: target.backKey(); break;
            case ScriptOp::Report: target.report(s.text); break;
            case ScriptOp::Background: target.enterBackground(); break;
            case ScriptOp::Foreground: target.enterForeground(); break;
            case ScriptOp::Snap: target.snap(s.text); break;
            case ScriptOp::Quit:
                // Set before quit() is called, so the player already counts as finished while the
                // target shuts down.
                next_ = steps_.size();  // nothing after the end
                target.quit();
                return;
            case ScriptOp::Tap:
            case ScriptOp::Drag: break;  // expanded when built
        }
    }
}

}  // namespace engine::automation
