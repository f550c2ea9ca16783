/*
 * Loads the club's match cards whenever the slide is enabled and drives what follows from the
 * reply. OnEnable hides the content and posts the request; OnCards fills the card views, starts
 * the chain of reveals and, if there is an offer, keeps it in offerToken for SetupOffer.
 * SetTimerSeconds runs the offer's clock and BuyOffer sends the purchase. After a purchase or an
 * expired offer nothing is changed in place: the page is reloaded and the same path runs again.
 */
#include "match/before/MatchesMatchCards_Slide.h"

#include "client/CountdownReload.h"
#include "client/startup/ReloginBackoff.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchCardReveal_Modal.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/FadeTween.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace Quorvela {

namespace {
using platform::Json;

std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// Moves relative to the present position, so a second call moves the part again; SetupOffer guards
// against that.
void MoveDown(platform::RectTransform* rect, float by) {
    if (!rect)
        return;
    const auto at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({at.x, at.y - by});
}
} // namespace

std::string MatchesMatchCards_Slide::GetSlideName() {
    return Tr("Matches/Match cards");
}

std::string MatchesMatchCards_Slide::PlainNumber(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the string is made from the range up to end.
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

MatchesMatchCards_Slide::Price MatchesMatchCards_Slide::OfferPrice(float cardCost, int amount,
                                                                   float discount) {
    // The discount is a percentage of the full price. With a card cost of 200, 24 cards and a
    // discount of 25, full is 4800 and the second price is 4800 - 25 * 4800 / 100 = 3600.
    const float full = cardCost * static_cast<float>(amount);
    return {full, full - discount * full / 100};
}

void MatchesMatchCards_Slide::OnEnable() {
    Slide::OnEnable();
    if (fadeGroup)
        fadeGroup->SetAlpha(0);
    // Paired with HideLoadingOverlay at the end of OnCards, which also fades the content back in.
    ShowLoadingOverlay();
    Alerts::ForcedAlertRemove(Alerts::AlertType::MATCH_CARDS);
    // The reply handler captures this, so it is handed over together with a weak handle to the
    // slide.
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_CALL,
        APICallManager::SuccessCallback(WeakThis<MatchesMatchCards_Slide>(),
                                        [this](const Json& reply) { OnCards(reply); }),
        nullptr);
}

void MatchesMatchCards_Slide::OnDisable() {
    // Assigning an empty subscription releases the old one, so that a closed card viewer or a
    // countdown tick no longer reaches a slide that is disabled.
    cardHidden_ = {};
    countdownUpdate_ = {};
    countdownEnd_ = {};
}

