#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <string>

namespace Quorvela {

// What the screens see of rewarded videos and the offerwall: whether a video may be offered (the
// engagement service granted one and the ad service has one ready), the engagement transaction to claim
// after it, and the availability and reward events. A component on its own scene object "OffersManager",
// created on first use and kept for the run. Main thread only.
//
// The reward itself is the game server's: the screen that showed the video listens to OnVideoRewarded
// and claims the engagement transaction (DeltaDNAEngageHelper::ClaimEngagement), which shows the rewards.
class OffersManager : public platform::Component {
public:
    enum class Providers { DeltaDNA = 0, IronSource = 1 };
    enum class Placement { delta = 0 };
    // The placement's name given to the ad service: "delta".
    static const char* PlacementName(Placement placement);

    static OffersManager& Instance();
    static bool IsInstantiated();

    // A rewarded video was watched to the end (placement, amount).
    platform::Event<const std::string&, int> OnVideoRewarded;
    // Video availability or offerability may have changed.
    platform::Event<> OnVideoAvailabilityChanged;
    // Offerwall credits (placement, amount).
    platform::Event<const std::string&, int> OnOfferwallRewarded;
    platform::Event<> OnOfferWallAvailabilityChanged;

    // The engagement service granted a video. Setting a different value raises OnVideoAvailabilityChanged.
    bool VideoOfferable() const { return videoOfferable_; }
    void SetVideoOfferable(bool value);
    // The engagement transaction to claim after the video.
    std::string TransactionId;

    Providers Provider() const { return provider_; }

    // Stores the provider; for IronSource starts the ad wrapper (once per run) and listens to its
    // events. Login calls it every time; the handlers are attached only once. A failure is logged, never
    // passed on.
    void Init(Providers provider);

    // The ad service has a video for the placement and the placement is not capped, whatever the provider.
    bool IsVideoAvailable() const;
    // Shows a video for the placement with the IronSource provider; nothing with DeltaDNA.
    void ShowVideo();
    bool IsOfferwallAvailable() const;

    void VideoAvailabilityChanged(bool available);
    void OfferWallAvailabilityChanged(bool available);
    void VideoRewarded(const std::string& point, int reward);
    void OfferwallRewarded(const std::string& point, int reward);

protected:
    void Awake() override;

private:
    void AttachHandlers();

    bool videoOfferable_ = false;
    Providers provider_ = Providers::IronSource;
    bool handlersAttached_ = false;
};

} // namespace Quorvela
