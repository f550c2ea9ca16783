#pragma once
#include "platform/engine/Component.h"

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// The celebrating figure of a training's end: a figure with its light cone and the gain text, which the
// 3D player card places under its own holder, labels and starts.
class TrainingFlex : public platform::Component {
public:
    static constexpr char PREFAB[] = "Effects/TrainingFlex";
    static constexpr float FADE_IN_TIME = 0.3f;

    platform::FadeGroup* cone = nullptr;
    platform::FadeGroup* personCanvas = nullptr;
    platform::Text* trainingLabel = nullptr;
    platform::SceneObject* aiGainHolder = nullptr;

    static void RegisterTemplate();
    // Fades the figure, its cone and its gain text in.
    void StartFlex();
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

} // namespace Quorvela
