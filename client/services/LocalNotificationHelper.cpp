/*
 * Carries a page jump through a device notification and back. On the way out, a type is looked up
 * in a table, its text is translated, and its page and option are packed as JSON into the
 * notification handed to the scheduler. On the way in, the scheduler's last intent is filtered by
 * id, parsed and turned into a navigation, either now or after login. Both directions depend on
 * the push wrapper having set up its scheduler and do nothing before that; the command-line entry
 * instead feeds the installed local scheduler.
 */
#include "client/services/LocalNotificationHelper.h"

#include "client/AppManager.h"
#include "client/services/Vornic_PushNotifications.h"
#include "client/startup/LoginManager.h"
#include "core/DebugLog.h"
#include "core/services/ServiceCallbacks.h"
#include "platform/engine/Clock.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Singleton.h"
#include "platform/i18n/Localization.h"
#include "platform/services/LocalNotificationScheduler.h"
#include "ui/navigation/PageManager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <memory>
#include <set>

namespace Quorvela {

using platform::Json;

namespace {

struct TypeRow {
    const char* body; // a term, except for DEBUG
    PageState landing;
    const char* optionKey;
    const char* optionValue;
};

// One row per type, with no default case. A number outside the enum falls through to the last
// return, which has an empty body and the page EMPTY, so a tap on it opens nothing.
TypeRow RowOf(LocalNotificationHelper::NotificationType type) {
    using T = LocalNotificationHelper::NotificationType;
    switch (type) {
    case T::DEBUG:
        return {"This is a debug message. It works!", PageState::MANAGER_HUB, "", ""};
    case T::SPONSOR_EXPIRED:
        return {"Push/sponsor2", PageState::CLUB, "", ""};
    case T::STADIUM_UPGRADE_DONE:
        return {"Push/stadium_upgraded", PageState::CLUB_STADIUM, "", ""};
    case T::STAFF_READY_TO_HIRE:
        return {"Push/hire_staff", PageState::CLUB, "club_slide", "Staff"};
    case T::DAY_2_GIFT_READY:
        return {"Push/reward_coolreward", PageState::MANAGER_HUB, "", ""};
    case T::DAY_3_GIFT_READY:
        return {"Push/reward_loginclaim", PageState::MANAGER_HUB, "", ""};
    case T::DAY_4_GIFT_READY:
        return {"Push/reward_epicdna", PageState::MANAGER_HUB, "", ""};
    case T::TRAINING_READY:
        // The body is null because GetNotificationInfo draws one of kTrainingTerms for this type.
        // Code that reads body directly must handle this type first, as a null must not reach
        // Translated.
        return {nullptr, PageState::TRAINING_REDIRECT, "", ""};
    case T::MERGING_DONE:
        return {"Push/dna_lab_results_ready", PageState::RESEARCH_DNA_LAB, "", ""};
    }
    return {"", PageState::EMPTY, "", ""};
}

constexpr std::array<const char*, 5> kTrainingTerms = {"Push/training2", "Push/training3", "Push/training5",
                                                       "Push/training6", "Push/training7"};

std::string Translated(const char* term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// A server-given delay far beyond any real reminder would overflow the clock's arithmetic; a century is
// already "never" for the device.
std::int64_t BoundedDelay(std::int64_t seconds) {
    // The product is 3,153,600,000, more than a 32-bit integer holds, hence the LL on the first
    // factor. Negative delays are bounded as well: -5 stays -5 and gives a delivery time five
    // seconds in the past.
    constexpr std::int64_t kCentury = 100LL * 365 * 86400;
    return std::clamp(seconds, -kCentury, kCentury);
}

// The push wrapper's scheduler once it is set up, else null.
platform::LocalNotificationScheduler* Scheduler() {
    // Asked before Instance() so that a reminder is not the first thing to touch the wrapper. The
    // pointer is also withheld until the wrapper says its initialization is done.
    if (!Vornic_PushNotifications::IsInstantiated)
        return nullptr;
    auto& push = Vornic_PushNotifications::Instance();
    return push.LocalPushManagerIsInitialized ? push.LocalPushManager : nullptr;
}

// Ids of the opening notifications handled in this run.
std::set<std::int64_t>& HandledIds() {
    return platform::Singleton<std::set<std::int64_t>>(
        [](std::set<std::int64_t>& handled) { handled.clear(); });
}

// A member that is null is treated like an absent one, so {"landingPageState": null} keeps the
// default 0 and is not an error.
const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

} // namespace

Json LocalNotificationHelper::NotificationIntentData::ToJson() const {
    // The three names must match those read in FromJson, since notifications already scheduled on
    // the device carry them as text.
    return Json{{"landingPageState", landingPageState},
                {"pageOptionsKey", pageOptionsKey},
                {"pageOptionsValue", pageOptionsValue}};
}

std::optional<LocalNotificationHelper::NotificationIntentData>
LocalNotificationHelper::NotificationIntentData::FromJson(std::string_view text, std::string& error) {
    Json json = platform::ParseJson(text, false);
    // With false, text that is not JSON comes back as a discarded value. Valid JSON such as [] or
    // 5 is turned down here too, because members can be looked up only in an object.
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    NotificationIntentData data;
    if (const Json* page = Member(json, "landingPageState")) {
        if (!page->is_number_integer()) {
            error = "\"landingPageState\" is not a whole number";
            return std::nullopt;
        }
        const auto value = page->get<std::int64_t>();
        // Checked before narrowing to int: 3000000000 is refused with an error, where the cast
        // alone would yield a different page number.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            error = "\"landingPageState\" is out of range";
            return std::nullopt;
        }
        data.landingPageState = static_cast<int>(value);
    }
    // Each key is paired with a pointer to the field it fills, so both options share one check. An
    // absent option leaves its field empty, and the object {} is therefore valid and names no
    // page.
    for (auto [key, target] : {std::pair{"pageOptionsKey", &data.pageOptionsKey},
                               std::pair{"pageOptionsValue", &data.pageOptionsValue}}) {
        if (const Json* value = Member(json, key)) {
            if (!value->is_string()) {
                error = std::string("\"") + key + "\" is not a text";
                return std::nullopt;
            }
            *target = value->get<std::string>();
        }
    }
    return data;
}

void LocalNotificationHelper::Schedule(NotificationType type, std::int64_t timerInSeconds) {
    RunGuarded("Local notifications", "scheduling", [&] {
        auto* scheduler = Scheduler();
        if (!scheduler)
            return;
        auto notification = scheduler->CreateNotification();
        if (!notification)
            return;
        const NotificationInfo info = GetNotificationInfo(type);
        // The delay counts from the moment of this call and is bounded before it is added to the
        // clock. A delay of 3600 gives a delivery one hour from now.
        notification->deliveryTime =
            platform::Clock::Current().UtcNow() + std::chrono::seconds(BoundedDelay(timerInSeconds));
        notification->title = info.Title;
        notification->smallIcon = GetSmallIcon(type);
        notification->intentData = info.IntentData.ToJson().dump();
        notification->accentColor = GetAndroidNotificationAccentColor(Config::GAME);
        notification->body = info.Description;
        // Copied out because the notification is moved into the scheduler on the next line and
        // must not be read afterwards.
        const auto delivery = notification->deliveryTime;
        scheduler->Schedule(std::move(*notification));
        DebugLog::Log("Local notification scheduled:", type, "delivery (UTC seconds):",
                      std::chrono::duration_cast<std::chrono::seconds>(delivery.time_since_epoch()).count());
    });
}

LocalNotificationHelper::NotificationInfo
LocalNotificationHelper::GetNotificationInfo(NotificationType type) {
    const TypeRow row = RowOf(type);
    NotificationInfo info;
    info.Title = Config::GAME_NAME;
    // DEBUG is the one type whose body is literal text; passing it through Translated would look
    // it up as a term. The text is fixed here, at scheduling time, so a later language change does
    // not alter a reminder already scheduled.
    if (type == NotificationType::DEBUG)
        info.Description = row.body;
    else if (type == NotificationType::TRAINING_READY)
        info.Description =
            Translated(kTrainingTerms[platform::Random::Range(0, static_cast<int>(kTrainingTerms.size()))]);
    else
        info.Description = Translated(row.body);
    info.IntentData.landingPageState = static_cast<int>(row.landing);
    info.IntentData.pageOptionsKey = row.optionKey;
    info.IntentData.pageOptionsValue = row.optionValue;
    return info;
}

std::string LocalNotificationHelper::GetSmallIcon(NotificationType type) {
    switch (type) {
    case NotificationType::DAY_2_GIFT_READY:
    case NotificationType::DAY_3_GIFT_READY:
    case NotificationType::DAY_4_GIFT_READY:
        return "icon_gift";
    default:
        return "icon_vornic";
    }
}

platform::Color LocalNotificationHelper::GetAndroidNotificationAccentColor(Config::GAMES game) {
    switch (game) {
    case Config::GAMES::QUORVELA:
        return {0, 1, 1, 1};
    case Config::GAMES::NESTRUM:
        return {1, 0, 1, 1};
    default:
        return {0, 1, 0, 1};
    }
}

void LocalNotificationHelper::ParseIntentData(const std::string& intentData) {
    std::string error;
    const auto data = NotificationIntentData::FromJson(intentData, error);
    if (!data) {
        DebugLog::Log("IntentData from LocalNotification cannot be parsed: " + intentData);
        return;
    }
    PageOptionEntries options;
    // An option needs both halves. The STAFF_READY_TO_HIRE row yields the single entry
    // "club_slide" = "Staff", while rows with empty strings yield no entry.
    if (!data->pageOptionsKey.empty() && !data->pageOptionsValue.empty())
        options.emplace_back(data->pageOptionsKey, data->pageOptionsValue);
    if (data->landingPageState == 0)
        return;
    const auto page = static_cast<PageState>(data->landingPageState);
    RunGuarded("Local notifications", "page jump", [&] {
        // IsInstantiated is tested first so that the question does not reach for a login manager
        // that is not there yet. Navigating at once is possible only with a loaded club.
        if (LoginManager::IsInstantiated && LoginManager::Instance().IsClubLoaded) {
            PageManager::Navigate(page, PageOptions::FromEntries(options), true, 0);
        } else {
            auto& app = AppManager::Instance();
            // The three fields belong together: the slide is cleared so that one set earlier does
            // not end up on the page named by this notification.
            app.FirstPageAfterLogin = page;
            app.FirstPageOptionsAfterLogin = options;
            app.FirstPageSlideAfterLogin.clear();
        }
    });
}

void LocalNotificationHelper::CheckOpenedNotification() {
    RunGuarded("Local notifications", "opening notification", [&] {
        auto* scheduler = Scheduler();
        if (!scheduler)
            return;
        const auto intent = scheduler->GetLastNotificationIntent();
        // insert reports false for an id already in the set, which is what stops a return to the
        // foreground from repeating the jump. The id is recorded before parsing, so a notification
        // with unreadable intent data is not tried again either.
        if (!intent || !HandledIds().insert(intent->id).second)
            return;
        scheduler->RemoveShownNotification(intent->id);
        ParseIntentData(intent->intentData);
    });
}

bool LocalNotificationHelper::OpenFromCommandLine(const std::string& intentJson, std::string& error) {
    // Parsed here only to validate it and give the reason for a refusal. The scheduler receives
    // the original text, which ParseIntentData parses again when the notification is handled.
    const auto data = NotificationIntentData::FromJson(intentJson, error);
    if (!data)
        return false;
    // A tap on such a notification would open nothing; on the command line that is a mistake.
    if (data->landingPageState == 0) {
        error = "\"landingPageState\" names no page";
        return false;
    }
    auto& installed = platform::LocalNotificationScheduler::Installed();
    // SetOpenedBy is called on the local scheduler type, so with another one installed the request
    // fails with a reason.
    if (auto* local = dynamic_cast<platform::LocalLocalNotificationScheduler*>(&installed)) {
        local->SetOpenedBy(intentJson);
        return true;
    }
    error = "the notification scheduler in use is not the local one";
    return false;
}

} // namespace Quorvela
