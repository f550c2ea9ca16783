/*
 * Declares a list of club statistics with one row per season, split between a slide that requests
 * the data, a controller that stores the rows and a cell view that draws one of them. The
 * controller's _data vector is the shared state: the list's question about the number of cells is
 * answered straight from it. Cells are recycled, so one cell view may be handed one season after
 * another, and SetData has to rewrite whatever the previous row left behind.
 */
#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"
#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Image;
class RecyclingListView;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// CLUB_HISTORY_STATS: a plain page with one slide, ClubStats_Slide.
class ClubStats_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "ClubStats_Page";

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// One season of the statistics list.
struct ClubStats_ScrollerData {
    // The numbers start at zero, so a value that was not filled in reads as 0 and cannot be told
    // apart from a real 0.
    int season = 0;
    std::string division, division_type;
    int matches = 0, win = 0, draw = 0, lost = 0, goalsFor = 0, goalsAgainst = 0, goalDifference = 0,
        points = 0, placement = 0, cupRank = 0, clRank = 0, cellNumber = 0;
    // An empty optional means that the row has no round at all, which differs from a round with
    // empty text. The ranks above have no such state.
    std::optional<std::string> cupRound, clRound;
    int seasonCount = 0;
};

class ClubStats_CellView : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "ClubStats_CellView";
    static ClubStats_CellView* Create(platform::SceneObject* parent);

    platform::Image* background = nullptr;
    platform::Text *seasonText = nullptr, *divisionText = nullptr, *matchesText = nullptr, *winText = nullptr,
                   *drawText = nullptr, *lostText = nullptr, *goalsForAndAgainstText = nullptr,
                   *goalsDifferenceText = nullptr, *pointsText = nullptr, *placementText = nullptr,
                   *cupText = nullptr, *clText = nullptr, *medalNumberLeague = nullptr,
                   *medalNumberCup = nullptr, *medalNumberCL = nullptr, *cupNumber = nullptr,
                   *clNumber = nullptr;
    platform::Image *cupTrophyImage = nullptr, *cupMedalImage = nullptr, *leagueTrophyImage = nullptr,
                    *leagueMedalImage = nullptr, *clTrophyImage = nullptr, *clMedalImage = nullptr;
    platform::SceneObject *cupGlow = nullptr, *clGlow = nullptr;
    // Third, second and first place.
    std::array<platform::SpritePtr, 3> medals;
    bool isCurrentSeason = false;

    void SetData(const ClubStats_ScrollerData& row);
};

class ClubStats_ScrollerContoller : public ScrollerController<ClubStats_ScrollerData, ClubStats_CellView> {
public:
    static constexpr float ROW_HEIGHT = 65;

    // GetNumberOfCells takes the size of this vector at the moment it is asked; with no rows it
    // reports 0 cells.
    std::vector<ClubStats_ScrollerData> _data;
    platform::RecyclingListView* myReportScroller = nullptr;

    // A season element missing a required key is logged and left out; the others are shown.
    void FillClubStats(const platform::Json& reply);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(_data.size()); }
    // The index is ignored because the rows share one height: 10 seasons take 10 * 65 = 650 units
    // of cell height.
    float GetCellViewSize(platform::RecyclingListView&, int) override { return ROW_HEIGHT; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

// A club's seasons ("club/get-history-stats"), the current one first.
class ClubStats_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "club/get-history-stats";

    platform::Json dataFromClubPage;
    ClubStats_ScrollerContoller* scrollerToFill = nullptr;

    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    std::string GetSlideName() override;

protected:
    void OnEnable() override;
};

} // namespace Quorvela
