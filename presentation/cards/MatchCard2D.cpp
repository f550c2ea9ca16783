/*
 * Builds a small card widget and paints it from a MatchCard. Build creates the fade group, frame
 * and label; Setup stores the card and sets the frame colour, the name and full opacity;
 * CheckForAlreadyUsedInMatch then greys and fades a card already used. That check has to come
 * after Setup, which overwrites both colour and alpha.
 */
#include "presentation/cards/MatchCard2D.h"

#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {
const platform::Color kUndiscovered = platform::Color::FromBytes(90, 90, 90);
const platform::Color kUsed = platform::Color::FromBytes(128, 128, 128);
} // namespace

MatchCard2D* MatchCard2D::Build(platform::SceneObject* parent, const std::string& name) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->SetSizeDelta({66, 90});
    auto* object = &rect->GetSceneObject();
    auto* card = object->AddComponent<MatchCard2D>();
    card->fadeGroup = object->AddComponent<platform::FadeGroup>();
    auto* frame = platform::RectTransform::Create("imageFrame", object);
    frame->Stretch();
    card->imageFrame = frame->GetSceneObject().AddComponent<platform::Image>();
    auto* label = platform::RectTransform::Create("labelName", object);
    label->Stretch(4, 4, 4, 4);
    card->labelName = label->GetSceneObject().AddComponent<platform::Text>();
    card->labelName->SetFontSize(14);
    card->labelName->SetAlignment(platform::TextAlignment::Center);
    return card;
}

void MatchCard2D::Setup(std::shared_ptr<MatchCard> card, bool /*showAmount*/, bool showRarity,
                        bool /*showUpgradeEffect*/) {
    thisCard = std::move(card);
    // A null card is stored too, but the widget keeps the look it had.
    if (!thisCard)
        return;
    // Without showRarity the frame takes the undiscovered grey, whatever rarity the card has.
    if (imageFrame)
        imageFrame->SetColor(showRarity ? RarityConfig::GetRaritySimpleColor(thisCard->Rarity)
                                        : kUndiscovered);
    if (labelName)
        labelName->SetText(LocalizeHelper::GetMatchCardName(static_cast<int>(thisCard->Type)));
    // Undoes the 0.2 that a used card left behind when the widget is set up again.
    if (fadeGroup)
        fadeGroup->SetAlpha(1);
}

// Build leaves clickBehaviour null, so this has no effect until one is assigned.
void MatchCard2D::ToggleInteractivity(bool toggle) {
    if (clickBehaviour)
        clickBehaviour->isInteractable = toggle;
}

void MatchCard2D::CheckForAlreadyUsedInMatch() {
    if (!thisCard || !thisCard->UsedInMatch)
        return;
    if (imageFrame)
        imageFrame->SetColor(kUsed);
    if (fadeGroup)
        fadeGroup->SetAlpha(0.2f);
}

} // namespace Quorvela
