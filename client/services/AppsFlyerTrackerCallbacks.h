#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

#include <map>
#include <string>

namespace Quorvela {

// Receives the attribution service's callbacks, which the service addresses to this object's name, and
// runs the attribution first-session events ("Session3", "Session5", "Session7") after a sign-up. The
// callbacks are only logged; a generated store link is opened when it is safe to open. Lives on its own
// scene object, "AppsFlyerTrackerCallbacks", for the rest of the run.
class AppsFlyerTrackerCallbacks : public platform::Component {
public:
    // Parameters of the first-session events.
    std::map<std::string, std::string> evnt;

    void StartFirstSessionEventTimer(const std::string& userID, const std::string& clubID);

    void didReceiveConversionData(const std::string& conversionData);
    void didReceiveConversionDataWithError(const std::string& error);
    void didFinishValidateReceipt(const std::string& validateResult);
    void didFinishValidateReceiptWithError(const std::string& error);
    void onAppOpenAttribution(const std::string& validateResult);
    void onAppOpenAttributionFailure(const std::string& error);
    void onInAppBillingSuccess();
    void onInAppBillingFailure(const std::string& error);
    void onInviteLinkGenerated(const std::string& link);
    void onOpenStoreLinkGenerated(const std::string& link);

    // Calls the callback of that name; an unknown name is logged.
    void Dispatch(const std::string& method, const std::string& argument);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task StartTimeTracking();
    static void printCallback(const std::string& line);

    platform::ScopedSubscription callbacksHandle_;
};

} // namespace Quorvela
