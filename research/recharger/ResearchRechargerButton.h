#pragma once
#include "research/recharger/ChargerInfo.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class Countdown;
class PPLeagueLevelBadge;
class PPMainButton;
class PPProgressBar;

// The state and action button under one charger. The state comes from the last reply; between replies
// only a charging robot's time (per frame) and an empty charger's reboot (its countdown) run down here.
class ResearchRechargerButton : public platform::Component {
public:
    enum class ButtonState : int {
        UNAVAILABLE = 0,
        EMPTY = 1,
        CHARGING = 2,
        READY_FOR_CLAIM = 3,
        COOLDOWN = 4
    };
    using ChargerAction = std::function<void(std::shared_ptr<ChargerInfo>)>;
    static constexpr float BADGE_OFFSET = 17;

    PPMainButton* button = nullptr;
    platform::Text* labelTime = nullptr;
    PPProgressBar* progressBar = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;
    platform::Text* cooldownCountdown = nullptr;
    // Assigned by the slide; they stay in force when the button changes its state by itself.
    ChargerAction OnClickEmptyCharger;
    ChargerAction OnClickAbort;
    ChargerAction OnClaim;
    std::shared_ptr<ChargerInfo> chargerInfo;
    Countdown* countdownObj = nullptr;
    double timeLeft = 0;
    float cooldownTimeLeft = 0;
    std::string dayAbbre;
    std::string hourAbbre;
    double days = 0;
    double hours = 0;
    std::int64_t elapsedTime = 0;
    double barFill = 0;
    ButtonState State = ButtonState::UNAVAILABLE;

    void Setup(std::shared_ptr<ChargerInfo> info);
    void SetStartState(const ChargerInfo& info);
    void ToggleProgressBar(bool shown);
    void UpdateVisuals();
    void UpdateCooldownProgress(float seconds);
    void UpdateTimeProgress(double t);
    // The charge-time text of t seconds with the given abbreviations.
    static std::string TimeText(double t, const std::string& dayAbbre, const std::string& hourAbbre);

protected:
    void Update() override;

private:
    void Tap(const ChargerAction& action);
    void PlaceBadge();
    platform::ScopedSubscription countdownEnd_;
};

} // namespace Quorvela
