#pragma once
// Scripted input for the automation interface. A script has one event a line:
//   SECONDS EVENT ARGS      e.g. "1.5 tap 320 200", "2 drag 100 100 300 100 0.5", "9 quit"
// Times are virtual seconds from start-up, points are canvas points; '#' starts a comment.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine::automation {

enum class ScriptOp { Tap, Down, Move, Up, Drag, Back, Report, Background, Foreground, Snap, Quit };

struct ScriptEvent {
    double seconds = 0;
    ScriptOp op = ScriptOp::Quit;
    Point at;  // tap, down, move, up; drag start
    Point to;  // drag end
    double dragSeconds = 0;
    std::string text;  // report text, snap file
    int line = 0;
};

// Parses a whole script. On the first bad line returns false and sets error to
// "script line N: <what is wrong>"; nothing is half-read.
bool parseScript(std::string_view text, std::vector<ScriptEvent>& out, std::string& error);
// Reads and parses a script file; an unreadable file is an error naming it.
bool loadScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error);

// What a script drives: the runtime's input, lifecycle and snapshot entry points.
class AutomationTarget {
public:
    virtual ~AutomationTarget() = default;
    virtual void touchDown(Point canvasPoint) = 0;
    virtual void touchMove(Point canvasPoint) = 0;
    virtual void touchUp(Point canvasPoint) = 0;
    virtual void backKey() = 0;
    virtual void report(const std::string& text) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void snap(const std::string& file) = 0;
    virtual void quit() = 0;
};

// Plays a script frame by frame: a tap is a down and, one frame later, an up; a drag is a down,
// a move every frame along the line, and an up at its end.
class ScriptPlayer {
public:
    ScriptPlayer() = default;
    ScriptPlayer(const std::vector<ScriptEvent>& events, double frameSec);
    // Delivers every step due at or before nowSec, in time order (script order for ties).
    void deliverDue(double nowSec, AutomationTarget& target);
    bool isFinished() const { return next_ >= steps_.size(); }
    // When the next step is due (infinity when none is left).
    double nextSeconds() const;
    // True when the script ends the program itself.
    bool quits() const { return quits_; }

private:
    struct Step {
        double seconds;
        ScriptOp op;  // never Tap or Drag: those are expanded
        Point at;
        std::string text;
    };
    std::vector<Step> steps_;
    size_t next_ = 0;
    bool quits_ = false;
};

}  // namespace engine::automation
