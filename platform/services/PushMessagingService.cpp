#include "platform/services/PushMessagingService.h"

#include "platform/services/ServiceSlot.h"

#include <algorithm>
#include <atomic>
#include <set>

namespace platform {

namespace {
using Slot = ServiceSlot<PushMessagingService, LocalPushMessagingService>;

std::atomic<EventHandle> lastHandle{0};

// Never destroyed: services held in other statics are destroyed at exit in no fixed order, and each
// one still reports its end here.
std::mutex& LiveMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::set<const PushMessagingService*>& Live() {
    static auto* live = new std::set<const PushMessagingService*>;
    return *live;
}

template <class Entries> void RemoveHandle(Entries& entries, EventHandle handle) {
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [handle](const auto& entry) { return entry.handle == handle; }),
                  entries.end());
}

std::optional<std::string> OptionalText(const Json& object, const char* key, std::string& error) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::vector<std::string> TextList(const Json& object, const char* key, std::string& error) {
    std::vector<std::string> list;
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return list;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" is not a list";
        return list;
    }
    for (const auto& item : *it) {
        if (!item.is_string()) {
            error = std::string("\"") + key + "\" holds something other than texts";
            return {};
        }
        list.push_back(item.get<std::string>());
    }
    return list;
}
} // namespace

const char* PushDependencyStatusName(PushDependencyStatus status) {
    switch (status) {
    case PushDependencyStatus::Available:
        return "Available";
    case PushDependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case PushDependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case PushDependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case PushDependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case PushDependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case PushDependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case PushDependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

std::optional<PushMessage> PushMessage::FromJson(const Json& json, std::string& error) {
    error.clear();
    if (!json.is_object()) {
        error = "a push message is a JSON object";
        return std::nullopt;
    }
    PushMessage message;
    message.messageId = OptionalText(json, "id", error).value_or("");
    if (auto it = json.find("clicked"); it != json.end() && !it->is_null()) {
        if (!it->is_boolean())
            error = "\"clicked\" is not true or false";
        else
            message.notificationOpened = it->get<bool>();
    }
    if (auto it = json.find("notification"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) {
            error = "\"notification\" is not an object";
        } else {
            PushNotificationPart part;
            part.title = OptionalText(*it, "title", error);
            part.body = OptionalText(*it, "body", error);
            part.titleLocalizationKey = OptionalText(*it, "title_loc_key", error);
            part.bodyLocalizationKey = OptionalText(*it, "body_loc_key", error);
            part.titleLocalizationArgs = TextList(*it, "title_loc_args", error);
            part.bodyLocalizationArgs = TextList(*it, "body_loc_args", error);
            part.badge = OptionalText(*it, "badge", error);
            part.color = OptionalText(*it, "color", error);
            part.sound = OptionalText(*it, "sound", error);
            part.clickAction = OptionalText(*it, "click_action", error);
            part.icon = OptionalText(*it, "icon", error);
            part.tag = OptionalText(*it, "tag", error);
            message.notification = std::move(part);
        }
    }
    if (auto it = json.find("data"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) {
            error = "\"data\" is not an object";
        } else {
            for (const auto& [key, value] : it->items()) {
                if (!value.is_string()) {
                    error = "the data entry \"" + key + "\" is not a text";
                    break;
                }
                message.data.emplace_back(key, value.get<std::string>());
            }
        }
    }
    if (!error.empty())
        return std::nullopt;
    return message;
}

PushMessagingService::PushMessagingService() {
    std::lock_guard lock(LiveMutex());
    Live().insert(this);
}

PushMessagingService::~PushMessagingService() {
    std::lock_guard lock(LiveMutex());
    Live().erase(this);
}

bool PushMessagingService::IsAlive(const PushMessagingService* service) {
    std::lock_guard lock(LiveMutex());
    return Live().count(service) > 0;
}

EventHandle PushMessagingService::SubscribeToken(TokenHandler handler) {
    if (!handler)
        return 0;
    const EventHandle handle = ++lastHandle;
    std::lock_guard lock(mutex_);
    tokenHandlers_.push_back({handle, std::move(handler)});
    return handle;
}

void PushMessagingService::UnsubscribeToken(EventHandle handle) {
    std::lock_guard lock(mutex_);
    RemoveHandle(tokenHandlers_, handle);
}

EventHandle PushMessagingService::SubscribeMessage(MessageHandler handler) {
    if (!handler)
        return 0;
    const EventHandle handle = ++lastHandle;
    {
        std::lock_guard lock(mutex_);
        messageHandlers_.push_back({handle, std::move(handler)});
    }
    OnMessageSubscribed();
    return handle;
}

void PushMessagingService::UnsubscribeMessage(EventHandle handle) {
    std::lock_guard lock(mutex_);
    RemoveHandle(messageHandlers_, handle);
}

std::size_t PushMessagingService::TokenSubscriberCount() const {
    std::lock_guard lock(mutex_);
    return tokenHandlers_.size();
}

std::size_t PushMessagingService::MessageSubscriberCount() const {
    std::lock_guard lock(mutex_);
    return messageHandlers_.size();
}

void PushMessagingService::RaiseToken(const std::string& token) {
    std::vector<Entry<TokenHandler>> handlers;
    {
        std::lock_guard lock(mutex_);
        handlers = tokenHandlers_;
    }
    for (const auto& entry : handlers)
        entry.handler(token);
}

void PushMessagingService::RaiseMessage(const PushMessage& message) {
    std::vector<Entry<MessageHandler>> handlers;
    {
        std::lock_guard lock(mutex_);
        handlers = messageHandlers_;
    }
    for (const auto& entry : handlers)
        entry.handler(message);
}

PushMessagingService& PushMessagingService::Installed() {
    return Slot::Installed();
}

void PushMessagingService::Install(std::shared_ptr<PushMessagingService> service) {
    Slot::Install(std::move(service));
}

void LocalPushMessagingService::CheckDependencies(DependencyCallback done) {
    if (done)
        done(PushDependencyStatus::Available);
}

void LocalPushMessagingService::Inject(PushMessage message) {
    if (MessageSubscriberCount() == 0) {
        std::lock_guard lock(heldMutex_);
        held_.push_back(std::move(message));
        return;
    }
    RaiseMessage(message);
}

void LocalPushMessagingService::OnMessageSubscribed() {
    std::vector<PushMessage> held;
    {
        std::lock_guard lock(heldMutex_);
        held.swap(held_);
    }
    for (const auto& message : held)
        RaiseMessage(message);
}

void FakePushMessagingService::CheckDependencies(DependencyCallback done) {
    std::lock_guard lock(checksMutex_);
    ++checks_;
    pending_.push_back(std::move(done));
}

void FakePushMessagingService::CompleteDependencyChecks(PushDependencyStatus status) {
    std::vector<DependencyCallback> pending;
    {
        std::lock_guard lock(checksMutex_);
        pending.swap(pending_);
    }
    for (const auto& done : pending)
        if (done)
            done(status);
}

int FakePushMessagingService::DependencyChecks() const {
    std::lock_guard lock(checksMutex_);
    return checks_;
}

} // namespace platform
