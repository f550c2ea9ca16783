#include "research/items/PlayersPlayerItems_Slide.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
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
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using platform::Json;

namespace {

float NumberOr(const Json& token, const char* key, float fallback) {
    const Json* value = token.is_object() ? JsonRead::Present(token, key) : nullptr;
    return value && value->is_number() ? value->get<float>() : fallback;
}

std::string Plain(double value) {
    // Whole numbers without a decimal tail; others with up to two places.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

std::string PlayersPlayerItems_Slide::GetSlideName() {
    return Extensions::AllCapsWordCorrector(LocalizeHelper::Get("Players/Player items"));
}

void PlayersPlayerItems_Slide::OnEnable() {
    Slide::OnEnable();
    FirstVisit();
    ShowLoadingOverlay();
    LoadData();
}

void PlayersPlayerItems_Slide::FirstVisit() {
    if (!PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_PLAYER_ITEMS_FIRST_VISIT))
        return;
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_PLAYER_ITEMS_FIRST_VISIT);
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                            LocalizeHelper::Get("Staff/Staff_modals/firstvisit_playeritems"),
                            StaffType::ASSISTANT_MANAGER, false);
}

void PlayersPlayerItems_Slide::LoadData() {
    APICallManager::Instance().Post(
        platform::HttpFields{{"all", "1"}}, ITEMS_CALL,
        {WeakThis<PlayersPlayerItems_Slide>(), [this](const Json& reply) { OnGetDataSuccess(reply); }},
        nullptr);
}

void PlayersPlayerItems_Slide::OnGetDataSuccess(const Json& reply) {
    const Json* data =
        reply.is_object() && !JsonRead::Present(reply, "error") ? JsonRead::Present(reply, "data") : nullptr;
    if (data && data->is_object()) {
        try {
            Alerts::ForcedAlertRemove(Alerts::AlertType::PLAYER_ITEMS);
            itemCost = static_cast<int>(NumberOr(*data, "item_cost", 0));
            if (const Json* costs = JsonRead::Present(*data, "upgrade_costs"))
                upgradeCosts = PlayerItemOffers::ParseUpgradeCosts(*costs);
            if (const Json* players = JsonRead::Present(*data, "players"))
                allPlayers = Player::PlayersFromToken(*players);
            if (const Json* items = JsonRead::Present(*data, "items"))
                playerItems = PlayerItem::PlayerItemsFromToken(*items);
            if (const Json* offers = JsonRead::Present(*data, "offers"); offers && offers->is_array()) {
                showOffer = true;
                playerItemsOffers = PlayerItem::PlayerItemsFromToken(*offers);
                // Only three offers have a place on the screen.
                if (playerItemsOffers.size() > PlayerItemOffers::MAX_OFFERS)
                    playerItemsOffers.resize(PlayerItemOffers::MAX_OFFERS);
                for (std::size_t i = 0; i < playerItemsOffers.size() && i < offers->size(); ++i) {
                    const Json& offer = (*offers)[i];
                    offerExpiry[i] = NumberOr(offer, "expires_in", 0);
                    offerDiscountAmount[i] = NumberOr(offer, "discount", 0);
                    offerItemID[i] = static_cast<int>(NumberOr(offer, "item_id", 0));
                    offerID[i] = static_cast<int>(NumberOr(offer, "offer_id", 0));
                }
                offerItemCost = NumberOr(*data, "item_cost", 0);
                if (!playerItemsOffers.empty())
                    SetTimerSeconds(offerExpiry[0]);
            }
            SetupPageElements();
        } catch (const std::exception& e) {
            platform::Log::Warning(std::string("player items: unreadable reply: ") + e.what());
        }
    }
    HideLoadingOverlay();
}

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
    countdownTick_ = countdown->OnCountdownUpdate.Subscribe(platform::OwnedCallback<float>(
        WeakThis<PlayersPlayerItems_Slide>(), [this](float) { timeLeft -= 1; }));
    // The offers are fetched again once they run out.
    countdownEnd_ = countdown->OnCountdownEnd.Subscribe(
        platform::OwnedCallback<float>(WeakThis<PlayersPlayerItems_Slide>(), [](float) {
            if (auto* pages = PageManager::Instance())
                pages->ReloadPageAndSlide();
        }));
}

