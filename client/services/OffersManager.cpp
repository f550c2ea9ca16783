/*
 * Stands between the screens and the ad wrapper: queries and video requests go down to
 * Vornic_IronSource, and its events come back up through handlers that raise this component's own
 * events. Init must have run with the IronSource provider before those events arrive. Whether a
 * video was granted is kept here, separately from whether the ad service has one ready.
 */
#include "client/services/OffersManager.h"
#include "platform/engine/ComponentSlot.h"

#include "client/services/Vornic_IronSource.h"
#include "core/Config.h"
#include "core/DebugLog.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Weak.h"
#include "session/DataManager.h"

#include <exception>

namespace Quorvela {

namespace {
platform::ComponentSlot<OffersManager>& TheInstance() {
    return platform::Singleton<platform::ComponentSlot<OffersManager>>(
        [](auto& instance) { instance.Reset(); });
}
} // namespace

const char* OffersManager::PlacementName(Placement placement) {
    switch (placement) {
    case Placement::delta:
        return "delta";
    }
    return "delta";
}

OffersManager& OffersManager::Instance() {
    return TheInstance().GetOrCreate("OffersManager");
}

bool OffersManager::IsInstantiated() {
    return TheInstance().Alive();
}

void OffersManager::Awake() {
    TheInstance().Claim(*this, platform::SlotTaken::Stay);
}

void OffersManager::SetVideoOfferable(bool value) {
    // Login or a screen may set the same value repeatedly; only a real change reaches the
    // listeners.
    if (value == videoOfferable_)
        return;
    videoOfferable_ = value;
    OnVideoAvailabilityChanged();
}

void OffersManager::Init(Providers provider) {
    try {
        // Stored before anything can fail, so Provider() and ShowVideo follow the latest choice
        // even when the wrapper's setup throws.
        provider_ = provider;
        if (provider != Providers::IronSource)
            return;
        Vornic_IronSource::Instance().Init(Config::IRONSOURCE_ANDROID_KEY(), Config::IRONSOURCE_IOS_KEY(),
                                           DataManager::Instance().UserID());
        // Comes after the wrapper's Init: if that throws, handlersAttached_ is still false and the
        // next login attaches the handlers.
        AttachHandlers();
    } catch (const std::exception& e) {
        DebugLog::LogError(std::string("init OFFERS error: ") + e.what());
    } catch (...) {
        DebugLog::LogError("init OFFERS error: unknown failure");
    }
}

// Login runs Init at every login of a run; attaching again would make one reward count once per login.
void OffersManager::AttachHandlers() {
    if (handlersAttached_)
        return;
    handlersAttached_ = true;
    auto& wrapper = Vornic_IronSource::Instance();
    // The lambdas capture a plain this, so each is handed over with a weak handle on the
    // component.
    auto self = WeakThis<OffersManager>();
    wrapper.OnVideoRewarded.Add(platform::OwnedCallback<const std::string&, int>(
        self, [this](const std::string& point, int reward) { VideoRewarded(point, reward); }));
    wrapper.OnVideoAvailabilityChanged.Add(
        platform::OwnedCallback<bool>(self, [this](bool available) { VideoAvailabilityChanged(available); }));
    wrapper.OnOfferwallAvailabilityChanged.Add(platform::OwnedCallback<bool>(
        self, [this](bool available) { OfferWallAvailabilityChanged(available); }));
}

// Answers only for the ad service; the grant in VideoOfferable() is a separate condition that a
// caller has to check itself.
bool OffersManager::IsVideoAvailable() const {
    return Vornic_IronSource::Instance().IsRewardedVideoAvailableAndNotCapped(
        PlacementName(Placement::delta));
}

void OffersManager::ShowVideo() {
    if (provider_ == Providers::IronSource)
        Vornic_IronSource::Instance().ShowVideo(PlacementName(Placement::delta));
}

bool OffersManager::IsOfferwallAvailable() const {
    return Vornic_IronSource::Instance().OfferwallAvailable();
}

// The new value is dropped because the event carries none; listeners ask IsVideoAvailable() for
// the current state.
void OffersManager::VideoAvailabilityChanged(bool) {
    OnVideoAvailabilityChanged();
}

void OffersManager::OfferWallAvailabilityChanged(bool) {
    OnOfferWallAvailabilityChanged();
}

void OffersManager::VideoRewarded(const std::string& point, int reward) {
    if (OnVideoRewarded.Empty())
        DebugLog::Log("Video rewarded but nobody listens:", point, reward);
    // Raised even when the line above has logged that nobody listens. The amount is only passed
    // on, and nothing is credited here.
    OnVideoRewarded(point, reward);
}

void OffersManager::OfferwallRewarded(const std::string& point, int reward) {
    OnOfferwallRewarded(point, reward);
}

} // namespace Quorvela
