#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class ClubKit;
class Countdown;
class CustomButton;
class PPClubLogoFrame;
class PPLeagueLevelBadge;
class PPMainButton;
class PPProgressBar;

// The home screen of one franchise (FANZONE_FANSECTION): its name and scarf, world and region rank,
// active managers, its best manager (five for a rival franchise), its three newest managers and the fan
// duel it fights, with a claim once the duel is won. Opened without "franchise_id" (or with the own one)
// it shows the own franchise, else that rival. Loads each time it is shown; the duel's countdown runs
// while the slide lives and stops at zero.
class FanSection_Slide : public Slide {
public:
    static constexpr char LOAD_CALL[] = "club/get-club-fan-ranks";
    static constexpr char CLAIM_CALL[] = "tournament/claim-fan-league-reward";
    static constexpr char OPTS_FRANCHISE_ID[] = "franchise_id";
    static constexpr int RIVAL_ROWS = 5;
    static constexpr int NEW_ROWS = 3;
    static constexpr int CHEST_AMOUNT = 3;

    // --- Both views ---
    platform::Text* clubTitleText = nullptr;
    platform::Image* scarfMainColor = nullptr;
    platform::Image* scarfSecondaryColor = nullptr;
    platform::FadeGroup* scarfCanvasGroup = nullptr;
    platform::FadeGroup* clubRankListCanvas = nullptr;
    platform::SceneObject* changeClubObj = nullptr;
    platform::Text* changeClubText = nullptr;
    platform::SceneObject* seasonUpdateObj = nullptr;
    PPClubLogoFrame* ownClubLogo = nullptr;
    // --- Own view ---
    platform::FadeGroup* clubInfoCanvas = nullptr;
    platform::SceneObject* rankListObj = nullptr;
    CustomButton* buttonWorldRank = nullptr;
    CustomButton* buttonRegionRank = nullptr;
    platform::Text* activeManagers = nullptr;
    CustomButton* topManager = nullptr;
    PPLeagueLevelBadge* leagueLevelBadgeTop = nullptr;
    std::array<CustomButton*, NEW_ROWS> newManagers{};
    std::array<PPLeagueLevelBadge*, NEW_ROWS> leagueLevelBadgeNew{};
    PPMainButton* buttonShowMore = nullptr;
    PPMainButton* showMoreNewManagers = nullptr;
    PPMainButton* friendsInviteButton = nullptr;
    PPMainButton* buttonInviteAFan = nullptr;
    // --- Rival view ---
    platform::FadeGroup* otherClubInfo = nullptr;
    platform::SceneObject* rivalRankListObj = nullptr;
    CustomButton* buttonWorldRankRival = nullptr;
    CustomButton* buttonCountryRankRival = nullptr;
    platform::Text* otherFranchiseactiveManagers = nullptr;
    PPClubLogoFrame* rivalClubLogo = nullptr;
    std::array<CustomButton*, RIVAL_ROWS> rivalManagers{};
    std::array<PPLeagueLevelBadge*, RIVAL_ROWS> leagueLevelBadgeRival{};
    platform::Text* rivalTeamName = nullptr;
    PPMainButton* showMoreRival = nullptr;
    // --- Fan duel ---
    platform::Text* improveText = nullptr;
    platform::SceneObject* questClaimHolder = nullptr;
    platform::SceneObject* questDuelHolder = nullptr;
    platform::Text* questTimer = nullptr;
    platform::Image* questTimerBG = nullptr;
    platform::SpritePtr questTimerBackgroundOrange;
    Countdown* countDownLabel = nullptr;
    platform::Text* questDescription = nullptr;
    platform::Text* questClaimDescription = nullptr;
    platform::Image* questGiftImg = nullptr;
    platform::Image* questGiftImgSmall = nullptr;
    // One per rarity, from 1.
    std::vector<platform::SpritePtr> giftImageSprites;
    platform::Text* questClaimRewardLabel = nullptr;
    PPMainButton* buttonClaimReward = nullptr;
    platform::Text* questHomeTeamName = nullptr;
    platform::Text* questAwayTeamName = nullptr;
    platform::Text* questHomeTeamPoints = nullptr;
    platform::Text* questAwayTeamPoints = nullptr;
    platform::Image* homeTeamLogo = nullptr;
    platform::Image* awayTeamLogo = nullptr;
    PPProgressBar* progressBar = nullptr;

    // --- State ---
    std::int64_t FranchiseIDGotten = 0;
    std::int64_t linkFranchise = 0;
    std::string linkClubName;
    std::string clubRegion;
    std::optional<platform::Json> questData;
    int chestRarity = 0;
    bool isClaimable = false;
    std::int64_t timerValue = 0;
    std::shared_ptr<Club> questHomeClub;
    std::shared_ptr<Club> questAwayClub;

    std::string GetSlideName() override;
    void OnShow() override;

    bool IsRivalView() const { return rivalView_; }
    void LoadData();
    // After a claim whose reply was lost: the duel again as the server holds it, the rest as it is.
    void ReloadQuest();
    void OnDataSuccess(const platform::Json& reply);
    void SetScarfColors(const ClubKit& kit);

    // --- Fan duel ---
    // The duel's explanation for a quest kind (unknown kinds read "missing").
    static std::string FanSectionQuestDescription(const std::string& type);
    // The description with the quest's "replace" entries put in, in order; keys naming a rarity stay.
    static std::string ApplyPlaceholders(std::string text, const platform::Json* replace);
    // A side's score as shown: cash quests (any case) in millions with the cash icon.
    static std::string ScoreText(const std::string& type, double score);
    // The duel's sprite of a chest rarity; none outside 1 to the sprites' count.
    platform::SpritePtr GiftSprite(int rarity) const;
    void FillQuest(const platform::Json* questInfo);
    void SetupQuestProgress();
    void UpdateCountDownTimer();
    void ClaimReward();
    void OnClaimSuccess(const platform::Json& reply);

protected:
    void OnEnable() override;

private:
    void BuildScreen(const platform::Json& data);
    void SetupRankButtons(const std::string& worldRank, const std::string& regionRank);
    void FillBestManagers(const platform::Json& clubs);
    void FillNewManagers(const platform::Json& clubs);
    void ShowClaimState();
    void ShowRunningState(const platform::Json* questInfo);
    void OpenRanking(bool world);
    void OpenManagerList(bool newest);
    static void OpenClub(std::int64_t clubId);

    bool rivalView_ = false;
    platform::TaskHandle countdownTask_;
};

} // namespace Quorvela
