#include "client/services/Vornic_PushNotifications.h"
#include "platform/engine/ComponentSlot.h"

#include "client/services/LocalNotificationHelper.h"
#include "client/services/PushRegistrationConfig.h"
#include "core/DebugLog.h"
#include "core/SecretMask.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "platform/services/PushMessagingService.h"

#include <exception>
#include <memory>

namespace Quorvela {

Vornic_PushNotifications::MessageEvent Vornic_PushNotifications::OnMessage;

namespace {
platform::ComponentSlot<Vornic_PushNotifications>& TheInstance() {
    return platform::Singleton<platform::ComponentSlot<Vornic_PushNotifications>>([](auto& instance) {
        instance.Reset();
        Vornic_PushNotifications::DEBUG = false;
        Vornic_PushNotifications::IsInstantiated = false;
        Vornic_PushNotifications::IsInitialized = false;
        Vornic_PushNotifications::OnMessage.Clear();
    });
}
} // namespace

template <class... Values> void Vornic_PushNotifications::Log(const Values&... values) {
    if (!DEBUG)
        return;
    std::string line = "[Push] ";
    ((DebugLog::AppendText(line, values), line += ' '), ...);
    platform::Log::Info(line);
}

std::optional<std::string> Vornic_PushNotifications::Message::DataValue(const std::string& key) const {
    if (Data)
        for (const auto& [name, value] : *Data)
            if (name == key)
                return value;
    return std::nullopt;
}

std::string Vornic_PushNotifications::PushURL() {
    return PushRegistrationConfig::PushURL();
}

Vornic_PushNotifications& Vornic_PushNotifications::Instance() {
    auto& created = TheInstance().GetOrCreate(OBJECT_NAME);
    IsInstantiated = true;
    return created;
}

void Vornic_PushNotifications::Awake() {
    TheInstance().Claim(*this, platform::SlotTaken::Stay);
    IsInstantiated = true;
}

void Vornic_PushNotifications::OnDestroy() {
    if (app_ && platform::PushMessagingService::IsAlive(app_)) {
        app_->UnsubscribeToken(tokenHandle_);
        app_->UnsubscribeMessage(messageHandle_);
    }
    tokenHandle_ = messageHandle_ = 0;
    app_ = nullptr;
    if (TheInstance().Holds(*this) || !TheInstance().Alive()) {
        IsInstantiated = false;
        IsInitialized = false;
    }
}

void Vornic_PushNotifications::Init(bool debug) {
    DEBUG = debug;
}

void Vornic_PushNotifications::Register(const std::string& apiToken, const std::string& userID,
                                        int appVersion) {
    try {
        Log("Register user", userID, "app version", appVersion);
        auto* service = &platform::PushMessagingService::Installed();
        auto self = WeakThis<Vornic_PushNotifications>();
        service->CheckDependencies([self, service, apiToken, userID,
                                    appVersion](platform::PushDependencyStatus status) {
            // The check may complete on a thread of the service: continue on the main thread.
            platform::MainThreadQueue::Instance().Post([self, service, status, apiToken, userID, appVersion] {
                auto* push = self.Get();
                if (!push)
                    return;
                if (status == platform::PushDependencyStatus::Available &&
                    platform::PushMessagingService::IsAlive(service))
                    push->app_ = service;
                push->AfterDependencyCheck(status == platform::PushDependencyStatus::Available,
                                           platform::PushDependencyStatusName(status), apiToken, userID,
                                           appVersion);
            });
        });
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Push register error ") + e.what());
    }
}

void Vornic_PushNotifications::AfterDependencyCheck(bool available, const std::string& status,
                                                    const std::string& apiToken, const std::string& userID,
                                                    int appVersion) {
    if (!available || !app_) {
        platform::Log::Error("Could not resolve all push-service dependencies: " + status);
        return;
    }
    apiToken_ = apiToken;
    userID_ = userID;
    appVersion_ = appVersion;
    InitializeFirebase();
}

void Vornic_PushNotifications::InitializeFirebase() {
    if (IsInitialized || !app_)
        return;
    auto self = WeakThis<Vornic_PushNotifications>();
    // Both events may be raised on the service's threads.
    messageHandle_ = app_->SubscribeMessage([self](const platform::PushMessage& message) {
        platform::MainThreadQueue::Instance().Post([self, message] {
            if (auto* push = self.Get())
                push->OnMessageReceived(message);
        });
    });
    tokenHandle_ = app_->SubscribeToken([self](const std::string& token) {
        platform::MainThreadQueue::Instance().Post([self, token] {
            if (auto* push = self.Get())
                push->OnTokenReceived(token);
        });
    });
    IsInitialized = true;
}

void Vornic_PushNotifications::InitLocalNotifications() {
    if (LocalPushManager)
        return;
    try {
        LocalPushManager = &platform::LocalNotificationScheduler::Installed();
        LocalPushManagerIsInitialized =
            LocalPushManager->Initialize({CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION}, false, true);
        if (!LocalPushManagerIsInitialized)
            platform::Log::Error("local notifications: the device refused the notification channel");
        else
            LocalNotificationHelper::CheckOpenedNotification();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("local notifications error ") + e.what());
    }
}

