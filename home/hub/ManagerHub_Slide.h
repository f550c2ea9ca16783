#pragma once
#include "home/hub/NextMatchCountdown.h"
#include "model/Gift.h"
#include "ui/modals/ModalType.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Camera;
class FadeGroup;
class Image;
class RawImage;
class SceneObject;
class ScrollView;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class DailyQuest;
class InvestorTutorialView;
class Modal;
class ManagerHubFixtureScrollerController;
class PPLeagueLevelBadge;
class PPMainButton;
class PPProgressBar;

// The only slide of the manager hub, the game's home page. During the new-user tutorial's last part it
// shows the investor's tasks; afterwards it loads "club/get-manager-hub" once per visit and draws the
// quest list, the next match with the club's fixtures, and the login gift or an information panel, and
// it owns the arrival pop-ups (season evaluation, welcome-back reward). Every showing of the page builds
// a new slide, so its state lasts one visit; what must outlive a visit lives in DataManager.
class ManagerHub_Slide : public Slide {
public:
    // The most quest tiles of one list (a manager has a few quests a day).
    static constexpr int kMostQuestTiles = 20;
    static constexpr char GET_MANAGER_HUB_CALL[] = "club/get-manager-hub";
    static constexpr char CLAIM_SEASON_EVALUATION_CALL[] = "club/claim-season-evaluation";
    static constexpr char CLAIM_GIFTS_CALL[] = "club/claim-gifts";
    static constexpr char GET_ROOKIE_QUESTS_CALL[] = "club/get-rookie-quests";
    static constexpr int MIN_QUEST_PLACES = 3;

    enum class LeagueStatus : int { NOT_ENTERED = 0, ENTERED = 1, PENDING = 2 };
    enum class typeOfModalToPopAfterSeason : int { Nothing = 0, ReturningPlayer = 1, Gift = 2 };

    // "not_entered", "pending"; any other text is ENTERED.
    static LeagueStatus LeagueStatusFrom(const std::string& text);

    // --- Frame ---
    platform::SceneObject* tutorialHolder = nullptr;
    platform::SceneObject* normalHolder = nullptr;
    InvestorTutorialView* investorView = nullptr;
    platform::ScrollView* scrollView = nullptr;
    PPMainButton* goToFixturesBtn = nullptr;
    PPMainButton* nextMatchBtn = nullptr;
    PPMainButton* managerInfoBtn = nullptr;
    PPMainButton* fbConnectBtn = nullptr;
    PPMainButton* btnSeeAllAchievements = nullptr;
    platform::Text* dailyQuestHeader = nullptr;
    platform::Text* managerInfoHeader = nullptr;

    platform::Json savedData = platform::Json::object();
    bool showSeasonEvalModal = false;
    bool popSeasonEval = false;
    std::optional<platform::Json> seasonEvalModalData;
    bool hasGiftData = false;
    std::shared_ptr<Gift> giftForPlayer;
    LeagueStatus currentLeagueStatus = LeagueStatus::NOT_ENTERED;
    std::int64_t timeToNextQuestValue = 0;
    bool nextMatchCounter = true;
    bool isAnimating = false;

    // --- Quests ---
    platform::SceneObject* dailyQuestsHolder = nullptr;
    platform::SceneObject* rookieQuestsHolder = nullptr;
    platform::SceneObject* dailyQuestMainObj = nullptr;
    platform::SceneObject* rookieQuestMainObj = nullptr;
    platform::Text* rookieQuestHeader = nullptr;
    platform::SceneObject* rookieQuestsRedBorder = nullptr;
    int currentDailyQuestAmount = 0;
    int currentRookieQuestAmount = 0;
    std::vector<DailyQuest*> dailyObjects;
    std::vector<DailyQuest*> rookieObjects;
    bool firstEmptyHasSpawned = false;
    int placement = 0;
    platform::Json savedRookieQuestData = platform::Json::object();

    // --- Next match and fixtures ---
    platform::SceneObject* matchesObj = nullptr;
    platform::SceneObject* noMatchesObj = nullptr;
    platform::Image* nextMatchClubLogo = nullptr;
    platform::Text* matchTypeLabel = nullptr;
    platform::Text* matchCountdown = nullptr;
    platform::Text* matchOpponent = nullptr;
    platform::Text* matchOpponentUser = nullptr;
    platform::Text* noMatchesLabel = nullptr;
    platform::Text* noMoreMatchesSeasonLabel = nullptr;
    Countdown* countdownObj = nullptr;
    ManagerHubFixtureScrollerController* managerHubFixtureScrollerController = nullptr;
    std::string matchType;
    std::int64_t playIn = 0;
    std::int64_t playBefore = 0;
    std::int64_t nextHomeMatch = -1;
    bool isLive = false;
    bool playNow = false;
    std::int64_t matchTimeCountdownValue = 0;
    float timeLeft = 0;

