/*
 * Asks for menu alerts once enough time has passed since a stored moment. Start fills the list of
 * checks and runs each one straight away; Update then adds frame time to each timer and repeats a
 * check when its interval is reached. The checks keep no state of their own: they read the
 * tutorial flag, visit marks and stored times afresh, so a later run asks for the same alert again
 * while its condition holds.
 */
#include "session/TimeChecker.h"

#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/PlayerPrefsHelper.h"
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"

#include <exception>
#include <optional>
#include <string>

namespace Quorvela {
namespace {

// Whole seconds from a stored time to now; nothing when the text is no stored time.
std::optional<std::int64_t> Elapsed(const std::string& storedTime) {
    const auto time = DateAndTimeHelper::UtcTimeFromText(storedTime);
    if (!time)
        return std::nullopt;
    return DateAndTimeHelper::TimeLapsedFromDateTimeInSeconds(*time);
}

// The same for a settings key that stands for "now" while it is absent.
std::optional<std::int64_t> ElapsedSinceKey(const std::string& key) {
    // An absent key gives 0 seconds, which exceeds none of the limits used here, so no alert is
    // raised until the key has been written.
    if (!platform::Settings::HasKey(key))
        return 0;
    return Elapsed(platform::Settings::GetString(key));
}

template <class Check> void RunGuarded(const char* name, Check&& check) {
    platform::GuardedCall(std::string("time check ") + name, std::forward<Check>(check));
}

} // namespace

namespace {
// The alerts that wait a while after the end of the tutorial, until their screen was first visited.
void CheckSinceTutorialEnd(const char* name, PlayerPrefsEvent firstVisit, std::int64_t above,
                           Alerts::AlertType alert) {
    RunGuarded(name, [&] {
        if (TutorialManager::TutorialInProgress || PlayerPrefsHelper::IsComplete(firstVisit))
            return;
        const auto elapsed = ElapsedSinceKey(TutorialManager::TUTORIAL_COMPLETED_TIMESTAMP_PP_KEY);
        // The limit itself is excluded and seconds are whole: 86399 lets the alert start at 86400
        // seconds, a full day, and 3599 at one hour.
        if (elapsed && *elapsed > above)
            Alerts::ForcedAlertAdd(alert);
    });
}
} // namespace

void TimeChecker::CheckRecharger() {
    CheckSinceTutorialEnd("recharger", PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_VISIT, 86399,
                          Alerts::AlertType::RECHARGER);
}

void TimeChecker::CheckLeague() {
    CheckSinceTutorialEnd("league", PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT, 3599,
                          Alerts::AlertType::LEAGUE);
}

void TimeChecker::CheckSuperLeague() {
    RunGuarded("super league", [] {
        // The league table must have been visited and the super league not yet. The wait then
        // counts from LEAGUE_VISITED and ends at 14400 seconds, four hours.
        if (TutorialManager::TutorialInProgress ||
            PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT) ||
            PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::SUPER_LEAGUE_FIRST_VISIT))
            return;
        const auto elapsed = ElapsedSinceKey("LEAGUE_VISITED");
        if (elapsed && *elapsed > 14399)
            Alerts::ForcedAlertAdd(Alerts::AlertType::SUPER_LEAGUE);
    });
}

void TimeChecker::CheckScouting() {
    RunGuarded("scouting", [] {
        if (TutorialManager::TutorialInProgress ||
            PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::SCOUTING_SEARCH_5_TIMES_COMPLETED))
            return;
        auto& session = DataManager::Instance();
        const auto elapsed = Elapsed(session.SCOUTING_SEARCH_TIMESTAMP());
        const std::int64_t countdown = session.SCOUTING_SEARCH_COUNTDOWN_VALUE();
        // A countdown of 0 raises no alert, though 0 elapsed seconds would already reach it.
        // Unlike the other limits this one is included: a countdown of 600 is met at exactly 600
        // seconds.
        if (elapsed && countdown != 0 && *elapsed >= countdown)
            Alerts::ForcedAlertAdd(Alerts::AlertType::SCOUTING);
    });
}

void TimeChecker::CheckStadium() {
    RunGuarded("stadium", [] {
        if (TutorialManager::TutorialInProgress)
            return;
        auto& session = DataManager::Instance();
        if (session.StadiumDataUpgradeInProgress() || session.StadiumLevel() > 1)
            return;
        const auto elapsed = Elapsed(session.STADIUM_ALERT_TIMESTAMP());
        if (elapsed && *elapsed > 86399)
            Alerts::ForcedAlertAdd(Alerts::AlertType::STADIUM);
    });
}

void TimeChecker::Start() {
    for (auto check : {&CheckRecharger, &CheckLeague, &CheckSuperLeague, &CheckScouting, &CheckStadium})
        checks.push_back(ScheduledCheck{check, DEFAULT_TIMER_IN_SECONDS, 0});
    for (auto& check : checks)
        check.Action();
}

void TimeChecker::Update() {
    deltaTime = platform::Time::DeltaTime();
    // A check that fails ends this frame's pass (the component's update hook logs it).
    for (auto& check : checks) {
        check.timer += deltaTime;
        if (check.timer >= check.CheckIntervalInSeconds) {
            check.Action();
            // Restarts from 0 instead of carrying the excess over: a timer that reaches 300.4
            // drops the 0.4, so intervals run slightly longer than 300 seconds.
            check.timer = 0;
        }
    }
}

} // namespace Quorvela
