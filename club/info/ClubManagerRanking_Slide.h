/*
 * Declares a page and the slide it shows, which switches between two ranked lists and filters them
 * by region. The slide keeps the selected list and region, the paging position, and a scroller
 * controller for each list, so one set of paging fields serves both. Each list has its own success
 * handler, while the private send and reply steps are common to both and work from the requested
 * values kept beside the loading flag.
 */
#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// Forward declarations are enough here because the slide holds only pointers to these types; code
// that dereferences one needs its full header.
class ClubManagerRanksScrollerController;
class CustomButton;
class ManagerReputationScrollerController;

// CLUB_MANAGER_RANKING: a plain page with one slide, ClubManagerRanking_Slide.
class ClubManagerRanking_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ClubManagerRanking_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The club-strength and manager-reputation rankings, 20 clubs a page, narrowed to a region.
class ClubManagerRanking_Slide : public Slide {
public:
    enum class ManagerRankingSortingOption : int { CLUB_STRENGTH = 0, MANAGER_REPUTATION = 1 };
    static constexpr int RESULTS_PER_LOAD = 20;
    static constexpr char getClubsCall[] = "club/get-clubs-ranks";
    static constexpr char getManagerRepCall[] = "user/get-manager-reputation";

    ManagerRankingSortingOption currentSelectedSortingOption = ManagerRankingSortingOption::CLUB_STRENGTH;
    ClubManagerRanksScrollerController* clubStrengthScrollerController = nullptr;
    ManagerReputationScrollerController* reputationScrollerController = nullptr;
    // These widgets, like the controllers above, start as null, so code that can run before they
    // are assigned has to check them.
    CustomButton *sortByRegionButton = nullptr, *sortByStrengthReputationButton = nullptr;
    platform::SceneObject *errorLabel = nullptr, *clubStrengthListHeaders = nullptr,
                          *managerReputationListHeaders = nullptr;
    // Empty at the start. The lists' FillData reads an empty region suffix as the global view,
    // with no region to match.
    std::string currentSelectedRegionSuffix;
    std::vector<std::string> regionSuffixes;
    int entriesToLoad = RESULTS_PER_LOAD;
    int offset = 0;
    bool isFirstLoad = true;
    std::string clubStrengthString, managerReputationString, globalRegionString;

    std::string GetSlideName() override;
    void LoadData();
    void OnClubStrengthDataSuccess(const platform::Json& reply);
    void OnManagerReputationDataSuccess(const platform::Json& reply);
    // The next page; ignored while a page loads.
    void LoadNextPage();
    void PopSortRegionModal();
    void PopSortStrengthReputationModal();
    void UpdateSortCountryButtonLabel();
    void UpdateSortClubStrengthReputationButtonLabel();
    void CellPressed(const std::string& clubId);
    bool IsLoading() const { return loading_; }

protected:
    void OnEnable() override;

private:
    void Send(int pageOffset, bool firstLoad);
    // The list comes in as an argument, so a reply can be matched to the list it was requested for
    // without reading currentSelectedSortingOption, which is public and may change meanwhile.
    void OnReply(const platform::Json& reply, ManagerRankingSortingOption list);
    void Restart();

    // Private, with IsLoading() as the read-only view for other classes.
    bool loading_ = false;
    // What the page being loaded asked for; taken over only once its reply is usable.
    int requestedOffset_ = 0;
    bool requestedFirstLoad_ = true;
};

} // namespace Quorvela
