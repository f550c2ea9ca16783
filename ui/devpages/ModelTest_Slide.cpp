/*
 * Drives a 3D player model from buttons and from one server reply. OnShow wires the buttons and
 * posts the request; the reply goes to OnPlayers, which fills playerJArray and firstPlayer.
 * RandomPlayerFromClub and RandomLook draw on that data and show no player until it has arrived,
 * while the pose, animation and kit buttons do not need it. The handlers that put a new look on
 * the model call UnknownOff first, so that the model and the check box leave the unknown state
 * together.
 */
#include "ui/devpages/ModelTest_Slide.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonUtility.h"
#include "model/ClubKit.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/controls/FormButtonCheckBox_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/photo/PlayerModelControls.h"

#include "platform/engine/Random.h"

namespace Quorvela {

void ModelTest_Slide::OnShow() {
    // The lambdas below capture a raw this, so they are handed over together with this weak handle
    // to the slide.
    auto self = WeakThis<ModelTest_Slide>();
    // A button that was not placed is skipped, so a page may carry just some of them.
    auto wire = [&](PPMainButton* placer, const char* caption, std::function<void()> action) {
        if (placer)
            placer->Setup(caption, platform::OwnedCallback<>(self, std::move(action)));
    };
    wire(spawnButton, "Random Model", [this] { RandomModel(); });
    wire(poseButton, "Random Pose", [this] { RandomPose(); });
    wire(animationButton, "Random Animation", [this] { RandomAnimation(); });
    wire(randomTroopMember, "Random Player From Club", [this] { RandomPlayerFromClub(); });
    wire(randomShirtOnly, "Random Shirt only", [this] { RandomLook(PlayerModelViewModes::SHIRT); });
    wire(randomUpperBody, "Random Upper Body", [this] { RandomLook(PlayerModelViewModes::UPPER_BODY); });
    wire(randomKit, "Random Kit", [this] { RandomKit(); });
    if (unknownCheckBox)
        unknownCheckBox->Setup("Is Unknown", false,
                               platform::OwnedCallback<bool>(self, [this](bool on) { SetUnknown(on); }));
    // The buttons are wired before the reply is handled, so their handlers must cope with an empty
    // playerJArray and a null firstPlayer. A failed call is just logged and leaves both as they
    // were.
    APICallManager::Instance().Post(
        platform::HttpFields{{"club_id", TEST_CLUB_ID}}, ENDPOINT,
        APICallManager::SuccessCallback(self, [this](const platform::Json& reply) { OnPlayers(reply); }),
        APICallManager::FailCallback(self, [](const std::string& error) { DebugLog::LogError(error); }));
}

// Expects an object "data" holding an array "players". A reply of another shape returns before a
// member is touched, so earlier players stay in use.
void ModelTest_Slide::OnPlayers(const platform::Json& reply) {
    const platform::Json* data = reply.contains("data") ? &reply["data"] : nullptr;
    if (!data || !data->is_object() || !data->contains("players") || !(*data)["players"].is_array())
        return;
    // An empty list is stored as well, which turns RandomPlayerFromClub into a no-op; firstPlayer
    // is not changed in that case.
    playerJArray = (*data)["players"];
    if (playerJArray.empty())
        return;
    firstPlayer = Player::PlayerFromToken(playerJArray[0]);
    if (playerModel && firstPlayer)
        playerModel->SetPlayer(firstPlayer, PlayerModelViewModes::FULL);
}

void ModelTest_Slide::UnknownOff() {
    if (playerModel)
        playerModel->RevertUnknown();
    if (unknownCheckBox)
        if (auto* box = unknownCheckBox->PlacedPrefab())
            box->SetCheckBoxState(false);
}

// Serves as the check box's callback but is public too, so it writes the state back to the box; a
// call from code then shows there as well.
void ModelTest_Slide::SetUnknown(bool unknown) {
    if (playerModel) {
        if (unknown)
            playerModel->SetAsUnknown();
        else
            playerModel->RevertUnknown();
    }
    if (unknownCheckBox)
        if (auto* box = unknownCheckBox->PlacedPrefab())
            box->SetCheckBoxState(unknown);
}

void ModelTest_Slide::RandomModel() {
    UnknownOff();
    if (playerModel)
        playerModel->RandomizeModel(false, nullptr);
}

void ModelTest_Slide::RandomPose() {
    if (playerModel)
        playerModel->RandomPose();
}

void ModelTest_Slide::RandomAnimation() {
    if (!playerModel || clipsForAnimations.empty())
        return;
    // The upper bound is exclusive: three clips give 0 to 2. The empty list has to be turned away
    // above, as it has no valid index.
    int index = platform::Random::Range(0, static_cast<int>(clipsForAnimations.size()));
    playerModel->PlayerAnimPose(clipsForAnimations[static_cast<std::size_t>(index)], false);
}

void ModelTest_Slide::RandomPlayerFromClub() {
    int count = static_cast<int>(playerJArray.size());
    if (count < 2)
        return;
    UnknownOff();
    // Five players give an index from 1 to 4, and two players give 1. firstPlayer is not replaced
    // here, so a later RandomLook goes back to the first player.
    int index = platform::Random::Range(1, count);
    const auto& token = playerJArray[static_cast<std::size_t>(index)];
    DebugLog::Log(index, token.dump());
    auto player = Player::PlayerFromToken(token);
    if (playerModel && player)
        playerModel->SetPlayer(player, PlayerModelViewModes::FULL);
}

// Changes the shared firstPlayer in place, so the new appearance and goalkeeper flag stay on it
// after this call. Before the players have arrived it does no more than end the unknown state.
void ModelTest_Slide::RandomLook(PlayerModelViewModes view) {
    UnknownOff();
    if (!firstPlayer)
        return;
    // The draw gives 0 to 3, so one look in four is a goalkeeper. The same flag goes to the kit
    // and to the player, which keeps the two in agreement.
    bool goalkeeper = platform::Random::Range(0, 4) == 0;
    firstPlayer->appearance = PlayerAppearance::CreateRandomAppearance();
    firstPlayer->appearance->kit = ClubKit::CreateRandom(goalkeeper);
    firstPlayer->isGoalkeeper = goalkeeper;
    if (playerModel)
        playerModel->SetPlayer(firstPlayer, view);
}

// Dresses the model through a separate appearance, so firstPlayer keeps its own and no loaded
// player is needed.
void ModelTest_Slide::RandomKit() {
    UnknownOff();
    if (!playerModel)
        return;
    bool goalkeeper = platform::Random::Range(0, 4) == 0;
    auto appearance = PlayerAppearance::CreateRandomAppearance();
    appearance->kit = ClubKit::CreateRandom(goalkeeper);
    // The random appearance comes with a type of its own; taking over the model's current one
    // keeps the robot type the same while the kit changes.
    appearance->robotType = playerModel->currentRobotType;
    playerModel->SetKit(*appearance, goalkeeper, false, nullptr);
}

} // namespace Quorvela
