#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class HorizontalLayoutGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class Countdown;
class PPClubLogoFrame;
class PPLeagueLevelBadge;
class PPMainButton;
class PPSkillCircle;

// The ladder (MATCHES_NEXTMATCH_LADDER): the club's ladder points, its rank in four scopes, the time left
// in the ladder season, and one of four panels: end-of-season rewards to claim, the ladder match being
// played now, the notice that today's challenges are used up, or up to three opponents to challenge.
// Opened after a ladder match with "ladderPointsGained", the header counts the points just won or lost.
class LadderMatch_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "tournament/get-ladder-main";
    static constexpr char CREATE_CALL[] = "tournament/create-ladder-match";
    static constexpr char CLAIM_CALL[] = "tournament/claim-ladder-reward";
    static constexpr char OPTS_LADDER_POINTS_GAINED[] = "ladderPointsGained";
    static constexpr int OPPONENT_CARDS = 3;
    static constexpr int SCOPES = 4;

    // One scope of the ranks and the end-of-season rewards.
    struct Scope {
        const char* rankKey;
        const char* header;
        const char* claimType;
    };
    static const std::array<Scope, SCOPES>& Scopes();

    // One opponent card of the layout.
    struct OpponentCard {
        platform::SceneObject* card = nullptr;
        platform::Text* clubName = nullptr;
        platform::Text* managerName = nullptr;
        PPClubLogoFrame* logoFrame = nullptr;
        PPSkillCircle* keeperCircle = nullptr;
        PPSkillCircle* defenseCircle = nullptr;
        PPSkillCircle* midCircle = nullptr;
        PPSkillCircle* attackCircle = nullptr;
        platform::Text* winGain = nullptr;
        platform::Text* drawGain = nullptr;
        platform::Text* lossGain = nullptr;
        PPLeagueLevelBadge* leagueLevelBadge = nullptr;
        PPMainButton* challengeButton = nullptr;
    };

    // --- Layout ---
    platform::SceneObject* statsHolder = nullptr;
    platform::SceneObject* challengeHolder = nullptr;
    platform::SceneObject* claimHolder = nullptr;
    platform::SceneObject* seasonUpdateHolder = nullptr;
    platform::SceneObject* challengeBlockHolder = nullptr;
    platform::SceneObject* timerHolder = nullptr;
    platform::FadeGroup* statsFade = nullptr;
    platform::FadeGroup* challengeFade = nullptr;
    platform::Text* ladderHeader = nullptr;
    platform::Text* ladderGainsLabel = nullptr;
    platform::FadeGroup* ladderGainsFade = nullptr;
    platform::Text* timerText = nullptr;
    platform::Text* challengeBlockLabel = nullptr;
    // By scope, in the order of Scopes().
    std::array<platform::Text*, SCOPES> rankHeaders{};
    std::array<platform::Text*, SCOPES> rankValues{};
    std::array<PPMainButton*, SCOPES> claimButtons{};
    std::array<platform::Text*, SCOPES> amountLabels{};
    Countdown* countDownLabel = nullptr;
    platform::HorizontalLayoutGroup* cardsLayout = nullptr;
    PPMainButton* ShowMoreButton = nullptr;
    std::array<OpponentCard, OPPONENT_CARDS> cards{};

    // --- State ---
    platform::Json savedData;
    int numberOfChallenges = 0;
    std::vector<std::shared_ptr<Club>> challengeClub;
    std::vector<std::int64_t> opponentID;
    platform::Json liveMatchData;
    bool liveMatchActive = false;
    std::shared_ptr<Club> liveMatchClub;
    std::int64_t liveMatchID = 0;
    int ladderPoints = 0;
    int ladderGains = 0;
    bool redirectFromMatch = false;
    std::int64_t timerValue = 0;
    int numberOfRewards = 0;
    std::string claimedType;

    std::string GetSlideName() override;

    void Load();
    void OnDataSuccess(const platform::Json& reply);
    void SetClaimValues();
    void ShowClaim();
    void ShowLiveMatchInfo(const Club& club);
    void SetChallengeClubInfo(int amount);
    void SetStats();
    void ClaimReward(const std::string& type);
    void OnClaimSuccess(const std::string& type, const platform::Json& reply);
    void DisableClaimButton(const std::string& type);
    void SpawnCoinParticles(const std::string& type);
    void ChallengeOpponent(std::int64_t id);
    void OnChallengeSuccess(const platform::Json& reply);
    void UpdateCountDownTimer();
    void AnimateLadderGainPoints();

    // The texts of a card's three gains from an opponent object; a missing key gives nullopt.
    struct GainTexts {
        std::optional<std::string> win, draw, loss;
    };
    static GainTexts GainTextsOf(const platform::Json& opponent);
    // A number in its general text form: whole numbers without decimals ("7", "7.5", "-4").
    static std::string GeneralNumber(double value);
    // The header's text for a points value.
    static std::string HeaderText(int points);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int ScopeOfType(const std::string& type) const;
    void ShowDailyMaximum(const platform::Json& value);
    void FillCard(OpponentCard& card, const Club& club, const platform::Json& gains);

    platform::TaskHandle countdownTask_;
};

} // namespace Quorvela
