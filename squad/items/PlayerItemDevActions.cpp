/*
 * Adds two developer page actions that open the buy and sell modals on the club's real items. Both
 * go through WithItems, which requests the list, has ItemsOf turn it into items plus a cost, and
 * passes the result to the opener's callback. The callback then picks an item, selects the modal,
 * prepares it and calls Show last, so the preparation is in place when it appears.
 */
#include "squad/items/PlayerItemDevActions.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "model/PlayerItem.h"
#include "squad/items/PlayerItemBuy_Modal.h"
#include "squad/items/PlayerItemSell_Modal.h"
#include "ui/devpages/DevPageActions.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"

#include <functional>

namespace Quorvela {
namespace {

using platform::Json;

// Loads the club's items, then hands them to open while the modal layer lives.
void WithItems(std::function<void(std::vector<std::shared_ptr<PlayerItem>>, int)> open) {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // The callback is copied into the reply handler because WithItems returns before the answer
    // arrives. No failure handler is given, so a failed request opens nothing.
    APICallManager::Instance().Post(platform::HttpFields{{"all", "1"}}, PlayerItemDevActions::ITEMS_CALL,
                                    {modals->WeakThis<ModalManager>(),
                                     [open](const Json& reply) {
                                         if (!reply.is_object() || JsonRead::Present(reply, "error"))
                                             return;
                                         const Json* data = JsonRead::Present(reply, "data");
                                         if (!data || !data->is_object())
                                             return;
                                         // Read first: ItemsOf sets the cost, and arguments are
                                         // evaluated in no fixed order.
                                         int cost = 0;
                                         auto items = PlayerItemDevActions::ItemsOf(*data, cost);
                                         open(std::move(items), cost);
                                     }},
                                    nullptr);
}

} // namespace

std::vector<std::shared_ptr<PlayerItem>> PlayerItemDevActions::ItemsOf(const Json& data, int& itemCost) {
    std::vector<std::shared_ptr<PlayerItem>> items;
    // Reset first, so an unreadable reply can't leave the caller with an older cost.
    itemCost = 0;
    try {
        // The cost is read before the list, so it is still returned when the list is missing.
        JsonRead::Field(data, "item_cost", itemCost);
        const Json* list = JsonRead::Present(data, "items");
        if (!list || !list->is_array())
            return items;
        for (const auto& record : *list) {
            auto item = PlayerItem::PlayerItemFromToken(record);
            if (!item)
                continue;
            // The sell value is read separately from the record and written onto the parsed item.
            if (record.is_object())
                JsonRead::Field(record, "sell_value", item->SellValue);
            items.push_back(std::move(item));
        }
    } catch (const std::exception& failure) {
        // Items read before the failure are still returned: if the third of five records throws,
        // the caller gets the first two.
        platform::Log::Warning(std::string("item shop: the item list is unreadable: ") + failure.what());
    }
    return items;
}

void PlayerItemDevActions::Install() {
    DevPageActions::Add("Buy items", [] { OpenBuy(); });
    DevPageActions::Add("Sell items", [] { OpenSell(); });
}

void PlayerItemDevActions::OpenBuy() {
    WithItems([](std::vector<std::shared_ptr<PlayerItem>> items, int cost) {
        // The manager is looked up again, since this runs only when the reply has arrived.
        auto* modals = ModalManager::Instance();
        if (items.empty() || !modals)
            return;
        // The cast gives null if the layer returns no modal or one of another type, and then
        // nothing is shown.
        auto* modal = dynamic_cast<PlayerItemBuy_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_BUY));
        if (!modal)
            return;
        modal->OnItemBought = [](const PlayerItem&) {
            if (auto* m = ModalManager::Instance())
                m->Hide();
        };
        auto item = items.front();
        // Setup is put off until the modal is about to show. The lambda shares ownership of the
        // item, which outlives the list this way, and the weak owner guards the raw modal pointer.
        modals->OnBeforeShow = platform::OwnedCallback<>(modal->WeakThis<PlayerItemBuy_Modal>(),
                                                         [modal, item, cost] { modal->Setup(*item, cost); });
        modals->Show();
    });
}

void PlayerItemDevActions::OpenSell() {
    WithItems([](std::vector<std::shared_ptr<PlayerItem>> items, int) {
        auto* modals = ModalManager::Instance();
        std::shared_ptr<PlayerItem> item;
        // Only an item in stock can be sold, so with amounts 0, 0 and 4 the third one is taken; if
        // all are 0, no modal opens.
        for (const auto& candidate : items)
            if (candidate->Amount > 0) {
                item = candidate;
                break;
            }
        if (!item || !modals)
            return;
        auto* modal = dynamic_cast<PlayerItemSell_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_SELL));
        if (!modal)
            return;
        // Unlike the buy modal, this one receives its item before OnBeforeShow, which here only
        // installs a sold handler that does nothing.
        modal->Setup(item);
        modals->OnBeforeShow = platform::OwnedCallback<>(modal->WeakThis<PlayerItemSell_Modal>(), [modal] {
            modal->OnItemSold = [](std::shared_ptr<PlayerItem>) {};
        });
        modals->Show();
    });
}

} // namespace Quorvela
