#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The ad-mediation service: rewarded videos by placement and an offerwall of partner tasks. Its events
// are raised on the main thread.
class AdMediation {
public:
    enum class AdUnit { RewardedVideo, Offerwall };

    virtual ~AdMediation() = default;

    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Starts one ad unit under the application key.
    virtual void Init(const std::string& appKey, AdUnit unit) = 0;
    // Checks the integration and reports on it in the device log.
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoPlacementCapped(const std::string& placementName) const = 0;
    // An empty placement name shows the default placement.
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;
    virtual bool IsOfferwallAvailable() const = 0;
    virtual void ShowOfferwall() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // --- Events ---
    Event<bool> RewardedVideoAvailabilityChangedEvent;
    // The placement's name and its reward amount.
    Event<const std::string&, int> RewardedVideoAdRewardedEvent;
    Event<> RewardedVideoAdOpenedEvent;
    Event<> RewardedVideoAdClosedEvent;
    Event<> RewardedVideoAdStartedEvent;
    Event<> RewardedVideoAdEndedEvent;
    Event<const std::string&> RewardedVideoAdShowFailedEvent;
    Event<bool> OfferwallAvailableEvent;
    // The credit info: an object whose "credits" entry holds the credits earned.
    Event<const Json&> OfferwallAdCreditedEvent;
    Event<> OfferwallOpenedEvent;
    Event<> OfferwallClosedEvent;
    Event<const std::string&> OfferwallShowFailedEvent;
    Event<const std::string&> GetOfferwallCreditsFailedEvent;

    // The service in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static AdMediation& Installed();
    static void Install(std::shared_ptr<AdMediation> service);
};

// A machine without ads: starts, but never has a video or an offerwall to show.
class LocalAdMediation : public AdMediation {
public:
    void ShouldTrackNetworkState(bool) override {}
    void SetUserId(const std::string&) override {}
    void Init(const std::string&, AdUnit) override {}
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() const override { return false; }
    bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }
    void ShowRewardedVideo(const std::string& placementName) override;
    bool IsOfferwallAvailable() const override { return false; }
    void ShowOfferwall() override;
    void OnApplicationPause(bool) override {}
};

// Records what it is asked; tests set its answers and raise its events themselves.
class FakeAdMediation : public AdMediation {
public:
    void ShouldTrackNetworkState(bool track) override { calls.push_back(track ? "track:1" : "track:0"); }
    void SetUserId(const std::string& id) override {
        userId = id;
        calls.push_back("user:" + id);
    }
    void Init(const std::string& appKey, AdUnit unit) override {
        initialized.emplace_back(appKey, unit);
        calls.push_back(unit == AdUnit::RewardedVideo ? "init:video" : "init:offerwall");
    }
    void ValidateIntegration() override { calls.push_back("validate"); }
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    bool IsRewardedVideoPlacementCapped(const std::string& placementName) const override {
        cappedAsked.push_back(placementName);
        return capped;
    }
    void ShowRewardedVideo(const std::string& placementName) override {
        shownVideos.push_back(placementName);
    }
    bool IsOfferwallAvailable() const override { return offerwallAvailable; }
    void ShowOfferwall() override { ++offerwallsShown; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    bool videoAvailable = false;
    bool capped = false;
    bool offerwallAvailable = false;
    std::string userId;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, AdUnit>> initialized;
    mutable std::vector<std::string> cappedAsked;
    std::vector<std::string> shownVideos;
    int offerwallsShown = 0;
    std::vector<bool> pauses;
};

} // namespace platform
