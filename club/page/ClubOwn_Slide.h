#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class EffectTutorialArrow;
class Player;
class PPLeagueLevelBadge;
class PPMainButton;
class PPPlayerCard2D;
class PPProgressBar;
class PPReputationIcon;
class PPSkillCircle;
class ProgressSquares;

// The club page's overview of one club from "club/get-club": strengths, league, ranks, manager,
// experience, best player and traits. The own club adds the sponsor button with the deal's countdown
// and the staff-booster notice; another club adds challenge, send-message and add/remove-friend. During
// the sponsor step of the investor tutorial the overview locks itself and points at the sponsor button.
// It reloads each time it is enabled and after each friend action.
class ClubOwn_Slide : public Slide {
public:
    static constexpr char GET_CLUB_CALL[] = "club/get-club";
    static constexpr char GET_FRIENDS_CALL[] = "user/get-friends";
    static constexpr char ADD_FRIEND_CALL[] = "user/add-friend";
    static constexpr char DELETE_FRIEND_CALL[] = "user/delete-friend";
    static constexpr char CREATE_FRIENDLY_CALL[] = "match/create-friendly";
    // Above this many seconds the sponsor button shows whole days and stops counting.
    static constexpr double SPONSOR_DAYS_FROM = 172800;

    // The sponsor label for the seconds left; keepCounting turns false for the days form and at zero.
    static std::string SponsorCountdownText(double secondsLeft, bool& keepCounting);
    // The experience bar's fill in per cent; full for a level without a higher next threshold.
    static float ExperiencePercent(float xp, float nextXp, float currentXp);

    // --- Widgets (set by the layout) ---
    platform::FadeGroup* contentHolder = nullptr;
    PPSkillCircle* circleAttack = nullptr;
    PPSkillCircle* circleDefense = nullptr;
    PPSkillCircle* circleMidfield = nullptr;
    PPSkillCircle* circleGoalkeeper = nullptr;
    platform::Image* clubLogo = nullptr;
    platform::Text* clubNameLabel = nullptr;
    platform::Text* leagueLabel = nullptr;
    PPLeagueLevelBadge* leagueBadge = nullptr;
    PPReputationIcon* reputationIcon = nullptr;
    PPMainButton* buttonWorldRank = nullptr;
    PPMainButton* buttonCountryRank = nullptr;
    PPMainButton* buttonClubRank = nullptr;
    platform::Text* managerNameLabel = nullptr;
    PPPlayerCard2D* bestPlayerCard = nullptr;
    platform::Text* experienceLevelLabel = nullptr;
    PPProgressBar* experienceBar = nullptr;
    platform::Text* experienceBarLabel = nullptr;
    std::array<platform::Text*, 3> traitLabels{};
    std::array<ProgressSquares*, 3> traitSquares{};
    PPMainButton* financesButton = nullptr;
    platform::SceneObject* levelUpPanel = nullptr;
    PPMainButton* buttonLevelUp = nullptr;
    platform::SceneObject* reputationBarPanel = nullptr;
    platform::SceneObject* noClubPanel = nullptr;
    platform::Text* noClubLabel = nullptr;
    PPMainButton* findClub = nullptr;
    PPMainButton* buttonAddFriend = nullptr;
    PPMainButton* buttonChallenge = nullptr;
    PPMainButton* buttonSendMessage = nullptr;
    // Copied for the fly-in after a friend was added.
    platform::Image* friendIconTemplate = nullptr;

    // --- State ---
    std::shared_ptr<Club> playerClub;
    std::shared_ptr<Player> playersHolder;
    bool ownClub = true;
    std::int64_t otherClubsID = 0;
    std::int64_t otherUserID = 0;
    bool isAlreadyFriends = false;
    std::string linkRegion;
    std::int64_t linkFranchise = 0;
    std::string linkClubName;
    bool goToSponsorMiniGame = false;
    bool timerHasBeenSet = false;
    double timerLeftBeforeExpire = 0;
    platform::Weak<EffectTutorialArrow> effectTutorialArrow;

    std::string GetSlideName() override;

    void LoadData();
    void OnClubReply(const platform::Json& reply);
    void OnFriendsReply(const platform::Json& reply);
    void FriendButtonPressed();
    void ChallengeButtonPressed();
    void SponsorButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // A friend add or delete is under way: the friend button is not tappable.
    void SetFriendCallUnderWay(bool underWay);
    bool friendCallUnderWay_ = false;
    void SetupButtons();
    void FillClub(const platform::Json& data);
    void FillOwnClub(const platform::Json& club);
    void FillOtherClub();
    void LockForTutorial();
    void ShowTutorialArrow();
    void HideTutorialArrow();
    void LabelFriendButton();
    void FlyFriendIcon();
    void FinishFill();
    void SetExperienceBar(float xp, float nextXp, float currentXp);
    // The club the page names when it is not the own club, else 0.
    std::int64_t NamedOtherClub() const;
    platform::Weak<ClubOwn_Slide> Self() { return WeakThis<ClubOwn_Slide>(); }
};

} // namespace Quorvela