// Uses the reply only when "data" is an object and no "error" is present. The fade-in and the
// removal of the loading overlay lie outside that check, so a refused request does not leave the
// page blank under the overlay.
void MatchesMatchCards_Slide::OnCards(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (data && data->is_object() && !JsonRead::Present(reply, "error")) {
        if (const Json* list = JsonRead::Present(*data, "cards")) {
            // If the list cannot be read, the assignment does not take place: matchCards keeps
            // what it held, and the rest of the reply is still handled.
            try {
                matchCards = MatchCard::MatchCardsFromToken(*list, false);
            } catch (const std::exception& e) {
                platform::Log::Error(std::string("the match cards could not be read: ") + e.what());
            }
        }
        for (std::size_t i = 0; i < matchCards.size(); ++i) {
            const auto& card = matchCards[i];
            if (card->IsNew || card->IsUpgraded)
                cardsToHighlight.push_back(card);
            // Cards and views are matched by index. Cards beyond the last view are not drawn,
            // though they can still be revealed and offered, and views beyond the last card keep
            // their state.
            if (i < cards.size() && cards[i])
                cards[i]->Setup(card, true);
        }
        auto* feedback = FeedbackModal::Instance();
        if (feedback &&
            PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_MATCHES_MATCH_CARDS_FIRST_VISIT)) {
            feedback->ShowStaff(Tr("Misc/Buttons/Okay"), Tr("Staff/Staff_modals/matchcardpage_firstvisit"),
                                StaffType::ASSISTANT_MANAGER, true);
            // Marked as soon as the message is requested, not when it is closed, so the next load
            // does not show it again.
            PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_MATCHES_MATCH_CARDS_FIRST_VISIT);
        }
        // The reveals wait while a feedback message is open, be it the one above or another, so
        // that the two do not compete for the screen. Without one they start at once.
        if (feedback && feedback->ModalIsVisible())
            feedback->OnHide = platform::OwnedCallback<>(WeakThis<MatchesMatchCards_Slide>(),
                                                         [this] { ShowCardHighlights(); });
        else
            ShowCardHighlights();

        if (const Json* offer = JsonRead::Present(*data, "offer"); offer && offer->is_object()) {
            offerToken = *offer;
            float expiresIn = 0;
            bool expires = false;
            try {
                // The cost of a card stands beside the offer in "data", not inside it. If this
                // read throws, "expires_in" is not read either: expires stays false and no clock
                // starts, but SetupOffer still runs.
                FieldInRange(*data, "card_cost", offerCardCost, 0.0f, static_cast<float>(kMostCount));
                expires = JsonRead::Field(*offer, "expires_in", expiresIn);
            } catch (const std::exception& e) {
                platform::Log::Error(std::string("the match-card offer could not be read: ") + e.what());
            }
            // Three cases: time left starts the clock, an end that has already passed asks for a
            // later reload, and an offer without "expires_in" gets neither.
            if (expires && expiresIn > 0)
                SetTimerSeconds(expiresIn);
            else if (expires)
                ReloadEndedOfferLater();
            SetupOffer();
        } else if (offerHolder) {
            offerHolder->GetSceneObject().SetActive(false);
        }
    }
    if (fadeGroup)
        FadeTween::To(fadeGroup, 1, 0.3f).SetOwner(WeakThis<MatchesMatchCards_Slide>());
    HideLoadingOverlay();
}

// Shows the first waiting card and subscribes itself to the closing of the viewer, so the queue
// empties one card per closing. With two cards, the call from OnCards shows the first, its closing
// shows the second, and the closing of that one finds the queue empty and ends the chain.
void MatchesMatchCards_Slide::ShowCardHighlights() {
    if (cardsToHighlight.empty()) {
        // The hide event belongs to the card manager and not to this queue, so the subscription is
        // dropped once there is nothing left to reveal.
        cardHidden_ = {};
        return;
    }
    // Copied before the erase, which destroys the list's own pointer to the card.
    const auto card = cardsToHighlight.front();
    cardsToHighlight.erase(cardsToHighlight.begin());
    ShowMatchCardModal(card);
    // One subscription: the next reveal comes when the viewer of this one closes.
    cardHidden_ = GameCardManager::OnMatchCardHide().Subscribe(
        platform::OwnedCallback<>(WeakThis<MatchesMatchCards_Slide>(), [this] { ShowCardHighlights(); }));
}

void MatchesMatchCards_Slide::ShowMatchCardModal(const std::shared_ptr<MatchCard>& card) {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    auto* reveal = dynamic_cast<MatchCardReveal_Modal*>(modals->SetModal(ModalType::NEW_MATCH_CARD));
    if (!reveal) {
        platform::Log::Error("the match-card reveal could not be opened");
        return;
    }
    // The data is set in a callback that runs later, by which time the modal may be gone, so it is
    // held weakly. The card is held by a shared pointer and stays alive until then.
    const auto handle = reveal->WeakThis<MatchCardReveal_Modal>();
    modals->OnBeforeShow = [handle, card] {
        if (auto* shown = handle.Get())
            shown->SetData(card);
    };
    modals->Show();
}

