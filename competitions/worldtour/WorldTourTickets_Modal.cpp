/*
 * Builds and runs the dialog for getting world-tour tickets, with three columns: a video, tickets
 * for credits, and the globetrotter pack. A registered template creates the object tree and fills
 * in the modal's pointers; Setup then reads a server reply, derives what may be bought and dresses
 * the columns accordingly. Both purchases go through one request helper, and a successful one
 * closes the dialog and reloads the page, so no ticket count is adjusted locally. Video state
 * comes from the offers service through a subscription and a reward handler, which are both
 * released when the modal is disabled.
 */
#include "competitions/worldtour/WorldTourTickets_Modal.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "client/services/OffersManager.h"
#include "competitions/CompetitionPages.h"
#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <exception>

namespace Quorvela {
namespace {

using CompetitionPages::Placer;
using platform::Json;

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

// Each field is read in its own try block, so a value of the wrong type is logged and costs only
// that field while the others are still taken.
template <class T> void Take(const Json& data, const char* key, T& field) {
    try {
        JsonRead::Field(data, key, field);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("world-tour tickets: ") + failure.what());
    }
}

} // namespace

void WorldTourTickets_Modal::RegisterTemplate() {
    // This only registers a factory. The objects are built when the prefab is requested, under the
    // parent passed in then.
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "WorldTourTickets_Modal", {1000, 1100});
        auto* object = &root->GetSceneObject();
        auto* modal = object->AddComponent<WorldTourTickets_Modal>();
        modal->modalType = ModalType::WORLD_TOUR_TICKETS;
        TemplateBlocks::Picture(object, "background", {1000, 1100}, ShapeSprites::Plain(),
                                {0.13f, 0.19f, 0.33f, 0.96f})
            ->SetRaycastTarget(false);
        modal->modalHeader = TemplateBlocks::Caption(object, "modalHeader", {900, 80}, 44, {0, 480});
        // Builds one column and writes its two captions into the modal's fields through the
        // reference parameters. The holder is returned so that the buttons can be placed inside
        // it.
        auto column = [object](const char* name, float x, platform::Text*& header,
                               platform::Text*& description) {
            auto* holder = &TemplateBlocks::Child(object, name, {310, 800}, {x, 20})->GetSceneObject();
            header = TemplateBlocks::Caption(holder, "header", {300, 70}, 32, {0, 330});
            description = TemplateBlocks::Caption(holder, "description", {300, 300}, 24, {0, 120});
            return holder;
        };
        auto* left = column("ticketLeft", -330, modal->ticketLeftHeader, modal->ticketLeftDescription);
        auto* centre = column("ticketCenter", 0, modal->ticketCenterHeader, modal->ticketCenterDescription);
        auto* right = column("ticketRight", 330, modal->ticketRightHeader, modal->ticketRightDescription);
        modal->ticketLeftButton = Placer<PPMainButton>(left, "ticketLeftButton", {290, 100}, {0, -250});
        modal->ticketCenterButton =
            Placer<PPMainButtonDivided>(centre, "ticketCenterButton", {290, 100}, {0, -250});
        modal->ticketCenterButtonInactive =
            Placer<PPMainButton>(centre, "ticketCenterButtonInactive", {290, 100}, {0, -250});
        // Shares its place and size with the buy button, so just one of the two should be visible.
        // Setup swaps them when nothing can be bought.
        modal->ticketCenterButtonInactive->GetSceneObject().SetActive(false);
        modal->ticketRightButton =
            Placer<PPMainButtonDivided>(right, "ticketRightButton", {290, 100}, {0, -250});
        // Room for the prices.
        modal->ticketCenterButton->dividerFillPercentage = 40;
        modal->ticketRightButton->dividerFillPercentage = 40;
        modal->labelGlobetrotterActive =
            TemplateBlocks::Caption(right, "labelGlobetrotterActive", {290, 60}, 30, {0, -220});
        // The active label and the countdown take the area of the right-hand buy button, so both
        // start hidden until Setup finds the pack active.
        modal->labelGlobetrotterActive->GetSceneObject().SetActive(false);
        auto* countdownLabel =
            TemplateBlocks::Caption(right, "globetrotterCountdown", {290, 50}, 26, {0, -290});
        modal->globetrotterCountdown = countdownLabel->GetSceneObject().AddComponent<Countdown>();
        countdownLabel->GetSceneObject().SetActive(false);
        modal->modalButtomText = TemplateBlocks::Caption(object, "modalButtomText", {900, 60}, 26, {0, -480});
        object->SetActive(true);
        return object;
    });
}

