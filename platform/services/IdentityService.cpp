#include "platform/services/IdentityService.h"

#include "platform/engine/Log.h"
#include "platform/services/ServiceSlot.h"

namespace platform {

using IdentitySlot = ServiceSlot<IdentityService, LocalIdentityService>;

IdentityService& IdentityService::Installed() {
    return IdentitySlot::Installed();
}
void IdentityService::Install(std::shared_ptr<IdentityService> service) {
    IdentitySlot::Install(std::move(service));
}

const char* DependencyStatusName(IdentityService::DependencyStatus status) {
    using S = IdentityService::DependencyStatus;
    switch (status) {
    case S::Available:
        return "Available";
    case S::UnavailableDisabled:
        return "UnavailableDisabled";
    case S::UnavailableInvalid:
        return "UnavailableInvalid";
    case S::UnavailableMissing:
        return "UnavailableMissing";
    case S::UnavailableUpdating:
        return "UnavailableUpdating";
    case S::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

void LocalIdentityService::CheckAndFixDependencies(std::function<void(DependencyStatus)> completion) {
    if (completion)
        completion(DependencyStatus::Available);
}

void LocalIdentityService::SignInWithGoogleIdToken(const std::string&,
                                                   std::function<void(const SignInResult&)> completion) {
    if (completion)
        completion(SignInResult{});
}

void LocalIdentityService::GetUserToken(bool, std::function<void(const TokenResult&)> completion) {
    if (completion)
        completion(TokenResult{std::nullopt, "not signed in"});
}

} // namespace platform
