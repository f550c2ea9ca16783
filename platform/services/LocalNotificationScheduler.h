#pragma once
#include "platform/engine/Clock.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one channel the game's notifications go to.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// One notification of the device, filled in before it is scheduled.
struct LocalNotification {
    // Given by the scheduler when the notification is scheduled; 0 before.
    std::int64_t id = 0;
    SystemTimePoint deliveryTime{};
    std::string title;
    std::string body;
    std::string smallIcon;
    Color accentColor;
    // Free text that comes back when the player taps the notification.
    std::string intentData;
};

// The notification whose tap opened (or brought back) the app.
struct NotificationIntent {
    std::int64_t id = 0;
    std::string intentData;
};

// The device's local-notification scheduler. Main thread only.
class LocalNotificationScheduler {
public:
    virtual ~LocalNotificationScheduler() = default;

    // Sets up the channel; without a queue notifications go straight to the device, with automatic
    // badges the device numbers the app's badge itself. False when the device refuses.
    virtual bool Initialize(const NotificationChannel& channel, bool useQueue, bool autoBadging) = 0;
    virtual bool IsInitialized() const = 0;
    // A blank notification to fill in, or none when the device cannot give one.
    virtual std::optional<LocalNotification> CreateNotification() = 0;
    // Hands it to the device; returns the id it was given (0 when it was refused).
    virtual std::int64_t Schedule(LocalNotification notification) = 0;
    // The notification the player tapped to open the app, if any. The same one keeps being answered
    // until the device forgets it, so callers remember which ids they have handled.
    virtual std::optional<NotificationIntent> GetLastNotificationIntent() = 0;
    // Takes a shown notification out of the device's notification tray.
    virtual void RemoveShownNotification(std::int64_t id) = 0;

    // The scheduler in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static LocalNotificationScheduler& Installed();
    static void Install(std::shared_ptr<LocalNotificationScheduler> scheduler);
};

// A machine without a notification tray: scheduled notifications are written, one JSON object a line,
// to "notifications.jsonl" in the data folder, and the notification that "opened" the app is the one
// the program was started with (see SetOpenedBy).
class LocalLocalNotificationScheduler : public LocalNotificationScheduler {
public:
    static constexpr char FILE_NAME[] = "notifications.jsonl";

    bool Initialize(const NotificationChannel& channel, bool useQueue, bool autoBadging) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<LocalNotification> CreateNotification() override { return LocalNotification{}; }
    std::int64_t Schedule(LocalNotification notification) override;
    std::optional<NotificationIntent> GetLastNotificationIntent() override { return openedBy_; }
    void RemoveShownNotification(std::int64_t id) override;

    // Starts the run as if the player had tapped a notification carrying this intent data.
    void SetOpenedBy(std::string intentData);

private:
    bool initialized_ = false;
    std::int64_t lastId_ = 0;
    std::optional<NotificationIntent> openedBy_;
};

// Records what it is asked; tests say whether it gives notifications and which one opened the app.
class FakeLocalNotificationScheduler : public LocalNotificationScheduler {
public:
    bool Initialize(const NotificationChannel& channel, bool useQueue, bool autoBadging) override;
    bool IsInitialized() const override { return initialized; }
    std::optional<LocalNotification> CreateNotification() override;
    std::int64_t Schedule(LocalNotification notification) override;
    std::optional<NotificationIntent> GetLastNotificationIntent() override { return openedBy; }
    void RemoveShownNotification(std::int64_t id) override { removed.push_back(id); }

    bool initialized = false;
    int initializeCalls = 0;
    NotificationChannel channel;
    bool useQueue = true;
    bool autoBadging = false;
    // False: CreateNotification gives none.
    bool givesNotifications = true;
    std::vector<LocalNotification> scheduled;
    std::optional<NotificationIntent> openedBy;
    std::vector<std::int64_t> removed;
};

} // namespace platform
