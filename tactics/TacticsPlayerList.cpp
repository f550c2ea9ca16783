/*
 * Turns a set of players into the rows of a recycling list: new players first, then a splitter,
 * then the rest by skill, with those on the field left out. SetPlayerList stores the players and
 * calls FillListData, which orders them and builds listData; the list view then asks
 * GetCellViewSize and GetCellView for rows by index into it. When a new player's card is open on
 * the first fill, two subscriptions follow its closing and scale the first row up.
 */
#include "tactics/TacticsPlayerList.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "session/TutorialManager.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/PlayerCardViewer.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <array>

namespace Quorvela {

namespace {
// The keys compare from left to right, so the goalkeeper sum decides first, then defence, midfield
// and attack. Defence counts only when it beats both others, and midfield wins a tie with it:
// defence 50, midfield 50, attack 30 gives 0 for defence and 50 for midfield.
std::array<int, 4> SortKeys(const Player& player) {
    if (!player.skillSum)
        return {0, 0, 0, 0};
    const auto& s = *player.skillSum;
    const int defence = s.defense > s.attack && s.defense > s.midfield ? s.defense : 0;
    const int midfield = s.midfield > s.attack && s.midfield >= s.defense ? s.midfield : 0;
    return {s.goalkeeper, defence, midfield, s.attack};
}
} // namespace

void TacticsPlayerList::SortPlayers(std::vector<PlayerPtr>& list) {
    // The comparison dereferences both pointers, so the list must hold no nulls. Players with
    // equal keys keep their incoming order.
    std::stable_sort(list.begin(), list.end(),
                     [](const PlayerPtr& a, const PlayerPtr& b) { return SortKeys(*a) > SortKeys(*b); });
}

bool TacticsPlayerList::FirstPlacementPending(const Player& player) {
    if (!player.Personality)
        return false;
    switch (player.Personality->type) {
    case Player::PersonalityType::BRUTAL:
        return PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT) &&
               !PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS);
    case Player::PersonalityType::PROTECTIVE:
        return PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT) &&
               !PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS);
    case Player::PersonalityType::NONE:
        break;
    }
    return false;
}

void TacticsPlayerList::SetPlayerList(std::vector<PlayerPtr> newPlayers, bool newPlayerCardShown) {
    // Set before FillListData runs, which reads it to decide whether the first row starts hidden.
    newPlayerCardIsShown = newPlayerCardShown;
    setHideCardEvent = false;
    listOfCellScripts.clear();
    if (!players.empty())
        listData.clear();
    // The sorting and the loops in FillListData use the pointers unchecked, so nulls have to go
    // first.
    std::erase(newPlayers, nullptr);
    players = std::move(newPlayers);
    FillListData();
    if (!tacticsScroller)
        return;
    if (runOnce) {
        runOnce = false;
        tacticsScroller->SetDataSource(this);
        if (newPlayerCardShown && GameCardManager::PlayerCardIsActive()) {
            beforeHide_ = GameCardManager::OnPlayerCardBeforeHide().Subscribe(
                [this](auto&&...) { OnBeforeHidePlayerCard(); });
            hide_ = GameCardManager::OnPlayerCardHide().Subscribe([this](auto&&...) { OnHidePlayerCard(); });
            setHideCardEvent = true;
        }
    } else {
        tacticsScroller->ReloadData(0);
    }
}

