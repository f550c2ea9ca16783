#pragma once
#include "platform/engine/Json.h"
#include "platform/scene3d/AnimationCurve.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

// A named moment of a clip that callers listen for (a step, a kick).
struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string parameter;
};

// Keyframed curves on the objects below a root, found by relative path ("" is the root itself). A curve
// drives one property: "position.x", "rotation.y" (local Euler degrees), "scale.z", "active" (shown when
// the value is at least 0.5) or "material.<name>" (a float of the object's renderer's own materials).
//
// The file format is JSON of our own:
//   {"name": "Wave", "length": 1.0, "loop": false, "frameRate": 30,
//    "curves": [{"path": "Arm", "property": "rotation.z", "keys": [[0, 0], [0.5, 45], [1, 0]]}],
//    "events": [{"time": 0.5, "name": "Step", "parameter": ""}]}
// A key is [time, value] (straight lines between keys) or [time, value, inSlope, outSlope].
class AnimationClip {
public:
    struct Binding {
        std::string path;
        std::string property;
        AnimationCurve curve;
    };

    std::string name;
    float length = 0; // seconds; 0 takes the last key's time
    bool loop = false;
    float frameRate = 30;
    std::vector<Binding> curves;
    std::vector<AnimationEvent> events; // sorted by time

    // Null, with the reason in error, for a clip that is not of the format.
    static std::shared_ptr<AnimationClip> FromJson(const Json& json, std::string& error);
    // Null, with the reason logged, for a missing or damaged file.
    static std::shared_ptr<AnimationClip> Load(const std::filesystem::path& file);

    float Length() const;
    // Sets every bound property of the objects under the root to its value at the time.
    void SampleAnimation(SceneObject& root, float time) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace platform
