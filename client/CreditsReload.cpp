#include "client/CreditsReload.h"

#include "core/APICallManager.h"

namespace Quorvela {

platform::OwnedCallback<> CreditsReload::AfterLostReply() {
    // Not bound to a screen: the credits are the session's, and the claim's screen may be gone by then.
    return [] {
        if (APICallManager::IsInstantiated())
            APICallManager::Instance().PostSilent(REFRESH_CALL, nullptr, nullptr);
    };
}

} // namespace Quorvela
