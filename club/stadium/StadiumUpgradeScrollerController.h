#pragma once
#include "club/stadium/StadiumUpgradeCellData.h"
#include "club/stadium/StadiumUpgradeCellView.h"
#include "ui/scroll/ScrollerController.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class ClubStadium_Slide;

// The stadium's facility list: one row per facility of the "club/get-stadium" reply, in the fixed
// facility order (unknown keys last). After filling it selects a facility on its own: the one being
// built, else the one whose build the device remembers and the server no longer reports (which starts
// the completion banner), and the first one when all ten are at their maximum.
class StadiumUpgradeScrollerController
    : public ScrollerController<StadiumUpgradeCellData, StadiumUpgradeCellView> {
public:
    // After the jump to a building row, the row is pressed this much later.
    static constexpr float PRESS_DELAY = 0.1f;

    ClubStadium_Slide* thisStadiumClubSlide = nullptr;
    std::vector<std::shared_ptr<StadiumUpgradeCellData>> listData;
    platform::RecyclingListView* myReportScroller = nullptr;
    platform::Json facilitiesData;
    int currentSelectionID = -1;
    bool buildingInProgress = false;
    int maxCounter = 0;

    // One record from a facility's object of the reply; atMax tells whether it counts as at its maximum.
    static std::shared_ptr<StadiumUpgradeCellData>
    RowFromFacility(const std::string& key, const platform::Json& facility, bool& atMax);

    // The whole reply with an empty key after a load; the upgrade reply with the facility's key and its
    // seconds after an upgrade (the rows with that key become building).
    void FillData(const platform::Json& data, const std::string& type, std::int64_t updateTime);
    void ConditionUpdateOnUpgradeSuccess();
    void CellLevelUpdater();
    // Selects the row at a data index: the info box shows it and the rows are recoloured. Works on the
    // record when the row has no view drawn.
    void PressRow(int index);

    int GetNumberOfCells(platform::RecyclingListView&) override { return static_cast<int>(listData.size()); }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return StadiumUpgradeCellView::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectAfterFill();
    void RedrawSelected();

    platform::ScopedSubscription visibility_;
};

} // namespace Quorvela
