/*
 * Lays out a card front in code and fills it from a MatchCard through the configuration's lookups.
 * BuildParts supplies the parts and the configuration, without which Setup returns early. Setup
 * drops the previous card's fades, picks sprites and texts, and starts the upgrade effect last, so
 * that it fades frames already in place. That effect fades out, swaps the sprites and fades back
 * in, keeping its tween ids in upgradeTweens_ for the next Setup to cancel.
 */
#include "presentation/matchcards/MatchCardFrontBase.h"

#include "core/localization/LocalizeHelper.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCardConfig.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// The frames' colour: white at the given opacity.
void SetWhiteAlpha(platform::Image* image, float alpha) {
    if (image)
        image->SetColor({1, 1, 1, alpha});
}

void Show(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

} // namespace

void MatchCardFrontBase::BuildParts(MatchCardFrontBase& front, platform::SceneObject* object, float scale) {
    using P = TemplateBlocks;
    front.config = &MatchCardConfig::Instance();
    // Every size, offset and font size goes through this, so proportions hold: at scale 0.5 the
    // frame is 66 × 90 and the count's font runs from 4 to 9.
    const auto s = [scale](float v) { return v * scale; };
    // The pictures start without a sprite; Setup assigns them per card.
    front.imageFrame = P::Picture(object, "imageFrame", {s(132), s(180)}, nullptr);
    front.imageCover = P::Picture(object, "imageCover", {s(96), s(96)}, nullptr, {1, 1, 1, 1}, {0, s(16)});
    front.imageFrameTop =
        P::Picture(object, "imageFrameTop", {s(48), s(32)}, nullptr, {1, 1, 1, 1}, {s(42), s(74)});
    // The count is a child of the top frame, so it is positioned relative to the badge and not to
    // the card.
    front.labelAmount =
        P::Caption(&front.imageFrameTop->GetSceneObject(), "labelAmount", {s(46), s(30)}, s(18));
    // Thousands of copies still fit the badge.
    front.labelAmount->SetAutoSize(true);
    front.labelAmount->SetFontSizeMin(s(8));
    front.labelAmount->SetFontSizeMax(s(18));
    front.labelName = P::Caption(object, "labelName", {s(124), s(26)}, s(16), {0, s(-50)});
    front.labelType = P::Caption(object, "labelType", {s(124), s(20)}, s(12), {0, s(-72)});
    // imageFrame is left out of this list and keeps the raycast setting it was built with, while
    // the parts drawn over it let touches through.
    for (auto* graphic :
         {static_cast<platform::Graphic*>(front.imageCover),
          static_cast<platform::Graphic*>(front.imageFrameTop),
          static_cast<platform::Graphic*>(front.labelAmount),
          static_cast<platform::Graphic*>(front.labelName), static_cast<platform::Graphic*>(front.labelType)})
        graphic->SetRaycastTarget(false);
}

void MatchCardFrontBase::Setup(std::shared_ptr<MatchCard> card, bool showAmount, bool showRarity,
                               bool showUpgradeEffect) {
    for (auto id : upgradeTweens_)
        platform::Tweens::Cancel(id);
    upgradeTweens_.clear();
    // A cancelled fade can leave the frames half transparent, so full opacity is restored. This
    // comes before the null check, so a call without a card also clears an unfinished upgrade.
    SetWhiteAlpha(imageFrame, 1);
    SetWhiteAlpha(imageFrameTop, 1);
    if (!card || !config)
        return;
    if (imageFrame) {
        if (showUpgradeEffect)
            imageFrame->SetSprite(showRarity ? config->GetFrameUpgradeVersion(*card)
                                             : config->frameUndiscovered);
        else
            imageFrame->SetSprite(showRarity ? config->GetFrame(*card) : config->frameUndiscovered);
    }
    // All three must hold: an undiscovered card hides its count even when the caller asks for it.
    const bool toggle = showAmount && showRarity && card->IsDiscovered();
    ShowTopFrame(*card, toggle, showUpgradeEffect);
    if (imageCover)
        imageCover->SetSprite(config->GetCover(*card));
    if (labelType)
        // The card line stays in English in every language.
        labelType->SetText(card->IsDiscovered() ? "Match Card" : LocalizeHelper::Get("Matches/Undiscovered"));
    if (labelName) {
        Show(labelName, card->IsDiscovered());
        labelName->SetText(config->GetMatchCardName(*card));
    }
    // Comes last because it moves the card away, and the lines above still read it.
    if (showUpgradeEffect)
        UpgradeEffect(std::move(card));
}

void MatchCardFrontBase::ShowTopFrame(const MatchCard& card, bool toggle, bool showUpgradeEffect) {
    Show(imageFrameTop, toggle);
    if (labelAmount) {
        Show(labelAmount, toggle);
        labelAmount->SetText(std::to_string(card.Amount));
    }
    if (toggle && imageFrameTop)
        imageFrameTop->SetSprite(config->GetFrameTop(card));
    // Replaces the sprite chosen just above, so the fade begins with the upgrade version. It is
    // set even while the top frame is hidden.
    if (showUpgradeEffect) {
        if (imageFrameTop)
            imageFrameTop->SetSprite(config->GetFrameTopUpgradeVersion(card));
    }
}

void MatchCardFrontBase::UpgradeEffect(std::shared_ptr<MatchCard> card) {
    auto owner = platform::Weak<void>(WeakThis<MatchCardFrontBase>());
    // Captures by value, because the delayed call below keeps a copy after this function has
    // returned. Each id joins upgradeTweens_, so second-half fades can be cancelled too.
    auto fade = [this, owner](platform::Image* image, float from, float to, platform::Ease ease) {
        if (!image)
            return;
        upgradeTweens_.push_back(platform::Tweens::Value(from, to, UPGRADE_HALF_TIME,
                                                         [image](float a) { SetWhiteAlpha(image, a); })
                                     .SetEase(ease)
                                     .SetOwner(owner)
                                     .Id());
    };
    // InCubic keeps the old frame visible for long and drops it late: after 1 of the 2 seconds the
    // opacity is still 1 - 0.5³ = 0.875.
    fade(imageFrame, 1, 0, platform::Ease::InCubic);
    fade(imageFrameTop, 1, 0, platform::Ease::InCubic);
    // Swaps the sprites when the fade-out is due to end, so the change is not seen; with the
    // fade-in the effect lasts 4 s. The captured pointer keeps the card alive until then.
    upgradeTweens_.push_back(platform::Tweens::DelayedCall(
                                 UPGRADE_HALF_TIME,
                                 [this, card, fade] {
                                     if (imageFrame)
                                         imageFrame->SetSprite(config->GetFrame(*card));
                                     if (imageFrameTop)
                                         imageFrameTop->SetSprite(config->GetFrameTop(*card));
                                     fade(imageFrame, 0, 1, platform::Ease::Linear);
                                     fade(imageFrameTop, 0, 1, platform::Ease::Linear);
                                 },
                                 owner)
                                 .Id());
}

} // namespace Quorvela