// Video availability can change while the dialog is open, so the button is refreshed on each
// change and not only in Setup.
void WorldTourTickets_Modal::Start() {
    availability_ =
        OffersManager::Instance().OnVideoAvailabilityChanged.Subscribe([this] { RefreshVideoButton(); });
}

// Assigning an empty value drops the subscription. The reward handler is removed only while the
// offers service still exists, and 0 afterwards means that none is registered.
void WorldTourTickets_Modal::OnDisable() {
    availability_ = {};
    if (rewardHandler_ && OffersManager::IsInstantiated())
        OffersManager::Instance().OnVideoRewarded.Remove(rewardHandler_);
    rewardHandler_ = 0;
}

// Works in a fixed order: read the fields, derive the limits, set up the buttons, then apply the
// disabled states on top. Without a data object the reading is skipped and the values already held
// are used.
void WorldTourTickets_Modal::Setup(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (data && data->is_object()) {
        Take(*data, "tickets", ticketsCurrent);
        Take(*data, "tickets_max", ticketsMax);
        Take(*data, "ticket_cost_credits", pricePerTicketCredits);
        Take(*data, "globetrotter_cost", globetrotterPrice);
        Take(*data, "tickets_buy_credits_max_per_day", ticketsMaxBuyCredits);
        Take(*data, "tickets_buy_credits_today", ticketsCreditsToday);
        Take(*data, "video_ticket_available", videoTicketAllowed);
        Take(*data, "globetrotter_expires_in", globetrotterCountdownValue);
    }
    ticketsMissing = ticketsMax - ticketsCurrent;
    ticketsRemainingToBuyCredits = ticketsMaxBuyCredits - ticketsCreditsToday;
    // The offer is the smaller of the free places and what is left of the daily allowance. With 2
    // of 5 tickets and 2 of 4 bought today, that is min(3, 2) = 2, as long as MAX_OFFERED allows
    // it. The lower bound of 1 keeps the header and price from showing zero or less.
    ticketsMissing = std::clamp(std::min(ticketsMissing, ticketsRemainingToBuyCredits), 1, MAX_OFFERED);
    // The pack is recognised by the raised ticket maximum, not by the expiry time, which only
    // feeds the countdown.
    globetrotterActive = ticketsMax == GLOBETROTTER_TICKETS_MAX;
    // Uses the unclamped numbers, because ticketsMissing is at least 1 by now and can't tell that
    // the player is full or out of allowance.
    canBuyTickets = ticketsCurrent < ticketsMax && ticketsRemainingToBuyCredits >= 1;

    if (ticketLeftButton)
        ticketLeftButton->Setup(LocalizeHelper::Get("Game/Offers/Watch"), [this] { WatchVideo(); });
    if (ticketCenterButton)
        ticketCenterButton->Setup(LocalizeHelper::Get("Game/Shop/Buy"),
                                  std::to_string(ticketsMissing * pricePerTicketCredits),
                                  [this] { TicketCenterButtonAction(); });
    if (ticketRightButton)
        ticketRightButton->Setup(LocalizeHelper::Get("Game/Shop/Buy"), std::to_string(globetrotterPrice),
                                 [this] { BuyGlobetrotter(); });

    // Has to follow both canBuyTickets, which it reads, and the left button's Setup, whose look it
    // adjusts.
    RefreshVideoButton();
    if (!canBuyTickets) {
        if (ticketCenterButton) {
            if (auto* button = ticketCenterButton->PlacedPrefab())
                button->SetIsInteractable(false);
            ticketCenterButton->GetSceneObject().SetActive(false);
        }
        if (ticketCenterButtonInactive) {
            ticketCenterButtonInactive->GetSceneObject().SetActive(true);
            ticketCenterButtonInactive->Setup(LocalizeHelper::Get("Game/Shop/Buy"),
                                              MainButtonColorPreset::GREY_DISABLED, [] {});
            if (auto* button = ticketCenterButtonInactive->PlacedPrefab())
                button->SetIsInteractable(false);
        }
    }
    if (labelGlobetrotterActive) {
        labelGlobetrotterActive->GetSceneObject().SetActive(globetrotterActive);
        labelGlobetrotterActive->SetText(LocalizeHelper::Get("Game/Active"));
    }
    // The buy button gives way to the label and countdown while the pack is running, so it can't
    // be bought a second time from here.
    if (ticketRightButton)
        ticketRightButton->GetSceneObject().SetActive(!globetrotterActive);
    if (globetrotterCountdown) {
        globetrotterCountdown->GetSceneObject().SetActive(globetrotterActive);
        if (globetrotterActive) {
            auto& countdown = *globetrotterCountdown;
            countdown.hideOnZero = true;
            countdown.HideSeconds = true;
            countdown.SetSplitterText(LocalizeHelper::Get("Misc/Time/days.abbr") + " ",
                                      LocalizeHelper::Get("Misc/Time/hours.abbr") + " ",
                                      LocalizeHelper::Get("Misc/Time/minutes.abbr") + " ", "");
            // As seconds are hidden, the last stretch gets a fixed text: with 90 seconds left,
            // below the 120 set here, it reads "<2" and the minutes abbreviation.
            countdown.overrideTextWhenTimeLessThanValue = true;
            countdown.valueToCheck = 120;
            countdown.overrideText = "<2" + LocalizeHelper::Get("Misc/Time/minutes.abbr");
            // Setup can run more than once on the same modal, and handlers from earlier runs would
            // otherwise add up.
            countdown.OnCountdownEnd.Clear();
            countdown.OnCountdownEnd.Add(
                platform::OwnedCallback<float>(WeakThis<WorldTourTickets_Modal>(), [this](float) {
                    // The callback outlives the modal, which is gone by the time it runs.
                    auto after = onGlobetrotterCountdownFinished;
                    CloseModal();
                    // No owner is given here, unlike the countdown handler above, because the
                    // half-second wait has to outlast the modal that was just closed.
                    platform::Tweens::DelayedCall(0.5f, [after] {
                        if (after)
                            after();
                    });
                }));
            countdown.ResetSeconds(static_cast<float>(globetrotterCountdownValue)).Play();
        }
    }

    SetText(ticketLeftHeader, LocalizeHelper::Get("Tournaments/1 ticket"));
    SetText(ticketLeftDescription, LocalizeHelper::Get("Tournaments/worldtour_ticketbuyvideo"));
    // Uses the same limited number as the price on the button, so the header and the price always
    // describe the same offer.
    SetText(ticketCenterHeader, Extensions::ReplaceAll(LocalizeHelper::Get("Tournaments/amount tickets"),
                                                       "[amount]", std::to_string(ticketsMissing)));
    SetText(ticketCenterDescription, LocalizeHelper::Get("Tournaments/worldtour_ticketbuymax"));
    SetText(ticketRightHeader, LocalizeHelper::Get("Tournaments/Globetrotter pack"));
    SetText(ticketRightDescription, LocalizeHelper::Get("Tournaments/worldtour_ticketbuyglobetrotter"));
    // Shows the daily allowance as used / limit, for example "2 / 4".
    SetText(modalButtomText, LocalizeHelper::Get("Tournaments/worldtour_buyticketcap") + " " +
                                 std::to_string(ticketsCreditsToday) + " / " +
                                 std::to_string(ticketsMaxBuyCredits));
    SetText(modalHeader, LocalizeHelper::Get("Tournaments/worldtour_ticketbuyheader"));
}

