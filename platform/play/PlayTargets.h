#pragma once
#include "platform/engine/Math.h"
#include "platform/play/PlayScript.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

// What a finger would meet when it goes for a target.
enum class Reach { Tap, Drag, Scroll };

// Where a target is on the screen and whether a finger reaches it there, as the event routing would:
// found, shown, enabled, on the screen, and the topmost thing under its centre is the target (or part
// of it, or the control it belongs to, or, for a label that takes no taps, the button of its widget that
// the tap passes through to). Objects on world canvases (3D card faces, world screens) are
// placed through the camera pictures that show them, as a finger's ray is.
struct Located {
    SceneObject* object = nullptr; // the best match, even when it cannot be reached
    std::optional<Vec2> screen;    // its centre in screen pixels, when it is on a picture at all
    std::string problem;           // empty: reachable at `screen`
    bool Reachable() const { return object && screen && problem.empty(); }
};

class PlayTargets {
public:
    // Every object the target names, in tree order.
    static std::vector<SceneObject*> FindAll(const PlayTarget& target);
    // The first match a finger reaches; else the first shown match with why it is not reached; else
    // the reason nothing is there. `point`: where on the target, in fractions of its rect from the
    // lower-left corner; none: the centre of what it draws.
    static Located Locate(const PlayTarget& target, Reach reach = Reach::Tap,
                          std::optional<Vec2> point = std::nullopt);
    // Whether the target is shown: some match is active, has a rect on the screen and is not faded out.
    static bool Shown(const PlayTarget& target);
    // "" when the point of a shown pointer lies inside the rect on the screen of a shown target, else
    // why not. A pointer's point is its descendant named "Tip", or its centre when it has none.
    static std::string Pointing(const PlayTarget& pointer, const PlayTarget& target);
    // The visible text of the object or of its first text below it, plain and on one line (each run of
    // spaces and line breaks one space, as a text target is matched); "" when none.
    static std::string TextOf(const SceneObject& object);
    // The centre of what the object draws on the screen (a text's glyphs, else its rect), through the
    // camera pictures for world canvases.
    static std::optional<Vec2> ScreenCentre(const SceneObject& object);
    // A point of the object's rect on the screen, given in fractions from its lower-left corner; none:
    // the centre.
    static std::optional<Vec2> ScreenPoint(const SceneObject& object, std::optional<Vec2> fraction);
    // Names (and texts, quoted) of the controls a tap reaches now, in tree order: what a failure lists.
    static std::vector<std::string> TappableInView();
    // The shortest target that names the object: its path from the scene root, each segment as named.
    static std::string PathOf(const SceneObject& object);
};

} // namespace platform
