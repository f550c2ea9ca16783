#pragma once
#include "home/rewards/LoginRewardModal.h"

#include "model/Gift.h"

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tweens.h"

#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Countdown;
class PPMainButton;

// The first day's login gift (LOGIN_REWARD_DAY_1): the secretary hands over one gift, claimable at once or
// after a countdown. While it shows, the modal host's own close and the back button do nothing; the
// modal leaves through a claim or through its own close control, which flies the gift to the home page.
class LoginRewardDay1_Modal : public LoginRewardModal {
public:
    static constexpr char PREFAB[] = "Modals/LoginRewardDay1_Modal";
    static void RegisterTemplate();

    platform::SceneObject* staffImageObj = nullptr;
    platform::Image* staffImage = nullptr;
    platform::Text* staffTypeLabel = nullptr;
    platform::SceneObject* headerObj = nullptr;
    platform::Text* headerLabel = nullptr;
    platform::SceneObject* giftImageObj = nullptr;
    PPMainButton* continueBtn = nullptr;
    Countdown* countdown = nullptr;
    platform::Text* countdownLabel = nullptr;
    platform::Text* availableInLabel = nullptr;
    Gift loginGift;

    void SetData(const Gift& gift) override;
    bool Claimable() const { return loginGift.timeLeft < 1; }
    void ContinueButtonPressed();

protected:
    void OnEnable() override;
    void OnClaimed(const platform::Json& reply) override;

private:
    void Intro();
    void Claim();
    void FlyAway();
};

} // namespace Quorvela