// Runs from Setup and on every availability change. The video can be pressed only if one is
// available, it is currently offerable, there is room and allowance for a ticket, and the server
// permits it; otherwise the button stays visible but disabled.
void WorldTourTickets_Modal::RefreshVideoButton() {
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::WORLD_TOUR_TICKET_MODAL, std::nullopt,
                                 nullptr);
    if (!ticketLeftButton)
        return;
    ticketLeftButton->GetSceneObject().SetActive(true);
    auto& offers = OffersManager::Instance();
    const bool offered =
        offers.IsVideoAvailable() && offers.VideoOfferable() && canBuyTickets && videoTicketAllowed;
    if (auto* button = ticketLeftButton->PlacedPrefab()) {
        if (!offered)
            button->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
        button->SetIsInteractable(offered);
    }
}

// An earlier reward handler is removed first, so repeated presses leave one registered and a
// reward is handled once.
void WorldTourTickets_Modal::WatchVideo() {
    auto& offers = OffersManager::Instance();
    if (rewardHandler_)
        offers.OnVideoRewarded.Remove(rewardHandler_);
    rewardHandler_ = offers.OnVideoRewarded.Add(platform::OwnedCallback<const std::string&, int>(
        WeakThis<WorldTourTickets_Modal>(),
        [this](const std::string& point, int amount) { OnVideoRewarded(point, amount); }));
    // The handler is in place before the video starts, so its reward can't be missed. Offerable is
    // then switched off, and RefreshVideoButton keeps the button disabled for as long as that
    // lasts.
    offers.ShowVideo();
    offers.SetVideoOfferable(false);
}