void TacticsPlayerList::FillListData() {
    listData.clear();
    // The calls to players.front() below need at least one player, and no later step empties the
    // list.
    if (players.empty())
        return;
    SortPlayers(players);
    std::vector<PlayerPtr> fresh;
    for (const auto& player : players)
        if (player->is_new && !player->onField)
            fresh.push_back(player);
    const std::size_t newCount = fresh.size();
    if (newCount > 0) {
        std::stable_sort(fresh.begin(), fresh.end(), [](const PlayerPtr& a, const PlayerPtr& b) {
            return a->created_date > b->created_date;
        });
        // Taking the new players out and putting them back in front, newest first, makes the first
        // newCount entries exactly the new ones off the field. The splitter's place relies on
        // that.
        std::erase_if(players, [](const PlayerPtr& p) { return p->is_new && !p->onField; });
        players.insert(players.begin(), fresh.begin(), fresh.end());
        // While a first placement is pending, the list shrinks to the one player to be placed.
        if (FirstPlacementPending(*players.front()))
            players.resize(1);
    }
    bool splitterAdded = false;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // With 2 new players out of 5 the splitter comes before index 2. If all are new, the index
        // never reaches newCount and no splitter is added.
        if (newCount > 0 && i == newCount && players.size() > 1 && !splitterAdded) {
            listData.push_back({.player = nullptr, .isYouthSplitter = true});
            splitterAdded = true;
        }
        const auto& player = players[i];
        if (player->onField)
            continue;
        // A player who occurs twice gets one row, matched by id. The splitter row has no player,
        // hence the null test first.
        const bool listed = std::any_of(listData.begin(), listData.end(), [&player](const auto& row) {
            return row.player && row.player->id == player->id;
        });
        if (!listed)
            listData.push_back({.player = player, .shouldHide = i == 0 && newPlayerCardIsShown});
    }
    if (tacticsField && FirstPlacementPending(*players.front()) && !TutorialManager::TutorialInProgress)
        tacticsField->LockTacticsForPlacement();
}

void TacticsPlayerList::RefreshListData() {
    if (tacticsScroller)
        tacticsScroller->RefreshActiveCellViews();
}

int TacticsPlayerList::GetOnFieldCount() const {
    int count = 0;
    for (const auto& player : players)
        if (player && player->onField && !player->IsSub(false))
            ++count;
    return count;
}

float TacticsPlayerList::GetCellViewSize(platform::RecyclingListView&, int dataIndex) {
    // The index is checked before it is used; one out of range gets the ordinary row height.
    const bool splitter = dataIndex >= 0 && dataIndex < static_cast<int>(listData.size()) &&
                          listData[static_cast<std::size_t>(dataIndex)].isYouthSplitter;
    return splitter ? TacticsPlayerRow::SPLITTER_HEIGHT : TacticsPlayerRow::ROW_HEIGHT;
}

platform::RecyclingCellView* TacticsPlayerList::GetCellView(platform::RecyclingListView& list, int dataIndex,
                                                            int) {
    auto* row =
        list.GetCellView<TacticsPlayerRow>(TacticsPlayerRow::ROW_KIND, [](platform::SceneObject* parent) {
            return &TacticsPlayerRow::Create(parent)->GetSceneObject();
        });
    if (!row || dataIndex < 0 || dataIndex >= static_cast<int>(listData.size()))
        return row;
    row->SetRow(listData[static_cast<std::size_t>(dataIndex)]);
    // Held weakly because the list view owns the rows. The entries follow the order in which rows
    // were requested, and the card handlers rely on the first.
    listOfCellScripts.push_back(row->WeakThis<TacticsPlayerRow>());
    // This list owns its list view, which owns the rows and so their callbacks.
    row->OnTapped = [this, row] {
        // Reads the row's player at the moment of the tap, so a recycled row reports whom it shows
        // now.
        if (!row->isYouthSplitterPublic && row->player && OnPlayerClickedOnList)
            OnPlayerClickedOnList(row->player);
    };
    return row;
}

void TacticsPlayerList::OnBeforeHidePlayerCard() {
    if (!listOfCellScripts.empty())
        if (auto* card = GameCardManager::CurrentPlayerCard())
            card->AnimateCloseTacticsNewCard();
    setHideCardEvent = false;
    beforeHide_.Reset();
}

void TacticsPlayerList::OnHidePlayerCard() {
    // The first row may have gone by now; the weak reference then gives null and nothing is
    // scaled.
    if (!listOfCellScripts.empty())
        if (auto* row = listOfCellScripts.front().Get())
            platform::Tweens::Scale(&row->GetSceneObject(), 1.0f, 0.2f).SetEase(platform::Ease::InOutQuad);
    hide_.Reset();
}

void TacticsPlayerList::OnDisable() {
    if (setHideCardEvent) {
        beforeHide_.Reset();
        hide_.Reset();
    }
}

} // namespace Quorvela
