#pragma once
#include "platform/engine/Component.h"

#include <optional>
#include <string>

namespace platform {
class Animator;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// The name over a player in a highlight clip: it faces the look-at node and follows its player on the
// floor at a fixed height, after all updates of the frame. Nodes are of the same clip, so held raw.
class NamePlateRotation : public platform::Component {
public:
    platform::SceneObject* followThisObjPosition = nullptr;
    platform::Text* nameLabel = nullptr;
    platform::SceneObject* lookAtTransform = nullptr;
    bool doRender = false;

    // With a name the plate shows it (escaped: it is a player's name); without one it hides.
    void Setup(platform::SceneObject* lookAtTarget, std::optional<std::string> name);

protected:
    void LateUpdate() override;
};

// The twelve facial-expression triggers of the head rig, for animation events to call by name.
class FacialAnim : public platform::Component {
public:
    platform::Animator* facialAnim = nullptr;
    // Sets the trigger of an event name ("facialLaugh" → "Laugh"); false for any other name.
    bool Trigger(const std::string& operation);

protected:
    void Start() override;
};

} // namespace Quorvela
