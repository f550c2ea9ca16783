#pragma once
#include "platform/engine/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PlayAction {
    Tap,            // tap TARGET [at FX FY]
    Press,          // press TARGET SECONDS [at FX FY]
    Drag,           // drag TARGET DX DY
    DragTo,         // drag TARGET to TARGET
    Swipe,          // swipe left|right|up|down
    Scroll,         // scroll TARGET DY
    Type,           // type TEXT
    KeyBack,        // key back
    Wait,           // wait SECONDS
    WaitForPage,    // wait-for page PAGE [SECONDS]
    WaitForShown,   // wait-for shown TARGET [SECONDS]
    WaitForGone,    // wait-for gone TARGET [SECONDS]
    WaitForLog,     // wait-for log TEXT
    WaitForRequest, // wait-for request ENDPOINT [SECONDS]
    ExpectShown,    // expect shown TARGET
    ExpectText,     // expect text TARGET TEXT
    ExpectPage,     // expect page PAGE
    ExpectPointing, // expect pointing POINTER TARGET
    Screenshot,     // screenshot NAME
};

// What a step acts on: an object path from a scene root with '*' for one level ("Canvas/*/Kickoff_Button"),
// an object's name, or (text) the label a player reads, as shown.
struct PlayTarget {
    std::string name;
    bool text = false;
    bool Empty() const { return name.empty(); }
    // As a script writes it.
    std::string Written() const;
};

// One step of a play script, with the line it came from.
struct PlayStep {
    int line = 0;
    std::string source; // the line as written, trimmed
    PlayAction action = PlayAction::Wait;
    PlayTarget target;  // the object acted on or waited for
    PlayTarget target2; // where a drag ends; what a pointer points at
    std::string word;   // the page, the swipe's direction
    std::string text;   // typed text, expected text, log text, endpoint, screenshot name
    Vec2 delta;         // a drag's or a scroll's movement in screen pixels (y up)
    // Where a tap or a press lands on its target, in fractions of the target's rect from its lower-left
    // corner; none: at the centre of what is drawn.
    std::optional<Vec2> point;
    double seconds = 0; // a press's length, a wait, or a wait-for's time-out
};

// A play script: one step a line; blank lines and lines starting with '#' are skipped. Words are split
// at spaces; a word in double quotes may hold spaces (\" and \\ inside). Parsing checks every line
// before anything runs, so a bad script is refused whole with the first bad line's number.
struct PlayScript {
    static constexpr double kDefaultTimeout = 10; // seconds of game time a wait-for waits by default

    std::vector<PlayStep> steps;

    // nullopt with "line N: why" in error for a bad line.
    static std::optional<PlayScript> Parse(std::string_view text, std::string& error);
    // nullopt with the reason in error for a missing or unreadable file or a bad line.
    static std::optional<PlayScript> Load(const std::filesystem::path& file, std::string& error);
    // A word as the parser reads it back: quoted when it would not survive splitting.
    static std::string Quote(std::string_view word);
};

} // namespace platform
