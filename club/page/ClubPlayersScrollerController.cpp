/*
 * Turns the reply for a club's squad into list rows and serves them to the recycling list view.
 * FillData converts each player through ClubPlayersScrollerData::From, offers it to TakeBest,
 * sorts the rows and then names itself as the scroller's data source; from there the view asks
 * GetCellView for rows by index. TakeBest writes straight into the slide's card fields, so the
 * slide has to draw its cards after FillData has run.
 */
#include "club/page/ClubPlayersScrollerController.h"

#include "club/page/ClubPlayers_Slide.h"

#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "session/DataManager.h"
#include "squad/SquadSort.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <exception>

namespace Quorvela {

void ClubPlayersScrollerController::FillData(const platform::Json& reply) {
    if (scroller) {
        listOfCellData.clear();
        const platform::Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
        std::vector<std::shared_ptr<Player>> players;
        int maxPlayers = 0;
        try {
            if (data && data->is_object()) {
                // The upper bound also limits the fill loop below: 22 players with a maximum of 25
                // add three empty bots.
                FieldInRange(*data, "max_players", maxPlayers, 0, SquadSort::kMostSquadPlaces);
                if (const platform::Json* list = JsonRead::Present(*data, "players"))
                    players = Player::PlayersFromToken(*list);
            }
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("club squad could not be read: ") + failure.what());
            players.clear();
        }
        // Only the own club's list has free squad places to show.
        if (!players.empty() && players.front() &&
            players.front()->clubID == DataManager::Instance().CLUBID())
            while (static_cast<int>(players.size()) < maxPlayers)
                players.push_back(Player::GetEmptyBot());
        for (auto& player : players) {
            if (!player)
                continue;
            auto row = ClubPlayersScrollerData::From(player);
            // Offered before the sort, so among equal players the reply's order decides who gets
            // the card.
            if (!row.isEmpty)
                TakeBest(row);
            listOfCellData.push_back(std::move(row));
        }
        // Stable, so rows with equal keys keep the order of the reply.
        std::stable_sort(listOfCellData.begin(), listOfCellData.end(), ClubPlayersScrollerData::CompareTo);
        // Set last, because the view reads its row count and rows from listOfCellData.
        scroller->SetDataSource(this);
    }
    if (!maskMoved && mask) {
        if (auto* container = GetSceneObject().Find("Container")) {
            container->SetParent(mask);
            maskMoved = true;
        }
    }
}

// Picks the running best and the card by position, then compares. The bests start at 0, so a
// player whose sum is 0 takes no card.
void ClubPlayersScrollerController::TakeBest(const ClubPlayersScrollerData& row) {
    int* best = nullptr;
    std::shared_ptr<Player>* card = nullptr;
    ClubPlayers_Slide* slide = slideParent;
    switch (row.playerPosition) {
    case 4:
        best = &bestGoalKeeperStat;
        card = slide ? &slide->cardGoalKeeper : nullptr;
        break;
    case 3:
        best = &bestDefenderStat;
        card = slide ? &slide->cardDefence : nullptr;
        break;
    case 2:
        best = &bestMidfielderStat;
        card = slide ? &slide->cardMidfield : nullptr;
        break;
    case 1:
        best = &bestAttackerStat;
        card = slide ? &slide->cardAttacker : nullptr;
        break;
    default:
        return;
    }
    // Strictly greater: on equal qualities the player met first keeps the card.
    if (row.highestQuality > *best) {
        *best = row.highestQuality;
        // Without a slide the best value is still recorded and just the card is skipped.
        if (card)
            *card = row.playerData;
    }
}

platform::RecyclingCellView* ClubPlayersScrollerController::GetCellView(platform::RecyclingListView& list,
                                                                        int dataIndex, int) {
    auto* cell = list.GetCellView(ROW_KIND, [](platform::SceneObject* parent) {
        return &ClubPlayersCellView::Create(parent)->GetSceneObject();
    });
    auto* view = dynamic_cast<ClubPlayersCellView*>(cell);
    // An index outside the rows leaves the reused cell as it is.
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listOfCellData.size()))
        view->SetData(listOfCellData[dataIndex]);
    return view;
}

} // namespace Quorvela
