#pragma once

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The player-model template "PlayerModel/PlayerModel", built from primitives: a body about two units
// tall on its origin with every part the model dresses, named after its field, a face rig of bones named
// after the face-bone record with its expression animator, and an animator whose states are the poses
// the game plays, read from the animation file.
class PlayerModelTemplate {
public:
    static constexpr char PATH[] = "PlayerModel/PlayerModel";
    static constexpr char BALL_PATH[] = "PlayerModel/Ball_model";
    // The clips of the model, the ball and the face, under "model", "ball" and "face".
    static constexpr char ANIMATIONS[] = "animation/PlayerModel.json";

    static platform::SceneObject* Build(platform::SceneObject* parent);
    static platform::SceneObject* BuildBall(platform::SceneObject* parent);
    // Registers both templates once.
    static void Register();
};

} // namespace Quorvela
