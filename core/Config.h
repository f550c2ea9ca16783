#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvela {

// What the command line asked for; an empty text means "not given".
struct ConfigOverrides {
    std::string api;  // --api: scheme and host of the game server
    std::string cdn;  // --cdn: scheme and host of the content server
    std::string live; // --live: scheme and host of the live-match feed
    // Replaces the build setting "DEBUG" for this run (tests and tools).
    std::optional<bool> debug;
};

// The description of this build: the game, its release number, the servers it talks to, the store it
// targets, the debug switch and the ids and keys of the outside services.
//
// Where the values come from, in this order (the first that gives a non-empty text wins):
//  1. the command line (ConfigOverrides), for the three addresses;
//  2. the environment: QUORVELA_API, QUORVELA_CDN, QUORVELA_LIVE for the addresses, and
//     HALVIKS_API_TOKEN and VORNIC_NOTIFICATIONS_API_TOKEN for those two credentials;
//  3. "quorvela.json" in the data folder, an object with the texts "api", "cdn" and "live";
//  4. the build settings file resources/config/build.json: the production and test game-server
//     addresses ("API_DOMAIN_PRODUCTION", "API_DOMAIN_TEST"), "CDN_DOMAIN", "LIVE_MATCH_DOMAIN",
//     "ANDROID_STORE" ("GOOGLEPLAY" or "AMAZON"), "DEBUG" (true or false) and one text per service id
//     or key, named as the member that answers it.
// Keys and tokens are never compiled in and never written to any log.
//
// The values are read once, by LoadSettings() at start-up (or on first use with no overrides), and do
// not change afterwards, so every reader sees the same value for the whole run. Readers may call from
// any thread once the values are loaded.
class Config {
public:
    enum class GAMES { PELLAR = 0, NESTRUM = 1, QUORVELA = 2 };
    enum class ANDROID_STORES { GOOGLEPLAY = 0, AMAZON = 1 };

    static constexpr char GAME_NAME[] = "Quorvela";
    static constexpr GAMES GAME = GAMES::QUORVELA;
    static constexpr int APP_VERSION = 10038;
    static constexpr char API_VERSION[] = "v1";
    static constexpr int HALVIKS_CLUB_ID = 22;

    // "1.0.38": major, minor and patch of APP_VERSION.
    static std::string GetAppVersionString();

    // Scheme and host of the game server in use: the override, else the production address.
    static std::string API_DOMAIN();
    // API_DOMAIN + "/api/" + API_VERSION; the game-API client appends "/" and the endpoint.
    static std::string API_URL();
    static std::string CDN_DOMAIN();
    // CDN_DOMAIN + "/quorvela"; the content cache appends "/" and the file path.
    static std::string CDN_URL();
    // Scheme and host of the live-match feed; the feed's path is LIVE_MATCH_APP_ID.
    static std::string LIVE_MATCH_DOMAIN();
    // "quor_prod" when API_DOMAIN is exactly the production address, "quor_test" when it is exactly the
    // test address, "quor_dev" otherwise.
    static std::string LIVE_MATCH_APP_ID();

    static ANDROID_STORES ANDROID_STORE();
    static bool DEBUG();

    static std::string APPSFLYER_DEVKEY();
    static std::string APPSFLYER_IOSAPPID();
    static std::string APPSFLYER_ANDROID_PACKAGE_NAME();
    static std::string VORNIC_NOTIFICATIONS_API_TOKEN();
    static std::string IRONSOURCE_ANDROID_KEY();
    static std::string IRONSOURCE_IOS_KEY();
    static std::string FB_APP_ID();
    static std::string HALVIKS_API_TOKEN();
    // The company's support address and registration number, filled into the terms of use.
    static std::string SUPPORT_EMAIL();
    static std::string COMPANY_REGISTRATION_NUMBER();
    // The social network's picture service (https, ending in "/"), and the page each cross-promoted game's
    // Play button opens, by its key ("quorvela", "pellar", "nestrum", "trvl", "vm"; empty when unknown).
    static std::string SOCIAL_PICTURE_URL();
    static std::string CROSS_PROMO_URL(std::string_view game);
    // The addresses the community and help pages open, by their build setting's name (kOutsideLinks);
    // empty when unknown.
    static constexpr const char* kOutsideLinks[] = {
        "SOCIAL_PAGE_APP_LINK", "SOCIAL_GROUP_APP_LINK", "SOCIAL_PAGE_WEB_LINK", "SOCIAL_GROUP_WEB_LINK",
        "GAME_NEWS_PAGE_ID",    "DEBATE_GROUP_ID",       "SUPPORT_SITE_URL"};
    static std::string OUTSIDE_LINK(std::string_view key);

    // Reads the build settings with the command line's values on top (see above). Called once by the
    // program before anything reads the configuration; tests call it again after a reset.
    static void LoadSettings(const ConfigOverrides& overrides = {});

private:
    struct State;
    static std::shared_ptr<const State> Current();
    static std::shared_ptr<const State>& Slot();
};

} // namespace Quorvela
