/*
 * Puts a player on a flat card and decides what a tap on it does. The placer obtains a card for
 * its slot, fills it and then activates it, while OnReset clears the face and the button. The
 * shorter placer overloads turn autoSwipe on and lead to the longest one.
 */
#include "ui/cards/PlayerCard2D_Poolable.h"

#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PlayerCard2DFront.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardAdditionalData.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

void PlayerCard2D_Poolable::OnReset() {
    PoolablePrefab::OnReset();
    if (playerCard2DFront)
        playerCard2DFront->ResetData();
    if (buttonClickBehaviour)
        buttonClickBehaviour->ResetData();
}

void PlayerCard2D_Poolable::Setup(std::shared_ptr<Player> data, bool autoSwipe,
                                  std::shared_ptr<PlayerCardAdditionalData> additionalData) {
    if (!data)
        return;
    playerID_ = data->id;
    // The face keeps this pointer to the card's own config and still reads it in ResetData, so the
    // config must live as long as the face uses it.
    if (playerCard2DFront)
        playerCard2DFront->Setup2D(data, &playerCardConfig, additionalData);
    if (!buttonClickBehaviour)
        return;
    // The handler shares ownership of the player but refers to the card only weakly.
    // PlayerIsLocked is read at the tap, so a player unlocked after Setup opens the 3D card.
    buttonClickBehaviour->OnButtonClick =
        platform::OwnedCallback<>(WeakThis<PlayerCard2D_Poolable>(), [data, autoSwipe, additionalData] {
            if (!data->PlayerIsLocked) {
                GameCardManager::ShowPlayerCard(data, autoSwipe, additionalData);
                return;
            }
            ShowLockedBotMessage();
        });
}

void PlayerCard2D_Poolable::ShowLockedBotMessage() {
    // Without a FeedbackModal instance the tap shows nothing.
    if (auto* overlay = FeedbackModal::Instance())
        overlay->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                           LocalizeHelper::Get("Staff/Staff_modals/locked_bots"),
                           StaffType::ROBOT_CONSTRUCTOR, true);
}

platform::SceneObject* PPPlayerCard2D::Setup(std::shared_ptr<Player> player) {
    return Setup(std::move(player), nullptr, true);
}

platform::SceneObject* PPPlayerCard2D::Setup(std::shared_ptr<Player> player,
                                             std::shared_ptr<PlayerCardAdditionalData> data) {
    return Setup(std::move(player), std::move(data), true);
}

platform::SceneObject* PPPlayerCard2D::Setup(std::shared_ptr<Player> player,
                                             std::shared_ptr<PlayerCardAdditionalData> data, bool autoSwipe) {
    auto* card = PrepareWidget(placed_);
    if (!card)
        return nullptr;
    card->Setup(std::move(player), autoSwipe, std::move(data));
    card->Activate();
    return &card->GetSceneObject();
}

} // namespace Quorvela