// Fills the offer panel from offerToken, matchCards and offerCardCost, so OnCards has to set all
// three first. An offer for a card that is not in the collection hides the panel.
void MatchesMatchCards_Slide::SetupOffer() {
    int cardID = 0;
    int offerID = 0;
    float discount = 0;
    try {
        JsonRead::Field(offerToken, "card_id", cardID);
        JsonRead::Field(offerToken, "offer_id", offerID);
        FieldInRange(offerToken, "discount", discount, 0.0f, 100.0f);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("the match-card offer could not be read: ") + e.what());
    }
    // The offered card by its kind; the list's order is the server's, not a promise.
    std::shared_ptr<MatchCard> card;
    // The search does not stop at the first hit, so if a kind occurs twice the later entry is
    // used.
    for (const auto& candidate : matchCards)
        if (candidate && static_cast<int>(candidate->Type) == cardID)
            card = candidate;
    if (!card) {
        platform::Log::Error("the match-card offer names card " + std::to_string(cardID) +
                             ", which the collection does not hold");
        if (offerHolder)
            offerHolder->GetSceneObject().SetActive(false);
        return;
    }
    // The shifts below are relative and SetupOffer runs again with each reply that has an offer.
    // Without this flag the grid and the panel would sink by another 180 each time, and the
    // content would grow by another 500.
    if (!offerRoomMade_) {
        offerRoomMade_ = true;
        if (contentHolder) {
            const auto size = contentHolder->SizeDelta();
            contentHolder->SetSizeDelta({size.x, size.y + 500});
            contentHolder->SetAnchoredPosition({contentHolder->AnchoredPosition().x, -473});
        }
        MoveDown(matchCardsHolder, 180);
        MoveDown(offerHolder, 180);
    }
    if (offerHolder)
        offerHolder->GetSceneObject().SetActive(true);
    // The number of copies still missing for the next level: with 7 held and Next at 10, the offer
    // is for 3.
    const int amount = card->Next - card->Amount;
    // Relies on the rarities being numbered in ascending order, so that the next one is the
    // present value plus one.
    const auto next = static_cast<RarityConfig::Rarity>(static_cast<int>(card->Rarity) + 1);
    if (offerMatchCard) {
        // Shows the card as it would be after the upgrade, with the same kind and the next rarity.
        // It is only a picture here, so its interactivity is turned off.
        offerMatchCard->Setup(MatchCard::CreateMatchCardTemplate(card->Type, next, card->Amount), false,
                              true);
        offerMatchCard->ToggleInteractivity(false);
    }
    // The reply holds the discount as a positive number; the sign is added for the sticker, so 25
    // reads "-25%".
    if (offerDiscountStickerLabel)
        offerDiscountStickerLabel->SetText(PlainNumber(-discount) + "%");
    if (offerDescriptionLabel)
        offerDescriptionLabel->SetText(Extensions::ReplaceAll(
            Extensions::ReplaceAll(Tr("Matches/Upgrade matchcard text"), "[matchcard]",
                                   LocalizeHelper::GetMatchCardName(static_cast<int>(card->Type))),
            "[rarity]", LocalizeHelper::GetRarityName(next)));
    const Price price = OfferPrice(offerCardCost, amount, discount);
    if (offerBtn) {
        // The ids and the amount are captured by value, so the purchase sends what this setup put
        // on the button, even if offerToken changes later.
        offerBtn->Setup(Extensions::ReplaceAll(Tr("Game/Buy amount"), "[amount]", std::to_string(amount)),
                        PlainNumber(price.full), PlainNumber(price.discounted),
                        [this, cardID, offerID, amount] { BuyOffer(cardID, offerID, amount); });
        // Asked for after Setup, and it can be null. The cap of 1e9 lies below the largest 32-bit
        // int, 2147483647; converting a float beyond that range would be undefined.
        if (auto* placed = offerBtn->PlacedPrefab())
            // A thousand copies at the dearest cost pass an int: the confirmation only needs "large".
            placed->UseConfirm(static_cast<int>(std::min(price.discounted, 1e9f)));
    }
}

std::string MatchesMatchCards_Slide::ExpiryText(float seconds) const {
    return Tr("Game/Shop/Offer expires in") + " " +
           (offerCountdown ? offerCountdown->SecondsToTimeString(seconds) : "");
}

