/*
 * Routes attribution callbacks, which arrive as receiver, method and argument texts, to the
 * handler whose name matches the method text. Awake subscribes and OnDestroy ends the
 * subscription, so handlers run through it only between the two. Handlers end in printCallback,
 * and the store link handler may also open a link. Separately, a task started after a sign-up
 * sends three timed events from the shared evnt map.
 */
#include "client/services/AppsFlyerTrackerCallbacks.h"

#include "client/services/Vornic_AppsFlyer.h"
#include "core/DebugLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/AttributionService.h"
#include "platform/services/UrlOpener.h"

namespace Quorvela {

void AppsFlyerTrackerCallbacks::Awake() {
    // Nobody needs to read that the receiver woke but a developer.
    DebugLog::Log("AppsFlyerTrackerCallbacks:: awake");
    // The subscription sees callbacks for every receiver, so the name test picks out this object's
    // own. Renaming the scene object to something the service doesn't address would silence all
    // the handlers. The lambda uses the raw this pointer, hence the weak reference beside it and
    // the handle kept for OnDestroy.
    callbacksHandle_ = platform::AttributionService::Callbacks().Subscribe(
        platform::OwnedCallback<const std::string&, const std::string&, const std::string&>(
            WeakThis<AppsFlyerTrackerCallbacks>(),
            [this](const std::string& receiver, const std::string& method, const std::string& argument) {
                if (receiver == GetSceneObject().Name())
                    Dispatch(method, argument);
            }));
}

void AppsFlyerTrackerCallbacks::OnDestroy() {
    // Ends the subscription while the object still exists, since its lambda calls into this
    // object.
    callbacksHandle_.Reset();
}

void AppsFlyerTrackerCallbacks::StartFirstSessionEventTimer(const std::string& userID,
                                                            const std::string& clubID) {
    // Filled before the task starts, because StartTimeTracking reads evnt anew at each send rather
    // than taking a copy. Changing the map during the next seven minutes changes the events still
    // to come.
    evnt = {{"userId", userID}, {"clubId", clubID}};
    StartTask(StartTimeTracking());
}

platform::Task AppsFlyerTrackerCallbacks::StartTimeTracking() {
    // Each wait counts from the previous event, not from the start: 180 s, then 180 + 120 = 300 s,
    // then 420 s. The number in each event name is therefore the minutes since the start, and
    // changing one wait shifts all later events.
    co_await platform::Seconds(180);
    Vornic_AppsFlyer::TrackRichEvent("Session3", evnt);
    co_await platform::Seconds(120);
    Vornic_AppsFlyer::TrackRichEvent("Session5", evnt);
    co_await platform::Seconds(120);
    Vornic_AppsFlyer::TrackRichEvent("Session7", evnt);
}

void AppsFlyerTrackerCallbacks::Dispatch(const std::string& method, const std::string& argument) {
    // Names must match exactly, including case. A new callback needs a branch here as well as a
    // handler; without one it falls through to the log line at the end.
    if (method == "didReceiveConversionData")
        didReceiveConversionData(argument);
    else if (method == "didReceiveConversionDataWithError")
        didReceiveConversionDataWithError(argument);
    else if (method == "didFinishValidateReceipt")
        didFinishValidateReceipt(argument);
    else if (method == "didFinishValidateReceiptWithError")
        didFinishValidateReceiptWithError(argument);
    else if (method == "onAppOpenAttribution")
        onAppOpenAttribution(argument);
    else if (method == "onAppOpenAttributionFailure")
        onAppOpenAttributionFailure(argument);
    else if (method == "onInAppBillingSuccess")
        onInAppBillingSuccess();
    else if (method == "onInAppBillingFailure")
        onInAppBillingFailure(argument);
    else if (method == "onInviteLinkGenerated")
        onInviteLinkGenerated(argument);
    else if (method == "onOpenStoreLinkGenerated")
        onOpenStoreLinkGenerated(argument);
    else
        printCallback("AppsFlyerTrackerCallbacks:: unknown callback " + method);
}

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
    printCallback("AppsFlyerTrackerCallbacks:: got conversion data = " + conversionData);
}
void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string& error) {
    printCallback("AppsFlyerTrackerCallbacks:: got conversion data error = " + error);
}
void AppsFlyerTrackerCallbacks::didFinishValidateReceipt(const std::string& validateResult) {
    printCallback("AppsFlyerTrackerCallbacks:: got didFinishValidateReceipt = " + validateResult);
}
void AppsFlyerTrackerCallbacks::didFinishValidateReceiptWithError(const std::string& error) {
    printCallback("AppsFlyerTrackerCallbacks:: got didFinishValidateReceiptWithError error = " + error);
}
void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& validateResult) {
    printCallback("AppsFlyerTrackerCallbacks:: got onAppOpenAttribution = " + validateResult);
}
void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    printCallback("AppsFlyerTrackerCallbacks:: got onAppOpenAttributionFailure error = " + error);
}
void AppsFlyerTrackerCallbacks::onInAppBillingSuccess() {
    printCallback("AppsFlyerTrackerCallbacks:: got onInAppBillingSuccess succcess");
}
void AppsFlyerTrackerCallbacks::onInAppBillingFailure(const std::string& error) {
    printCallback("AppsFlyerTrackerCallbacks:: got onInAppBillingFailure error = " + error);
}
void AppsFlyerTrackerCallbacks::onInviteLinkGenerated(const std::string& link) {
    printCallback("AppsFlyerTrackerCallbacks:: generated userInviteLink " + link);
}

void AppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) {
    // Logged before the check, so a refused link can still be found in the log; the warning below
    // doesn't repeat it.
    printCallback("onOpenStoreLinkGenerated:: generated store link " + link);
    // The link comes from outside: only web and store links are handed to the device.
    if (!platform::UrlOpener::IsSafeToOpen(link)) {
        platform::Log::Warning("attribution store link not opened: it is neither https nor a store link");
        return;
    }
    platform::UrlOpener::Installed().OpenUrl(link);
}

void AppsFlyerTrackerCallbacks::printCallback(const std::string& line) {
    platform::Log::Info(line);
}

} // namespace Quorvela
