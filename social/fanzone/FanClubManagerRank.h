#pragma once
#include "model/Club.h"
#include "model/ClubKit.h"
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/ui/RecyclingCellView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class RecyclingListView;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class MagicScroll;
class PhotoShootRequester;
class PPLeagueLevelBadge;
class PPSkillCircle;

// One row of the manager ranking: a club of the franchise, or the "Show More" row.
struct FanClubManagerRanksScrollerData {
    std::string managerPosAndName;
    std::string clubName;
    std::string managerName;
    std::string rankPosition;
    int leagueLevel = 0;
    bool hasLeagueType = false;
    LeaguelLevelType leagueLevelType = static_cast<LeaguelLevelType>(0);
    std::int64_t userId = 0;
    std::int64_t clubId = 0;
    std::string countryId;
    int attackSkill = 0;
    int midSkill = 0;
    int defenseSkill = 0;
    int keeperSkill = 0;
    std::shared_ptr<ClubKit> clubKitForTshirt;
    bool isShowMoreButton = false;
    bool isOwnClub = false;
    bool showFlag = false;
    bool showShirt = false;
    bool isSimpleLayout = false;
};

// A row of the manager ranking: full (shirt, club name) or simple (flag beside the name); the own club
// in white on blue.
class FanClubManagerRanksCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 80;

    static FanClubManagerRanksCellView* Create(platform::SceneObject* parent);

    platform::SceneObject* standardCell = nullptr;
    platform::SceneObject* showMoreButton = nullptr;
    platform::SceneObject* clubShirtObject = nullptr;
    platform::SceneObject* teamName = nullptr;
    platform::SceneObject* simpleLayoutObjects = nullptr;
    CustomButton* buttonShowMore = nullptr;
    CustomButton* buttonStandardCell = nullptr;
    platform::Text* managerName = nullptr;
    platform::Text* positionAndClubname = nullptr;
    platform::Text* managerPosAndName = nullptr;
    platform::Image* nationality = nullptr;
    platform::Image* nationalitySimple = nullptr;
    platform::Image* managerIcon = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;
    PPSkillCircle* defenseCircle = nullptr;
    PPSkillCircle* midCircle = nullptr;
    PPSkillCircle* attackCircle = nullptr;
    PPSkillCircle* keeperCircle = nullptr;
    PhotoShootRequester* pictureForTshirt = nullptr;
    std::string userId;
    std::string clubId;
    bool showFlag = false;

    void SetData(const FanClubManagerRanksScrollerData& row);
};

// The manager ranking's rows: twenty clubs a page, the own club appended when it is not listed, and a
// "Show More" row while the server has more.
class FanClubManagerRanksScrollerController
    : public ScrollerController<FanClubManagerRanksScrollerData, FanClubManagerRanksCellView> {
public:
    static constexpr char ROW_KIND[] = "FanClubManagerRanksCellView";

    platform::RecyclingListView* scroller = nullptr;
    std::vector<FanClubManagerRanksScrollerData> listData;
    std::function<void(const std::string&)> OnCellClick;
    // Full layout when true, simple when false.
    bool isClubManagerRanking = true;
    bool playerClubIsOnList = false;
    bool showMoreButtonAdded = false;
    bool extraOwnCellAdded = false;

    void FillData(const platform::Json& reply, bool firstLoad, int resultsToShow,
                  const std::string& countrySuffix, const std::string& clubname);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return FanClubManagerRanksCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

// The manager ranking page (FANZONE_FANSECTION_MANAGER_RANK): a plain page with one slide.
class FanClubManagerRank_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "FanClubManagerRank_Page";
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The managers of a franchise by rank, twenty at a time, in the franchise's scarf colours.
class FanClubManagerRank_Slide : public Slide {
public:
    static constexpr char LOAD_CALL[] = "club/get-club-fan-ranks";
    static constexpr int RESULTS_PER_LOAD = 20;

    platform::Text* clubNameText = nullptr;
    platform::Image* scarf_1 = nullptr;
    platform::Image* scarf_2 = nullptr;
    MagicScroll* magicScroller = nullptr;
    FanClubManagerRanksScrollerController* controller = nullptr;

    int entriesToLoad = RESULTS_PER_LOAD;
    int entriesOffset = 0;
    bool isFirstLoad = true;

    std::string GetSlideName() override;
    void OnShow() override;
    void LoadData();
    void LoadNextPage();
    void OnDataSuccess(const platform::Json& reply);
    void OnCellClick(const std::string& id);
    void SetColors(const ClubKit& kit);

    // The option's franchise when it names another one, else the own franchise; 0 without options.
    static std::int64_t RequestedFranchise(std::int64_t option);
    // "#" + the value (a leading "#" of its own not doubled) as an HTML colour; transparent black when it
    // does not read.
    static platform::Color HtmlColor(const std::string& value);

protected:
    void OnEnable() override;
};

} // namespace Quorvela
