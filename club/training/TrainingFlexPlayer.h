#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// A variant of the training figure for a single player: it rises with its cone, bounces its label and
// sends sparks to its destination and, when it animates the qualities, one to each skill's position;
// then it hides, which removes it.
class TrainingFlexPlayer : public platform::Component {
public:
    platform::SceneObject *particle01 = nullptr, *particle02 = nullptr, *particle03 = nullptr;
    platform::SceneObject* particleDestination = nullptr;
    platform::SpritePtr experienceSprite;
    // World positions the quality sparks fly to.
    std::vector<platform::Vec3> endPositionsForSkills;
    platform::FadeGroup* cone = nullptr;
    platform::FadeGroup* personCanvas = nullptr;
    platform::Text* trainingLabel = nullptr;
    bool shouldAnimateQualities = false;

    void StartFlex(bool shouldAnimateQualitiy);
    void TextBounce();

protected:
    void OnDisable() override;

private:
    void StartAnimation();
    void SpawnExperience();
    void EndOfFlex();
    // One spark from the figure to a local point.
    void Spark(platform::Vec3 to, bool worldSpace);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<TrainingFlexPlayer>()); }
};

} // namespace Quorvela
