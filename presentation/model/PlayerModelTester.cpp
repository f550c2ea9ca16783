/*
 * Turns boolean switches into operations on the player model of the same object. Awake must run
 * first: it creates the player and appearance that Update dereferences and collects the clip names
 * for random animations. Update then checks the switches in a fixed order, so several set together
 * all run in one frame, each seeing what the earlier ones changed.
 */
#include "presentation/model/PlayerModelTester.h"

#include "model/ClubKit.h"
#include "model/PlayerAppearance.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"

namespace Quorvela {

void PlayerModelTester::Awake() {
    firstPlayer = std::make_shared<Player>();
    if (auto* animator = GetSceneObject().GetComponent<platform::Animator>())
        for (const auto& clip : animator->Clips())
            clipsForAnimations.push_back(clip.name);
    thisPlayerModel = GetSceneObject().GetComponent<PlayerModel>();
    // A preview scene has no navigation of its own; the model reads the current page from it.
    if (!PageManager::Instance())
        GetSceneObject().AddComponent<PageManager>();
    if (thisPlayerModel)
        currentRobotType = thisPlayerModel->currentRobotType;
    firstPlayer->appearance = PlayerAppearance::CreateRandomAppearance();
    firstPlayer->appearance->kit = ClubKit::CreateDefault();
}

void PlayerModelTester::Update() {
    using platform::Random;
    auto* model = thisPlayerModel;
    // Without a model the switches are left as they are, not cleared.
    if (!model)
        return;
    auto& look = *firstPlayer->appearance;
    if (setSpecificRobotType) {
        setSpecificRobotType = false;
        look.robotType = currentRobotType = robotType;
        if (robotType == RobotType::ROBOT_EMPTY)
            model->SetPlayerEmptyRobot();
        else
            model->SetPlayer(firstPlayer, PlayerModelViewModes::FULL);
        // Read back after the call, so the tester follows the type the appearance then holds.
        currentRobotType = look.robotType;
    }
    if (setSpecificSpecialState) {
        setSpecificSpecialState = false;
        currentSpecialStates = specialStates;
    }
    if (resetPose) {
        resetPose = false;
        model->StonePose();
    }
    if (noSpecialState) {
        noSpecialState = false;
        model->currentSpecialState = currentSpecialStates = PlayerModel::SpecialStates::NONE;
    }
    if (RandomPose) {
        RandomPose = false;
        model->RandomPose();
    }
    if (RandomAnimation) {
        // Cleared before the clip check, so with no clips the request is dropped rather than kept
        // waiting.
        RandomAnimation = false;
        if (!clipsForAnimations.empty())
            model->PlayerAnimPose(clipsForAnimations[static_cast<std::size_t>(
                                      Random::Range(0, static_cast<int>(clipsForAnimations.size())))],
                                  false);
    }
    if (RandomKit) {
        // The empty robot wears no kit: the switch waits, and holds up the later ones, until a body is set.
        if (currentRobotType == RobotType::ROBOT_EMPTY)
            return;
        // Cleared only after the empty-robot check, so the request survives until then;
        // setSpecificRobotType is handled above that return and can still end the wait.
        RandomKit = false;
        bool goalkeeper = Random::Range(0, 4) == 1;
        look.kit = ClubKit::CreateRandom(goalkeeper);
        // RandomizeModel may have left the model with another type than the appearance, so the
        // type is taken from the model before dressing it.
        look.robotType = model->currentRobotType;
        model->SetKit(look, goalkeeper, false, nullptr);
    }
    if (RandomModel) {
        RandomModel = false;
        model->RandomizeModel(false, nullptr);
        currentRobotType = model->currentRobotType;
    }
    if (RandomState) {
        RandomState = false;
        // setSpecificSpecialState is handled further up, so with both switches set in one frame it
        // copies the previous choice, not this draw.
        specialStates = static_cast<PlayerModel::SpecialStates>(Random::Range(1, 5));
    }
}

} // namespace Quorvela
