#include "ui/cards/PlayerCardBase.h"

#include "core/RarityConfig.h"
#include "model/Player.h"
#include "ui/cards/SkillCircleLogic.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void PlayerCardBase::Setup2D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                             std::shared_ptr<PlayerCardAdditionalData>) {
    if (!data)
        return;
    const RarityConfig& rarities = playerCardConfig && playerCardConfig->rarityConfig
                                       ? *playerCardConfig->rarityConfig
                                       : RarityConfig::Instance();
    bool placeholder = data->isEmptyBot || data->PlayerIsLocked;
    if (labelName)
        labelName->SetText(placeholder ? std::string() : data->GetName(Player::Names::NameType::SHORT));
    if (labelCharge)
        labelCharge->SetText(placeholder || !data->status ? std::string()
                                                          : std::to_string(data->status->charge) + "%");
    if (skillCircleCenter) {
        if (placeholder)
            skillCircleCenter->Setup(SkillCircleType::PLAYER_ATTACK, 0, true, false);
        else
            skillCircleCenter->Setup(data->TopSkillSkillCircleType, data->topSkillValue, true, false);
        skillCircleCenter->SetLabel(placeholder ? std::string() : std::to_string(data->topSkillValue));
    }
    if (imageRarity) {
        imageRarity->SetSprite(rarities.GetIcon(data->Rarity));
        imageRarity->SetEnabled(!placeholder);
    }
}

void PlayerCardBase::SetupMatch3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                                  std::shared_ptr<const platform::Texture> renderTarget) {
    if (!data)
        return;
    PlayerCardBase::Setup2D(data, playerCardConfig, nullptr);
    if (imagePlayer) {
        imagePlayer->SetEnabled(true);
        imagePlayer->SetTexture(std::move(renderTarget));
    }
}

void PlayerCardBase::ToggleContent(bool toggle) {
    for (auto* label : {labelName, labelCharge})
        if (label)
            label->GetSceneObject().SetActive(toggle);
}

void PlayerCardBase::ResetData() {
    if (imagePlayer) {
        imagePlayer->SetTexture(nullptr);
        imagePlayer->SetEnabled(false);
    }
    if (labelName)
        labelName->SetText("");
    if (labelCharge)
        labelCharge->SetText("");
    if (skillCircleCenter) {
        skillCircleCenter->Setup(SkillCircleType::PLAYER_ATTACK, 0, true, false);
        skillCircleCenter->SetLabel("");
    }
    if (imageRarity)
        imageRarity->SetEnabled(false);
}

} // namespace Quorvela
