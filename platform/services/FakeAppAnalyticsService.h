/*
 * Every form of LogEvent appends one record to the same list, so the list holds the events in call
 * order, and tests read it directly or through EventNames.
 */
#pragma once
#include "platform/services/AppAnalyticsService.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Records every event with its parameter, if any.
class FakeAppAnalyticsService : public AppAnalyticsService {
public:
    struct Logged {
        std::string name;
        // Set only by the form that takes a single name and value; a map with one entry goes to
        // parameters and leaves this empty.
        std::optional<std::pair<std::string, std::string>> parameter;
        // The parameters of an event with many.
        std::map<std::string, std::string> parameters;
    };

    void LogEvent(const std::string& eventName) override { events.push_back({eventName, std::nullopt, {}}); }
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const std::string& parameterValue) override {
        events.push_back({eventName, std::make_pair(parameterName, parameterValue), {}});
    }
    void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) override {
        events.push_back({eventName, std::nullopt, parameters});
    }

    // Repeated events are kept: login, login, app_open gives three names.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : events)
            names.push_back(event.name);
        return names;
    }

    std::vector<Logged> events;
};

} // namespace platform
