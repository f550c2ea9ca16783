/*
 * Loads the club's items, players and offers and lays them out as either the squad overview or the
 * item upgrade list. Each activation shows the loading overlay and posts a request;
 * OnGetDataSuccess parses the reply into the slide's fields, fills the stock buttons and passes on
 * to SetupPageElements, which picks the view. The offers, their parallel arrays and the countdown
 * belong to one reply, and ClearOffers must run before the next is read. A purchase or an expired
 * countdown reloads the page instead of patching the fields.
 */
#include "research/items/PlayersPlayerItems_Slide.h"

#include "client/CountdownReload.h"
#include "research/items/PlayerItemOffer.h"
#include "research/items/PlayersPlayerItemsOverview_ScrollerController.h"
#include "research/items/PlayersPlayerItems_Page.h"
#include "research/items/PlayersPlayerItems_ScrollerController.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/FadeTween.h"
#include "ui/items/PlayerItemButton.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/scroll/ScrollRectExtended.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/SafeArithmetic.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "model/PlayerItem.h"
#include "squad/items/PlayerItemBuy_Modal.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

#include <limits>

namespace Quorvela {

using platform::Json;

namespace {

// Numbers only: a numeric string such as "5" gives the fallback, as do a missing key and a token
// that is not an object.
float NumberOr(const Json& token, const char* key, float fallback) {
    const Json* value = token.is_object() ? JsonRead::Present(token, key) : nullptr;
    // A figure past a float's range (which a cast could not hold) reads as the fallback.
    return value && value->is_number() ? NumberInRange<float>(*value, key, -std::numeric_limits<float>::max(),
                                                              std::numeric_limits<float>::max())
                                             .value_or(fallback)
                                       : fallback;
}

} // namespace

std::string PlayersPlayerItems_Slide::GetSlideName() {
    return Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/Player items"));
}

void PlayersPlayerItems_Slide::Awake() {
    Slide::Awake();
    // Dragging across the item row scrolls the squad list under it.
    for (auto* button : itemButtons)
        if (button)
            RelayDrags(button->clickBehaviour);
}

// Forwards the three drag events of a button to the squad list's scroll rect, so a drag that
// starts on the button still scrolls. Used for the stock buttons in Awake and again for each offer
// card, whose button exists only after its Setup. Does nothing without a button behaviour or a
// squad list.
void PlayersPlayerItems_Slide::RelayDrags(ButtonClickBehaviour* behaviour) {
    if (!behaviour || !overviewScroller)
        return;
    auto* list = overviewScroller;
    // Makes one forwarder per scroll rect method. The rect is looked up at the time of the event,
    // so a list whose rect is not set ignores the drag.
    auto relay = [list](void (ScrollRectExtended::*handler)(platform::PointerEventData&)) {
        return [list, handler](platform::PointerEventData& event) {
            if (auto* rect = list->linkedScrollRectExtended)
                (rect->*handler)(event);
        };
    };
    // The slide owns both the buttons and the list, so the relays never outlive them.
    behaviour->OnOnDrag = relay(&ScrollRectExtended::OnDrag);
    behaviour->OnOnBeginDrag = relay(&ScrollRectExtended::OnBeginDrag);
    behaviour->OnOnEndDrag = relay(&ScrollRectExtended::OnEndDrag);
}

// Button i shows stock item i. Buttons past the end of the stock, or facing a null item, are
// hidden and leave a gap; items beyond the number of buttons are not shown here.
void PlayersPlayerItems_Slide::SetupItemButtons() {
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        auto* button = itemButtons[i];
        const bool shown = i < playerItems.size() && playerItems[i];
        button->GetSceneObject().SetActive(shown);
        if (!shown)
            continue;
        auto item = playerItems[i];
        // The click handler holds its own reference to the item, so it stays valid when a later
        // reply replaces playerItems.
        button->Setup(item, PlayerItemButton::State::OVERVIEW_WITH_AMOUNT,
                      [this, item] { OpenPlayerItemModal(item); });
        button->GetSceneObject().GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    }
}

void PlayersPlayerItems_Slide::OnEnable() {
    Slide::OnEnable();
    if (overviewCanvasGroup) {
        // Undoes what an earlier visit may have left: SetupPageElements deactivates this group for
        // the upgrade list, and ToggleOverviewView starts its fade from zero alpha.
        overviewCanvasGroup->SetAlpha(1);
        overviewCanvasGroup->GetSceneObject().SetActive(true);
    }
    FirstVisit();
    // Shown before the request goes out, since the reply handler is what hides it.
    ShowLoadingOverlay();
    LoadData();
}

