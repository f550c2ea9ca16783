/*
 * Fills a pooled DNA card from a DNAInfo record and lets PPDNACard place it. Setup wires the
 * button, photo and stat labels for an open card only, then sets the name, header and bars, and
 * last the alpha and touch, which differ for an incognito card. Because a card can be set up again
 * with another record, parts that do not apply are hidden explicitly. DNACardConfig supplies the
 * sprite and caption material for a rarity.
 */
#include "ui/cards/DNACard_Poolable.h"

#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/DNAInfo.h"
#include "platform/engine/OwnedCallback.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/navigation/PageManager.h"
#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

// Common and any value not listed get the common header. The result refers to a member, so it
// stays valid only as long as the config. A new rarity needs a case both here and in
// GetRarityFontMaterial to look different from common.
const platform::SpritePtr& DNACardConfig::GetRarityHeaderSprite(RarityConfig::Rarity rarity) const {
    switch (rarity) {
    case RarityConfig::Rarity::UNCOMMON:
        return headerUncommon;
    case RarityConfig::Rarity::RARE:
        return headerRare;
    case RarityConfig::Rarity::SUPER_RARE:
        return headerSuperRare;
    case RarityConfig::Rarity::EPIC:
        return headerEpic;
    case RarityConfig::Rarity::LEGENDARY:
        return headerLegendary;
    case RarityConfig::Rarity::MYTHICAL:
        return headerMythical;
    default:
        return headerCommon;
    }
}

const FontMaterial& DNACardConfig::GetRarityFontMaterial(RarityConfig::Rarity rarity) const {
    switch (rarity) {
    case RarityConfig::Rarity::UNCOMMON:
        return fontMaterialUncommon;
    case RarityConfig::Rarity::RARE:
        return fontMaterialRare;
    case RarityConfig::Rarity::SUPER_RARE:
        return fontMaterialSuperRare;
    case RarityConfig::Rarity::EPIC:
        return fontMaterialEpic;
    case RarityConfig::Rarity::LEGENDARY:
        return fontMaterialLegendary;
    case RarityConfig::Rarity::MYTHICAL:
        return fontMaterialMythical;
    default:
        return fontMaterialCommon;
    }
}

// Each call makes a new player for the photo, on which only the appearance and the goalkeeper flag
// are set.
std::shared_ptr<Player> DNACard_Poolable::FacePlayerFor(const DNAInfo& data) {
    auto player = std::make_shared<Player>();
    // A copy: the blueprint is shared with every holder of the cache and keeps its own robot type.
    player->appearance = data.Appearance ? std::make_shared<PlayerAppearance>(*data.Appearance)
                                         : std::make_shared<PlayerAppearance>();
    player->appearance->robotType = RobotType::ROBOT_TIER_SEVEN;
    // A strand without a look of its own wears the club's kit, as every kitless robot does (its shirt
    // was the plain white of no kit).
    if (!player->appearance->kit && PlayerAppearance::OwnClubKit)
        player->appearance->kit = PlayerAppearance::OwnClubKit();
    player->isGoalkeeper = data.IsGoalKeeper;
    return player;
}

