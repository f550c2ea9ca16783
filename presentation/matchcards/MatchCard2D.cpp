/*
 * Fills and dims the flat card widget and sends a tap on it to the card viewer. Build creates the
 * parts once; Setup can then run again for another card on the same widget.
 * CheckForAlreadyUsedInMatch paints over the material and alpha that Setup left, so it has to come
 * second.
 */
#include "presentation/matchcards/MatchCard2D.h"

#include "presentation/matchcards/MatchCardConfig.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

void SetMaterial(platform::Image* image, const platform::MaterialPtr& material) {
    if (!image)
        return;
    auto& object = image->GetSceneObject();
    auto* holder = object.GetComponent<platform::GraphicMaterial>();
    // Clearing an image that never had a material adds no component; an existing holder stays and
    // only has its material emptied.
    if (!holder && !material)
        return;
    if (!holder)
        holder = object.AddComponent<platform::GraphicMaterial>();
    holder->material = material;
}

} // namespace

MatchCard2D* MatchCard2D::Build(platform::SceneObject* parent, const std::string& name, float scale) {
    auto* rect = TemplateBlocks::Child(parent, name, {132 * scale, 180 * scale});
    auto* object = &rect->GetSceneObject();
    auto* card = object->AddComponent<MatchCard2D>();
    card->fadeGroup = object->AddComponent<platform::FadeGroup>();
    BuildParts(*card, object, scale);
    card->clickBehaviour = TemplateBlocks::Input(object);
    return card;
}

void MatchCard2D::Setup(std::shared_ptr<MatchCard> card, bool showAmount, bool showRarity,
                        bool showUpgradeEffect) {
    MatchCardFrontBase::Setup(card, showAmount, showRarity, showUpgradeEffect);
    // The pointer is moved only after the base call has used it, because the move leaves the
    // parameter empty.
    thisCard = std::move(card);
    // A reused widget must not keep the grey of a card it showed before.
    SetMaterial(imageCover, nullptr);
    SetMaterial(imageFrame, nullptr);
    if (!thisCard)
        return;
    if (fadeGroup)
        fadeGroup->SetAlpha(thisCard->IsDiscovered() ? 1.0f : UNDISCOVERED_ALPHA);
    // The handler captures the record and not the widget, so the record lives at least as long as
    // the handler.
    if (clickBehaviour)
        clickBehaviour->OnButtonClick = [shown = thisCard] { OpenCard(shown); };
}

void MatchCard2D::OpenCard(const std::shared_ptr<MatchCard>& card) {
    // Tested at the tap and not in Setup, so a card discovered in between opens without a new
    // Setup.
    if (!card || !card->IsDiscovered())
        return;
    auto* pages = PageManager::Instance();
    if (pages && pages->CurrentPageInfo().PageState == PageState::MATCHES_MATCH_CARDS) {
        auto data = std::make_shared<MatchCardAdditionalData>();
        data->AutoSwipe = true;
        GameCardManager::ShowMatchCard(card, std::move(data));
        return;
    }
    GameCardManager::ShowMatchCard(card);
}

void MatchCard2D::ToggleInteractivity(bool toggle) {
    if (clickBehaviour)
        clickBehaviour->isInteractable = toggle;
}

void MatchCard2D::CheckForAlreadyUsedInMatch() {
    if (!thisCard || !thisCard->UsedInMatch)
        return;
    if (config) {
        SetMaterial(imageCover, config->grayscale);
        SetMaterial(imageFrame, config->grayscale);
    }
    // Replaces the 1 or 0.66 from Setup and is not multiplied with it.
    if (fadeGroup)
        fadeGroup->SetAlpha(USED_IN_MATCH_ALPHA);
}

} // namespace Quorvela
