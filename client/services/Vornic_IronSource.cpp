#include "client/services/Vornic_IronSource.h"

#include "core/services/ServiceCallbacks.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/services/AdMediation.h"

#include <charconv>
#include <limits>

namespace Quorvela {

struct IronSourceSlot {
    static std::shared_ptr<Vornic_IronSource>& Slot() {
        return platform::Singleton<std::shared_ptr<Vornic_IronSource>>(
            [](std::shared_ptr<Vornic_IronSource>& slot) {
                slot.reset();
                Vornic_IronSource::DEBUG = false;
            });
    }
};

Vornic_IronSource& Vornic_IronSource::Instance() {
    auto& slot = IronSourceSlot::Slot();
    if (!slot) {
        slot = std::make_shared<Vornic_IronSource>();
        slot->self_ = slot;
    }
    return *slot;
}

void Vornic_IronSource::Init(const std::string& appKeyAndroid, const std::string&,
                             const std::string& userId) {
    DEBUG = true;
    Log("Init, user", userId);
    if (initiated_)
        return;
    appKey_ = appKeyAndroid;
    if (appKey_.empty()) {
        Log("no application key; the ad service stays unstarted");
        return;
    }
    RunGuarded("Ads", "start-up", [&] {
        // A start that failed half-way is tried again at the next login; the receiver and the handlers
        // are set up only once, so no event is passed on twice.
        if (!delegatesAdded_) {
            auto* receiver = platform::SceneObject::Create("IronSource");
            receiver->DontDestroyOnLoad();
            AddDelegates();
            delegatesAdded_ = true;
        }
        auto& service = platform::AdMediation::Installed();
        service.ShouldTrackNetworkState(true);
        service.SetUserId(userId);
        service.Init(appKey_, platform::AdMediation::AdUnit::RewardedVideo);
        service.Init(appKey_, platform::AdMediation::AdUnit::Offerwall);
        service.ValidateIntegration();
        initiated_ = true;
    });
}

void Vornic_IronSource::AddDelegates() {
    auto& service = platform::AdMediation::Installed();
    // The handlers outlive nothing: once this wrapper is gone (a reset), they do nothing.
    std::weak_ptr<Vornic_IronSource> weak = self_;
    service.RewardedVideoAvailabilityChangedEvent.Add([weak](bool available) {
        RunGuarded("Ads", "video availability", [&] {
            if (auto self = weak.lock()) {
                Log("RewardedVideoAvailabilityChangedEvent", available);
                self->OnVideoAvailabilityChanged(available);
            }
        });
    });
    service.RewardedVideoAdRewardedEvent.Add([weak](const std::string& placement, int amount) {
        RunGuarded("Ads", "video reward", [&] {
            if (auto self = weak.lock()) {
                Log("RewardedVideoAdRewardedEvent", placement, amount);
                self->OnVideoRewarded(placement, amount);
            }
        });
    });
    service.RewardedVideoAdOpenedEvent.Add([] { Log("RewardedVideoAdOpenedEvent"); });
    service.RewardedVideoAdClosedEvent.Add([] { Log("RewardedVideoAdClosedEvent"); });
    service.RewardedVideoAdStartedEvent.Add([] { Log("RewardedVideoAdStartedEvent"); });
    service.RewardedVideoAdEndedEvent.Add([] { Log("RewardedVideoAdEndedEvent"); });
    service.OfferwallAvailableEvent.Add([weak](bool canShowOfferwall) {
        RunGuarded("Ads", "offerwall availability", [&] {
            if (auto self = weak.lock()) {
                Log("OfferwallAvailableEvent", canShowOfferwall);
                self->OnOfferwallAvailabilityChanged(canShowOfferwall);
            }
        });
    });
    service.OfferwallAdCreditedEvent.Add([weak](const platform::Json& creditInfo) {
        RunGuarded("Ads", "offerwall credits", [&] {
            if (auto self = weak.lock()) {
                const int credits = CreditsOf(creditInfo);
                Log("OfferwallAdCreditedEvent", credits);
                self->OnOfferRewarded(std::string(), credits);
            }
        });
    });
    service.OfferwallOpenedEvent.Add([] { Log("OfferwallOpenedEvent"); });
    service.OfferwallClosedEvent.Add([] { Log("OfferwallClosedEvent"); });
    service.OfferwallShowFailedEvent.Add(
        [](const std::string& error) { Log("OfferwallShowFailedEvent", error); });
}

int Vornic_IronSource::CreditsOf(const platform::Json& creditInfo) {
    if (!creditInfo.is_object())
        return 0;
    auto it = creditInfo.find("credits");
    if (it == creditInfo.end())
        return 0;
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                   ? static_cast<int>(value)
                   : 0;
    }
    if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
    }
    return 0;
}

bool Vornic_IronSource::IsRewardedVideoAvailableAndNotCapped(const std::string& placementName) const {
    return VideoAvailable() && !IsRewardedVideoCapped(placementName);
}

bool Vornic_IronSource::IsRewardedVideoCapped(const std::string& placementName) const {
    return AskGuarded("Ads", "video cap", false, [&] {
        return platform::AdMediation::Installed().IsRewardedVideoPlacementCapped(placementName);
    });
}

bool Vornic_IronSource::VideoAvailable() const {
    return AskGuarded("Ads", "video availability", false,
                      [] { return platform::AdMediation::Installed().IsRewardedVideoAvailable(); });
}

bool Vornic_IronSource::OfferwallAvailable() const {
    return AskGuarded("Ads", "offerwall availability", false,
                      [] { return platform::AdMediation::Installed().IsOfferwallAvailable(); });
}

void Vornic_IronSource::ShowVideo(const std::string& placementName) {
    Log("ShowVideo", placementName);
    RunGuarded("Ads", "show video",
               [&] { platform::AdMediation::Installed().ShowRewardedVideo(placementName); });
}

void Vornic_IronSource::ShowOfferwall() {
    Log("ShowOfferwall");
    RunGuarded("Ads", "show offerwall", [] { platform::AdMediation::Installed().ShowOfferwall(); });
}

void Vornic_IronSource::OnPause() {
    RunGuarded("Ads", "pause", [] { platform::AdMediation::Installed().OnApplicationPause(true); });
}

void Vornic_IronSource::OnResume() {
    RunGuarded("Ads", "resume", [] { platform::AdMediation::Installed().OnApplicationPause(false); });
}

} // namespace Quorvela
