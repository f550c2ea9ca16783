/*
 * Rebuilds the line-up on the pitch from the squad list and animates the change. RefreshField
 * slides the shown tokens out, PlacePlayers then takes the players off, and SetNewLayout fills the
 * slots, waits a frame, saves and brings the new tokens in. Players are picked by sorting the
 * shared list in tacticsPlayerList in place and taking the first available one, so a pick depends
 * on the sort that ran last. alteringFieldPresent stays true from the slide-out until the save and
 * the slide-in have been started.
 */
#include "tactics/pitch/TacticsField.h"

#include "core/DebugLog.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/Tactics_Slide.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/LineUpGroups.h"
#include "ui/displays/FadeTween.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

#include <algorithm>

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;

namespace {
constexpr platform::Vec3 kOffLeft{-500, 0, 0};
constexpr float kFlyTime = 0.3f;
constexpr float kTokenFadeTime = 0.1f;
constexpr float kTokenFadeDelay = 0.1f;
// Just below kFlyTime, so the layers go dark at 0.27, before PlacePlayers takes the tokens away at
// 0.3.
constexpr float kLayersOutAt = 0.27f;
constexpr platform::Vec3 kBenchRest{0, 10, 0};

void FadeToken(TacticsPlayerBox& token, float alpha) {
    if (auto* group = token.GetSceneObject().GetComponent<platform::FadeGroup>())
        FadeTween::To(group, alpha, kTokenFadeTime).SetDelay(kTokenFadeDelay);
}

// The tokens that stand on the pitch or the bench.
std::vector<TacticsPlayerBox*> ShownTokens(const std::vector<FieldPositionBox*>& slots) {
    std::vector<TacticsPlayerBox*> tokens;
    // A token gets through only with a player attached, which ListToFieldMovement relies on when
    // it asks token->player for IsSub.
    for (auto* slot : slots)
        if (slot->boxSet && slot->playerbox && slot->playerbox->player &&
            (slot->playerbox->player->onField || slot->playerbox->player->IsSub(false)))
            tokens.push_back(slot->playerbox);
    return tokens;
}
} // namespace

// --- Keys ---

namespace {
struct Sums {
    int a, m, d, g;
};
Sums SumsOf(const Player& player) {
    if (!player.skillSum)
        return {0, 0, 0, 0};
    const auto& sum = *player.skillSum;
    return {sum.attack, sum.midfield, sum.defense, sum.goalkeeper};
}
// The line conditions: a keeper's, a defender's, a midfielder's and a forward's sum dominates.
bool KeeperLeads(const Sums& s) {
    return s.g > s.a && s.g > s.m;
}
bool DefenderLeads(const Sums& s) {
    return s.d > s.a && s.d > s.m;
}
// Ties are settled so that exactly one of the three outfield conditions holds: forward wins over
// midfield, midfield over defence. With a 70, m 70, d 60 the player is a forward; with a 60, m 70,
// d 70 a midfielder.
bool MidfielderLeads(const Sums& s) {
    return s.m > s.a && s.m >= s.d;
}
bool ForwardLeads(const Sums& s) {
    return s.a >= s.m && s.a >= s.d;
}
} // namespace

int TacticsField::SortGk(const MatchPlayer& player) {
    const Sums s = SumsOf(player);
    return KeeperLeads(s) ? s.g : 0;
}

int TacticsField::SortDef(const MatchPlayer& player) {
    const Sums s = SumsOf(player);
    return DefenderLeads(s) ? s.d : 0;
}

int TacticsField::SortMid(const MatchPlayer& player) {
    const Sums s = SumsOf(player);
    return MidfielderLeads(s) ? s.m : 0;
}

int TacticsField::SortFor(const MatchPlayer& player) {
    const Sums s = SumsOf(player);
    return ForwardLeads(s) ? s.a : 0;
}

// The left-over keys drop the leading condition and rank everyone by the plain sum, so a line
// short of its own players can borrow the best of the others.
int TacticsField::SortDefLeftOver(const MatchPlayer& player) {
    return std::max(0, SumsOf(player).d);
}

int TacticsField::SortMidLeftOver(const MatchPlayer& player) {
    return std::max(0, SumsOf(player).m);
}

int TacticsField::SortForLeftOver(const MatchPlayer& player) {
    return std::max(0, SumsOf(player).a);
}

