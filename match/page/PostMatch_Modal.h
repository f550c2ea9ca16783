#pragma once
#include "model/MatchPlayer.h"
#include "model/PostMatch.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchController;
class Match_Slide;
class PPMainButton;
class PlayerModel;
class TextRevealer;

// The post-match summary (POST_MATCH) over the end-of-match menu: the result, the match revenue and
// bonus counting up into the credits, the own club's XP line by line, the ladder points of a ladder
// match, the assistant manager's comment, a 3D player in a pose for the result, and for the tutorial
// match its first-win variant. A first loss asks the server once whether its gift was claimed. Every
// count-up and delayed call is bound to the modal and ends with it. Main thread only.
class PostMatch_Modal : public Modal {
public:
    static constexpr char LOAD_PATH[] = "PostMatch_Modal";
    static constexpr char IS_GIFT_CLAIMED_CALL[] = "tutorial/is-gift-claimed";
    static constexpr char CLAIM_GIFT_CALL[] = "tutorial/claim-gift";
    static constexpr char FINISH_MATCH_STEP_CALL[] = "tutorial/finish-match-step";
    static constexpr char FIRST_LOSS_GIFT[] = "match_first_loss";
    static constexpr char TUTORIAL_MATCH_SKIPPED_AT[] = "TUTORIAL_MATCH_SKIPPED_AT";
    static constexpr float COUNT_UP_SECONDS = 1.5f;
    static constexpr float XP_LINE_SECONDS = 0.3f;
    static constexpr float XP_TOTAL_SECONDS = 0.5f;
    static constexpr float CREDITS_COUNTER_DELAY = 0.9f;

    enum class Result : int { WIN = 0, LOSE = 1, DRAW = 2 };

    static void RegisterTemplate();

    // --- Template parts ---
    PPMainButton* buttonClose = nullptr;
    platform::Text* header = nullptr;
    platform::SceneObject* revenuePanel = nullptr;
    platform::SceneObject* victoryPanel = nullptr;
    platform::SceneObject* routinePanel = nullptr;
    platform::Image* staffImage = nullptr;
    platform::Text* staffText = nullptr;
    platform::Text* matchRevenueAmount = nullptr;
    platform::Text* victoryBonusAmount = nullptr;
    platform::Text* repairCostAmount = nullptr;
    platform::Text* routineEarned = nullptr;
    TextRevealer* textRevealer = nullptr;
    platform::Text* xpTexts = nullptr;
    platform::Text* xpAdded = nullptr;
    platform::Text* xpHeaderEP = nullptr;
    platform::SceneObject* playerHolder = nullptr;
    platform::SceneObject* victoryGlow = nullptr;
    platform::SceneObject* RegPanel = nullptr;
    platform::SceneObject* TutPanel = nullptr;
    platform::SceneObject* ChallengePanel = nullptr;
    platform::Image* challengePointsImage = nullptr;
    platform::Text* challengePoints = nullptr;
    platform::Text* challengeRevenue = nullptr;
    platform::Text* tutText = nullptr;

    // --- State ---
    Result resultType = Result::WIN;
    bool _showCashFly = false;
    bool _showBonusCashFly = false;
    bool _showCashFlyChallengeMatch = false;
    int _totalXP = 0;
    float soundDelay = 0.5f;
    bool wasLadderChallengeMatch = false;
    bool showEnteredLeagueModal = false;
    platform::Weak<MatchController> _con;
    platform::Weak<PlayerModel> playerModel;

    void SetContent(MatchController* controller, Match_Slide* parentSlide);
    void SetTutorialPostmatch();
    void SetScore(const std::string& scores, bool homeTeam);
    void SetChallengePointColor(Result result);
    void SetChallengeRevnue(std::int64_t amount);
    void SetChallengePoints(int points);
    void SetStaffMessage(const std::string& message);
    void SetBonusCash(std::int64_t cash);
    void SetAttendanceCash(std::int64_t cash, const std::shared_ptr<PostMatch::TeamXP>& xp);
    void SetXP(const std::shared_ptr<PostMatch::TeamXP>& xp);
    void SetRepairCost(std::int64_t cash);
    void SetRoutineMessage(const platform::Json& value);
    void SetPlayerModel(const std::vector<std::shared_ptr<MatchPlayer>>& players);
    void SetPlayerPose();
    void OnDataSuccess(const platform::Json& reply);

    // A count-up label's text: the sign only for a non-zero amount, the amount in "n0", the coin tag.
    static std::string CashText(std::int64_t value, const char* sign);
    // The result's name as the engagement request sends it: "win", "lose" or "draw".
    static std::string ResultName(Result result);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<PostMatch_Modal>()); }
    // Counts the label up to cash; at its end the coin effects from `from` when cash is above 0.
    void CountUpCash(platform::Text* label, std::int64_t cash, const char* sign, bool coins,
                     platform::Vec2 from);
    void ShowCoins(std::int64_t cash, platform::Vec2 from);
    void PlayResultSound(Result result);
    void SetCloseLabel(const std::string& term);
    void Close();

    std::string closeLabel_ = "Misc/Buttons/Awesome";
};

} // namespace Quorvela