void PlayersPlayerItems_Slide::FirstVisit() {
    if (!PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_PLAYER_ITEMS_FIRST_VISIT))
        return;
    // Marked before the modal is looked up, so the visit counts as done even when there is no
    // modal instance.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_PLAYER_ITEMS_FIRST_VISIT);
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                            LocalizeHelper::Get("Staff/Staff_modals/firstvisit_playeritems"),
                            StaffType::ASSISTANT_MANAGER, false);
}

// The lambda captures this directly, so the weak handle goes with it for a reply that arrives
// after the slide is gone.
void PlayersPlayerItems_Slide::LoadData() {
    APICallManager::Instance().Post(
        platform::HttpFields{{"all", "1"}}, ITEMS_CALL,
        {WeakThis<PlayersPlayerItems_Slide>(), [this](const Json& reply) { OnGetDataSuccess(reply); }},
        nullptr);
}

// A reply with an error, or without a data object, changes nothing on screen apart from hiding the
// overlay. In a good reply, missing costs, players or items keep their earlier values, while a
// missing item cost becomes 0. If parsing throws, the fields read up to that point stay set and
// the page layout is skipped.
void PlayersPlayerItems_Slide::OnGetDataSuccess(const Json& reply) {
    const Json* data =
        reply.is_object() && !JsonRead::Present(reply, "error") ? JsonRead::Present(reply, "data") : nullptr;
    if (data && data->is_object()) {
        // Outside the try block, so the earlier offers and their countdown are gone even if this
        // reply turns out unreadable.
        ClearOffers();
        try {
            Alerts::ForcedAlertRemove(Alerts::AlertType::PLAYER_ITEMS);
            itemCost = ClampedCast<int>(NumberOr(*data, "item_cost", 0));
            if (const Json* costs = JsonRead::Present(*data, "upgrade_costs"))
                upgradeCosts = PlayerItemOffers::ParseUpgradeCosts(*costs);
            if (const Json* players = JsonRead::Present(*data, "players"))
                allPlayers = Player::PlayersFromToken(*players);
            if (const Json* items = JsonRead::Present(*data, "items"))
                playerItems = PlayerItem::PlayerItemsFromToken(*items);
            SetupItemButtons();
            if (const Json* offers = JsonRead::Present(*data, "offers"); offers && offers->is_array()) {
                Alerts::ForcedAlertRemove(Alerts::AlertType::PLAYER_ITEMS);
                showOffer = true;
                playerItemsOffers = PlayerItem::PlayerItemsFromToken(*offers);
                // Only three offers have a place on the screen.
                if (playerItemsOffers.size() > PlayerItemOffers::MAX_OFFERS)
                    playerItemsOffers.resize(PlayerItemOffers::MAX_OFFERS);
                // Index i ties together the parsed item, its raw entry in the reply and the fixed
                // arrays. The resize above keeps it below MAX_OFFERS, the length of those arrays.
                for (std::size_t i = 0; i < playerItemsOffers.size() && i < offers->size(); ++i) {
                    const Json& offer = (*offers)[i];
                    offerExpiry[i] = NumberOr(offer, "expires_in", 0);
                    offerDiscountAmount[i] = NumberOr(offer, "discount", 0);
                    // Zeroed first so that an entry without ids does not inherit those of the
                    // previous reply; ClearOffers leaves these arrays alone.
                    offerItemID[i] = 0;
                    offerID[i] = 0;
                    JsonRead::Field(offer, "item_id", offerItemID[i]);
                    JsonRead::Field(offer, "offer_id", offerID[i]);
                }
                // Whole credits in 64 bits: a float would show large prices with wrong digits.
                offerItemCost = 0;
                JsonRead::Field(*data, "item_cost", offerItemCost);
                if (expiryLabel)
                    expiryLabel->SetText(LocalizeHelper::Get("Game/Shop/Offer expires in"));
                // One countdown serves all offers and runs on the expiry of the first.
                if (!playerItemsOffers.empty())
                    SetTimerSeconds(offerExpiry[0]);
            }
            // Comes last because it reads the players, offers, discounts and prices set above.
            SetupPageElements(*data);
        } catch (const std::exception& e) {
            platform::Log::Warning(std::string("player items: unreadable reply: ") + e.what());
        }
    }
    // Placed after the branches so the overlay goes away for good, failed and unreadable replies
    // alike.
    HideLoadingOverlay();
}