void MatchesMatchCards_Slide::SetTimerSeconds(float secondsLeft) {
    // Written before the check for a countdown, so the label shows the time at once and does not
    // wait for the first tick.
    if (offerCountdownLabel)
        offerCountdownLabel->SetText(ExpiryText(secondsLeft));
    if (!offerCountdown)
        return;
    offerCountdown->Reset();
    // The slide keeps its own count for the label, because the countdown's text is switched off in
    // the layout.
    timeLeft = secondsLeft;
    offerCountdown->SetSeconds(secondsLeft);
    offerCountdown->LeadingZeros = true;
    offerCountdown->splitterDays = "d ";
    offerCountdown->onZero = Tr("Clubs/Achievements/complete");
    const auto owner = WeakThis<MatchesMatchCards_Slide>();
    // Assigning to the member releases the subscription of an earlier offer. Otherwise a second
    // call would take two seconds off timeLeft at each tick.
    countdownUpdate_ =
        offerCountdown->OnCountdownUpdate.Subscribe(platform::OwnedCallback<float>(owner, [this](float) {
            // The value passed by the event is ignored; each update counts as one second, so 90
            // becomes 89.
            timeLeft -= 1;
            if (offerCountdownLabel)
                offerCountdownLabel->SetText(ExpiryText(timeLeft));
        }));
    countdownEnd_ = offerCountdown->OnCountdownEnd.Subscribe(
        platform::OwnedCallback<float>(owner, [this](float) { ReloadEndedOfferLater(); }));
    // Starts only after both handlers are attached, so that neither the first update nor the end
    // is missed.
    offerCountdown->Play();
}

// Reached from two sides: when the running clock ends, and when the reply already holds an offer
// without time left.
void MatchesMatchCards_Slide::ReloadEndedOfferLater() {
    if (offerCountdownLabel)
        offerCountdownLabel->SetText(Tr("Clubs/Achievements/complete"));
    // The action captures nothing and looks up the page manager when it runs, since the delay may
    // outlast the present page.
    CountdownReload::Later("match_cards_offer", platform::Weak<void>(WeakThis<MatchesMatchCards_Slide>()),
                           [] {
                               if (auto* pages = PageManager::Instance())
                                   pages->ReloadPage();
                           });
}

// Sends the purchase with two ways back to a fresh page: the handler for a lost reply reloads
// directly, while a successful reply shows the rewards first and reloads when that modal closes.
void MatchesMatchCards_Slide::BuyOffer(int cardID, int offerID, int amount) {
    APICallManager::Instance()
        .AfterLostReply({WeakThis<MatchesMatchCards_Slide>(),
                         [] {
                             // The cards and their offers come with the page's own load.
                             if (auto* pages = PageManager::Instance())
                                 pages->ReloadPage();
                         }})
        .Post({{"card_id", std::to_string(cardID)},
               {"offer_id", std::to_string(offerID)},
               {"amount", std::to_string(amount)}},
              BUY_CALL,
              APICallManager::SuccessCallback(
                  WeakThis<MatchesMatchCards_Slide>(),
                  [](const Json& reply) {
                      const Json* data = JsonRead::Present(reply, "data");
                      if (!data || !data->is_object() || JsonRead::Present(reply, "error"))
                          return;
                      auto* modals = ModalManager::Instance();
                      if (!modals || !modals->SetModal(ModalType::REWARD_CHESTS))
                          return;
                      const Json* rewards = JsonRead::Present(*data, "rewards");
                      // A copy, because OnShow may run after the reply has been released. A
                      // purchase without "rewards" passes an empty array.
                      const Json given = rewards ? *rewards : Json::array();
                      modals->OnShow = [given] { ModalHelper::PopRewardsModal(given); };
                      modals->OnHide = [] {
                          if (auto* pages = PageManager::Instance())
                              pages->ReloadPage();
                      };
                      modals->Show();
                  }),
              nullptr);
}

} // namespace Quorvela
