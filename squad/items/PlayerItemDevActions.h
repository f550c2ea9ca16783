#pragma once
#include "platform/engine/Json.h"

#include <memory>
#include <vector>

namespace Quorvela {

class PlayerItem;

// The developer test page's way into the item shop: buttons that load the club's items and open the
// buy modal on the first kind, or the sell modal on the first kind in stock.
class PlayerItemDevActions {
public:
    static constexpr char ITEMS_CALL[] = "club/get-items";

    static void Install();
    static void OpenBuy();
    static void OpenSell();

    // The items of a "club/get-items" reply's data with their "sell_value" read in, and its "item_cost".
    static std::vector<std::shared_ptr<PlayerItem>> ItemsOf(const platform::Json& data, int& itemCost);
};

} // namespace Quorvela
