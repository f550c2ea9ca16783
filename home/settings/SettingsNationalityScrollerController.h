#pragma once
#include "home/settings/SettingsNationalityCellview.h"
#include "home/settings/SettingsNationalityData.h"
#include "ui/scroll/ScrollerController.h"

#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class SettingsChangeNationality_Modal;

// The nationality list: every flag of the game under its continent's heading, six to a row, in the
// order Europe, North America, South America, Asia, Oceania, Africa; countries of other continents are
// left out.
class SettingsNationalityScrollerController
    : public ScrollerController<SettingsNationalityData, SettingsNationalityCellview> {
public:
    static constexpr const char* CONTINENTS[] = {"Europe", "North America", "South America",
                                                 "Asia",   "Oceania",       "Africa"};

    SettingsChangeNationality_Modal* modalParent = nullptr;
    platform::RecyclingListView* myReportScroller = nullptr;
    std::vector<SettingsNationalityData> _postSortedData;

    // Rebuilds the rows from the flag pictures and shows the list from its start.
    void FillFlagList();
    // The rows for these countries (the list's build, without the pictures' lookup).
    static std::vector<SettingsNationalityData>
    Rows(const std::vector<SettingsNationalityDataIndividual>& countries);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(_postSortedData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override {
        return SettingsNationalityCellview::ROW_HEIGHT;
    }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
