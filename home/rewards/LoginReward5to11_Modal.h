#pragma once
#include "home/rewards/LoginRewardModal.h"

#include "model/Gift.h"

#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class PPMainButton;

// The login gift after days 5 to 11 (LOGIN_REWARD_5_TO_11): seven day headers with a check mark per
// completed day, the newest one filling in, and one legendary canister claimable once all seven are done
// and the countdown is over. While it is claimable the modal is left only through the claim; otherwise its
// close control flies the canister to the home page.
class LoginReward5to11_Modal : public LoginRewardModal {
public:
    static constexpr char PREFAB[] = "Modals/LoginReward5To11_Modal";
    static constexpr int DAYS = 7;
    static void RegisterTemplate();

    platform::Text* mainHeaderLabel = nullptr;
    std::array<platform::Text*, DAYS> headerLabel{};
    std::array<platform::SceneObject*, DAYS> headerObj{};
    // As many as the layout has; days beyond them show no mark.
    std::vector<platform::SceneObject*> checkmarkImageObjs;
    std::vector<platform::Image*> checkmarkImage;
    PPMainButton* claimBtn = nullptr;
    Countdown* countdown = nullptr;
    platform::SceneObject* countdownObj = nullptr;
    platform::SceneObject* countdownAvailableInObj = nullptr;
    std::array<platform::SceneObject*, 4> splitters{};

    bool giftClaimable = false;
    std::string giftType;
    int daysCompleted = 0;

    void SetData(const Gift& gift) override;
    void CloseModal();
    void Claim();
    // Kept for layouts that want them; the modal itself calls none of them. The day headers as the days
    // 2 to 4 modal writes them ("Game/Tomorrow", then "Game/in x days" counting up from 2).
    void SetHeaderTexts();
    // A close button that leaves at once: animations stopped, block released, hidden.
    void CloseButtonPressed();
    // The canister bobbing gently, up and down, for as long as the modal shows.
    void CanisterIdle();

protected:
    void OnEnable() override;
    void OnClaimed(const platform::Json& reply) override;

private:
    void StartTimer(std::int64_t timeLeft);
    void ClaimLayout();
    void Intro();
};

} // namespace Quorvela
