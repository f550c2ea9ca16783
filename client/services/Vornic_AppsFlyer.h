#pragma once
#include "core/DebugLog.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Weak.h"

#include <map>
#include <optional>
#include <string>

namespace Quorvela {

class AppsFlyerTrackerCallbacks;

// The attribution service as the game uses it: start-up, events with text parameters, the customer user
// id. A "Signup" event also starts the first-session timer of the callbacks object. Main thread only.
class Vornic_AppsFlyer {
public:
    using Values = std::map<std::string, std::string>;
    static constexpr char CALLBACKS_OBJECT_NAME[] = "AppsFlyerTrackerCallbacks";

    static bool Debug() { return debug_; }
    // Also switches the service's own debug mode.
    static void SetDebug(bool on);

    // Creates the callbacks object (once per run), starts the service with the developer key, sets its
    // app id to the package identifier and asks for conversion data on behalf of the callbacks object.
    // The iOS id is not used on this platform.
    static void Init(const std::string& devkey, const std::string& iosAppId,
                     const std::string& androidPackage);
    // A missing map counts as an empty one. Any failure drops the event silently.
    static void TrackRichEvent(const std::string& type, const std::optional<Values>& evnt);
    static void SetGameUserId(const std::string& userId);
    // A push-messaging registration token becomes the service's uninstall-tracking token.
    static void OnTokenReceived(const std::string& token);
    // The same event, one parameter per entry, for the app-analytics service.
    static void LogFirebaseFromAppsFlyerEvent(const std::string& type, const Values& values);
    static void OnConversionData(const platform::Json& data);

    static AppsFlyerTrackerCallbacks* TrackerCallbacks();

    // While the debug flag is set: the prefix, then each value's text and a blank.
    template <class... Values_> static void Log(const Values_&... values) {
        if (!debug_)
            return;
        std::string line = "[AppsFlyer] ";
        ((DebugLog::AppendText(line, values), line += ' '), ...);
        platform::Log::Info(line);
    }

private:
    static inline bool debug_ = false;
};

} // namespace Quorvela