void PlayersPlayerItems_Slide::SetupPageElements() {
    for (std::size_t i = 0; i < itemButtons.size(); ++i) {
        auto* button = itemButtons[i];
        const bool shown = i < playerItems.size() && playerItems[i];
        button->GetSceneObject().SetActive(shown);
        if (!shown)
            continue;
        auto item = playerItems[i];
        itemLabels[i]->SetText(LocalizeHelper::GetItemName(item->ItemType) + "\nx" +
                               std::to_string(item->Amount));
        button->OnButtonClick = [this, item] { OpenPlayerItemModal(item); };
    }
    if (offerHolder)
        offerHolder->SetActive(showOffer && !playerItemsOffers.empty());
    for (std::size_t i = 0; i < PlayerItemOffers::MAX_OFFERS; ++i)
        SetupOffer(i);

    listData = PlayerItemOffers::OverviewOrder(allPlayers);
    for (std::size_t i = 0; i < overviewRows.size(); ++i) {
        auto* row = overviewRows[i];
        const bool shown = i < listData.size();
        row->GetSceneObject().SetActive(shown);
        if (!shown)
            continue;
        const auto& player = *listData[i];
        std::string slots;
        for (int k = 0; k < player.PlayerItemsAvailableSlots; ++k) {
            const auto& equipped = player.EquippedPlayerItems;
            slots += k < static_cast<int>(equipped.size()) && equipped[static_cast<std::size_t>(k)]
                         ? (equipped[static_cast<std::size_t>(k)]->CanUpgrade ? " [+]" : " [x]")
                         : " [ ]";
        }
        row->SetText(player.GetName(Player::Names::NameType::FULL) + "  " +
                     std::to_string(player.topSkillValue) + slots);
    }
}

void PlayersPlayerItems_Slide::SetupOffer(std::size_t i) {
    auto* button = offerButtons[i];
    if (!button)
        return;
    const bool shown = i < playerItemsOffers.size() && playerItemsOffers[i];
    button->GetSceneObject().Parent()->SetActive(shown);
    if (!shown)
        return;
    const auto& item = *playerItemsOffers[i];
    const auto rarity = PlayerItemOffers::GetItemRarity(item.Amount);
    const auto prices = PlayerItemOffers::OfferPrices(static_cast<std::int64_t>(offerItemCost), item.Amount,
                                                      offerDiscountAmount[i]);
    offerSaleLabels[i]->SetText("-" + Plain(offerDiscountAmount[i]) + "%");
    offerLabels[i]->SetText(LocalizeHelper::GetRarityName(rarity) + " " +
                            LocalizeHelper::GetItemName(offerItemID[i]));
    std::string buy = LocalizeHelper::Get("Game/Buy amount");
    if (auto at = buy.find("[amount]"); at != std::string::npos)
        buy.replace(at, 8, std::to_string(item.Amount));
    offerPriceLabels[i]->SetText(buy + "  <s>" + std::to_string(prices.previous) + "</s> " +
                                 Plain(prices.current));
    const int itemID = offerItemID[i];
    const int id = offerID[i];
    button->OnButtonClick = [this, itemID, id] { BuyOffer(itemID, id); };
}

void PlayersPlayerItems_Slide::OpenPlayerItemModal(std::shared_ptr<PlayerItem> item) {
    auto* modals = ModalManager::Instance();
    auto* modal =
        modals ? dynamic_cast<PlayerItemBuy_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_BUY)) : nullptr;
    if (!modal || !item)
        return;
    modal->OnItemBought = [](const PlayerItem&) {
        if (auto* m = ModalManager::Instance())
            m->Hide();
        if (auto* pages = PageManager::Instance())
            pages->ReloadPageAndSlide();
    };
    const int cost = itemCost;
    modals->OnBeforeShow = platform::OwnedCallback<>(modal->WeakThis<PlayerItemBuy_Modal>(),
                                                     [modal, item, cost] { modal->Setup(*item, cost); });
    modals->Show();
}

void PlayersPlayerItems_Slide::BuyOffer(int itemID, int offerID) {
    APICallManager::Instance().Post(
        platform::HttpFields{{"item_id", std::to_string(itemID)}, {"offer_id", std::to_string(offerID)}},
        BUY_CALL,
        {WeakThis<PlayersPlayerItems_Slide>(),
         [](const Json& reply) {
             const Json* data = reply.is_object() && !JsonRead::Present(reply, "error")
                                    ? JsonRead::Present(reply, "data")
                                    : nullptr;
             auto* modals = ModalManager::Instance();
             if (!data || !data->is_object() || !modals || !modals->SetModal(ModalType::REWARD_CHESTS))
                 return;
             const Json rewards = data->value("rewards", Json::array());
             // The rewards reopen the modal, which hides this first one: the page reloads behind them.
             modals->OnShow = [rewards] { ModalHelper::PopRewardsModal(rewards); };
             modals->OnHide = [] {
                 if (auto* pages = PageManager::Instance())
                     pages->ReloadPage();
             };
             modals->Show();
         }},
        nullptr);
}

void PlayersPlayerItems_Slide::ReloadPage() {
    if (auto* pages = PageManager::Instance())
        pages->ReloadPageAndSlide();
}

} // namespace Quorvela
