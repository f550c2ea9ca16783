#pragma once
#include "model/PlayerItem.h"

#include "platform/engine/OwnedCallback.h"

#include <memory>

namespace Quorvela {

// The club's stock of one item kind as the server holds it now ("club/get-item"); the reply's user block
// refreshes the credits on the way. `done` gets the item, or nothing when the server answered none.
// Use: after an order on the stock failed without a reply, so the modal shows what the server took.
void ReloadPlayerItem(PlayerItem::PlayerItemType type,
                      platform::OwnedCallback<std::shared_ptr<PlayerItem>> done);

} // namespace Quorvela
