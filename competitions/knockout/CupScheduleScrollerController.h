#pragma once
#include "competitions/knockout/CupScheduleMatchCellData.h"
#include "competitions/knockout/KnockOutColumn.h"

#include "platform/engine/Json.h"

#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class Cup_Schedule_Slide;

// The list of one cup round: a row per match index of the round in "fixtures", or empty rows when the
// reply lacks the round.
class CupScheduleScrollerController : public KnockOutColumn {
public:
    Cup_Schedule_Slide* cupScheduleSlide = nullptr;
    platform::RecyclingListView* list = nullptr;
    std::vector<CupScheduleMatchCellData> listOfCellData;

    // fixtures: the reply's "fixtures"; round: its key ("1" to "9").
    void FillData(const platform::Json& fixtures, const std::string& round, int cellAmount);
    // One row from a match entry (sides without content stay empty).
    static CupScheduleMatchCellData RowOf(const platform::Json& match);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;
};

} // namespace Quorvela
