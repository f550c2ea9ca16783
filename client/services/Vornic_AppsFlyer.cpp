#include "client/services/Vornic_AppsFlyer.h"
#include "platform/engine/ComponentSlot.h"

#include "client/services/AppsFlyerTrackerCallbacks.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/services/AppAnalyticsService.h"
#include "platform/services/AttributionService.h"

#include <exception>

namespace Quorvela {

namespace {
platform::ComponentSlot<AppsFlyerTrackerCallbacks>& Tracker() {
    return platform::Singleton<platform::ComponentSlot<AppsFlyerTrackerCallbacks>>([](auto& tracker) {
        tracker.Reset();
        Vornic_AppsFlyer::SetDebug(false);
    });
}
} // namespace

void Vornic_AppsFlyer::SetDebug(bool on) {
    debug_ = on;
    platform::AttributionService::Installed().SetDebug(on);
}

AppsFlyerTrackerCallbacks* Vornic_AppsFlyer::TrackerCallbacks() {
    return Tracker().Get();
}

void Vornic_AppsFlyer::Init(const std::string& devkey, const std::string&,
                            const std::string& androidPackage) {
    Log("INIT");
    // One receiver per run: a second start-up must not log every callback twice.
    Tracker().GetOrCreate(CALLBACKS_OBJECT_NAME);
    auto& service = platform::AttributionService::Installed();
    service.Start(devkey);
    service.SetAppId(androidPackage);
    service.RequestConversionData(CALLBACKS_OBJECT_NAME);
}

void Vornic_AppsFlyer::TrackRichEvent(const std::string& type, const std::optional<Values>& evnt) {
    try {
        const Values values = evnt.value_or(Values{});
        Log("RICH EVENT:", type);
        if (type == "Signup" || type == "signup") {
            auto* tracker = Tracker().Get();
            if (!tracker)
                throw std::runtime_error("no attribution callbacks object");
            auto field = [&values](const char* key) {
                auto it = values.find(key);
                return it == values.end() ? std::string() : it->second;
            };
            tracker->StartFirstSessionEventTimer(field("userId"), field("clubId"));
        }
        platform::AttributionService::Installed().TrackRichEvent(type, values);
    } catch (const std::exception& e) {
        Log("RICH EVENT dropped:", type, e.what());
    } catch (...) {
        Log("RICH EVENT dropped:", type);
    }
}

void Vornic_AppsFlyer::OnTokenReceived(const std::string& token) {
    Log("UNINSTALL TOKEN received");
    platform::AttributionService::Installed().UpdateServerUninstallToken(token);
}

void Vornic_AppsFlyer::LogFirebaseFromAppsFlyerEvent(const std::string& type, const Values& values) {
    platform::AppAnalyticsService::Installed().LogEvent(type, values);
}

void Vornic_AppsFlyer::SetGameUserId(const std::string& userId) {
    try {
        Log("CUSTOMER USER ID:", userId);
        platform::AttributionService::Installed().SetCustomerUserId(userId);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("attribution customer user id failed: ") + e.what());
    }
}

void Vornic_AppsFlyer::OnConversionData(const platform::Json& data) {
    Log("ON CONVERSION DATA", data);
}

} // namespace Quorvela
