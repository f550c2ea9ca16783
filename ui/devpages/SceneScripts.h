#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class VideoPlayer;
} // namespace platform

namespace Quorvela {

// Plays its video while the primary pointer is held.
class VideoController : public platform::Component {
public:
    platform::VideoPlayer* videoClip = nullptr;

protected:
    void Update() override;
};

// The points a line is drawn through, in world positions.
class LinePoints : public platform::Component {
public:
    std::vector<platform::Vec3> positions;
};

// Draws the line on its object through entries 1 to 4 of a holder's transforms (the holder first,
// then its descendants depth first).
class Drawer : public platform::Component {
public:
    platform::SceneObject* targetHolder = nullptr;
    std::vector<platform::SceneObject*> targets;

protected:
    void Start() override;
    void Update() override;
};

// The integer parameters of an animator, by name.
class AnimatorParameters : public platform::Component {
public:
    void SetInteger(const std::string& name, int value) { values_[name] = value; }
    int GetInteger(const std::string& name) const {
        auto it = values_.find(name);
        return it == values_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, int> values_;
};

// Steps an animator's "BuildState" up with a primary click and down with a secondary one, within 0..maxPos.
class BuildStateChanger : public platform::Component {
public:
    static constexpr char PARAMETER[] = "BuildState";

    AnimatorParameters* animator = nullptr;
    int pos = 0;
    int maxPos = 8;

    void Step(bool primaryClick, bool secondaryClick);

protected:
    void LateUpdate() override;
};

// Follows a target's world position and rotation.
class CopyPosAndRot : public platform::Component {
public:
    platform::SceneObject* target = nullptr;

protected:
    void Update() override;
};

} // namespace Quorvela
