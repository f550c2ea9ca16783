#include "platform/services/LocalNotificationScheduler.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/services/ServiceSlot.h"

#include <chrono>
#include <fstream>

namespace platform {

using SchedulerSlot = ServiceSlot<LocalNotificationScheduler, LocalLocalNotificationScheduler>;

LocalNotificationScheduler& LocalNotificationScheduler::Installed() {
    return SchedulerSlot::Installed();
}
void LocalNotificationScheduler::Install(std::shared_ptr<LocalNotificationScheduler> scheduler) {
    SchedulerSlot::Install(std::move(scheduler));
}

bool LocalLocalNotificationScheduler::Initialize(const NotificationChannel&, bool, bool) {
    initialized_ = true;
    return true;
}

std::int64_t LocalLocalNotificationScheduler::Schedule(LocalNotification notification) {
    notification.id = ++lastId_;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(notification.deliveryTime.time_since_epoch())
            .count();
    Json line = {{"id", notification.id},
                 {"deliveryTimeUtc", seconds},
                 {"title", notification.title},
                 {"body", notification.body},
                 {"smallIcon", notification.smallIcon},
                 {"accentColor",
                  {notification.accentColor.r, notification.accentColor.g, notification.accentColor.b,
                   notification.accentColor.a}},
                 {"intentData", notification.intentData}};
    auto path = DataFolder::Resolve(FILE_NAME);
    if (!path) {
        Log::Error("Local notifications: no place for the notification file");
        return 0;
    }
    if (!AppendFile(*path, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n")) {
        Log::Error("Local notifications: could not write " + path->string());
        return 0;
    }
    return notification.id;
}

void LocalLocalNotificationScheduler::RemoveShownNotification(std::int64_t) {}

void LocalLocalNotificationScheduler::SetOpenedBy(std::string intentData) {
    openedBy_ = NotificationIntent{++lastId_, std::move(intentData)};
}

bool FakeLocalNotificationScheduler::Initialize(const NotificationChannel& c, bool queue, bool badges) {
    ++initializeCalls;
    channel = c;
    useQueue = queue;
    autoBadging = badges;
    initialized = true;
    return true;
}

std::optional<LocalNotification> FakeLocalNotificationScheduler::CreateNotification() {
    if (!givesNotifications)
        return std::nullopt;
    return LocalNotification{};
}

std::int64_t FakeLocalNotificationScheduler::Schedule(LocalNotification notification) {
    notification.id = static_cast<std::int64_t>(scheduled.size()) + 1;
    scheduled.push_back(notification);
    return notification.id;
}

} // namespace platform
