#pragma once
#include "competitions/worldtour/WorldTourNewData.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class HorizontalLayoutGroup;
class Image;
class LayoutElement;
struct PointerEventData;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class CustomSwipe;
class EffectTutorialArrow;
class PPMainButton;
class PPMainButtonDivided;
class PlayerItemLargeIcon;

// The world tour (MATCHES_NEXTMATCH_NEW_WORLD_TOUR): the club plays a row of matches in one region per
// tour, wins and draws earn points, tickets limit the matches started, and a finished tour travels to the
// next region behind a countdown. The server keeps every value; one call loads the page.
class WorldTourNew_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "world-tour/get-world-tour";
    static constexpr char CREATE_CALL[] = "world-tour/create-match";
    static constexpr char END_CALL[] = "world-tour/end-tour";
    static constexpr int MATCH_SLOTS = 5;

    enum class WorldTourTier { ROOKIE = 1, BEGINNER = 2, INTERMEDIATE = 3, EXPERT = 4, MASTER = 5 };
    using LeagueStatus = WorldTourNewData::LeagueStatus;

    // One slot of the match row.
    struct MatchSlot {
        platform::SceneObject* object = nullptr;
        platform::LayoutElement* layout = nullptr;
        PPMainButton* kickOff = nullptr;
        platform::Text* score = nullptr;
        platform::Text* points = nullptr;
        platform::Text* clubName = nullptr;
        platform::Text* managerName = nullptr;
        platform::Image* status = nullptr;
        platform::Image* logo = nullptr;
        platform::SceneObject* activeBG = nullptr;
        // The slot's created match, once known.
        std::optional<std::int64_t> matchId;
        bool refused = false;
    };

    // --- Layout ---
    platform::SceneObject* holderStartWorldTour = nullptr;
    platform::Text* startWorldTourHeaderText = nullptr;
    platform::Text* StartWorldTourDescriptionText = nullptr;
    PPMainButton* buttonStartWorldTour = nullptr;
    platform::SceneObject* worldtourHolder = nullptr;
    platform::SceneObject* pointScore = nullptr;
    platform::Text* labelSeasonPoints = nullptr;
    PPMainButton* buttonSeasonScore = nullptr;
    platform::SceneObject* buttonExpandRewards = nullptr;
    platform::SceneObject* objTicketButtonHolder = nullptr;
    PPMainButtonDivided* buttonGetTickets = nullptr;
    Countdown* countdownTickets = nullptr;
    PPMainButton* buttonRefreshPage = nullptr;
    platform::SceneObject* objectCountry = nullptr;
    platform::Text* labelCountry = nullptr;
    platform::SceneObject* objectRank = nullptr;
    platform::SceneObject* objectIntroLayout = nullptr;
    platform::Text* labelIntroText = nullptr;
    platform::Text* labelIntroProgressBar = nullptr;
    platform::Image* introProgressFill = nullptr;
    platform::SceneObject* clubHolderCanvas = nullptr;
    platform::HorizontalLayoutGroup* horizontalLayoutGroupClubHolder = nullptr;
    std::vector<MatchSlot> slots;
    platform::SceneObject* campaignObject = nullptr;
    platform::Text* campaignLabel = nullptr;
    Countdown* countdownCampaign = nullptr;
    CustomSwipe* customSwipe = nullptr; // left and right swipes over the expanded view
    platform::FadeGroup* campaignCanvasGroup = nullptr;
    // Points-gain banner.
    platform::SceneObject* goodwillHolder = nullptr;
    platform::SceneObject* goodwillGainBannerHolder = nullptr;
    platform::FadeGroup* goodwillGainBannerFade = nullptr;
    platform::Text* goodwillGainTextLabel = nullptr;
    platform::SceneObject* goodwillGainTextNumberLabel = nullptr;
    platform::Text* gainNumberEffectObject = nullptr;
    platform::Image* fadeBG = nullptr;
    // Travel screen.
    platform::SceneObject* objectTravelHolder = nullptr;
    platform::SceneObject* objectAeroplane = nullptr;
    Countdown* countdownTravelTime = nullptr;
    platform::Text* labelTravelling = nullptr;
    platform::Text* labelNextDestination = nullptr;
    PPMainButton* buttonArrivedAtDestination = nullptr;
    platform::FadeGroup* navigationCanvas = nullptr;
    // Rank badge and lifetime-reward strip.
    platform::Image* imageRankBackground = nullptr;
    platform::Image* imageRankHeader = nullptr;
    platform::Text* labelRank = nullptr;
    std::array<platform::SpritePtr, 5> spriteRankTiers{};
    std::array<platform::Image*, 4> imageLifetimeRewards{};
    std::array<platform::Text*, 4> labelLifetimeRewardsPoints{};
    std::array<platform::SceneObject*, 4> objectLifeTimeRewardsClaimEffect{};
    std::array<platform::SceneObject*, 4> objectLifeTimeRewardsCheckmark{};
    PPMainButton* buttonClaimLifetimeReward = nullptr;
    platform::RectTransform* rectSliderSeasonProgress = nullptr;
    // Reward pictures: 2 to 8 the DNA canisters of rarity 1 to 7, 9 the booster.
    std::array<platform::SpritePtr, 10> spriteRewards{};
    std::array<platform::SpritePtr, 5> creditsRewards{};
    std::array<platform::SpritePtr, 5> dnapackRewards{};
    std::vector<platform::SceneObject*> spawnedItemPrefabs;
    // Expanded lifetime-reward view.
    platform::FadeGroup* expandedViewHolder = nullptr;
    std::array<platform::RectTransform*, 4> expandedRewards{};
    std::array<platform::Image*, 4> expandedRewardsImages{};
    std::array<platform::Text*, 4> expandedRewardsLabels{};
    std::array<platform::Text*, 4> expandedRewardsPointLabels{};
    std::array<platform::SceneObject*, 4> extendedRewardsGlowEffectObject{};
    platform::RectTransform* rectSliderExpandedView = nullptr;
    platform::SceneObject* expandedLeftArrow = nullptr;
    platform::SceneObject* expandedRightArrow = nullptr;
    platform::Text* expandedViewRankLabel = nullptr;
    platform::Image* imageExpandedViewRankBackground = nullptr;
    platform::Image* imageExpandedViewRankHeader = nullptr;
    platform::SceneObject* expandIcon = nullptr;
    platform::FadeGroup* nationalityCanvas = nullptr;
    // Season-reward claim panel.
    platform::SceneObject* claimHolder = nullptr;
    PPMainButton* claimWorldRewardBtn = nullptr;
    PPMainButton* claimCountryRewardBtn = nullptr;
    PPMainButton* claimFranchiseRewardBtn = nullptr;
    PPMainButton* claimDivisionRewardBtn = nullptr;
    platform::Text* worldHeader = nullptr;
    platform::Text* regionHeader = nullptr;
    platform::Text* franchiseHeader = nullptr;
    platform::Text* divisionHeader = nullptr;
    platform::Text* worldAmountLabel = nullptr;
    platform::Text* regionAmountLabel = nullptr;
    platform::Text* franchiseAmountLabel = nullptr;
    platform::Text* divisionAmountLabel = nullptr;
    platform::Image* imgSeasonRewardsGlobal = nullptr;
    platform::Image* imgSeasonRewardsRegion = nullptr;
    PlayerItemLargeIcon* seasonRewardPlayerItem = nullptr;

    // --- State (a fresh slide on every show) ---
    platform::Json pageData;
    int availableTickets = 0;
    int maxTickets = 0;
    int intWorldTourIntroAmount = 0;
    LeagueStatus currentLeagueStatus = LeagueStatus::ENTERED;
    int pointsTotal = 0;
    int pointsSeason = 0;
    int intWorldTourPointsAtLastVisit = 0;
    int worldtourPointDifference = 0;
    int tourBonusPoints = 0;
    bool tourIsComplete = false;
    int intWorldTourNumber = 0;
    std::string stringRegion;
    std::string stringLastMatchOutcome;
    int intWorldTourMatchesPlayed = 0;
    std::vector<std::int64_t> liveMatchesFromData;
    platform::Json seasonRewardsToken;
    bool UserCanClaimReward = false;
    WorldTourTier currentUserTier = WorldTourTier::ROOKIE;
    WorldTourTier expandedViewTier = WorldTourTier::ROOKIE;
    int lowerTierPreviousMin = 0;
    std::array<int, 4> pointsForRewards{};
    std::string claimedType;
    int numberOfRewards = 0;
    bool isExpanded = false;
    bool allowedToChangePage = true;
    bool switchingPage = false;
    platform::Json lifetimeRewardsData;
    int lifeTimeRewardsCount = 0;
    int expandedViewCurrentMin = 0;
    int expandedViewCurrentMax = 0;
    int expandedRewardPageInt = 0;
    bool expandedFirstPage = false;
    bool expandedLastPage = false;
    static constexpr float DRAG_THRESHOLD_PERCENT = 1.0f;
    static constexpr char LIFETIME_REWARDS_CALL[] = "world-tour/get-lifetime-rewards";
    // What the last reply led to, for the screen's own checks.
    std::optional<WorldTourNext> shownNext;
    bool travelShown = false;
    bool arrowShown() const;

    std::string GetSlideName() override;

    void Load();
    void OnDataSuccess(const platform::Json& data);
    void SetupStartWorldTour();
    void StartNewWorldTour();
    void CallApiAndSetupWorldTourTicketsModal();
    void SetupWorldTourTicketsModal(const platform::Json& newPageData);
    void ShowClickOnWorldTourTicketsModal();
    void HideArrowEffect();
    void ActivateRefreshButton();
    void ShowCampaignBanner(bool val, std::int64_t timeLeft, int multiplier);
    void SetupWorldTourIntroLayout();
    void EnableCountry(bool show);

    // The tour's matches, points gain and travel.
    void SetupMatches(int matchArrayInt, const platform::Json& matchInfo, int activeMatch);
    void SetClubLogos(int val, std::int64_t franchiseID);
    void KickOff(int slot);
    void GainGoodwill();
    void SetupTravelScreen();
    void EndTour();
    void OnEndTour(const platform::Json& reply);
    void SetupCountDownTravel(std::int64_t countdownTime);
    void StartNextTour();

    // Lifetime rewards, rank tiers and season rewards.
    bool CanUserClaimReward(const platform::Json& data);
    void SetupLifetimeRewards(const platform::Json& rewards);
    void UpdateRank(int points, platform::Image* background, platform::Image* header, platform::Text* label,
                    bool expandedView);
    void PopRankStaffMessage();
    void ExpandRewardTier();
    void SeasonButtonClick();
    // The reward modal's call after a lifetime reward was shown, with the claimed points.
    void PostClaim(int p);
    void SetupProgressBarSlider(float min, float max);
    void ClaimLifetimeReward(int claimPoints);
    // The picture of a reward description; sets size to the picture's and fills the label when given.
    platform::SpritePtr RewardImageSetup(const std::string& imageString, int rarityVal,
                                         platform::RectTransform* size, platform::Text* label,
                                         const std::string& translation, int amount, bool expandedView,
                                         const platform::Json* rewardInfo);
    platform::SpritePtr cannisterSpriteRarity(int rarity) const;
    int ExpandedViewFirstSetup() const;
    void SetupExpandedViewRewards(int direction);
    void GetLifetimeRewardData(int points, int direction);
    void PreviousPage();
    void NextPage();
    void RemoveItemAndMatchCards();
    void OnDrag(const platform::PointerEventData& eventData);
    void ShowClaim(bool val);
    void SetClaimValues();
    void ClaimReward(const std::string& type);
    void OnClaimSuccess(const platform::Json& data);
    void OnClaimSuccessPopReward(const platform::Json& data);
    void DisableClaimButton(const std::string& type);

    static constexpr char CLAIM_LIFETIME_CALL[] = "world-tour/claim-lifetime-reward";
    static constexpr char CLAIM_SEASON_CALL[] = "world-tour/claim-season-reward";
    // The strip's progress position of P among the four reward marks (0 without marks, 5 past max).
    static float ProgressPosition(int points, const std::array<int, 4>& marks, float max);
    // The strip's fill width at a progress position.
    static float ProgressWidth(float position);
    // The rarity (1 to 7) of an item reward by its amount.
    static int GetItemRarity(int amount);
    // The credit pile (index) an image name picks by its last digit; none for a name without one.
    static std::optional<int> CreditPileOf(const std::string& imageString);
    // The tier-upgrade modal's start tier after the claim of a tier mark's reward; none for other marks.
    static std::optional<int> UpgradeStartTier(int p);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LayOutRow(const platform::Json& matches);
    // The reward modal with these rewards; blockHide keeps it open until it lets go.
    void ShowRewards(const platform::Json& rewards, bool blockHide);
    void TakeSeasonClaim(const platform::Json& rewards);
    // Holds one tier's rewards from a "world-tour/get-lifetime-rewards" reply; false on an error.
    bool HoldTier(const platform::Json& reply);
    void SetSeasonLabel(int season);
    void SetPointsLabel(int points);
    void ShowTour(bool on);
    platform::Weak<EffectTutorialArrow> effect_;
    platform::ScopedSubscription menuOpen_;
};

} // namespace Quorvela
