/*
 * The local ad service does nothing but write log lines: a request to show a video or the
 * offerwall returns at once and raises no event, neither opened, closed nor failed. Code that
 * waits for one of these hears nothing here.
 */
#include "platform/services/AdMediation.h"

#include "platform/engine/Log.h"
#include "platform/services/ServiceSlot.h"

namespace platform {

using AdMediationSlot = ServiceSlot<AdMediation, LocalAdMediation>;

AdMediation& AdMediation::Installed() {
    return AdMediationSlot::Installed();
}
void AdMediation::Install(std::shared_ptr<AdMediation> service) {
    AdMediationSlot::Install(std::move(service));
}

void LocalAdMediation::ValidateIntegration() {
    Log::Info("Ads: no ad-mediation service on this machine; no videos or offerwall will be offered");
}

void LocalAdMediation::ShowRewardedVideo(const std::string& placementName) {
    Log::Info("Ads: no video to show for placement \"" + placementName + "\"");
}

void LocalAdMediation::ShowOfferwall() {
    Log::Info("Ads: no offerwall to show");
}

} // namespace platform