    // --- Login gift ---
    platform::SceneObject* rewardTimerObj = nullptr;
    platform::Image* rewardGiftObj = nullptr;
    platform::Text* timeLeftRewardLabel = nullptr;
    std::int64_t timeLeftReward = 0;
    platform::SceneObject* canisterMainHolderObj = nullptr;
    platform::SceneObject* canisterHolder = nullptr;
    platform::RawImage* canisterImage = nullptr;
    platform::Camera* canisterCam = nullptr;
    platform::RenderTexturePtr canisterRenderTexture;
    // The tier the canister view was set up with; -1 before.
    int canisterTier = -1;

    // --- Information panels ---
    platform::SceneObject* facebookObj = nullptr;
    platform::Text* fbHeader = nullptr;
    platform::Text* fbDescription = nullptr;
    bool showFacebookElement = false;
    platform::SceneObject* achObj = nullptr;
    platform::Text* achName = nullptr;
    platform::Text* achDescription = nullptr;
    platform::Image* achIcon = nullptr;
    platform::Image* achIconBorder = nullptr;
    PPProgressBar* achProgressBar = nullptr;
    platform::Text* achProgressLabel = nullptr;
    platform::Image* achGiftImg = nullptr;
    // By rarity − 1.
    std::vector<platform::SpritePtr> giftImageSprites;
    PPLeagueLevelBadge* currentLeague = nullptr;
    PPLeagueLevelBadge* goalLeague = nullptr;
    platform::SceneObject* achievementClaimObject = nullptr;
    PPMainButton* buttonAchievementClaim = nullptr;
    platform::SceneObject* achievementClaimGlowImage = nullptr;
    platform::Json achievementData;
    bool showAchievementPanel = false;
    platform::SceneObject* managerInfoObj = nullptr;
    platform::Text* managerName = nullptr;
    platform::Text* managerXPLabel = nullptr;
    PPProgressBar* managerProgressBar = nullptr;
    platform::Text* managerProgressLabel = nullptr;
    platform::SceneObject* levelUpEffect = nullptr;
    platform::Text* staffUpgradeAvailableLabel = nullptr;

    std::string GetSlideName() override;

    // Frame.
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void ShowSeaonEvalModal(const platform::Json& data, typeOfModalToPopAfterSeason modalAfterSeason,
                            const std::string& stringToUse = {}, std::shared_ptr<Gift> gift = nullptr);
    void StarterReturnRewardFlow(const std::string& returnRewardType);
    bool WelcomeBackStarted() const { return welcomeBackStarted_; }

    // Quests.
    void RenderQuests();
    void RenderRookieQuests();
    void SpawnEmptyQuest(int questPlacement);
    void RefreshRookieQuests();
    void OnQuestRefreshSuccess(const platform::Json& reply);
    // Seconds left until the next daily quest, counted from the hub reply.
    std::int64_t TimeToNextQuestNow() const;

    // Next match and fixtures.
    void RenderNextMatch();
    void RenderFixtures();
    void SetTimerSeconds(std::int64_t secondsLeft);
    NextMatchPlayState PlayState() const;

    // Login gift and information panels.
    void SetGiftMode(const Gift& gift);
    void StartRewardCounter();
    void StartRewardCounterIsGift(std::int64_t seconds);
    void StartRewardCounterIsCard(std::int64_t seconds);
    void InitCanister(int tier);
    void RenderFacebook();
    void RenderAchievements();
    void RenderManagerInfo();
    void ToggleAchievementClaimObject(bool on);
    void AchievementsExceptions();
    void ManagerInfoButtonAction();

    // Investor tutorial (the view does the work).
    void PrepareTutorialFlow();
    void DisableTutorialArrow();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    const platform::Json& Data() const;
    void SetupButtons();
    void OnSeasonEvaluationClaimed(const platform::Json& reply);
    void OnWelcomeBackClaimed(const platform::Json& reply);
    void OpenLoginRewardModal(ModalType type);
    DailyQuest* PlaceTile(platform::SceneObject* holder, const platform::Json& data, bool isEmpty,
                          int questPlacement, bool rookie);
    void RenderList(const platform::Json* quests, platform::SceneObject* holder,
                    std::vector<DailyQuest*>& tiles, int& count, bool rookie);
    platform::Task UpdateCounters();
    platform::Task RewardTimer();
    platform::Weak<ManagerHub_Slide> Self() { return WeakThis<ManagerHub_Slide>(); }

    bool welcomeBackStarted_ = false;
    // The welcome-back reward modal is open and the evaluation waits for it to close.
    bool evaluationAfterWelcomeBack_ = false;
    double replyTime_ = 0;
    std::optional<double> focusLostAt_;
    platform::ScopedSubscription mainMenuSubscription_;
    platform::TaskHandle rewardTimerTask_;
    // The login-reward modal this visit opened: it belongs to the hub and leaves with it.
    platform::Weak<Modal> giftModal_;
};

} // namespace Quorvela
