#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// The celebrating figure of a training's end: a figure with its light cone and the gain text, which the
// 3D player card (and the skill-gain overlay) places under its own holder, labels and starts. The figure
// rises and fades in and out with its cone, and experience sparks fly from it to the destination.
class TrainingFlex : public platform::Component {
public:
    static constexpr char PREFAB[] = "Effects/TrainingFlex";
    static constexpr float START_DELAY = 0.05f;
    static constexpr float SPARKS_DELAY = 1.2f;

    platform::SceneObject* particleDestination = nullptr;
    // One spark per picture.
    std::vector<platform::SpritePtr> experienceSprites;
    platform::FadeGroup* cone = nullptr;
    platform::FadeGroup* personCanvas = nullptr;
    platform::Text* trainingLabel = nullptr;
    platform::SceneObject* aiGainHolder = nullptr;

    static void RegisterTemplate();
    void StartFlex();
    bool Started() const { return started_; }
    // Bindable to the figure's clip.
    void TextBounce();
    void ConeAlphaCallback(float alpha);

private:
    void StartAnimation();
    void SpawnExperience();
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<TrainingFlex>()); }

    bool started_ = false;
};

} // namespace Quorvela
