/*
 * Gathers the build's settings from the command line, the environment, a local file and the build
 * file into one State, which the accessors then read. LoadSettings fills a private State without
 * the lock and publishes it in Slot only when it is complete. Current hands out the published
 * State and loads it first if there is none. One mutex guards the slot; the debug switch is
 * mirrored in an atomic so that DEBUG can skip both lock and slot. The two must therefore change
 * together, under that mutex.
 */
#include "core/Config.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Singleton.h"

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <mutex>

namespace Quorvela {

// Filled once by LoadSettings and shared as const afterwards, so readers need no lock for the
// fields themselves. A text left empty means the setting was not given.
struct Config::State {
    std::string productionDomain;
    std::string testDomain;
    std::string apiDomain;
    std::string cdnDomain;
    std::string liveDomain;
    ANDROID_STORES androidStore = ANDROID_STORES::GOOGLEPLAY;
    bool debug = false;
    std::string appsflyerDevKey;
    std::string appsflyerIosAppId;
    std::string appsflyerAndroidPackageName;
    std::string notificationsApiToken;
    std::string ironsourceAndroidKey;
    std::string ironsourceIosKey;
    std::string fbAppId;
    std::string halviksApiToken;
    std::string supportEmail;
    std::string companyRegistrationNumber;
    std::string socialPictureUrl;
    // std::less<> lets the lookups search with a string_view without building a std::string first.
    std::map<std::string, std::string, std::less<>> crossPromoUrls;
    std::map<std::string, std::string, std::less<>> outsideLinks;
};

namespace {
constexpr char kBuildSettings[] = "config/build.json";
constexpr char kLocalSettings[] = "quorvela.json";

std::mutex& StateMutex() {
    static std::mutex mutex;
    return mutex;
}

// The debug switch as loaded (0 or 1), or -1 before loading: DEBUG() is read on hot paths (every record
// built), so it reads this without the lock or a copy of the shared state.
std::atomic<int> loadedDebug{-1};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The candidates are all evaluated before the choice is made. A wrongly typed "api" in the local
// file is therefore reported even when the command line wins.
std::string FirstGiven(std::initializer_list<std::string> candidates) {
    for (const auto& candidate : candidates)
        if (!candidate.empty())
            return candidate;
    return {};
}

// A text member of a settings object; anything else is reported (by key only, never by value) and
// counts as not given.
std::string TextOf(const platform::Json& settings, const char* key, const char* source) {
    auto it = settings.find(key);
    // A missing key and an explicit null both count as not given and are not reported.
    if (it == settings.end() || it->is_null())
        return {};
    if (!it->is_string()) {
        platform::Log::Error(std::string(source) + ": \"" + key + "\" is not a text; ignored");
        return {};
    }
    return it->get<std::string>();
}

platform::Json BuildSettings() {
    auto settings = platform::Resources::LoadJson(kBuildSettings);
    // A build without this file still runs: each setting then comes out empty or at its default.
    if (!settings)
        return platform::Json::object();
    if (!settings->is_object()) {
        platform::Log::Error(std::string("build settings ") + kBuildSettings +
                             " are not a JSON object; ignored");
        return platform::Json::object();
    }
    return *settings;
}

platform::Json LocalSettings() {
    if (!platform::DataFolder::Exists(kLocalSettings))
        return platform::Json::object();
    auto text = platform::DataFolder::ReadText(kLocalSettings);
    // The last argument turns parse exceptions off, so broken text yields a value that is not an
    // object. Text that could not be read becomes a null Json. Both end in the one error below.
    platform::Json doc = text ? platform::Json::parse(*text, nullptr, false) : platform::Json();
    if (!doc.is_object()) {
        platform::Log::Error(std::string(kLocalSettings) +
                             " in the data folder is not a JSON object; ignored");
        return platform::Json::object();
    }
    return doc;
}
} // namespace

void Config::LoadSettings(const ConfigOverrides& overrides) {
    auto state = std::make_shared<State>();
    const platform::Json build = BuildSettings();
    const platform::Json local = LocalSettings();
    auto fromBuild = [&build](const char* key) { return TextOf(build, key, kBuildSettings); };
    auto fromLocal = [&local](const char* key) { return TextOf(local, key, kLocalSettings); };

    state->productionDomain = fromBuild("API_DOMAIN_PRODUCTION");
    state->testDomain = fromBuild("API_DOMAIN_TEST");
    // The order of the list is the order of precedence. With no override and no QUORVELA_API, an
    // "api" in the local file still beats the production address.
    state->apiDomain =
        FirstGiven({overrides.api, Environment("QUORVELA_API"), fromLocal("api"), state->productionDomain});
    state->cdnDomain =
        FirstGiven({overrides.cdn, Environment("QUORVELA_CDN"), fromLocal("cdn"), fromBuild("CDN_DOMAIN")});
    state->liveDomain = FirstGiven(
        {overrides.live, Environment("QUORVELA_LIVE"), fromLocal("live"), fromBuild("LIVE_MATCH_DOMAIN")});

    // A missing store silently keeps the GOOGLEPLAY default from State; only an unknown name is
    // reported. The comparison is exact, so "amazon" counts as unknown.
    const std::string store = fromBuild("ANDROID_STORE");
    if (store == "AMAZON") {
        state->androidStore = ANDROID_STORES::AMAZON;
    } else if (!store.empty() && store != "GOOGLEPLAY") {
        platform::Log::Error(std::string(kBuildSettings) +
                             ": \"ANDROID_STORE\" is neither GOOGLEPLAY nor AMAZON; "
                             "using GOOGLEPLAY");
    }

    // The optional tells "not given" from "given as false": an override of false switches debug
    // off even when the build file says true.
    if (overrides.debug) {
        state->debug = *overrides.debug;
    } else if (auto it = build.find("DEBUG"); it != build.end() && !it->is_null()) {
        if (it->is_boolean())
            state->debug = it->get<bool>();
        else
            platform::Log::Error(std::string(kBuildSettings) +
                                 ": \"DEBUG\" is not true or false; using false");
    }

    state->appsflyerDevKey = fromBuild("APPSFLYER_DEVKEY");
    state->appsflyerIosAppId = fromBuild("APPSFLYER_IOSAPPID");
    state->appsflyerAndroidPackageName = fromBuild("APPSFLYER_ANDROID_PACKAGE_NAME");
    state->ironsourceAndroidKey = fromBuild("IRONSOURCE_ANDROID_KEY");
    state->ironsourceIosKey = fromBuild("IRONSOURCE_IOS_KEY");
    state->fbAppId = fromBuild("FB_APP_ID");
    state->supportEmail = fromBuild("SUPPORT_EMAIL");
    state->companyRegistrationNumber = fromBuild("COMPANY_REGISTRATION_NUMBER");
    state->socialPictureUrl = fromBuild("SOCIAL_PICTURE_URL");
    // The key keeps the game's lower case, as in "CROSS_PROMO_URL_pellar". Every listed game gets
    // an entry, with an empty text when its setting is missing.
    for (const char* game : {"quorvela", "pellar", "nestrum", "trvl", "vm"})
        state->crossPromoUrls[game] = fromBuild(("CROSS_PROMO_URL_" + std::string(game)).c_str());
    for (const char* key : kOutsideLinks)
        state->outsideLinks[key] = fromBuild(key);
    // These tokens skip the command line and the local file; the environment comes before the
    // build file.
    state->notificationsApiToken = FirstGiven(
        {Environment("VORNIC_NOTIFICATIONS_API_TOKEN"), fromBuild("VORNIC_NOTIFICATIONS_API_TOKEN")});
    state->halviksApiToken = FirstGiven({Environment("HALVIKS_API_TOKEN"), fromBuild("HALVIKS_API_TOKEN")});

    std::lock_guard lock(StateMutex());
    // The switch must be copied out before the next line moves state away and leaves it null. Both
    // writes sit under one lock, so that the mirror and the slot agree.
    loadedDebug.store(state->debug ? 1 : 0, std::memory_order_release);
    Slot() = std::move(state);
}

// The function given to Singleton empties the slot and sets the mirror back to "not loaded", so
// that DEBUG does not answer from old settings. It takes StateMutex itself, which is not
// recursive, so it must not run while that mutex is held.
std::shared_ptr<const Config::State>& Config::Slot() {
    return platform::Singleton<std::shared_ptr<const State>>([](std::shared_ptr<const State>& slot) {
        std::lock_guard lock(StateMutex());
        loadedDebug.store(-1, std::memory_order_release);
        slot.reset();
    });
}

// Returns a shared pointer by value, so a caller that keeps it holds one consistent State even if
// the slot is replaced meanwhile.
std::shared_ptr<const Config::State> Config::Current() {
    {
        std::lock_guard lock(StateMutex());
        if (auto state = Slot())
            return state;
    }
    // The block above has released the mutex by now. LoadSettings locks it again, so calling it
    // from inside that block would deadlock.
    LoadSettings();
    std::lock_guard lock(StateMutex());
    return Slot();
}

// Two decimal digits each for minor and patch: 10038 gives 10038 / 10000 = 1, 100 % 100 = 0 and
// 10038 % 100 = 38. A minor or patch number above 99 would spill into the part before it.
std::string Config::GetAppVersionString() {
    return std::to_string(APP_VERSION / 10000) + "." + std::to_string(APP_VERSION / 100 % 100) + "." +
           std::to_string(APP_VERSION % 100);
}

std::string Config::API_DOMAIN() {
    return Current()->apiDomain;
}
std::string Config::API_URL() {
    return API_DOMAIN() + "/api/" + API_VERSION;
}
std::string Config::CDN_DOMAIN() {
    return Current()->cdnDomain;
}
std::string Config::CDN_URL() {
    return CDN_DOMAIN() + "/quorvela";
}
std::string Config::LIVE_MATCH_DOMAIN() {
    return Current()->liveDomain;
}

// One State serves both comparisons, so the addresses come from the same load. The match is on the
// whole text: a trailing slash on the production address is enough to give "quor_dev".
std::string Config::LIVE_MATCH_APP_ID() {
    auto state = Current();
    if (state->apiDomain == state->productionDomain)
        return "quor_prod";
    if (state->apiDomain == state->testDomain)
        return "quor_test";
    return "quor_dev";
}

Config::ANDROID_STORES Config::ANDROID_STORE() {
    return Current()->androidStore;
}
bool Config::DEBUG() {
    // Negative means nothing is loaded yet; only then does the call go through Current, which
    // loads the settings and sets the mirror for later calls.
    if (int debug = loadedDebug.load(std::memory_order_acquire); debug >= 0)
        return debug == 1;
    return Current()->debug;
}

std::string Config::APPSFLYER_DEVKEY() {
    return Current()->appsflyerDevKey;
}
std::string Config::APPSFLYER_IOSAPPID() {
    return Current()->appsflyerIosAppId;
}
std::string Config::APPSFLYER_ANDROID_PACKAGE_NAME() {
    return Current()->appsflyerAndroidPackageName;
}
std::string Config::VORNIC_NOTIFICATIONS_API_TOKEN() {
    return Current()->notificationsApiToken;
}
std::string Config::IRONSOURCE_ANDROID_KEY() {
    return Current()->ironsourceAndroidKey;
}
std::string Config::IRONSOURCE_IOS_KEY() {
    return Current()->ironsourceIosKey;
}
std::string Config::FB_APP_ID() {
    return Current()->fbAppId;
}
std::string Config::HALVIKS_API_TOKEN() {
    return Current()->halviksApiToken;
}
std::string Config::SUPPORT_EMAIL() {
    return Current()->supportEmail;
}
std::string Config::SOCIAL_PICTURE_URL() {
    return Current()->socialPictureUrl;
}
// An unlisted game and a listed one without a setting look the same to the caller: both give an
// empty text.
std::string Config::CROSS_PROMO_URL(std::string_view game) {
    const auto& urls = Current()->crossPromoUrls;
    const auto it = urls.find(game);
    return it == urls.end() ? std::string() : it->second;
}
std::string Config::OUTSIDE_LINK(std::string_view key) {
    const auto& links = Current()->outsideLinks;
    const auto it = links.find(key);
    return it == links.end() ? std::string() : it->second;
}
std::string Config::COMPANY_REGISTRATION_NUMBER() {
    return Current()->companyRegistrationNumber;
}

} // namespace Quorvela
