#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/net/HttpClient.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class LocalNotificationScheduler;
class PushMessagingService;
struct PushMessage;
} // namespace platform

namespace Quorvela {

// Connects the client to the push-messaging service and to the game's push-registration service: sends
// the device's registration token with the user id ("register-device"), turns each incoming message into
// a Message for the subscribers of OnMessage, reports messages as delivered and clicked, and owns the
// local-notification scheduler. The service's completions and events may come from its own threads;
// they are handed to the main thread through the main-thread queue, so everything here runs there.
//
// The registration service's API token is kept only in memory and sent only in the posts' "api_token"
// field; it never appears in a log line.
class Vornic_PushNotifications : public platform::Component {
public:
    using DataEntries = std::vector<std::pair<std::string, std::string>>;

    // One received message; every text may be absent.
    struct Message {
        std::optional<std::string> Id;
        bool Clicked = false;
        std::optional<std::string> Title;
        std::optional<std::string> Body;
        std::optional<std::string> TitleLocalizationKey;
        std::optional<std::string> BodyLocalizationKey;
        std::optional<std::vector<std::string>> TitleLocalizationArgs;
        std::optional<std::vector<std::string>> BodyLocalizationArgs;
        std::optional<std::string> Badge;
        std::optional<std::string> Color;
        std::optional<std::string> Sound;
        std::optional<std::string> ClickAction;
        std::optional<std::string> Icon;
        std::optional<std::string> Tag;
        // The data payload in the order received; absent when the payload is empty.
        std::optional<DataEntries> Data;

        // The first data entry of that key.
        std::optional<std::string> DataValue(const std::string& key) const;
    };
    using MessageEvent = platform::Event<const Message&>;

    static constexpr char OBJECT_NAME[] = "Vornic_PushNotifications";
    // The local notifications' one channel.
    static constexpr char CHANNEL_ID[] = "Quorvela";
    static constexpr char CHANNEL_NAME[] = "Default Game Channel";
    static constexpr char CHANNEL_DESCRIPTION[] = "Generic notifications";

    static inline bool DEBUG = false;
    static inline bool IsInstantiated = false;
    static inline bool IsInitialized = false;
    // Raised once per received message, on the main thread.
    static MessageEvent OnMessage;

    // The registration service's base address (see PushRegistrationConfig); empty when none is set.
    static std::string PushURL();

    static Vornic_PushNotifications& Instance();

    void Init(bool debug);
    // Checks the push service; once it is available keeps the values and subscribes to its events.
    void Register(const std::string& apiToken, const std::string& userID, int appVersion);
    // Sets up the local-notification scheduler with its channel, once.
    void InitLocalNotifications();
    void InitializeFirebase();
    void OnTokenReceived(const std::string& token);
    void SendToken(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
    void SendMessageClicked(const std::string& id);
    void SendMessageDelivered(const std::string& id);

    // The scheduler once InitLocalNotifications has run, else null.
    platform::LocalNotificationScheduler* LocalPushManager = nullptr;
    bool LocalPushManagerIsInitialized = false;

    const std::string& Token() const { return token_; }
    const std::string& UserID() const { return userID_; }
    int AppVersion() const { return appVersion_; }

    // "device_id": the device model, its type and its unique identifier, each followed by ";".
    static std::string DeviceId();

    // Hands a message written as JSON (see platform::PushMessage::FromJson) to the local push service,
    // as if it had arrived; it is delivered once the wrapper listens. False, with the reason, when the
    // text is not such a message or the push service in use is not the local one.
    static bool InjectMessage(const std::string& json, std::string& error);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    platform::Task WwwPost(std::string page, std::optional<platform::HttpFields> form);
    void Post(const std::string& page, platform::HttpFields form);
    void AfterDependencyCheck(bool available, const std::string& status, const std::string& apiToken,
                              const std::string& userID, int appVersion);
    template <class... Values> static void Log(const Values&... values);

    std::string token_;
    std::string apiToken_;
    std::string userID_;
    int appVersion_ = 0;
    // The push service that passed the dependency check (the application handle).
    platform::PushMessagingService* app_ = nullptr;
    platform::EventHandle tokenHandle_ = 0;
    platform::EventHandle messageHandle_ = 0;
};

} // namespace Quorvela
