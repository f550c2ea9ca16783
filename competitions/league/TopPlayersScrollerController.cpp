/*
 * Turns each page of the server's reply into rows and feeds them to a recycling list as its data
 * source. FillData reads the players, picks the amount to rank by, merges the rows into listData
 * and sorts the whole, so a later page can place players among earlier ones. The show-more row is
 * no ranked entry: it is taken off before rows are added and put back after the sort. Refresh then
 * hands the list to the view, which asks back for row sizes and cells.
 */
#include "competitions/league/TopPlayersScrollerController.h"

#include "competitions/league/TopPlayers_Slide.h"

#include "core/JsonRead.h"
#include "model/Player.h"

#include "platform/engine/Log.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <exception>

namespace Quorvela {
namespace {

// An unknown type gives 0, which FillData treats like the rating: its last branch takes everything
// except 1 and 2.
int AmountTypeOf(const std::string& type) {
    if (type == "goals")
        return 1;
    if (type == "assists")
        return 2;
    if (type == "rating")
        return 3;
    return 0;
}

} // namespace

void TopPlayersScrollerController::FillData(const platform::Json& reply, const std::string& type) {
    const platform::Json* data = JsonRead::Present(reply, "data");
    const platform::Json* stats = data ? JsonRead::Present(*data, "stats") : nullptr;
    const platform::Json* array = stats && !type.empty() ? JsonRead::Present(*stats, type) : nullptr;
    std::vector<std::shared_ptr<Player>> players;
    bool read = false;
    if (array) {
        try {
            players = Player::PlayersFromToken(*array);
            read = true;
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("top players: ") + failure.what());
        }
    }
    // A missing key, an empty type and a list that throws while being read all end here, with the
    // player rows loaded so far untouched.
    if (!read) {
        // Nothing more to page through.
        if (showMoreButtonSpawned) {
            RemoveShowMoreButton();
            Refresh();
        }
        return;
    }
    if (!firstPageAlreadySpawned) {
        amountType = AmountTypeOf(type);
        firstPageAlreadySpawned = true;
    } else if (showMoreButtonSpawned) {
        RemoveShowMoreButton();
    }
    for (auto& player : players) {
        TopPlayersData row;
        // Read before the player is moved into the row below, which leaves the pointer in players
        // null. A player without stats is ranked with a default Stats.
        const Player::Stats stat = player->stats ? *player->stats : Player::Stats{};
        if (amountType == 1) {
            row.amount = static_cast<float>(stat.goals);
        } else if (amountType == 2) {
            row.amount = static_cast<float>(stat.assists);
        } else {
            row.amount = stat.avg_rating;
            row.showDecimal = true;
        }
        row.player = std::move(player);
        listData.push_back(std::move(row));
    }
    // Stable, so players of equal amounts keep the server's order.
    std::stable_sort(listData.begin(), listData.end(),
                     [](const TopPlayersData& a, const TopPlayersData& b) { return a.amount > b.amount; });
    // Moving the pointers out did not change the size of players, so it still counts this page.
    // With 10 per page, 10 players bring the button back and 7 end the list.
    if (static_cast<int>(players.size()) == TopPlayers_Slide::ENTRIES_TO_LOAD)
        AddShowMoreButton();
    Refresh();
}

void TopPlayersScrollerController::AddShowMoreButton() {
    TopPlayersData row;
    row.isShowMoreButton = true;
    listData.push_back(row);
    showMoreButtonSpawned = true;
}

// Looks at the last row only, so it has to run before new rows are appended or sorted.
void TopPlayersScrollerController::RemoveShowMoreButton() {
    if (!listData.empty() && listData.back().isShowMoreButton)
        listData.pop_back();
    showMoreButtonSpawned = false;
}

void TopPlayersScrollerController::Refresh() {
    if (!myReportScroller)
        return;
    // Taken before the data source is set again and put back afterwards, so that loading a page
    // does not move the reader.
    const float position = myReportScroller->ScrollPosition();
    myReportScroller->SetDataSource(this);
    myReportScroller->SetScrollPosition(position);
    myReportScroller->RefreshActiveCellViews();
}

float TopPlayersScrollerController::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    const bool more = dataIndex >= 0 && dataIndex < static_cast<int>(listData.size()) &&
                      listData[dataIndex].isShowMoreButton;
    return more ? TopPlayersCellView::SHOW_MORE_HEIGHT : TopPlayersCellView::ROW_HEIGHT;
}

platform::RecyclingCellView* TopPlayersScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                       int dataIndex, int) {
    // Player rows and the show-more row share one cell kind; SetData gets the row that tells them
    // apart.
    auto* view = list.GetCellView<TopPlayersCellView>(ROW_KIND, [](platform::SceneObject* parent) {
        return &TopPlayersCellView::Create(parent)->GetSceneObject();
    });
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size())) {
        view->slideParent = TopPlayersSlide;
        view->SetData(listData[dataIndex]);
    }
    return view;
}

} // namespace Quorvela
