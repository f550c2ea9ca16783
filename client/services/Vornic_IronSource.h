#pragma once
#include "core/DebugLog.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <memory>
#include <string>
#include <string_view>

namespace Quorvela {

// The wrapper of the ad-mediation service: starts it once per run, shows rewarded videos and the
// offerwall, and passes the service's availability and reward events on. One per run, created on first
// use. Main thread only (the service raises its events there).
class Vornic_IronSource {
public:
    using AvailabilityChanged = platform::Event<bool>;
    using CreditsRewarded = platform::Event<const std::string&, int>;

    // The wrapper's debug lines; Init switches it on. They are written only while the debug switch is on.
    static inline bool DEBUG = false;

    static Vornic_IronSource& Instance();

    // Starts the service with the Android key and the user id, once per run. An empty key leaves it
    // unstarted. The keys are never logged.
    void Init(const std::string& appKeyAndroid, const std::string& appKeyIOS, const std::string& userId);

    bool IsRewardedVideoAvailableAndNotCapped(const std::string& placementName) const;
    bool IsRewardedVideoCapped(const std::string& placementName) const;
    bool VideoAvailable() const;
    bool OfferwallAvailable() const;
    // Without a placement name the service's default placement is shown.
    void ShowVideo(const std::string& placementName);
    void ShowOfferwall();
    void OnPause();
    void OnResume();
    bool PlatformEnabled() const { return true; }

    bool Initiated() const { return initiated_; }
    const std::string& AppKey() const { return appKey_; }

    AvailabilityChanged OnVideoAvailabilityChanged;
    CreditsRewarded OnVideoRewarded;
    AvailabilityChanged OnOfferwallAvailabilityChanged;
    CreditsRewarded OnOfferRewarded;

    // The credits of an offerwall credit info: its "credits" entry as a whole number (a number or a text
    // holding one), 0 when missing or anything else.
    static int CreditsOf(const platform::Json& creditInfo);

    // "[IronSource]" and each value's text followed by a blank, while DEBUG is on.
    template <class... Values> static void Log(const Values&... values) {
        if (DEBUG)
            DebugLog::Log("[IronSource]", values...);
    }

private:
    void AddDelegates();

    std::string appKey_;
    bool initiated_ = false;
    bool delegatesAdded_ = false;
    std::weak_ptr<Vornic_IronSource> self_;
    friend struct IronSourceSlot;
};

} // namespace Quorvela