void PlayersPlayerItems_Slide::ClearOffers() {
    for (auto* card : offers)
        if (card)
            card->GetSceneObject().Destroy();
    // These are plain pointers to the cards just destroyed, so the list must be emptied with them.
    offers.clear();
    playerItemsOffers.clear();
    showOffer = false;
    // The countdown of offers that are gone reloads nothing.
    countdownEnd_.Reset();
    countdownTick_.Reset();
}

// Restarts the single countdown with new texts and a new duration. Assigning the two subscription
// members replaces those of an earlier run, so one timer does not count twice. timeLeft is the
// slide's own copy and is kept even without a countdown.
void PlayersPlayerItems_Slide::SetTimerSeconds(float seconds) {
    timeLeft = seconds;
    if (!countdown)
        return;
    countdown->Reset();
    countdown->SetPreText(LocalizeHelper::Get("Game/Shop/Offer expires in") + " ");
    countdown->SetSeconds(seconds);
    countdown->LeadingZeros = true;
    countdown->SetSplitterText("d ", countdown->splitterHours, countdown->splitterMinutes,
                               countdown->splitterSeconds);
    countdown->overrideText = LocalizeHelper::Get("Clubs/Achievements/complete");
    countdown->Play();
    // Each update takes one second off, so a timer set to 90 leaves timeLeft at 89 after the
    // first.
    countdownTick_ = countdown->OnCountdownUpdate.Subscribe(platform::OwnedCallback<float>(
        WeakThis<PlayersPlayerItems_Slide>(), [this](float) { timeLeft -= 1; }));
    // The offers are fetched again once they run out (also one the server sends as run out already).
    countdownEnd_ = countdown->OnCountdownEnd.Subscribe(
        platform::OwnedCallback<float>(WeakThis<PlayersPlayerItems_Slide>(), [this](float) {
            CountdownReload::Later("player_items_offer",
                                   platform::Weak<void>(WeakThis<PlayersPlayerItems_Slide>()), [] {
                                       if (auto* pages = PageManager::Instance())
                                           pages->ReloadPageAndSlide();
                                   });
        }));
}

// Chooses between the two views and, for the squad, positions everything by whether there are
// offers. It expects the reply's fields to be stored already and ClearOffers to have run, since it
// appends new cards to offers.
void PlayersPlayerItems_Slide::SetupPageElements(const Json& data) {
    // The upgrade list takes the raw data because it reads the items and the sell value from it
    // itself. Returning here leaves the squad's headers, offers and padding untouched.
    if (ShowsUpgradeList()) {
        if (overviewCanvasGroup)
            overviewCanvasGroup->GetSceneObject().SetActive(false);
        if (upgradeListHolder)
            upgradeListHolder->SetActive(true);
        if (upgradeScroller)
            upgradeScroller->FillData(data, allPlayers, this);
        return;
    }
    if (overviewScroller)
        overviewScroller->FillData(allPlayers, [this] { ReloadPage(); });
    const char* headers[] = {"Matches/Players", "Players/Headers/Quality", "Players/Player items"};
    for (std::size_t i = 0; i < headerLabels.size(); ++i)
        if (headerLabels[i])
            headerLabels[i]->SetText(LocalizeHelper::Get(headers[i]));
    if (itemButtonLayoutGroup)
        itemButtonLayoutGroup->SetActive(true);

    // showOffer is set for any offers array, even an empty one, so the list is tested as well.
    const bool withOffers = showOffer && !playerItemsOffers.empty();
    if (offerHolder)
        offerHolder->SetActive(withOffers);
    if (withOffers) {
        offsetValue_ScrollerTopPadding = TOP_PADDING_OFFERS;
        offsetValue_MagicScrollContentOffset = CONTENT_OFFSET_OFFERS;
        for (std::size_t i = 0; i < playerItemsOffers.size(); ++i) {
            if (!playerItemsOffers[i] || !offerLayoutGroup)
                continue;
            auto* card = PlayerItemOffer::Create(offerLayoutGroup, "offer" + std::to_string(i));
            // Slots are 340 apart and centred: offers 0, 1 and 2 land at x = -340, 0 and 340. A
            // null offer leaves its slot empty, so a card's place in the offers vector can differ
            // from i.
            card->GetSceneObject().GetTransform().SetLocalPosition(
                {-340.0f + 340.0f * static_cast<float>(i), 0, 0});
            // Priced from the 64-bit offerItemCost rather than itemCost, which passes through a
            // float.
            const auto prices = PlayerItemOffers::OfferPrices(offerItemCost, playerItemsOffers[i]->Amount,
                                                              offerDiscountAmount[i]);
            card->Setup(playerItemsOffers[i], offerDiscountAmount[i], offerItemID[i], offerID[i],
                        prices.previous, prices.current);
            // The placed button is asked for after Setup and may be missing, in which case the
            // card relays no drags.
            if (auto* placed = card->button ? card->button->PlacedPrefab() : nullptr)
                RelayDrags(placed->clickBehaviour);
            offers.push_back(card);
        }
    } else {
        // With no offers above it the stock row takes their place; only y changes, and x is kept.
        if (itemButtonLayoutGroup) {
            auto& transform = itemButtonLayoutGroup->GetTransform();
            transform.SetLocalPosition({transform.LocalPosition().x, ITEM_ROW_Y_NO_OFFERS, 0});
        }
        offsetValue_ScrollerTopPadding = TOP_PADDING_NO_OFFERS;
        offsetValue_MagicScrollContentOffset = CONTENT_OFFSET_NO_OFFERS;
    }
    // The padding must be set before the reload so that the rows are laid out below the new top
    // space. It is read, changed and written back to preserve the other sides.
    if (auto* list = overviewScroller ? overviewScroller->listView : nullptr) {
        auto padding = list->GetPadding();
        padding.top = offsetValue_ScrollerTopPadding;
        list->SetPadding(padding);
        list->ReloadData();
    }
    // Followers are set up after the list has its new padding and rows.
    for (auto* follower : {magicScrollTop, magicScrollContent})
        if (follower)
            follower->Set();
    // The headers hang HEADER_Y = 665 above this object, so they end up at 665 - 540 = 125 with
    // offers and at 665 - 130 = 535 without.
    if (contentOffsetter)
        contentOffsetter->GetTransform().SetLocalPosition({0, offsetValue_MagicScrollContentOffset, 0});
}

