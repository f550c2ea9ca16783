#pragma once
#include "core/Config.h"
#include "core/PageState.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvela {

// The game's reminders as device notifications (a stadium upgrade is done, the next daily gift is
// ready), and the way back from a tapped notification to the page it names. Keeps no state.
class LocalNotificationHelper {
public:
    enum class NotificationType {
        DEBUG = 0,
        SPONSOR_EXPIRED = 1,
        STADIUM_UPGRADE_DONE = 2,
        STAFF_READY_TO_HIRE = 3,
        DAY_2_GIFT_READY = 4,
        DAY_3_GIFT_READY = 5,
        DAY_4_GIFT_READY = 6,
        TRAINING_READY = 7,
        MERGING_DONE = 8,
    };

    // What travels inside a notification, as one JSON object with these three members.
    struct NotificationIntentData {
        // PageState number of the page to open; 0 (EMPTY) for none.
        int landingPageState = 0;
        // The one page option; empty key for none.
        std::string pageOptionsKey;
        std::string pageOptionsValue;

        platform::Json ToJson() const;
        // Nothing, with the reason in error, when the text is not such an object.
        static std::optional<NotificationIntentData> FromJson(std::string_view text, std::string& error);
    };

    struct NotificationInfo {
        // Always the game's name, in every language.
        std::string Title;
        std::string Description;
        NotificationIntentData IntentData;
    };

    // Schedules one notification timerInSeconds from now. Does nothing until the push wrapper has set up
    // the scheduler (from the first club load of the run on), or when the device gives no notification.
    static void Schedule(NotificationType type, std::int64_t timerInSeconds);
    // Title, body (translated now) and intent data of the type.
    static NotificationInfo GetNotificationInfo(NotificationType type);
    // "icon_gift" for the gift reminders, "icon_vornic" for the rest.
    static std::string GetSmallIcon(NotificationType type);
    static platform::Color GetAndroidNotificationAccentColor(Config::GAMES game);
    // Turns a tapped notification's intent data into a page jump: at once when the club is loaded,
    // otherwise as the first page after login.
    static void ParseIntentData(const std::string& intentData);

    // Hands the notification that opened the app to ParseIntentData, each notification once per run and
    // only once the push wrapper's scheduler is set up. The push wrapper calls it right after setting up
    // the scheduler and whenever the app comes back to the foreground.
    static void CheckOpenedNotification();

    // Starts the run as if the player had tapped a notification carrying this intent data (the command
    // line's --open-notification): the local scheduler answers it as the notification that opened the
    // app, so it is handled once the scheduler has been set up. Call before login. False, with the reason
    // in error, when the text is not intent data that names a page; nothing is queued then.
    static bool OpenFromCommandLine(const std::string& intentJson, std::string& error);
};

} // namespace Quorvela
