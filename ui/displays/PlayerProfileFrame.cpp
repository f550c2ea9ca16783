/*
 * Fills a player's portrait in one pass: rarity icon, photo request, then the frame and overlay
 * pictures. Setup gets the energy state from FrameStateFor, which reads the player alone and
 * touches no widget. Each widget pointer is checked before use, so a portrait may be built with
 * only some of its parts.
 */
#include "ui/displays/PlayerProfileFrame.h"

#include "core/RarityConfig.h"
#include "model/Player.h"
#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Quorvela {

PlayerProfileFrame::FrameState PlayerProfileFrame::FrameStateFor(const Player& player, bool isMatchPlayer) {
    // Tested first, so a charging flag or a charge of 0 on an empty bot or on id 0 has no effect.
    if (player.isEmptyBot || player.id == 0)
        return FrameState::NORMAL;
    if (player.is_charging)
        return FrameState::CHARGING;
    // A player without a status is not taken as empty.
    bool noCharge = player.status && player.status->charge == 0;
    if (noCharge && !isMatchPlayer)
        return FrameState::NO_ENERGY;
    return FrameState::NORMAL;
}

void PlayerProfileFrame::Setup(std::shared_ptr<const Player> player, bool isMatchPlayer) {
    if (!player)
        return;
    const RarityConfig& rarities = rarityConfig ? *rarityConfig : RarityConfig::Instance();
    if (imageRarity) {
        imageRarity->SetSprite(rarities.GetIcon(player->Rarity));
        imageRarity->SetEnabled(!player->isEmptyBot);
    }
    if (requester) {
        requester->photoType = PlayerModelViewModes::FACE;
        requester->SetTexture(player, true);
    }
    platform::SpritePtr frame = normalBackground;
    platform::SpritePtr overlay;
    auto state = FrameStateFor(*player, isMatchPlayer);
    switch (state) {
    case FrameState::CHARGING:
        frame = cryoCharging;
        overlay = cryoChargingFG;
        break;
    case FrameState::NO_ENERGY:
        frame = noEnergy;
        overlay = noEnergyFG;
        break;
    case FrameState::NORMAL:
        break;
    }
    // A state without a picture of its own keeps the frame's own (its null left a plain square).
    if (frameImage && frame)
        frameImage->SetSprite(frame);
    if (statusEffectForeground) {
        // The overlay is null in NORMAL, so its object is switched off as well.
        statusEffectForeground->GetSceneObject().SetActive(state != FrameState::NORMAL);
        statusEffectForeground->SetSprite(overlay);
    }
}

} // namespace Quorvela