namespace {

void Show(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

void DNACard_Poolable::Setup(std::shared_ptr<DNAInfo> data, bool showAsIncognito) {
    if (!data)
        return;
    // Hidden up front, because the incognito path does not touch the icon again and a reused card
    // could still show it.
    if (foundIcon)
        foundIcon->SetActive(false);
    const auto* skills = data->SkillSet.get();
    if (!showAsIncognito) {
        if (buttonClickBehaviour) {
            auto self = WeakThis<DNACard_Poolable>();
            // The handler holds the record weakly: the card does not keep it alive, and a click
            // after it is gone does nothing. OnDNACardClick is looked up at the click, so it may
            // be assigned after Setup.
            std::weak_ptr<DNAInfo> shown = data;
            buttonClickBehaviour->OnButtonClick = platform::OwnedCallback<>(self, [this, shown] {
                auto record = shown.lock();
                if (OnDNACardClick && record)
                    OnDNACardClick(record);
            });
            buttonClickBehaviour->OnButtonDown = platform::OwnedCallback<>(
                self, [this] { LeanTweenHelper::ButtonInteractTween(buttonGraphics, true); });
            buttonClickBehaviour->OnButtonUp = platform::OwnedCallback<>(
                self, [this] { LeanTweenHelper::ButtonInteractTween(buttonGraphics, false); });
        }
        if (playerProfilePic)
            playerProfilePic->SetTexture(std::shared_ptr<const Player>(FacePlayerFor(*data)), true);
        if (skills) {
            SetText(labelStat1, LocalizeHelper::Skills(skills->PrimarySkill.SkillType, data->IsGoalKeeper));
            SetText(labelStat2, LocalizeHelper::Skills(skills->SecondarySkill.SkillType, data->IsGoalKeeper));
            SetText(labelStat3, LocalizeHelper::Skills(skills->TernarySkill.SkillType, data->IsGoalKeeper));
        }
        SetText(labelOwned, std::to_string(data->Available));
        bool onDiscoveries =
            PageManager::Instance() &&
            PageManager::Instance()->CurrentPageInfo().PageState == PageState::PLAYERS_DISCOVERIES;
        // IsNew marks the card on any page, OwnedHistory only on the discoveries page. Without a
        // PageManager, onDiscoveries is false and IsNew alone decides.
        if (foundIcon)
            foundIcon->SetActive(data->IsNew || (data->OwnedHistory && onDiscoveries));
    }
    SetMentality(data->Personality, showAsIncognito);
    Show(imageIncognito, showAsIncognito);
    // Names are escaped so that markup characters in them appear as text instead of being read as
    // rich text tags.
    SetText(labelName, showAsIncognito
                           ? LocalizeHelper::Get("Players/Unknown")
                           : platform::RichText::Escape(data->GetName(Player::Names::NameType::FULL)));
    if (imageRarityHeader)
        imageRarityHeader->SetSprite(config.GetRarityHeaderSprite(data->Rarity));
    FontMaterial::Apply(labelName, config.GetRarityFontMaterial(data->Rarity));
    for (auto* label : {labelStat1, labelStat2, labelStat3})
        Show(label, !showAsIncognito && skills);
    ProgressSquares* bars[] = {progress1, progress2, progress3};
    // A record without skills gives three zeros, so the bars do not keep the last record's values.
    // Values are halved on the way in: 7 becomes 3.5.
    int values[] = {skills ? skills->PrimarySkill.Value : 0, skills ? skills->SecondarySkill.Value : 0,
                    skills ? skills->TernarySkill.Value : 0};
    for (int i = 0; i < 3; ++i)
        if (bars[i])
            bars[i]->Setup(static_cast<float>(values[i]) * 0.5f, PROGRESS_SQUARES, ColorPresets::BLACK,
                           ColorPresets::YELLOW);
    // Must precede SetVisibility(true), which applies this value as the alpha.
    toFadeValue = showAsIncognito ? INCOGNITO_ALPHA_VAL : 1.0f;
    SetVisibility(true);
    ToggleAmountOwnedLabel(!showAsIncognito);
    SetInteractable(!showAsIncognito);
}

// The label and icon appear together or not at all: incognito, a null mentality and type NONE each
// hide both.
void DNACard_Poolable::SetMentality(std::shared_ptr<const Player::PersonalityInfo> mentality,
                                    bool showAsIncognito) {
    bool shown = !showAsIncognito && mentality && mentality->type != Player::PersonalityType::NONE;
    Show(labelAlignment, shown);
    Show(imageAlignment, shown);
    if (!shown)
        return;
    SetText(labelAlignment, std::to_string(mentality->value));
    // PROTECTIVE gets the protection icon, and any other type that reaches this point the
    // brutality icon.
    if (imageAlignment)
        imageAlignment->SetSprite(mentality->type == Player::PersonalityType::PROTECTIVE
                                      ? config.protectionIcon
                                      : config.brutalityIcon);
}

// Only the alpha changes: at zero the object stays active, and touch is left to SetInteractable.
void DNACard_Poolable::SetVisibility(bool toggle) {
    if (canvasGroup)
        canvasGroup->SetAlpha(toggle ? toFadeValue : 0);
}

void DNACard_Poolable::SetInteractable(bool toggle) {
    if (!buttonClickBehaviour)
        return;
    // Two switches are kept in step, the behaviour's own flag and the platform button, which may
    // be absent.
    buttonClickBehaviour->isInteractable = toggle;
    if (buttonClickBehaviour->buttonComponent)
        buttonClickBehaviour->buttonComponent->SetInteractable(toggle);
}

void DNACard_Poolable::ToggleAmountOwnedLabel(bool toggle) {
    Show(labelOwned, toggle);
}

platform::SceneObject* PPDNACard::Setup(std::shared_ptr<DNAInfo> dnaInfo) {
    return Setup(std::move(dnaInfo), false);
}

// The card is filled before it is activated, so a new record is in place by then. Null comes back
// when no card could be prepared.
platform::SceneObject* PPDNACard::Setup(std::shared_ptr<DNAInfo> dnaInfo, bool showAsIncognito) {
    auto* card = PrepareWidget(placed_);
    if (!card)
        return nullptr;
    card->Setup(std::move(dnaInfo), showAsIncognito);
    card->Activate();
    return &card->GetSceneObject();
}

} // namespace Quorvela
