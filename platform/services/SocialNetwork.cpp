/*
 * Routes the service lookup and installation to one shared slot, and answers for a machine without
 * the network. The local callbacks run on the caller's thread before the call returns.
 */
#include "platform/services/SocialNetwork.h"

#include "platform/engine/Log.h"
#include "platform/services/ServiceSlot.h"

namespace platform {

using SocialNetworkSlot = ServiceSlot<SocialNetwork, LocalSocialNetwork>;

SocialNetwork& SocialNetwork::Installed() {
    return SocialNetworkSlot::Installed();
}
void SocialNetwork::Install(std::shared_ptr<SocialNetwork> service) {
    SocialNetworkSlot::Install(std::move(service));
}

SocialNetwork::InitOutcome LocalSocialNetwork::Init(std::function<void()> onInitComplete,
                                                    std::function<void(bool)>) {
    // Set before the callback runs, so a callback that asks IsInitialized already gets true.
    initialized_ = true;
    if (onInitComplete)
        onInitComplete();
    return InitOutcome::Started;
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&,
                                                  std::function<void(const Result&)> completion) {
    // The first member of the result is the cancelled flag; the error and raw answer stay empty.
    Log::Info("Social network: no login on this machine");
    if (completion)
        completion(Result{true, {}, {}});
}

void LocalSocialNetwork::SendAppRequest(const AppRequest&, std::function<void(const Result&)> completion) {
    if (completion)
        completion(Result{true, {}, {}});
}

} // namespace platform
