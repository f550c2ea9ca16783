#pragma once
#include "competitions/knockout/CLMatchCellData.h"
#include "competitions/knockout/KnockOutColumn.h"

#include "platform/engine/Json.h"

#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class ChampionsLeagueKnockOut_Slide;

// The list of one column of the champions-league bracket: the eight groups, or the ties of a knock-out
// round (placeholders while the round is not in the reply).
class CLMatchScrollerController : public KnockOutColumn {
public:
    ChampionsLeagueKnockOut_Slide* championsLeagueKnockOutSlide = nullptr;
    platform::RecyclingListView* list = nullptr;
    std::vector<CLMatchCellData> listOfCellData;
    bool isGroupScroller = false;

    // data: "knockout_rounds_info"; columnIndexJson: the round key.
    void FillData(const platform::Json& data, const std::string& columnIndexJson, int columnIndex,
                  int cellAmount);
    // reply: the whole champions-league reply.
    void FillGroupData(const platform::Json& reply, int columnIndex);

    int GetNumberOfCells(platform::RecyclingListView&) override {
        return static_cast<int>(listOfCellData.size());
    }
    float GetCellViewSize(platform::RecyclingListView&, int) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    void Publish();
};

} // namespace Quorvela
