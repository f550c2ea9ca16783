#pragma once
#include "platform/engine/OwnedCallback.h"

namespace Quorvela {

// The reload for a claim or gift whose reply was lost: asks the server for the user's block
// ("user/refresh"), whose credits the reply checks put in the session and the top bar, so the screen shows
// what the server paid out rather than the old figure. Use:
//     api.AfterLostReply(CreditsReload::AfterLostReply()).Post(fields, "user/claim-message", …);
class CreditsReload {
public:
    static constexpr char REFRESH_CALL[] = "user/refresh";
    static platform::OwnedCallback<> AfterLostReply();
};

} // namespace Quorvela
