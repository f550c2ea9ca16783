/*
 * Fills the parts common to the flat and the 3D player cards from a player record. The three setup
 * entries differ in how they choose isFront and in whether they receive a ready texture, and all
 * run through SetupPageElements. That writes name and energy, stops early for empty or locked
 * slots, and otherwise goes on to personality, skill circles and rarity. The config pointer,
 * isFront and the current circle types stay set between calls and are read by later steps.
 */
#include "ui/cards/PlayerCardBase.h"

#include "model/Player.h"
#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/overlays/PlayerCardAdditionalData.h"
#include "ui/overlays/PlayerCardViewer.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

void Show(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

void Write(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void PlayerCardBase::Setup2D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                             std::shared_ptr<PlayerCardAdditionalData> additionalData) {
    // Set before the page elements, because SetBottomMaterial picks the material by it.
    isFront = true;
    SetupPageElements(data, playerCardConfig, false, additionalData);
}

void PlayerCardBase::Setup3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                             platform::RenderTexturePtr renderTexture,
                             PlayerCardViewer* playerCardController3D) {
    // A null viewer, or one whose front cover is another card, makes this the back.
    isFront = playerCardController3D && playerCardController3D->FrontCover() == this;
    SetupPageElements(data, playerCardConfig, true, nullptr);
    ShowPicture(std::move(renderTexture));
}

void PlayerCardBase::SetupMatch3D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                                  platform::RenderTexturePtr renderTexture) {
    isFront = true;
    SetupPageElements(data, playerCardConfig, true, nullptr);
    ShowPicture(std::move(renderTexture));
}

void PlayerCardBase::ShowPicture(platform::RenderTexturePtr renderTexture) {
    if (!playerPicture)
        return;
    // Needed because ResetData leaves the picture disabled.
    playerPicture->SetEnabled(true);
    playerPicture->SetTexture(std::move(renderTexture));
}

void PlayerCardBase::SetupPageElements(const std::shared_ptr<Player>& data,
                                       const PlayerCardConfig* playerCardConfig, bool is3D,
                                       const std::shared_ptr<PlayerCardAdditionalData>& additionalData) {
    // Kept as a plain pointer without ownership. SetBottomMaterial reads it later, also from
    // ResetData, so it has to stay valid until then.
    config = playerCardConfig;
    if (!data)
        return;
    // The parts below are switched both ways, since the same card may show a placeholder first and
    // a full player next.
    const bool placeholder = data->isEmptyBot || data->PlayerIsLocked;
    Show(labelBrutality, !placeholder);
    Show(imageBrutalityIcon, !placeholder);
    Show(skillCircleLogic, !placeholder);
    Show(labelSkillCircleLeft, !placeholder);
    Show(labelSkillCircleRight, !placeholder);
    Show(imageBottom, !placeholder);
    Show(imageRarity, !placeholder);

    // Escaped so that markup characters inside a name appear as text instead of styling the label.
    Write(labelName, platform::RichText::Escape(data->GetName(Player::Names::NameType::FULL)));

    const int charge = data->status ? data->status->charge : 0;
    // A charge equal to the threshold still counts as low, and a missing status counts as charge
    // 0. Placeholders keep the normal colour, as they show dashes rather than a charge.
    const bool enough = charge > LOW_ENERGY_THRESHOLD || placeholder;
    if (labelCharge) {
        labelCharge->SetColor(
            UIColorPresets::GetColorF(enough ? ColorPresets::TOPBAR_PAGENAME : ColorPresets::RED));
        if (is3D && config)
            FontMaterial::Apply(labelCharge, enough ? config->energyChargeBlue : config->energyChargeRed);
    }
    if (placeholder) {
        Write(skillDescription, "");
        Write(labelCharge, " --");
        return;
    }

    Write(labelCharge, std::to_string(charge));
    const auto personality = data->Personality ? data->Personality->type : Player::PersonalityType::NONE;
    Write(labelBrutality, std::to_string(data->Personality ? data->Personality->value : 0));
    // Works on top of the active state set above: without a personality the objects stay active,
    // but the number and icon are disabled.
    const bool hasPersonality = personality != Player::PersonalityType::NONE;
    if (labelBrutality)
        labelBrutality->SetEnabled(hasPersonality);
    if (imageBrutalityIcon) {
        imageBrutalityIcon->SetEnabled(hasPersonality);
        if (config && hasPersonality)
            imageBrutalityIcon->SetSprite(personality == Player::PersonalityType::BRUTAL
                                              ? config->brutalityIcon
                                              : config->protectionIcon);
    }

    // Missing sums count as zeros, which puts attack in the centre for an outfield player.
    const auto& sums = data->skillSum;
    SetSkillCircles(sums ? sums->attack : 0, sums ? sums->midfield : 0, sums ? sums->defense : 0,
                    sums ? sums->goalkeeper : 0, data->isGoalkeeper);

    if (imageRarity && config)
        imageRarity->SetSprite(config->GetRaritySprite(data->Rarity));

    if (skillDescription && SkillCircleDefinitions::ShouldShowSkillDescription()) {
        const bool offered =
            additionalData && (additionalData->IsScoutedPlayer || additionalData->IsTransferMarketPlayer);
        if (!is3D && offered) {
            auto& transform = skillDescription->GetSceneObject().GetTransform();
            auto p = transform.LocalPosition();
            transform.SetLocalPosition({p.x, p.y + SKILL_DESCRIPTION_OFFER_RAISE, p.z});
        }
        // Relies on SetSkillCircles having run above, which sets currentCenterType_ to the
        // strongest line or the goalkeeper type.
        SkillCircleDefinitions::ColorAndTranslateSkillLabel(skillDescription, currentCenterType_);
    }
}