// A missing status counts as not fit. Since a placed player, on the bench too, has onField set,
// this is also what keeps the fills from picking him twice.
bool TacticsField::SortedIsAvailable(const MatchPlayer& player) {
    return !player.onField && player.status && player.status->isFit;
}

// Has a side effect: the Def, Mid and For keys raise their line counter for a player who leads
// there, and RunLayout reads that counter after sorting. Gk and the left-over keys touch no
// counter, so PlaceSubsNoLimit can compare two players without disturbing the counts.
int TacticsField::LineKey(LineUpKey key, const MatchPlayer& player) {
    const Sums s = SumsOf(player);
    switch (key) {
    case LineUpKey::Gk:
        return SortGk(player);
    case LineUpKey::Def:
        sortedDefCount += DefenderLeads(s) ? 1 : 0;
        return SortDef(player);
    case LineUpKey::Mid:
        sortedMidCount += MidfielderLeads(s) ? 1 : 0;
        return SortMid(player);
    case LineUpKey::For:
        sortedForCount += ForwardLeads(s) ? 1 : 0;
        return SortFor(player);
    case LineUpKey::DefLeftOver:
        return SortDefLeftOver(player);
    case LineUpKey::MidLeftOver:
        return SortMidLeftOver(player);
    case LineUpKey::ForLeftOver:
        return SortForLeftOver(player);
    }
    return 0;
}

void TacticsField::SortWorkingList(LineUpKey key) {
    auto* list = tacticsPlayerList.Get();
    if (!list)
        return;
    // Each player's key is worked out once, so the line counters grow once per player and sort.
    std::vector<std::pair<int, PlayerPtr>> keyed;
    keyed.reserve(list->players.size());
    for (auto& player : list->players)
        keyed.emplace_back(player ? LineKey(key, *player) : 0, player);
    // Stable, so equal keys keep the order of the sort before: keys 0, 64, 0, 71 become 71, 64 and
    // then the two zeros in their old order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        list->players[i] = std::move(keyed[i].second);
}

// Returns the best free player for the key sorted last. A key of 0 does not exclude anyone, and
// null, when nobody is free, makes PlaceOnSlot leave the slot as it is.
TacticsField::PlayerPtr TacticsField::FirstAvailable() const {
    if (auto* list = tacticsPlayerList.Get())
        for (auto& player : list->players)
            if (player && SortedIsAvailable(*player))
                return player;
    return nullptr;
}

// --- The fill ---

void TacticsField::RefreshField() {
    if (!refreshComplete)
        return;
    refreshComplete = false;
    // Keeps RemovePlayerFromField from calling ForceFieldChangeUpdate for each player the refill
    // takes off.
    alteringFieldPresent = true;
    if (auto* slide = parentSlide.Get())
        slide->AutosetImgAnimationIn();
    for (auto* token : ShownTokens(fieldPositions)) {
        platform::Tweens::MoveLocal(&token->GetSceneObject(), kOffLeft, kFlyTime);
        FadeToken(*token, 0);
    }
    platform::Tweens::DelayedCall(
        kFlyTime, [this] { PlacePlayers(); }, WeakThis<TacticsField>());
    for (auto* layer : {fieldBench, fieldInner})
        if (layer)
            FadeTween::To(layer, 0, 0).SetDelay(kLayersOutAt);
}

void TacticsField::PlacePlayers() {
    if (auto* list = tacticsPlayerList.Get()) {
        // Removing changes no list, but a copy keeps the walk safe whatever the removal does.
        const auto players = list->players;
        for (auto& player : players)
            if (player && player->onField)
                RemovePlayerFromField(player, true);
    }
    // RunLayout appends to these lists and does not empty them, so positions of an earlier layout
    // would otherwise be filled again.
    midPositionsUnfilled = {};
    defPositionsUnfilled = {};
    forPositionsUnfilled = {};
    StartTask(SetNewLayout(tacticsPresetPlayerIds, tacticsPresetPositions, tacticsPresetUseBest));
}

platform::Task TacticsField::SetNewLayout(std::vector<std::int64_t> playerIds,
                                          std::vector<FieldPositions> playerPositions, bool useBest) {
    PlaceNewLayout(playerIds, std::move(playerPositions), useBest);
    // The tokens EmptySlot destroyed go at the end of the frame, so the save and the slide-in
    // start on a pitch that holds just the new ones.
    co_await platform::NextFrame();
    SaveFieldRefresh();
    UpdateAfterFieldRefresh();
    alteringFieldPresent = false;
}

