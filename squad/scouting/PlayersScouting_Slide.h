#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class Player;
class PlayersScouting_CardInfo;
class PPMainButton;

// Scouting's one slide: a small batch of free agents that the server renews on a countdown. A new batch
// is found by a laser scan after a tap on the search button; the cards then fly in. The slide also keeps
// the device values behind the scouting badge for the manager's second to sixth searches.
class PlayersScouting_Slide : public Slide {
public:
    static constexpr char FREE_AGENTS_CALL[] = "transfer/get-free-agents";
    static constexpr float ANIMATION_SCAN_SPEED = 0.75f;
    static constexpr int ANIMATION_SCAN_LOOPS = 3;
    static constexpr float ANIMATION_DOTS_UPDATE_TIME = 0.55f;

    std::vector<std::shared_ptr<Player>> players;
    std::int64_t resetCountDownValue = 0;
    bool doAnimateSearchLabel = false;
    platform::Vec3 laserLeftStart{-0.1781f, -0.0015f, 0};
    platform::Vec3 laserLeftEnd{-0.2068f, 0.0873f, -0.0181f};
    platform::Vec3 laserRightStart{-0.0126f, -0.0136f, 0.2064f};
    platform::Vec3 laserRightEnd{-0.0484f, 0.1145f, 0.222f};

    // Layout wiring.
    platform::FadeGroup* canvasGroupScanForNew = nullptr;
    platform::FadeGroup* canvasGroupAnimation = nullptr;
    platform::FadeGroup* canvasGroupPlayers = nullptr;
    platform::Text* labelProperty = nullptr;
    PPMainButton* buttonScanForNew = nullptr;
    std::vector<PlayersScouting_CardInfo*> playerCards;
    Countdown* countdownComponent = nullptr;
    platform::Text* labelTimer = nullptr;
    platform::SceneObject* timerHolder = nullptr;
    Countdown* countdownOffer = nullptr;
    platform::SceneObject* laserLeft = nullptr;
    platform::SceneObject* laserRight = nullptr;
    platform::Text* labelAnimationScanning = nullptr;
    platform::Text* labelAnimationScanningDots = nullptr;

    std::string GetSlideName() override;

    void LoadData(bool isReload, bool forceNewPlayers);
    void OnFreeAgents(const platform::Json& reply, bool isReload);
    void SetupScanForNewView(bool playAnimationInstantly);
    void SetupAnimationView();
    void SetupPlayersView(bool animateCardsIn);
    void SetCountdownTimer(std::int64_t seconds);
    void SetTimerSeconds(std::int64_t secondsLeft);
    bool CheckForNewPlayers() const;
    void SaveScoutingSearchTimeStamp();
    void CheckForFirstPlayerBought(const std::shared_ptr<Player>& player);
    void ResetViewHolders();
    // The search button's action.
    void Search();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Task AnimateDots();
    platform::Task PlayScanSounds();
    void EndScan();

    platform::ScopedSubscription bought_, countdownEnd_, offerEnd_;
};

} // namespace Quorvela
