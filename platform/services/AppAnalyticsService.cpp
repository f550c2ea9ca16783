/*
 * Local app analytics turns all three forms of LogEvent into one shape, an "event" name and a
 * "params" object, and hands it to AnalyticsLogFile, which adds the service name. Nothing is kept
 * in memory between calls.
 */
#include "platform/services/AppAnalyticsService.h"

#include "platform/engine/Json.h"
#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/ServiceSlot.h"

namespace platform {

namespace {
constexpr char kService[] = "app_analytics";
using Slot = ServiceSlot<AppAnalyticsService, LocalAppAnalyticsService>;
} // namespace

AppAnalyticsService& AppAnalyticsService::Installed() {
    return Slot::Installed();
}

void AppAnalyticsService::Install(std::shared_ptr<AppAnalyticsService> service) {
    Slot::Install(std::move(service));
}

void LocalAppAnalyticsService::LogEvent(const std::string& eventName) {
    AnalyticsLogFile::Append(kService, Json{{"event", eventName}, {"params", Json::object()}});
}

void LocalAppAnalyticsService::LogEvent(const std::string& eventName, const std::string& parameterName,
                                        const std::string& parameterValue) {
    // The inner double braces make an object of one entry: parameter "level" with value "3" gives
    // "params":{"level":"3"}.
    AnalyticsLogFile::Append(kService,
                             Json{{"event", eventName}, {"params", {{parameterName, parameterValue}}}});
}

void LocalAppAnalyticsService::LogEvent(const std::string& eventName,
                                        const std::map<std::string, std::string>& parameters) {
    // Starting from an object rather than a default Json, which is null, makes an empty map come
    // out as {}, just as in the form without parameters.
    Json params = Json::object();
    for (const auto& [name, value] : parameters)
        params[name] = value;
    AnalyticsLogFile::Append(kService, Json{{"event", eventName}, {"params", std::move(params)}});
}

} // namespace platform
