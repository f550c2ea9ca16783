/*
 * Turns the league reply into row records and serves them to the recycling list. FillData rebuilds
 * listOfCellData and then makes the list reload; the list in turn asks this object for the row
 * count, the row height and, through GetCellView, a filled row. The vector is what links the two,
 * so it has to be complete before the reload.
 */
#include "social/fanzone/FanLeagueScrollerController.h"

#include "core/DebugLog.h"
#include "core/JsonRead.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

namespace Quorvela {

void FanLeagueScrollerController::FillData(const platform::Json& reply) {
    // Without a list the old rows are kept; with one they are dropped first, so a reply without
    // standings leaves an empty table.
    if (!scroller)
        return;
    listOfCellData.clear();
    const platform::Json* outer = JsonRead::Present(reply, "data");
    const platform::Json* inner = outer ? JsonRead::Present(*outer, "data") : nullptr;
    const platform::Json* standings = inner ? JsonRead::Present(*inner, "standings") : nullptr;
    if (standings) {
        // Written out only for the debug log: a long list costs its size again.
        if (DebugLog::DEBUG())
            DebugLog::Log("clubInfo: " + standings->dump());
        if (standings->is_array()) {
            if (standings->size() > kMostRows)
                platform::Log::Warning("fan league: " + std::to_string(standings->size()) +
                                       " standings rows; the first " + std::to_string(kMostRows) +
                                       " are shown");
            for (const auto& element : *standings) {
                if (listOfCellData.size() == kMostRows)
                    break;
                FanLeagueCellData row;
                // A value that throws costs only the fields from there on: if rank fails, id to
                // points are set and the later ones keep their defaults. The row is added all the
                // same, which keeps the row count equal to the one FanLeague_Slide sizes the page
                // for.
                try {
                    JsonRead::Field(element, "id", row.id);
                    JsonRead::Field(element, "name", row.name);
                    JsonRead::Field(element, "won", row.won);
                    JsonRead::Field(element, "draw", row.draw);
                    JsonRead::Field(element, "p", row.points);
                    JsonRead::Field(element, "rank", row.rank);
                    JsonRead::Field(element, "reputation", row.reputation);
                    JsonRead::Field(element, "season_goal", row.thisSeasonsGoal);
                    if (const platform::Json* score = JsonRead::Present(element, "fan_score"))
                        row.fanScore = JsonRead::TextOf(*score);
                } catch (const std::exception& failure) {
                    platform::Log::Warning(std::string("a fan league row was read in part: ") +
                                           failure.what());
                }
                listOfCellData.push_back(std::move(row));
            }
        }
    }
    scroller->SetDataSource(this);
    scroller->ReloadData();
}

platform::RecyclingCellView* FanLeagueScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                      int dataIndex, int) {
    auto* view = list.GetCellView<FanLeagueCellView>(ROW_KIND, [](platform::SceneObject* parent) {
        return &FanLeagueCellView::Create(parent)->GetSceneObject();
    });
    // For an index outside the records the row is returned without being filled.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size()))
        view->SetData(listOfCellData[static_cast<std::size_t>(dataIndex)]);
    return view;
}

} // namespace Quorvela