// A notification tapped while the app was in the background is looked at on every return.
void Vornic_PushNotifications::OnApplicationFocus(bool focused) {
    if (focused && LocalPushManagerIsInitialized)
        LocalNotificationHelper::CheckOpenedNotification();
}

void Vornic_PushNotifications::OnTokenReceived(const std::string& token) {
    Log("Received registration token");
    token_ = token;
    if (!apiToken_.empty() && !userID_.empty())
        SendToken(token);
}

std::string Vornic_PushNotifications::DeviceId() {
    return platform::DeviceInfo::DeviceModel() + ";" + platform::DeviceInfo::DeviceType() + ";" +
           platform::DeviceInfo::DeviceUniqueIdentifier() + ";";
}

void Vornic_PushNotifications::SendToken(const std::string& token) {
    if (token.empty())
        return;
    Post("register-device", {{"user_id", userID_},
                             {"app_version", std::to_string(appVersion_)},
                             {"token", token},
                             {"type", "1"},
                             {"device_id", DeviceId()},
                             {"timezone", platform::DeviceInfo::TimeZoneName()}});
}

void Vornic_PushNotifications::OnMessageReceived(const platform::PushMessage& received) {
    Message message;
    message.Id = received.messageId;
    message.Clicked = received.notificationOpened;
    Log("Received a new message. Clicked:", message.Clicked, "id:", received.messageId);
    if (received.messageId.empty())
        Log("MESSAGE ID IS EMPTY =");
    if (const auto& part = received.notification) {
        message.Title = part->title;
        message.TitleLocalizationArgs = part->titleLocalizationArgs;
        message.TitleLocalizationKey = part->titleLocalizationKey;
        message.Body = part->body;
        message.BodyLocalizationArgs = part->bodyLocalizationArgs;
        message.BodyLocalizationKey = part->bodyLocalizationKey;
        message.Badge = part->badge;
        message.ClickAction = part->clickAction;
        message.Color = part->color;
        message.Icon = part->icon;
        message.Sound = part->sound;
        message.Tag = part->tag;
    }
    if (!received.data.empty()) {
        DataEntries data;
        for (const auto& [key, value] : received.data) {
            Log(" ", key + ":", value);
            data.emplace_back(key, value);
        }
        message.Data = std::move(data);
    }
    try {
        OnMessage.Invoke(message);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("push message handler error: ") + e.what());
    }
    if (message.Clicked)
        SendMessageClicked(received.messageId);
    SendMessageDelivered(received.messageId);
}

void Vornic_PushNotifications::SendMessageClicked(const std::string& id) {
    if (!id.empty())
        Post("log-message-clicked", {{"id", id}});
}

void Vornic_PushNotifications::SendMessageDelivered(const std::string& id) {
    if (!id.empty())
        Post("log-message-delivered", {{"id", id}});
}

void Vornic_PushNotifications::Post(const std::string& page, platform::HttpFields form) {
    StartTask(WwwPost(page, std::move(form)));
}

platform::Task Vornic_PushNotifications::WwwPost(std::string page, std::optional<platform::HttpFields> form) {
    platform::HttpFields fields = form ? std::move(*form) : platform::HttpFields{};
    fields.emplace_back("api_token", apiToken_);
    const std::string base = PushURL();
    auto* http = platform::HttpClient::Installed();
    if (base.empty() || !http) {
        Log("No push-registration address or HTTP client;", page, "not sent");
        co_return;
    }
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = base + page;
    request.fields = std::move(fields);
    auto reply = std::make_shared<std::optional<platform::HttpResponse>>();
    http->Send(std::move(request), [reply](const platform::HttpResponse& response) { *reply = response; });
    platform::Until done([reply] { return reply->has_value(); });
    co_await done;
    const auto& response = **reply;
    // The replies are only looked at while debugging; the token is masked should one echo it.
    if (response.error != platform::HttpTransportError::None)
        Log("Network error:", page, SecretMask::Mask(response.FailureText(), apiToken_));
    else
        Log("Reply of", page + ":", SecretMask::Mask(response.body, apiToken_));
}

bool Vornic_PushNotifications::InjectMessage(const std::string& json, std::string& error) {
    const platform::Json parsed = platform::ParseJson(json, false);
    if (parsed.is_discarded()) {
        error = "the push message is not JSON";
        return false;
    }
    auto message = platform::PushMessage::FromJson(parsed, error);
    if (!message)
        return false;
    auto* local =
        dynamic_cast<platform::LocalPushMessagingService*>(&platform::PushMessagingService::Installed());
    if (!local) {
        error = "the push service in use takes no injected messages";
        return false;
    }
    local->Inject(std::move(*message));
    return true;
}

} // namespace Quorvela
