#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <optional>

namespace Quorvela {

// What the login-reward modals read of a "tutorial/claim-gift" reply. A claim is granted only when
// "data"."success" is true; missing, null or unreadable counts as a refusal. For the claim replies of the
// login-reward modals.
struct LoginGiftReply {
    static constexpr char CLAIM_GIFT_CALL[] = "tutorial/claim-gift";

    bool granted = false;
    // "data"."rewards"; an empty array when absent.
    platform::Json rewards = platform::Json::array();
    // "data"."gifts"."countdown": seconds until the next gift; an unreadable value is logged and dropped.
    std::optional<std::int64_t> nextCountdown;

    static LoginGiftReply Read(const platform::Json& reply);
};

} // namespace Quorvela