// Setup is deferred to OnBeforeShow, which therefore has to be assigned before Show is called.
// Nothing is shown if the manager, a modal of the expected type or the item is missing.
void PlayersPlayerItems_Slide::OpenPlayerItemModal(std::shared_ptr<PlayerItem> item) {
    auto* modals = ModalManager::Instance();
    auto* modal =
        modals ? dynamic_cast<PlayerItemBuy_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_BUY)) : nullptr;
    if (!modal || !item)
        return;
    // Captures nothing from the slide and looks both managers up when the purchase completes. The
    // modal is hidden first, then the reload fetches the new stock.
    modal->OnItemBought = [](const PlayerItem&) {
        if (auto* m = ModalManager::Instance())
            m->Hide();
        if (auto* pages = PageManager::Instance())
            pages->ReloadPageAndSlide();
    };
    // Copied now, so the modal shows the price that was current at the click, whatever a later
    // reply sets.
    const int cost = itemCost;
    modals->OnBeforeShow = platform::OwnedCallback<>(modal->WeakThis<PlayerItemBuy_Modal>(),
                                                     [modal, item, cost] { modal->Setup(*item, cost); });
    modals->Show();
}

void PlayersPlayerItems_Slide::ReloadPage() {
    if (auto* pages = PageManager::Instance())
        pages->ReloadPageAndSlide();
}

// The two directions differ: true fades the squad in over FADE_SECONDS, while false does not fade
// out but reloads the whole page.
void PlayersPlayerItems_Slide::ToggleOverviewView(bool toggle) {
    if (!toggle) {
        ReloadPage();
        return;
    }
    if (!overviewCanvasGroup)
        return;
    overviewCanvasGroup->GetSceneObject().SetActive(true);
    // Alpha goes to zero before the tween, so the fade runs from 0 to 1 whatever value was left
    // behind.
    overviewCanvasGroup->SetAlpha(0);
    FadeTween::To(overviewCanvasGroup, 1, FADE_SECONDS);
}

// Read from the current page options on each call. A missing page manager, options or upgrade list
// all fall back to the squad view.
bool PlayersPlayerItems_Slide::ShowsUpgradeList() const {
    auto* pages = PageManager::Instance();
    return upgradeScroller && pages && pages->GetPageOptions() &&
           pages->GetPageOptions()->GetBool(PlayersPlayerItems_Page::UPGRADE_LIST);
}

} // namespace Quorvela
