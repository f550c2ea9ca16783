#pragma once
#include "model/Franchise.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"
#include "platform/ui/RecyclingCellView.h"

#include <cstdint>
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

class ButtonClickBehaviour;
class CustomButton;
class FanSectionClubFranchiseRank_Slide;
class PPClubLogoFrame;

// One row of the franchise ranking: a franchise, or the "Show More" row.
struct FanSectionGlobalRankCellData {
    std::string franchiseName;
    int franchiseReputationRank = 0;
    std::int64_t activeManagers = 0;
    float wins = 0;
    float draws = 0;
    float totalFanScore = 0;
    int pos = 0;
    std::int64_t franchiseID = 0;
    bool isShowMoreButton = false;
};

// A row of the franchise ranking; the own franchise in white on blue. A tap opens the franchise's fan
// section, the "Show More" row loads the next page.
class FanSectionGlobalRankCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 75;

    static FanSectionGlobalRankCellView* Create(platform::SceneObject* parent);

    platform::Text* clubNameLabel = nullptr;
    platform::Text* clubPosition = nullptr;
    platform::Text* clubWins = nullptr;
    platform::Text* clubDraws = nullptr;
    platform::Text* clubTotalScore = nullptr;
    platform::Text* clubActiveManagers = nullptr;
    platform::Image* buttonLeftGraphics = nullptr;
    platform::Image* buttonRightGraphics = nullptr;
    platform::SceneObject* playerCell = nullptr;
    platform::SceneObject* showMore = nullptr;
    ButtonClickBehaviour* buttonClick = nullptr;
    CustomButton* buttonShowMore = nullptr;
    PPClubLogoFrame* logoFrame = nullptr;
    FanSectionClubFranchiseRank_Slide* slideParent = nullptr;
    std::int64_t franchiseID = 0;

    void SetData(const FanSectionGlobalRankCellData& row);
    void OpenFranchise();
};

// The franchise ranking's rows: active franchises only, positions counting on across pages, the own
// franchise appended when it is not listed, and a "Show More" row while the server has more.
class FanSectionGlobalRankScrollerController
    : public ScrollerController<FanSectionGlobalRankCellData, FanSectionGlobalRankCellView> {
public:
    static constexpr char ROW_KIND[] = "FanSectionGlobalRankCellView";

    platform::RecyclingListView* myReportScroller = nullptr;
    FanSectionClubFranchiseRank_Slide* fanSectionClubFranchiseRankSlide = nullptr;
    std::vector<FanSectionGlobalRankCellData> listData;
    bool playerFranchiseIsOnList = false;
    bool showMoreButtonAdded = false;
    bool extraOwnCellAdded = false;
    int numberOfCells = 1;
    std::optional<Franchise> ownFranchise;

    void FillData(const platform::Json& reply, bool firstLoad, int resultsToShow,
                  const std::string& regionSuffix);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return FanSectionGlobalRankCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    static FanSectionGlobalRankCellData Row(const Franchise& franchise, const std::string& regionSuffix);
};

} // namespace Quorvela
