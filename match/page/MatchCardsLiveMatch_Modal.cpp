/*
 * Fills a fixed grid of fifteen card widgets from a list of match cards and sends a tapped card to
 * the shared card viewer. Setup drives the work: it cleans and sorts the list, chooses how many
 * slots to draw, lets SetLayout place the grid, then wires the slots' click handlers. A tap hides
 * the slot and keeps it in openedCard, which the viewer's hide event switches back on while the
 * modal is enabled. In a tutorial, a delayed arrow points at a slot until a tap or OnDisable
 * removes it.
 */
#include "match/page/MatchCardsLiveMatch_Modal.h"

#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

namespace {
constexpr float kSlotWidth = 170;
constexpr float kRowHeight = 210;
} // namespace

// Rounds up to full rows of five: 0 cards give 5, 7 give 10, and 11 or more give 15, the size of
// the slot array.
int MatchCardsLiveMatch_Modal::GetAmountToDraw(int cardAmount) {
    if (cardAmount <= 5)
        return 5;
    if (cardAmount <= 10)
        return 10;
    return 15;
}

// Converts at 33 units of 3D space per slot width of 170, after adding the grid's own height to y.
// A slot at (-170, -210) in a grid at height 100 gives (-33, -21.35, 0), since -110 / 170 * 33 is
// about -21.35.
platform::Vec3 MatchCardsLiveMatch_Modal::GetStartPosition3D(float x, float y) const {
    const float gridY = fadeGroup ? fadeGroup->GetSceneObject().GetTransform().LocalPosition().y : 0;
    return {x / 170 * 33, (y + gridY) / 170 * 33, 0};
}

// Setup passes the rounded slot count, so 5, 10 or 15 select one, two or three rows. Three rows
// return before the enlargement to 1.35, which is for the two smaller layouts.
void MatchCardsLiveMatch_Modal::SetLayout(int cardAmount) {
    if (!fadeGroup)
        return;
    auto& grid = fadeGroup->GetSceneObject().GetTransform();
    const auto at = grid.LocalPosition();
    if (cardAmount >= 11) {
        grid.SetLocalPosition({at.x, LAYOUT_HEIGHT_ROWS_3, at.z});
        return;
    }
    grid.SetLocalScale({1.35f, 1.35f, 1});
    if (cardAmount >= 6) {
        grid.SetLocalPosition({at.x, LAYOUT_HEIGHT_ROWS_2, at.z});
        return;
    }
    grid.SetLocalPosition({at.x, LAYOUT_HEIGHT_ROWS_1, at.z});
    // The heading belongs to the single row alone, so Setup has to hide it before it calls
    // SetLayout, not after.
    if (labelSelectCard) {
        labelSelectCard->GetSceneObject().SetActive(true);
        labelSelectCard->SetText(
            platform::Localization::Instance().TranslateOrEmpty("Matches/Matchcards/modalheader"));
    }
}

