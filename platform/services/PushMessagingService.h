#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Whether the push service can run on this device.
enum class PushDependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* PushDependencyStatusName(PushDependencyStatus status);

// The visible part of a push message; each field may be absent.
struct PushNotificationPart {
    std::optional<std::string> title;
    std::optional<std::string> body;
    std::optional<std::string> titleLocalizationKey;
    std::optional<std::string> bodyLocalizationKey;
    std::vector<std::string> titleLocalizationArgs;
    std::vector<std::string> bodyLocalizationArgs;
    std::optional<std::string> badge;
    std::optional<std::string> color;
    std::optional<std::string> sound;
    std::optional<std::string> clickAction;
    std::optional<std::string> icon;
    std::optional<std::string> tag;
};

// One push message as the service delivers it.
struct PushMessage {
    std::string messageId;
    // The player opened the app by tapping this message's notification.
    bool notificationOpened = false;
    std::optional<PushNotificationPart> notification;
    // The data payload, in the order received.
    std::vector<std::pair<std::string, std::string>> data;

    // Reads a message written as JSON: {"id", "clicked", "notification": {"title", "body",
    // "title_loc_key", "title_loc_args", "body_loc_key", "body_loc_args", "badge", "color", "sound",
    // "click_action", "icon", "tag"}, "data": {text: text}}; every member may be left out. Nothing, with
    // the reason in error, for anything else.
    static std::optional<PushMessage> FromJson(const Json& json, std::string& error);
};

// The push-messaging service: a dependency check, registration tokens and incoming messages. The
// service may complete the check and raise its token and message events on threads of its own, so
// every handler must hand its work to the main thread itself. Subscribing and raising are safe from any
// thread.
class PushMessagingService {
public:
    using DependencyCallback = std::function<void(PushDependencyStatus)>;
    using TokenHandler = std::function<void(const std::string&)>;
    using MessageHandler = std::function<void(const PushMessage&)>;

    PushMessagingService();
    virtual ~PushMessagingService();
    PushMessagingService(const PushMessagingService&) = delete;
    PushMessagingService& operator=(const PushMessagingService&) = delete;

    // Checks (and where it can, fixes) what the service needs; the callback may run on any thread.
    virtual void CheckDependencies(DependencyCallback done) = 0;

    // Handles are unique across all services of the run, so a handle kept from an earlier service never
    // removes another's handler.
    EventHandle SubscribeToken(TokenHandler handler);
    void UnsubscribeToken(EventHandle handle);
    EventHandle SubscribeMessage(MessageHandler handler);
    void UnsubscribeMessage(EventHandle handle);
    std::size_t TokenSubscriberCount() const;
    std::size_t MessageSubscriberCount() const;

    // The service in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static PushMessagingService& Installed();
    static void Install(std::shared_ptr<PushMessagingService> service);
    // Whether the service still exists (a subscriber may outlive the service it subscribed to).
    static bool IsAlive(const PushMessagingService* service);

protected:
    void RaiseToken(const std::string& token);
    void RaiseMessage(const PushMessage& message);
    // Runs after a message handler was added, outside the lock.
    virtual void OnMessageSubscribed() {}

private:
    template <class H> struct Entry {
        EventHandle handle;
        H handler;
    };
    mutable std::mutex mutex_;
    std::vector<Entry<TokenHandler>> tokenHandlers_;
    std::vector<Entry<MessageHandler>> messageHandlers_;
};

// A machine without a push service: the check succeeds, no registration token ever arrives, and
// messages come only from Inject (the command line's way of trying the routing). A message injected
// before anyone listens is held and delivered to the first listener, as a device holds the message
// whose tap started the app.
class LocalPushMessagingService : public PushMessagingService {
public:
    void CheckDependencies(DependencyCallback done) override;
    void Inject(PushMessage message);

protected:
    void OnMessageSubscribed() override;

private:
    std::mutex heldMutex_;
    std::vector<PushMessage> held_;
};

// Records the checks; tests complete them and raise tokens and messages, from any thread.
class FakePushMessagingService : public PushMessagingService {
public:
    void CheckDependencies(DependencyCallback done) override;
    // Completes every check asked so far with the status.
    void CompleteDependencyChecks(PushDependencyStatus status);
    int DependencyChecks() const;
    void SendToken(const std::string& token) { RaiseToken(token); }
    void SendMessage(const PushMessage& message) { RaiseMessage(message); }

private:
    mutable std::mutex checksMutex_;
    int checks_ = 0;
    std::vector<DependencyCallback> pending_;
};

} // namespace platform
