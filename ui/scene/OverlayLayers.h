#pragma once

#include <functional>

namespace platform {
class Canvas;
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CameraManager;
class EffectManager;
class FeedbackModal;
class LayerCamera;
class LoadingSpinner;
class ModalManager;

// The layers drawn above the pages: the modal layer, the staff and error overlay, the overlay effects and
// the loading overlay, each a screen-wide canvas with its camera under one camera manager. Every manager
// is wired while its object is inactive and then woken, so it finds its parts set when it wakes. The
// steps can be run one by one (a scene may build its pages between the cameras and the modal layer);
// each later step needs the cameras.
class OverlayLayers {
public:
    // The interface is laid out for this screen and scaled to the real one.
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;

    explicit OverlayLayers(platform::SceneObject* root) : root(root) {}

    // Every layer in drawing order; the loading overlay asks isTopBarVisible whether its main-menu
    // button may act.
    void BuildAll(std::function<bool()> isTopBarVisible);

    void BuildCameras();
    void BuildModalLayer();
    void BuildFeedback();
    void BuildEffects();
    void BuildLoading(std::function<bool()> isTopBarVisible);

    platform::SceneObject* root = nullptr;

    LayerCamera *mainCamera = nullptr, *modalCamera = nullptr, *feedbackCamera = nullptr,
                *effectCamera = nullptr, *loadingCamera = nullptr, *blackBarsCamera = nullptr;
    CameraManager* cameras = nullptr;

    platform::SceneObject* modalHolder = nullptr;
    ButtonClickBehaviour* closeButton = nullptr;
    platform::Canvas* modalCanvas = nullptr;
    platform::FadeGroup* modalGroup = nullptr;
    ModalManager* modals = nullptr;

    FeedbackModal* feedback = nullptr;
    platform::Canvas* feedbackCanvas = nullptr;
    platform::FadeGroup* feedbackGroup = nullptr;

    EffectManager* effects = nullptr;
    platform::Canvas* effectCanvas = nullptr;

    LoadingSpinner* spinner = nullptr;
    platform::Canvas* loadingCanvas = nullptr;
};

} // namespace Quorvela