void MatchCardsLiveMatch_Modal::Setup(std::vector<std::shared_ptr<MatchCard>> matchCards) {
    if (fadeGroup)
        fadeGroup->SetAlpha(0);
    if (labelSelectCard)
        labelSelectCard->GetSceneObject().SetActive(false);
    // Nulls must go before the sort, whose comparison dereferences both cards, and before the
    // count that decides how many slots are drawn.
    matchCards.erase(std::remove(matchCards.begin(), matchCards.end(), nullptr), matchCards.end());
    std::stable_sort(matchCards.begin(), matchCards.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->Type) < static_cast<int>(b->Type);
    });
    const int drawn = GetAmountToDraw(static_cast<int>(matchCards.size()));
    SetLayout(drawn);
    for (int i = 0; i < kSlots; ++i) {
        MatchCard2D* slot = cards[static_cast<std::size_t>(i)];
        if (!slot)
            continue;
        auto* object = &slot->GetSceneObject();
        if (i >= drawn) {
            object->SetActive(false);
            continue;
        }
        object->SetActive(true);
        // Drawn slots beyond the list become dim placeholders of type NONE with interactivity off:
        // with 7 cards that is slots 7 to 9, while 10 to 14 are inactive.
        if (i >= static_cast<int>(matchCards.size())) {
            slot->Setup(
                MatchCard::CreateMatchCardTemplate(MatchCardType::NONE, RarityConfig::Rarity::COMMON, 0),
                false);
            slot->ToggleInteractivity(false);
            if (slot->fadeGroup)
                slot->fadeGroup->SetAlpha(0.2f);
            continue;
        }
        const auto card = matchCards[static_cast<std::size_t>(i)];
        slot->Setup(card, false);
        slot->CheckForAlreadyUsedInMatch();
        slot->ToggleInteractivity(!card->UsedInMatch);
        if (!slot->clickBehaviour)
            continue;
        // The handler holds the card by shared pointer, so the card outlives the list passed to
        // Setup. The slot's position is read at the tap, before the slot is hidden.
        slot->clickBehaviour->OnButtonClick = [this, slot, card] {
            const auto at = slot->GetSceneObject().GetTransform().LocalPosition();
            auto data = std::make_shared<MatchCardAdditionalData>();
            data->StartPosition = GetStartPosition3D(at.x, at.y);
            data->StartScale = {START_SCALE_3D_CARD, START_SCALE_3D_CARD, 1};
            GameCardManager::ShowMatchCard(card, data);
            openedCard = &slot->GetSceneObject();
            openedCard->SetActive(false);
            HideTutorialArrow();
        };
    }
    if (TutorialManager::TutorialInProgress) {
        if (auto* modals = ModalManager::Instance())
            modals->SetBlockHide(true);
        // The id is kept so that a tap or OnDisable during the delay can cancel the arrow before
        // it appears.
        tutArrowTimerTweenID =
            platform::Tweens::DelayedCall(
                TUTORIAL_TIME_BEFORE_ARROW_APPEARS,
                [this] {
                    auto* effects = EffectManager::Instance();
                    tutArrow = effects ? effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW)
                                       : nullptr;
                    // From below, at the first card the tutorial can play, wherever the row puts it.
                    MatchCard2D* first = nullptr;
                    // Slots without a click handler are passed over; if none qualifies, the arrow
                    // gets the fixed position (-300, 200) instead.
                    for (auto* slot : cards)
                        if (slot && slot->GetSceneObject().ActiveSelf() && slot->clickBehaviour &&
                            slot->clickBehaviour->OnButtonClick) {
                            first = slot;
                            break;
                        }
                    if (tutArrow && first)
                        tutArrow->PointAt(first->GetSceneObject(), 180);
                    else if (tutArrow)
                        tutArrow->Setup({-300, 200}, 135, false);
                },
                platform::Weak<void>(WeakThis<MatchCardsLiveMatch_Modal>()))
                .Id();
    }
    if (fadeGroup) {
        auto* grid = fadeGroup;
        platform::Tweens::Value(0.0f, 1.0f, 0.3f, [grid](float alpha) {
            grid->SetAlpha(alpha);
        }).SetOwner(platform::Weak<void>(WeakThis<MatchCardsLiveMatch_Modal>()));
    }
}

void MatchCardsLiveMatch_Modal::OnMatchCardHide() {
    // The card was closed without being played.
    if (openedCard)
        openedCard->SetActive(true);
}

void MatchCardsLiveMatch_Modal::HideTutorialArrow() {
    // The timer is cancelled first because the arrow may not exist yet. Both fields are then
    // reset, so a second call finds no arrow to hide.
    platform::Tweens::Cancel(tutArrowTimerTweenID);
    tutArrowTimerTweenID = 0;
    if (tutArrow)
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(tutArrow);
    tutArrow = nullptr;
}

void MatchCardsLiveMatch_Modal::OnEnable() {
    auto& hide = GameCardManager::OnMatchCardHide();
    cardHide_ = platform::ScopedSubscription(
        hide, hide.Add(platform::OwnedCallback<>(WeakThis<MatchCardsLiveMatch_Modal>(),
                                                 [this] { OnMatchCardHide(); })));
}

void MatchCardsLiveMatch_Modal::OnDisable() {
    cardHide_.Reset();
    HideTutorialArrow();
}

void MatchCardsLiveMatch_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, LOAD_PATH, {900, 760});
        auto* object = &root->GetSceneObject();
        auto* modal = object->AddComponent<MatchCardsLiveMatch_Modal>();
        modal->modalType = ModalType::MATCH_CARDS_LIVE_MATCH;
        modal->labelSelectCard = TemplateBlocks::Caption(object, "labelSelectCard", {800, 60}, 34, {0, 260});
        auto* grid = TemplateBlocks::Child(object, "cards", {900, 640});
        modal->fadeGroup = grid->GetSceneObject().AddComponent<platform::FadeGroup>();
        for (int i = 0; i < kSlots; ++i) {
            auto* slot = MatchCard2D::Build(&grid->GetSceneObject(), "card" + std::to_string(i));
            auto& transform = slot->GetSceneObject().GetTransform();
            // The remainder gives the column, centred on the third, and integer division gives the
            // row: slot 7 lands at x = (2 - 2) * 170 = 0 and y = -1 * 210 = -210.
            transform.SetLocalPosition(
                {(static_cast<float>(i % 5) - 2) * kSlotWidth, -static_cast<float>(i / 5) * kRowHeight, 0});
            modal->cards[static_cast<std::size_t>(i)] = slot;
        }
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
