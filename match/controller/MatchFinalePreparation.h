#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class MatchController;
class PlayerModel;

// The countdown panel of a final that may start only later: both clubs' shirts and the time left
// ("1:02:05", "2:05"). When the time is used up the controller loads the match again, and the server then
// starts it. Time spent with the app in the background counts.
class MatchFinalePreparation : public platform::Component {
public:
    // The layer the shirt models and their camera share.
    static constexpr int RENDER_LAYER = 15;

    // Scene parts, wired by the match page. A shirt model that is not there is skipped; where the page
    // gives an anchor for it, the model is made there when a finale is first set up.
    PlayerModel* club1tShirtModel = nullptr;
    PlayerModel* club2tShirtModel = nullptr;
    platform::SceneObject* club1Holder = nullptr;
    platform::SceneObject* club2Holder = nullptr;
    platform::Text* timerLabel = nullptr;

    std::string stringHours;
    std::string stringMinutes;
    std::string stringSeconds;
    std::string totalTimeLeft;
    double timeToStartFromSetup = 0;
    bool startCountDown = false;
    bool isPaused = false;
    float savedTime = 0;

    // Dresses the shirts; with a time other than -1 starts counting down from it (seconds).
    void SetupFinale(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away,
                     std::int64_t timeToStart, std::int64_t matchID, MatchController* matchController);

    // The countdown text of a time left: hours only from one hour, minutes padded only after hours.
    static std::string CountdownText(double secondsLeft);

protected:
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    platform::Weak<MatchController> _matchController;
    std::int64_t _matchID = 0;
};

} // namespace Quorvela
