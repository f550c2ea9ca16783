#pragma once

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The 3D player card template "PlayerCard/PlayerCard3D": the card's three faces on a world-space canvas
// seen by the card's own screen camera, a model studio far from everything else with the portrait and
// landscape cameras, and a screen canvas over the card with the swipe area, the navigation arrows, the
// build-player button and the advice button.
class PlayerCard3DTemplate {
public:
    static constexpr char PATH[] = "PlayerCard/PlayerCard3D";
    // The card is drawn above the pages and below the modal layer.
    static constexpr int CARD_DEPTH = 150;
    static constexpr char CARD_LAYER[] = "PlayerCard3D";
    static constexpr char MODEL_LAYER[] = "PlayerCardModel";
    // Face size in canvas units; 100 units are one world unit.
    static constexpr float FACE_WIDTH = 280;
    static constexpr float FACE_HEIGHT = 400;

    static platform::SceneObject* Build(platform::SceneObject* parent);
    static void Register();
};

} // namespace Quorvela
