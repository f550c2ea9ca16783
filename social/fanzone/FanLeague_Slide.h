#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

#include <cstdint>

namespace platform {
class FadeGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class FanLeagueScrollerController;
class PPClubLogoFrame;
class PPMainButton;

// The fan league (FANZONE_FAN_LEAGUE): the season's table of franchises with the own one highlighted,
// the time left in the season, and the personal and season goals with their chests and claims. A
// relegated franchise and a season being closed see only their notice. Loads once, when enabled; the
// season's countdown stops at zero.
class FanLeague_Slide : public Slide {
public:
    static constexpr char LOAD_CALL[] = "tournament/get-fan-league";
    static constexpr char CLAIM_CALL[] = "tournament/claim-fan-league-reward";
    static constexpr int CHEST_AMOUNT = 3;
    static constexpr float ROW_HEIGHT = 75;

    // --- Layout ---
    platform::SceneObject* suPendingObj = nullptr;
    platform::SceneObject* relegatedObj = nullptr;
    platform::Text* relegatedLabel = nullptr;
    PPMainButton* relegatedBtn = nullptr;
    platform::RectTransform* holder = nullptr;
    platform::RectTransform* backgroundFrame = nullptr;
    platform::RectTransform* cellHolder = nullptr;
    FanLeagueScrollerController* scroller = nullptr;
    platform::Text* improvementDescription = nullptr;
    platform::Text* timerText = nullptr;
    Countdown* countDownLabel = nullptr;
    platform::FadeGroup* personalGoalHolderObj = nullptr;
    platform::FadeGroup* seasonGoalHolderObj = nullptr;
    platform::Image* personalChest = nullptr;
    platform::Image* seasonChest = nullptr;
    PPMainButton* personalClaimButton = nullptr;
    PPMainButton* seasonClaimButton = nullptr;
    PPMainButton* friendsInviteBtn = nullptr;
    platform::SceneObject* personalTextHolder = nullptr;
    platform::Text* personalGoalDescription = nullptr;
    platform::Text* personalGoalYouScore = nullptr;
    platform::Text* personalGoalAvgScore = nullptr;
    platform::Text* headerSeasonGoalLabel = nullptr;
    platform::SceneObject* seasonGoalHeaderObj = nullptr;
    PPClubLogoFrame* clubLogo = nullptr;

    // --- State ---
    platform::Json pageData;
    int numberOfCells = 0;
    std::int64_t timerValue = 0;
    int personalChestRarity = 0;
    int seasonChestRarity = 0;

    std::string GetSlideName() override;

    void LoadData();
    // After a claim whose reply was lost: the goals again as the server holds them, the rest as it is.
    void ReloadGoals();
    void OnDataSuccess(const platform::Json& reply);
    void ClaimPersonalReward();
    void ClaimSeasonReward();
    void OnPersonalClaimSuccess(const platform::Json& reply);
    void OnSeasonClaimSuccess(const platform::Json& reply);
    void UpdateCountDownTimer();

protected:
    void OnEnable() override;

private:
    void SetUpPageElements(const platform::Json& data);
    void SetUpPersonalGoal(const platform::Json& data);
    void SetUpSeasonGoal(const platform::Json& data);
    void FadeIn(platform::FadeGroup* group, platform::Image* chest);

    platform::TaskHandle countdownTask_;
};

} // namespace Quorvela
