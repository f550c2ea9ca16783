#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

#include <map>
#include <string>

namespace Quorvela {

// The front of the analytics services: attribution events and the customer user id (through
// Vornic_AppsFlyer), app-analytics events, and the app-analytics first-session timer ("3_min_session",
// "5_min_session", "7_min_session" in real time). Every call catches its own failures and logs them, so
// no analytics failure reaches the player. A component on the managers' scene object, one per run; main
// thread only. No event carries the login token.
class Vornic_Analytics : public platform::Component {
public:
    static inline bool DEBUG = false;
    static inline bool IsInstantiated = false;
    // Declared for the service's start-up; nothing sets it.
    static inline bool IsInitialized = false;

    static Vornic_Analytics& Instance();

    // Sets DEBUG, starts the attribution service with the build's keys and becomes the session cache's
    // attribution sender. Called once by start-up.
    void Init(bool debug);

    void LogApsFlyerEvent(const std::string& eventName, const std::map<std::string, std::string>& values);
    void SetUserId(const std::string& userId);
    // Starts the app-analytics first-session timer.
    void SetFirstSession();

    void LogFirebaseAnalyticsEvent(const std::string& eventName);
    void LogFirebaseAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                                   const std::string& paramValue);
    void LogFirebaseSignupEvent();
    void LogFirebaseLoginEvent();
    void LogFirebaseTutorialBeginEvent();
    void LogFirebaseTutorialEndEvent();
    void LogFirebaseAppOpenEvent();
    void LogFirebaseAcheivementEvent(const std::string& acheivement);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task StartTimeTracking();
    template <class F> static void Guarded(const char* service, F&& call);
};

} // namespace Quorvela
