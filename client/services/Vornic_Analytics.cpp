#include "client/services/Vornic_Analytics.h"

#include "client/services/Vornic_AppsFlyer.h"
#include "core/Config.h"
#include "core/ManagerHost.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Singleton.h"
#include "platform/services/AppAnalyticsService.h"
#include "session/DataManager.h"

#include <chrono>
#include <exception>

namespace Quorvela {

namespace {
platform::ComponentSlot<Vornic_Analytics>& TheInstance() {
    return platform::Singleton<platform::ComponentSlot<Vornic_Analytics>>([](auto& instance) {
        instance.Reset();
        Vornic_Analytics::DEBUG = false;
        Vornic_Analytics::IsInstantiated = false;
        Vornic_Analytics::IsInitialized = false;
    });
}

// A first session that spent more than this in the background no longer counts as one.
constexpr auto kFirstSessionLimit = std::chrono::minutes(60);
} // namespace

template <class F> void Vornic_Analytics::Guarded(const char* service, F&& call) {
    platform::GuardedCall(service, std::forward<F>(call));
}

Vornic_Analytics& Vornic_Analytics::Instance() {
    auto& instance = ManagerHost::Instance(TheInstance(), "Vornic_Analytics");
    IsInstantiated = true;
    return instance;
}

void Vornic_Analytics::Awake() {
    if (ManagerHost::Claim(TheInstance(), *this))
        IsInstantiated = true;
}

void Vornic_Analytics::OnDestroy() {
    if (TheInstance().Holds(*this))
        IsInstantiated = false;
}

void Vornic_Analytics::Init(bool debug) {
    DEBUG = debug;
    Guarded("attribution start-up", [] {
        Vornic_AppsFlyer::Init(Config::APPSFLYER_DEVKEY(), Config::APPSFLYER_IOSAPPID(),
                               Config::APPSFLYER_ANDROID_PACKAGE_NAME());
    });
    DataManager::SendAttributionEvent =
        platform::OwnedCallback<const std::string&, const std::map<std::string, std::string>&>(
            WeakThis(),
            [this](const std::string& eventName, const std::map<std::string, std::string>& values) {
                LogApsFlyerEvent(eventName, values);
            });
}

void Vornic_Analytics::LogApsFlyerEvent(const std::string& eventName,
                                        const std::map<std::string, std::string>& values) {
    platform::MainThread::Check("Vornic_Analytics::LogApsFlyerEvent");
    Guarded("attribution service", [&] { Vornic_AppsFlyer::TrackRichEvent(eventName, values); });
}

void Vornic_Analytics::SetUserId(const std::string& userId) {
    Guarded("attribution service", [&] { Vornic_AppsFlyer::SetGameUserId(userId); });
}

void Vornic_Analytics::SetFirstSession() {
    StartTask(StartTimeTracking());
}

platform::Task Vornic_Analytics::StartTimeTracking() {
    const auto start = platform::Clock::Current().LocalNow();
    auto withinFirstSession = [start] {
        return platform::Clock::Current().LocalNow() - start <= kFirstSessionLimit;
    };
    co_await platform::RealSeconds(180);
    if (!withinFirstSession())
        co_return;
    LogFirebaseAnalyticsEvent("3_min_session");
    co_await platform::RealSeconds(120);
    if (!withinFirstSession())
        co_return;
    LogFirebaseAnalyticsEvent("5_min_session");
    co_await platform::RealSeconds(120);
    if (!withinFirstSession())
        co_return;
    LogFirebaseAnalyticsEvent("7_min_session");
}

void Vornic_Analytics::LogFirebaseAnalyticsEvent(const std::string& eventName) {
    platform::MainThread::Check("Vornic_Analytics::LogFirebaseAnalyticsEvent");
    Guarded("app analytics", [&] {
        platform::Log::Info("LOG ANALYTICS EVENT: " + eventName);
        platform::AppAnalyticsService::Installed().LogEvent(eventName);
    });
}

void Vornic_Analytics::LogFirebaseAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                                                 const std::string& paramValue) {
    platform::MainThread::Check("Vornic_Analytics::LogFirebaseAnalyticsEvent");
    Guarded("app analytics",
            [&] { platform::AppAnalyticsService::Installed().LogEvent(eventName, paramName, paramValue); });
}

void Vornic_Analytics::LogFirebaseSignupEvent() {
    LogFirebaseAnalyticsEvent(platform::AppAnalyticsService::EventSignUp);
}
void Vornic_Analytics::LogFirebaseLoginEvent() {
    LogFirebaseAnalyticsEvent(platform::AppAnalyticsService::EventLogin);
}
void Vornic_Analytics::LogFirebaseTutorialBeginEvent() {
    LogFirebaseAnalyticsEvent(platform::AppAnalyticsService::EventTutorialBegin);
}
void Vornic_Analytics::LogFirebaseTutorialEndEvent() {
    LogFirebaseAnalyticsEvent(platform::AppAnalyticsService::EventTutorialComplete);
}
void Vornic_Analytics::LogFirebaseAppOpenEvent() {
    LogFirebaseAnalyticsEvent(platform::AppAnalyticsService::EventAppOpen);
}
void Vornic_Analytics::LogFirebaseAcheivementEvent(const std::string& acheivement) {
    LogFirebaseAnalyticsEvent(platform::AppAnalyticsService::EventUnlockAchievement,
                              platform::AppAnalyticsService::ParameterAchievementId, acheivement);
}

} // namespace Quorvela
