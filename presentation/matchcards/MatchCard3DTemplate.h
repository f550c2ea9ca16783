#pragma once

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The scene of the 3D match card: the card on a world-space canvas seen by its own camera, whose depth
// the camera manager gives it above the pages, and a screen canvas over it with the tap area and the
// two arrows.
class MatchCard3DTemplate {
public:
    static constexpr char PATH[] = "MatchCard/MatchCard3D";
    static constexpr char CARD_LAYER[] = "MatchCard3D";
    static constexpr float FACE_SCALE = 2;

    static platform::SceneObject* Build(platform::SceneObject* parent, int backSides = 1);
    static void Register();
};

} // namespace Quorvela