void TacticsField::PlaceNewLayout(const std::vector<std::int64_t>& playerIds,
                                  std::vector<FieldPositions> positions, bool useBest) {
    // The bench follows the pitch positions, so the ids run on into it: with 11 positions, the ids
    // at indexes 11 to 15 belong to SUB1 to SUB5.
    for (auto sub : {FieldPositions::SUB1, FieldPositions::SUB2, FieldPositions::SUB3, FieldPositions::SUB4,
                     FieldPositions::SUB5})
        positions.push_back(sub);
    auto* list = tacticsPlayerList.Get();
    if (!list) {
        DebugLog::LogWarning("TacticsField: no squad list, so no line-up can be filled");
        return;
    }
    // Without a tactics page the list beside the pitch is the squad.
    if (auto* slide = parentSlide.Get())
        list->players = slide->_playersList;
    SortWorkingList(LineUpKey::Gk);

    std::vector<FieldPositions> positionsToFill;
    // Stored players are all seated before an automatic pick is made. Filling a gap at index 0
    // right away could take the player stored for index 5.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        PlayerPtr stored;
        // A position without its id (a short list) is chosen automatically like one whose player left.
        if (!useBest && i < playerIds.size())
            for (auto& player : list->players)
                if (player && player->id == playerIds[i]) {
                    stored = player;
                    break;
                }
        // An id listed twice would put one player on two slots: the later place is chosen anew.
        if (stored && !stored->onField) {
            DebugLog::Log("TacticsField: stored player of type", static_cast<int>(stored->type_simplified));
            SetPlayerFieldBox(FindSlot(positions[i]), stored, true, false);
        } else {
            positionsToFill.push_back(positions[i]);
        }
    }
    // The first pass accepts a player of the position's own type; what it hands back is filled in
    // a second pass from whoever ranks best by the left-over keys.
    auto deferred = FindAndSetPlayers(positionsToFill, false);
    if (!deferred.empty())
        FindAndSetPlayers(deferred, true);
}

std::vector<FieldPositions> TacticsField::FindAndSetPlayers(std::vector<FieldPositions> positionsToFill,
                                                            bool useLeftOverSort) {
    std::vector<FieldPositions> deferred;
    for (auto position : positionsToFill) {
        const auto group = LineUpGroups::GroupOf(position);
        if (!group)
            continue;
        // The line sort runs first even in the second pass: the left-over sort is stable, so
        // players with equal sums stay in line order.
        SortWorkingList(group->lineKey);
        if (useLeftOverSort && group->leftOverKey)
            SortWorkingList(*group->leftOverKey);
        // Only the top available player is checked for his type. In the second pass the type no
        // longer counts, so no position is deferred again.
        auto candidate = FirstAvailable();
        if (useLeftOverSort || (candidate && candidate->type_simplified == group->type))
            SetPlayerFieldBox(FindSlot(position), candidate, true, false);
        else
            deferred.push_back(position);
    }
    return deferred;
}

void TacticsField::UpdateAfterFieldRefresh() {
    ListToFieldMovement();
    if (OnFieldChange)
        OnFieldChange();
    SetTopPlayers();
    SetMidAndDefSpacing(false);
}

void TacticsField::ListToFieldMovement() {
    const auto tokens = ShownTokens(fieldPositions);
    for (auto* token : tokens)
        token->GetTransform().SetLocalPosition(kOffLeft);
    if (fieldBench)
        FadeTween::To(fieldBench, 1, kFlyTime).SetDelay(kTokenFadeDelay);
    if (fieldInner)
        FadeTween::To(fieldInner, 1, kFlyTime)
            .SetDelay(kTokenFadeDelay)
            .OnComplete([this] {
                if (auto* slide = parentSlide.Get())
                    slide->AutosetImgAnimationOut();
            })
            .SetOwner(platform::Weak<void>(WeakThis<TacticsField>()));
    for (auto* token : tokens) {
        // The resting places equal the token positions CreateToken sets, {0, 10, 0} on the bench
        // and zero on the pitch; if one is changed the other must follow.
        const bool bench = token->player->IsSub(false);
        platform::Tweens::MoveLocal(&token->GetSceneObject(), bench ? kBenchRest : platform::Vec3{0, 0, 0},
                                    kFlyTime)
            .SetDelay(kTokenFadeDelay);
        FadeToken(*token, 1);
    }
}

} // namespace Quorvela