// The reward point and amount are ignored; the event serves only as the signal to claim the
// engagement.
void WorldTourTickets_Modal::OnVideoRewarded(const std::string&, int) {
    DeltaDNAEngageHelper::ClaimEngagement();
}

void WorldTourTickets_Modal::CloseModal() {
    if (auto* modals = ModalManager::Instance())
        modals->ForceHide();
}

// Sends the word "fill" and not the number on the button, so ticketsMissing is for display and
// isn't part of the request.
void WorldTourTickets_Modal::TicketCenterButtonAction() {
    Buy(BUY_TICKETS_CALL, {{"amount", "fill"}});
}

void WorldTourTickets_Modal::TicketLeftButtonAction() {
    Buy(BUY_TICKETS_CALL, {{"amount", "1"}});
}

void WorldTourTickets_Modal::BuyGlobetrotter() {
    Buy(BUY_GLOBETROTTER_CALL, {});
}

// Shared by the purchases, which differ only in endpoint and fields. The reply is bound to a weak
// handle, as the modal may be closed before the answer arrives.
void WorldTourTickets_Modal::Buy(const char* endpoint, platform::HttpFields fields) {
    APICallManager::Instance()
        .AfterLostReply(reloadAfterLostReply)
        .Post(std::move(fields), endpoint,
              APICallManager::SuccessCallback(WeakThis<WorldTourTickets_Modal>(),
                                              [this](const Json& reply) { OnPurchase(reply); }),
              nullptr);
}

// An error leaves the dialog open and unchanged. On success the modal is hidden first and the page
// then reloaded, which is how the new ticket count reaches the screen.
void WorldTourTickets_Modal::OnPurchase(const Json& reply) {
    if (reply.is_object() && JsonRead::Present(reply, "error"))
        return;
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalCreditsGet.Play();
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
    if (auto* pages = PageManager::Instance())
        pages->ReloadPage();
}

} // namespace Quorvela
