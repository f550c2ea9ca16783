/*
 * Asks the server for one item kind and hands the parsed item, or null, to the caller's callback
 * once the reply arrives.
 */
#include "squad/items/PlayerItemReload.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"

#include "platform/engine/Log.h"

#include <string>

namespace Quorvela {

void ReloadPlayerItem(PlayerItem::PlayerItemType type,
                      platform::OwnedCallback<std::shared_ptr<PlayerItem>> done) {
    APICallManager::Instance().Post(
        platform::HttpFields{{"item_id", std::to_string(static_cast<int>(type))}}, "club/get-item",
        [done](const platform::Json& reply) {
            const platform::Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
            const platform::Json* item =
                data && data->is_object() ? JsonRead::Present(*data, "item") : nullptr;
            // Stays null when the reply, its data or its item is absent or not an object, or when
            // parsing throws, so the caller needs just one null check for these cases.
            std::shared_ptr<PlayerItem> fresh;
            try {
                if (item && item->is_object())
                    fresh = PlayerItem::PlayerItemFromToken(*item);
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("item reload: ") + failure.what());
            }
            done(fresh);
        },
        nullptr);
}

} // namespace Quorvela
