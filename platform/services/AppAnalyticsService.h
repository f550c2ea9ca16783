#pragma once
#include <map>
#include <memory>
#include <string>

namespace platform {

// The app-analytics service: named events with at most one text parameter, and the service's own
// predefined event names. Main thread only.
class AppAnalyticsService {
public:
    // The service's predefined events and the parameter of the achievement event.
    static constexpr char EventSignUp[] = "sign_up";
    static constexpr char EventLogin[] = "login";
    static constexpr char EventTutorialBegin[] = "tutorial_begin";
    static constexpr char EventTutorialComplete[] = "tutorial_complete";
    static constexpr char EventAppOpen[] = "app_open";
    static constexpr char EventUnlockAchievement[] = "unlock_achievement";
    static constexpr char ParameterAchievementId[] = "achievement_id";

    virtual ~AppAnalyticsService() = default;

    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    // One text parameter per entry.
    virtual void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) = 0;

    // The service in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static AppAnalyticsService& Installed();
    static void Install(std::shared_ptr<AppAnalyticsService> service);
};

// A machine without the service: events are appended to the analytics log file (AnalyticsLogFile).
class LocalAppAnalyticsService : public AppAnalyticsService {
public:
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) override;
};

} // namespace platform
