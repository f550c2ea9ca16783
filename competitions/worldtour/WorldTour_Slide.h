#pragma once
#include "competitions/worldtour/WorldTourData.h"
#include "core/RarityConfig.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class FadeGroup;
class HorizontalLayoutGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ClubBehavior;
class Countdown;
class FlagReward_script;
class PointBehavior;
class PPMainButton;
class TierBehavior;

// The first world tour (MATCHES_NEXTMATCH_WORLD_TOUR), reached by push: a row of regions played in
// order, each a row of matches whose points decide the region's chest. The server keeps the tour; the
// slide shows it, starts it, makes matches, claims chests and, on the way back from a match, counts the
// match's points in. Views: start, current tour, travel to the next region, grand prize, end of tour.
class WorldTour_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "tournament/get-world-tour";
    static constexpr char CREATE_CALL[] = "tournament/create-world-tour-match";
    static constexpr char CLAIM_CALL[] = "tournament/claim-world-tour-reward";
    // The match the manager left the page for ("0": none), and the region last shown.
    static constexpr char SHOW_POINTS_ON_RETURN[] = "ShowPointsOnReturn";
    static constexpr char WORLD_TOUR_COUNTRY[] = "world_tour_country";
    // The end-of-tour countdown when the server gives none.
    static constexpr std::int64_t DEFAULT_NEXT_TOUR_SECONDS = 43200;
    static constexpr int CHEST_AMOUNT = 3;

    // --- Layout ---
    platform::SceneObject* startTourHolder = nullptr;
    platform::SceneObject* tierArrayHolder = nullptr;
    platform::SceneObject* clubHolder = nullptr;
    platform::SceneObject* pointHolder = nullptr;
    platform::FadeGroup* clubHolderFade = nullptr;
    platform::FadeGroup* pointHolderFade = nullptr;
    platform::SceneObject* warpObj = nullptr;
    platform::SceneObject* travelCountDownHolder = nullptr;
    platform::Text* travelText = nullptr;
    Countdown* travelCountdown = nullptr;
    platform::SceneObject* timeToNextWorldTourObj = nullptr;
    Countdown* worldTourCountDown = nullptr;
    platform::Text* pointsLabel = nullptr;
    platform::SceneObject* claimPrizeText = nullptr;
    platform::SceneObject* noRewardChest = nullptr;
    platform::Image* rewardChestImg = nullptr;
    platform::SceneObject* grandPrizeGiftHolder = nullptr;
    platform::Image* grandPrizeHolderImage = nullptr;
    PPMainButton* startTourButton = nullptr;
    PPMainButton* claimPrizeButton = nullptr;
    PPMainButton* grandPrizeHolderButton = nullptr;
    platform::HorizontalLayoutGroup* clubsLayout = nullptr;
    std::vector<TierBehavior*> tierArray;
    std::vector<ClubBehavior*> tiersClubs;
    std::vector<PointBehavior*> pointImagesHolder;
    std::vector<platform::Image*> shownChestTiers;
    platform::SceneObject* commonChestEffect = nullptr;
    platform::SceneObject* unCommonChestEffect = nullptr;
    platform::SceneObject* rareChestEffect = nullptr;
    platform::SceneObject* rcCommonEffect = nullptr;
    platform::SceneObject* rcUnCommonEffect = nullptr;
    platform::SceneObject* rcRareEffect = nullptr;
    FlagReward_script* grandPrizeSetup = nullptr;

    // --- State ---
    std::vector<std::shared_ptr<WorldTourData>> dataForTheTour;
    // (minimum points, chest rarity) per reward tier, in the server's order.
    std::vector<std::pair<int, int>> countryGiftTiers;
    int grandPrizeRarity = static_cast<int>(RarityConfig::Rarity::COMMON);
    platform::Json savedData;
    int currentTier = 0;
    int currentClub = 0;
    int pointsGained = 0;
    int currentPoints = 0;
    int currentGiftRarityInt = 0;
    bool grandPrizeClaim = false;
    bool firstTimeCommon = true;
    bool firstTimeUnCommon = true;
    bool firstTimeRare = true;

    // Which view the last reply chose; for the screen's own checks.
    enum class View { NONE, START, CURRENT_TOUR, TRAVEL_NEXT_REGION, TRAVEL_END_OF_TOUR, GRAND_PRIZE };
    View shownView = View::NONE;
    // The case of the open region the last reply took ('a' to 'd'; 0 for none).
    char openRegionCase = 0;

    std::string GetSlideName() override;
    void OnShow() override;

    void Load();
    void OnDataSuccess(const platform::Json& reply);
    void StartTour();
    void OnStartSuccess(const platform::Json& reply);
    // A marker's kick-off: 0 makes the match first.
    void PlayMatch(std::int64_t matchId);
    void UpdatePointsCounter(bool instantly);
    void ClaimReward();
    void ClaimGrandPrize();
    // The next region without a reload; for the layout's controls.
    void ActivateNextCountry();
    // Reads the reward tiers with a points value; nothing without "rewards".
    void ReadRewardTiers(int points);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectRegions(const platform::Json& tour);
    void NumberRegions();
    void ShowCurrentTourView();
    void ShowGrandPrizeView();
    void ExpandRegion(bool animated);
    void ShowTravelView(bool nextRegion, std::int64_t seconds, bool animated);
    void ShowNextTourCountdown(std::int64_t seconds);
    void ReturnAnimation();
    void ClaimButtonComesIn(bool instantly);
    void Claim(bool grandPrize);
    void OnClaimReply(bool grandPrize, const platform::Json& reply);
    void Continue(bool grandPrize, const platform::Json& data);
    void ChestPop();
    void SetRowSpacing(float spacing, float margin);
    void OpenMarker(int index, bool animated, bool withPoints);
    WorldTourData* Region(int index) const;
    static std::int64_t StoredMatch();
};

} // namespace Quorvela
