#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Json.h"
#include "platform/ui/RecyclingCellView.h"

#include <cstdint>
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

// One club that joined the franchise lately.
struct FanSectionNewManagerScrollerData {
    std::string managerPosAndName;
    std::int64_t userId = 0;
    std::int64_t clubId = 0;
    std::string countryId;
    std::string managerName;
    std::string clubName;
    bool isOwnClub = false;
    std::int64_t signUpDateLong = 0;
};

// A newest-manager row: position and name with the flag, the founding date opening the club and a
// button writing to the manager.
class FanSectionNewManagerRanksCellView : public platform::RecyclingCellView {
public:
    static constexpr float ROW_HEIGHT = 75;

    static FanSectionNewManagerRanksCellView* Create(platform::SceneObject* parent);

    CustomButton* buttonStandardCell = nullptr;
    CustomButton* sendMessage = nullptr;
    platform::Text* managerPosAndNameLabel = nullptr;
    platform::Image* nationality = nullptr;

    void SetData(const FanSectionNewManagerScrollerData& row);
};

// Every club of the reply's "new_clubs", newest first; no paging.
class FanSectionNewManagerScroller
    : public ScrollerController<FanSectionNewManagerScrollerData, FanSectionNewManagerRanksCellView> {
public:
    static constexpr char ROW_KIND[] = "FanSectionNewManagerRanksCellView";

    platform::RecyclingListView* scroller = nullptr;
    std::vector<FanSectionNewManagerScrollerData> listData;

    void FillData(const platform::Json& reply);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return FanSectionNewManagerRanksCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

// The newest managers page (FANZONE_FANSECTION_NEWEST_MANAGER): a plain page with one slide.
class FanSectionNewManagers_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "FanSectionNewManagers_Page";
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The clubs that joined a franchise last, with their founding dates.
class FanSectionNewManagers_Slide : public Slide {
public:
    static constexpr char LOAD_CALL[] = "club/get-club-fan-ranks";

    platform::Text* clubNameText = nullptr;
    platform::Text* foundedLabel = nullptr;
    FanSectionNewManagerScroller* controller = nullptr;

    std::string GetSlideName() override;
    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);

protected:
    void OnEnable() override;
};

} // namespace Quorvela
