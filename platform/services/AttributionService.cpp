/*
 * Local attribution writes its calls to the analytics log file in two shapes: tracked events carry
 * "event" and "params", the other calls carry "call" and, where it may be shown, a "value".
 * Callbacks stand apart from this: one shared event serves whichever service is installed, and the
 * local one never raises it.
 */
#include "platform/services/AttributionService.h"

#include "platform/engine/Singleton.h"
#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/ServiceSlot.h"

namespace platform {

namespace {
constexpr char kService[] = "attribution";
using Slot = ServiceSlot<AttributionService, LocalAttributionService>;
} // namespace

AttributionService::CallbackEvent& AttributionService::Callbacks() {
    return Singleton<CallbackEvent>([](CallbackEvent& callbacks) { callbacks.Clear(); });
}

AttributionService& AttributionService::Installed() {
    return Slot::Installed();
}

void AttributionService::Install(std::shared_ptr<AttributionService> service) {
    Slot::Install(std::move(service));
}

// The key parameter is left unnamed, so only the fact of the start reaches the file.
void LocalAttributionService::Start(const std::string&) {
    AnalyticsLogFile::Append(kService, Json{{"call", "start"}});
}

void LocalAttributionService::SetAppId(const std::string& appId) {
    AnalyticsLogFile::Append(kService, Json{{"call", "app_id"}, {"value", appId}});
}

void LocalAttributionService::TrackRichEvent(const std::string& eventName, const Parameters& values) {
    // Begins as an object so that an event without values still has "params":{} and not null.
    Json params = Json::object();
    for (const auto& [key, value] : values)
        params[key] = value;
    AnalyticsLogFile::Append(kService, Json{{"event", eventName}, {"params", std::move(params)}});
}

void LocalAttributionService::SetCustomerUserId(const std::string& userId) {
    AnalyticsLogFile::Append(kService, Json{{"call", "customer_user_id"}, {"value", userId}});
}

void LocalAttributionService::UpdateServerUninstallToken(const std::string&) {
    AnalyticsLogFile::Append(kService, Json{{"call", "uninstall_token"}});
}

} // namespace platform
