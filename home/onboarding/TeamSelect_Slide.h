#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class CustomSwipe;
class EffectTutorialArrow;
class Franchise;
class PPMainButton;
class ProgressSquares;

// The franchise choice (TEAM_SELECT): a carousel of the server's franchises, filtered by region and
// expertise. A user without a club creates one here and names the manager; a user with a club moves to
// the chosen franchise. When the server does not answer in time the page reloads on built-in data.
class TeamSelect_Slide : public Slide {
public:
    // The region filter; ordered differently from the franchise record's regions.
    enum class FilterTypeRegion {
        NONE = 0,
        ANY = 1,
        SUGGESTED = 2,
        UTK = 3,
        SEU = 4,
        CEU = 5,
        EEU = 6,
        NEU = 7,
        AME = 8,
        AAA = 9,
        ROW = 10
    };
    // The expertise filter; ordered differently from the franchise record's expertises.
    enum class FilterTypeExpertise {
        NONE = 0,
        ANY = 1,
        FINANCES = 2,
        CONSTRUCTION = 3,
        DNA = 4,
        PROTECTION = 5,
        RECHARGING = 6,
        ENDURANCE = 7,
        SALES = 8,
        BRUTALITY = 9,
        OVERCLOCKING = 10,
        AI = 11
    };

    enum class CarousselDirection { LEFT = 0, RIGHT = 1 };

    static constexpr float FLAG_OFFSET = 10;
    static constexpr float FLAG_WIDTH_HALF = 24;
    static constexpr char HARD_CODED_DATA[] = "config/HardCodedData.json";

    // The built-in-data mode: set by the loading time-out, kept through the page reload it causes,
    // cleared when the page is left.
    static inline bool hasBeenReloadedAfterTimeout = false;

    // Layout.
    platform::FadeGroup* franchiseViewer = nullptr;
    platform::FadeGroup* emptyView = nullptr;
    platform::Text* changeClubLaterObj = nullptr;
    PPMainButton* buttonSelect = nullptr;
    PPMainButton* buttonReset = nullptr;
    PPMainButton* buttonResetEmpty = nullptr;
    CustomButton* buttonFilterRegion = nullptr;
    CustomButton* buttonFilterExpertise = nullptr;
    CustomButton* buttonNext = nullptr;
    CustomButton* buttonPrevious = nullptr;
    CustomSwipe* customSwipe = nullptr;
    platform::FadeGroup* logoFadeHolder = nullptr;
    platform::Image* imageLogo = nullptr;
    platform::Image* imageFlag = nullptr;
    platform::SceneObject* flagHolder = nullptr;
    platform::Text* labelHeader = nullptr;
    platform::Text* labelExpertsIn = nullptr;
    platform::Text* labelNoClubs = nullptr;
    std::array<ProgressSquares*, 3> expertiseSquares{};
    std::array<platform::Text*, 3> expertiseLabels{};

    // State.
    std::vector<std::shared_ptr<Franchise>> allFranchises;
    std::vector<std::shared_ptr<Franchise>> suggestedFranchises;
    std::vector<FilterTypeRegion> regionFilterSortList;
    std::vector<std::shared_ptr<Franchise>> CurrentFranchiseList;
    int CurrentFranchiseListIndex = 0;
    FilterTypeRegion CurrentFilterRegion = FilterTypeRegion::NONE;
    FilterTypeExpertise CurrentFilterExpertise = FilterTypeExpertise::NONE;
    bool newClub = false;
    bool introFlowActive = false;
    std::vector<int> introFlowVisitedIndexes;
    platform::Weak<EffectTutorialArrow> effectArrow;

    std::string GetSlideName() override { return ""; }

    void OnDataLoaded(const platform::Json& reply);
    void SetupFranchiseList(FilterTypeRegion region, FilterTypeExpertise expertise, int startIndex);
    void CarousselController(CarousselDirection direction);
    void SelectTeamAndCreateClub();
    void OpenRegionFilter();
    void OpenExpertiseFilter();
    // Back to the first list: suggested for a new club, all for a club change.
    void ResetFilters();
    // The franchise shown now; null while the list is empty.
    std::shared_ptr<Franchise> ShownFranchise() const;

    // The filter value of a franchise record's region; NONE for anything else.
    static FilterTypeRegion ConvertRegionTypeToRegionFilterType(int franchiseRegion);
    // "Clubs/Any", "Misc/Suggested" or the region's name; an empty text for NONE and unknown values.
    static std::string GetTranslatedRegionType(FilterTypeRegion type);
    // "Clubs/Any" or the expertise's title; an empty text for NONE and unknown values.
    static std::string GetTranslatedExpertiseType(FilterTypeExpertise type);
    // The franchise record's region (Franchise.RegionType) of a region filter; 0 for ANY, SUGGESTED, NONE.
    static int FranchiseRegionOf(FilterTypeRegion type);
    // The franchise record's expertise (Franchise.ExpertiseType) of an expertise filter; 0 for ANY, NONE.
    static int FranchiseExpertiseOf(FilterTypeExpertise type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupPageElements();
    void LoadData();
    // "franchises", "suggested" and "region_sort" of the reply's "team_select".
    void ReadTeamSelect(const platform::Json& teamSelect);
    void UpdateFranchiseInfo(const Franchise& franchise, CarousselDirection direction);
    void ShowBrowsingHint();
    void HideArrow();
    void OnChangeFranchise(const platform::Json& reply);
    void GoToCelebration();

    // Set while this slide's own time-out reloads the page, so that leaving keeps the built-in mode.
    bool reloading_ = false;
    bool leaving_ = false;
};

} // namespace Quorvela
