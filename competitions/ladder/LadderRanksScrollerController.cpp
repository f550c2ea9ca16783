/*
 * Turns replies with ranks into the rows behind a recycling list view. FillData either starts the
 * rows afresh or takes off the closing ones and appends a page, then puts "Show More" and the own
 * club's rows back and reloads the view. listData, showOwnLadder and savedRank carry over from
 * call to call, so pages have to come in order. The view asks back through GetCellView, which
 * binds one row to a pooled cell.
 */
#include "competitions/ladder/LadderRanksScrollerController.h"

#include "core/JsonRead.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

namespace Quorvela {
namespace {

bool HasRows(const platform::Json& rows) {
    return rows.is_array() && !rows.empty();
}

std::optional<LadderRanksScrollerData> Row(const platform::Json& element) {
    if (!JsonRead::HasContent(element))
        return std::nullopt;
    // A malformed element costs only its own row. Without the catch, the exception would leave
    // FillData after the old rows were removed and before the reload.
    try {
        return LadderRanksScrollerData::FromRow(element);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("a ranks row was skipped: ") + failure.what());
        return std::nullopt;
    }
}

} // namespace

bool LadderRanksScrollerController::FillData(const platform::Json& rows, const platform::Json& ownRows,
                                             bool firstLoad, int offset, int ownLadderCount,
                                             bool firstShowMore, int rankPos) {
    // A different rank is taken as a different list, so own rows that were dropped once the own
    // club was reached are wanted again.
    if (rankPos != savedRank) {
        savedRank = rankPos;
        showOwnLadder = true;
    }
    // The first "Show More" rebuilds too: its page starts at offset 0 again, and appending it
    // would repeat the top three.
    const bool restart = (offset == 0 && firstLoad) || firstShowMore;
    if (restart) {
        if (ladderRanksScroller)
            ladderRanksScroller->ClearAll();
        listData.clear();
    } else if (showOwnLadder) {
        // The trailing "Show More" row and the own rows go; they come back after the new ranks.
        const std::size_t drop = std::min(listData.size(), static_cast<std::size_t>(ownLadderCount) + 1);
        listData.erase(listData.end() - static_cast<std::ptrdiff_t>(drop), listData.end());
    } else if (!listData.empty() && listData.back().isShowMoreButton) {
        listData.pop_back();
    }

    if (HasRows(rows)) {
        ladderCount = static_cast<int>(rows.size());
        const int taken = std::min(ladderCount, PAGE_ROWS);
        for (int position = 0; position < taken; ++position) {
            auto row = Row(rows[static_cast<std::size_t>(position)]);
            if (!row)
                continue;
            // Up to rank 8 the own-club flag is enough; from 9 on the row's rank must also equal
            // rankPos.
            if (row->isOwnClub && (rankPos <= 8 || row->rankPosition == rankPos))
                showOwnLadder = false;
            // A first look at a scope far from the top: the top three, then the own surroundings.
            if (offset == 0 && firstLoad && ownLadderCount == 5 && position > 2 && rankPos >= 9 &&
                showOwnLadder)
                break;
            listData.push_back(std::move(*row));
        }
        // This goes by the size of the reply, not by the rows added, so a first look cut to three
        // still gets its "Show More".
        if (ladderCount >= PAGE_ROWS)
            listData.push_back(LadderRanksScrollerData::ShowMore());
    } else if (restart) {
        if (ladderRanksScroller)
            ladderRanksScroller->ClearAll();
        listData.clear();
    } else {
        // A further page without ranks is the end of the list: what is shown stays, without "Show More".
        ladderCount = 0;
    }

    if (HasRows(ownRows) && showOwnLadder)
        for (const auto& element : ownRows)
            if (auto row = Row(element))
                listData.push_back(std::move(*row));
    Reload();
    return firstLoad && !showOwnLadder;
}

void LadderRanksScrollerController::AddShowMoreButton() {
    listData.push_back(LadderRanksScrollerData::ShowMore());
}

void LadderRanksScrollerController::Reload() {
    if (ladderRanksScroller)
        ladderRanksScroller->SetDataSource(this);
}

platform::RecyclingCellView* LadderRanksScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                        int dataIndex, int) {
    auto* cell = list.GetCellView(ROW_KIND, [](platform::SceneObject* parent) {
        return &LadderRanksCellView::Create(parent)->GetSceneObject();
    });
    // A pooled cell may have shown another row, so the callback and the data are set at each bind.
    // An index outside the rows leaves the cell as it was.
    auto* view = dynamic_cast<LadderRanksCellView*>(cell);
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size())) {
        view->onShowMore = onShowMore;
        view->SetData(listData[static_cast<std::size_t>(dataIndex)]);
    }
    return view;
}

} // namespace Quorvela
