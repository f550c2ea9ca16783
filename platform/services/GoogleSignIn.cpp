#include "platform/services/GoogleSignIn.h"

#include "platform/engine/Log.h"
#include "platform/services/ServiceSlot.h"

namespace platform {

using GoogleSignInSlot = ServiceSlot<GoogleSignIn, LocalGoogleSignIn>;

GoogleSignIn& GoogleSignIn::Installed() {
    return GoogleSignInSlot::Installed();
}
void GoogleSignIn::Install(std::shared_ptr<GoogleSignIn> service) {
    GoogleSignInSlot::Install(std::move(service));
}

namespace {
void ReportCancelled(const GoogleSignIn::Completion& completion) {
    Log::Info("Google sign-in is not available on this machine");
    if (completion)
        completion(GoogleSignInResult{});
}
} // namespace

void LocalGoogleSignIn::SignIn(Completion completion) {
    ReportCancelled(completion);
}
void LocalGoogleSignIn::SignInSilently(Completion completion) {
    ReportCancelled(completion);
}

} // namespace platform
