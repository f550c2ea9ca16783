/*
 * Fills an offer modal from a table row chosen by offer type and decides whether closing it leaves
 * an alert behind. SetData hooks SetAlertOnClose to the modal manager's hide event. The button and
 * the countdown's end both take that hook off before they hide the modal, so neither adds the
 * alert. Any other way of hiding still finds the hook in place.
 */
#include "shop/offers/GameOffers_Modal.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

using P = TemplateBlocks;

struct OfferKind {
    GameOffers_Modal::OfferType type;
    const char* header;
    // Picks the art and also whether the header goes through AllCapsWordCorrector.
    bool dnaArt;
    PageState page;
    Alerts::AlertType alert;
};

// One row per offer type that SetData can show. The two DNA rows differ only in type and header:
// both lead to the same page and raise the same alert.
constexpr OfferKind kKinds[] = {
    {.type = GameOffers_Modal::OfferType::ITEMS,
     .header = "Push/offer_itemsdiscount",
     .dnaArt = false,
     .page = PageState::PLAYERS_PLAYER_ITEMS,
     .alert = Alerts::AlertType::PLAYER_ITEMS},
    {.type = GameOffers_Modal::OfferType::DNA_PRICE,
     .header = "Push/offer_dnamarketdiscount",
     .dnaArt = true,
     .page = PageState::RESEARCH_DNA_MARKET,
     .alert = Alerts::AlertType::DNA_MARKET},
    {.type = GameOffers_Modal::OfferType::DNA_AMOUNT,
     .header = "Push/offer_dnamarketboosted",
     .dnaArt = true,
     .page = PageState::RESEARCH_DNA_MARKET,
     .alert = Alerts::AlertType::DNA_MARKET},
    {.type = GameOffers_Modal::OfferType::MATCHCARD_UPGRADE,
     .header = "Push/offer_matchcarddiscount",
     .dnaArt = false,
     .page = PageState::MATCHES_MATCH_CARDS,
     .alert = Alerts::AlertType::MATCH_CARDS},
    {.type = GameOffers_Modal::OfferType::SCOUTING_DISCOUNT,
     .header = "Push/offer_transfermarketdiscount",
     .dnaArt = false,
     .page = PageState::PLAYERS_SCOUTING,
     .alert = Alerts::AlertType::SCOUTING},
};

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.97f};
// The art of the DNA offers is a violet strand panel, that of the others a teal one.
const platform::Color kDnaArt{0.55f, 0.25f, 0.85f, 1};
const platform::Color kTransferArt{0.1f, 0.65f, 0.6f, 1};

} // namespace

void GameOffers_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "GameOffers_Modal", {900, 1100});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 1100}, ShapeSprites::RoundedRect(900, 1100, 40), kPanel);
        auto* modal = object->AddComponent<GameOffers_Modal>();
        modal->modalType = ModalType::GAME_OFFERS;
        modal->dnaArt = P::Tinted(ShapeSprites::RoundedRect(700, 420, 30), kDnaArt);
        modal->transferArt = P::Tinted(ShapeSprites::RoundedRect(700, 420, 30), kTransferArt);
        modal->headerLabel = P::Caption(object, "headerLabel", {820, 160}, 44, {0, 420});
        modal->backgroundArtHolder =
            P::Picture(object, "backgroundArtHolder", {700, 420}, nullptr, {1, 1, 1, 1}, {0, 90});
        modal->expiresInLabel = P::Caption(object, "expiresInLabel", {700, 50}, 30, {0, -190});
        modal->timerLabel = P::Caption(object, "timerLabel", {700, 70}, 44, {0, -250});
        // The countdown sits on the timer label's own object, so switching that object off in
        // SetTimerSeconds hides the label along with it.
        modal->countdown = modal->timerLabel->GetSceneObject().AddComponent<Countdown>();
        modal->showMoreButton = P::Child(object, "showMoreButton", {460, 110}, {0, -410})
                                    ->GetSceneObject()
                                    .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

void GameOffers_Modal::SetData(OfferType type, float timerSeconds) {
    // A type without a row leaves header, art, button and alertToAdd as they were; the timer and
    // the hide hook below are set up regardless.
    for (const auto& kind : kKinds) {
        if (kind.type != type)
            continue;
        const std::string header = LocalizeHelper::Get(kind.header);
        if (headerLabel)
            headerLabel->SetText(kind.dnaArt ? Extensions::AllCapsWordCorrector(header) : header);
        if (backgroundArtHolder)
            backgroundArtHolder->SetSprite(kind.dnaArt ? dnaArt : transferArt);
        SetButton(kind.page);
        alertToAdd = kind.alert;
    }
    if (expiresInLabel)
        expiresInLabel->SetText(LocalizeHelper::Get("Game/Shop/Expires in"));
    SetTimerSeconds(timerSeconds);
    // This assignment replaces whatever callback OnHide held. It is bound to the modal through a
    // weak handle, since the manager's event is not owned by this modal.
    if (auto* modals = ModalManager::Instance())
        modals->OnHide =
            platform::OwnedCallback<>(WeakThis<GameOffers_Modal>(), [this] { SetAlertOnClose(); });
}

void GameOffers_Modal::SetButton(PageState pageState) {
    if (!showMoreButton)
        return;
    showMoreButton->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"), [this, pageState] {
        // Unhooking comes first: a hide set off by the navigation or by the call below would
        // otherwise add the alert for a page the player is just opening.
        UnhookAlert();
        PageManager::Navigate(pageState, nullptr, true, 0);
        if (auto* modals = ModalManager::Instance())
            modals->Hide();
    });
}

// Starts the countdown, or hides it when no time is left to show. For example, 90 seconds starts
// it and closes the modal at its end, while 0 or a negative value leaves the modal open until
// something else hides it.
void GameOffers_Modal::SetTimerSeconds(float secondsLeft) {
    if (!countdown)
        return;
    if (secondsLeft <= 0) {
        // No time given: nothing runs out, and no time is shown.
        countdown->GetSceneObject().SetActive(false);
        return;
    }
    countdown->Reset();
    countdown->SetSeconds(secondsLeft);
    countdown->LeadingZeros = true;
    // Only the first splitter changes; the other three are passed back with the values the
    // countdown already has.
    countdown->SetSplitterText("d ", countdown->splitterHours, countdown->splitterMinutes,
                               countdown->splitterSeconds);
    countdown->Play();
    // The subscription is kept in a member so that it lives as long as the modal; a later call
    // replaces the earlier one instead of adding a second handler.
    countdownEnd_ = countdown->OnCountdownEnd.Subscribe(
        platform::OwnedCallback<float>(WeakThis<GameOffers_Modal>(), [this](float) {
            UnhookAlert();
            if (auto* modals = ModalManager::Instance())
                modals->Hide();
        }));
}

// Reads alertToAdd when the modal hides, not when the hook is set, so the last SetData decides
// which alert appears.
void GameOffers_Modal::SetAlertOnClose() {
    Alerts::ForcedAlertAdd(alertToAdd);
}

// Clears the manager's single hide callback entirely, so it must run only while this modal's own
// hook is the one stored there.
void GameOffers_Modal::UnhookAlert() {
    if (auto* modals = ModalManager::Instance())
        modals->OnHide = nullptr;
}

} // namespace Quorvela