void PlayerCardBase::SetSkillCircles(int attack, int midfield, int defence, int goalkeeper,
                                     bool isGoalkeeper) {
    using T = SkillCircleType;
    if (isGoalkeeper) {
        // All three types change together so that none keeps the line of an earlier player.
        currentLeftType_ = currentCenterType_ = currentRightType_ = T::PLAYER_GOALKEEPER;
        Show(labelSkillCircleLeft, false);
        Show(labelSkillCircleRight, false);
        if (skillCircleLogic)
            skillCircleLogic->Setup(T::PLAYER_GOALKEEPER, goalkeeper, true, false);
        SetBottomMaterial(T::PLAYER_GOALKEEPER);
        return;
    }
    // The strongest line takes the centre and ties go forward: attack 70, midfield 70, defence 50
    // puts attack in the centre, defence left and midfield right. Of the two remaining lines, the
    // more defensive one goes left.
    if (attack >= midfield && attack >= defence)
        DrawSkillCircles(T::PLAYER_DEFENSE, T::PLAYER_ATTACK, T::PLAYER_MIDFIELD, defence, attack, midfield);
    else if (midfield >= defence)
        DrawSkillCircles(T::PLAYER_DEFENSE, T::PLAYER_MIDFIELD, T::PLAYER_ATTACK, defence, midfield, attack);
    else
        DrawSkillCircles(T::PLAYER_MIDFIELD, T::PLAYER_DEFENSE, T::PLAYER_ATTACK, midfield, defence, attack);
}

void PlayerCardBase::DrawSkillCircles(SkillCircleType leftType, SkillCircleType centerType,
                                      SkillCircleType rightType, int leftVal, int centerVal, int rightVal) {
    currentLeftType_ = leftType;
    currentCenterType_ = centerType;
    currentRightType_ = rightType;
    if (labelSkillCircleLeft) {
        // A goalkeeper shown earlier may have left this label hidden.
        Show(labelSkillCircleLeft, true);
        labelSkillCircleLeft->SetText(std::to_string(leftVal));
        labelSkillCircleLeft->SetColor(SkillCircleDefinitions::GetColorInfo(leftType).label);
    }
    if (skillCircleLogic)
        skillCircleLogic->Setup(centerType, centerVal, true, false);
    SetBottomMaterial(centerType);
    if (labelSkillCircleRight) {
        Show(labelSkillCircleRight, true);
        labelSkillCircleRight->SetText(std::to_string(rightVal));
        labelSkillCircleRight->SetColor(SkillCircleDefinitions::GetColorInfo(rightType).label);
    }
}

void PlayerCardBase::SetBottomMaterial(SkillCircleType type) {
    if (!imageBottom || !config)
        return;
    auto& object = imageBottom->GetSceneObject();
    // Looked up first, so repeated setups reuse one holder instead of adding another each time.
    auto* holder = object.GetComponent<platform::GraphicMaterial>();
    if (!holder)
        holder = object.AddComponent<platform::GraphicMaterial>();
    holder->material = config->GetBottomMaterial(type, isFront);
}

void PlayerCardBase::ResetData() {
    if (playerPicture) {
        playerPicture->SetTexture(nullptr);
        playerPicture->SetEnabled(false);
    }
    Write(labelName, "");
    Write(labelCharge, "");
    Write(labelBrutality, "");
    if (imageBrutalityIcon)
        imageBrutalityIcon->SetSprite(nullptr);
    // Zeros in the attack-centred order replace the old player's values and bring back side labels
    // that a goalkeeper hid.
    DrawSkillCircles(SkillCircleType::PLAYER_DEFENSE, SkillCircleType::PLAYER_ATTACK,
                     SkillCircleType::PLAYER_MIDFIELD, 0, 0, 0);
}

// SetupPageElements doesn't switch the name and charge objects, so after a call with false they
// stay hidden until a call with true.
void PlayerCardBase::ToggleContent(bool toggle) {
    Show(labelName, toggle);
    Show(labelCharge, toggle);
    Show(labelBrutality, toggle);
    Show(imageBrutalityIcon, toggle);
}

} // namespace Quorvela
