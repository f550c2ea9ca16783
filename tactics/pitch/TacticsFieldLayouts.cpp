/*
 * Builds one of five fixed formations, one position per frame, and then the bench. RunLayout seats
 * a keeper, offers each line's positions to the players who lead in that line, and fills what
 * remains with the best of the others once all three lines have had their turn. PlaceSubs comes
 * after the pitch, as it draws on the players still free. The picks rest on SortWorkingList having
 * just run with the fitting key.
 */
#include "tactics/pitch/TacticsField.h"

#include "tactics/TacticsPlayerList.h"
#include "tactics/pitch/FieldPositionBox.h"

#include <tuple>
#include <utility>

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;
using P = FieldPositions;

// The last argument is the least number of steps to spend: the keeper and 4 + 4 + 2 positions use
// 11, so 5 idle frames follow. The other layouts come to 11 exactly and do not wait.
platform::Task TacticsField::SetLayout1() {
    return RunLayout({P::ML, P::MR, P::MCL, P::MCR}, {P::DR, P::DL, P::DCL, P::DCR}, {P::FCR, P::FCL}, 16);
}
platform::Task TacticsField::SetLayout2() {
    return RunLayout({P::ML, P::MC, P::MR, P::OMCL, P::OMCR}, {P::DL, P::DCL, P::DCR, P::DR}, {P::FC}, 11);
}
platform::Task TacticsField::SetLayout3() {
    return RunLayout({P::DMCL, P::MCR, P::MCL, P::OML, P::OMR}, {P::DL, P::DCL, P::DCR, P::DR}, {P::FC}, 11);
}
platform::Task TacticsField::SetLayout4() {
    return RunLayout({P::DMR, P::MCR, P::MCL, P::DML, P::OMCL}, {P::DC, P::DCL, P::DCR}, {P::FCL, P::FCR},
                     11);
}
platform::Task TacticsField::SetLayout5() {
    return RunLayout({P::DMCL, P::OMCL, P::ML, P::MC, P::MR}, {P::DR, P::DCL, P::DCR, P::DL}, {P::FC}, 11);
}

// The lists are taken by value: they live in the coroutine's frame, so the references in Line stay
// good across the waits.
platform::Task TacticsField::RunLayout(std::vector<FieldPositions> midfield,
                                       std::vector<FieldPositions> defence,
                                       std::vector<FieldPositions> attack, int steps) {
    struct Line {
        const std::vector<FieldPositions>& positions;
        LineUpKey key;
        int& counter;
        std::vector<FieldPositions>& unfilled;
    };
    const Line lines[] = {{midfield, LineUpKey::Mid, sortedMidCount, midPositionsUnfilled},
                          {defence, LineUpKey::Def, sortedDefCount, defPositionsUnfilled},
                          {attack, LineUpKey::For, sortedForCount, forPositionsUnfilled}};
    int step = 0;
    SortWorkingList(LineUpKey::Gk);
    SetPlayerFieldBox(FindSlot(P::GK), FirstAvailable(), true, false);
    co_await platform::NextFrame();
    ++step;
    for (const Line& line : lines) {
        for (std::size_t j = 1; j <= line.positions.size(); ++j) {
            // One sort per line is enough, since seated players are skipped by their onField flag.
            // A further sort without the reset would count the leaders twice.
            if (j == 1) {
                // The counter says how many squad players lead in this line, available or not.
                line.counter = 0;
                SortWorkingList(line.key);
            }
            // With 3 leaders for 5 midfield positions, j = 1 to 3 are filled and the positions at
            // j = 4 and 5 wait for the left-over round, so the order within a list decides which
            // go short.
            if (line.counter < static_cast<int>(j))
                line.unfilled.push_back(line.positions[j - 1]);
            else
                SetPlayerFieldBox(FindSlot(line.positions[j - 1]), FirstAvailable(), true, false);
            co_await platform::NextFrame();
            ++step;
        }
    }
    for (; step < steps; ++step)
        co_await platform::NextFrame();

    const std::pair<std::vector<FieldPositions>&, LineUpKey> leftOvers[] = {
        {defPositionsUnfilled, LineUpKey::DefLeftOver},
        {midPositionsUnfilled, LineUpKey::MidLeftOver},
        {forPositionsUnfilled, LineUpKey::ForLeftOver}};
    for (const auto& [unfilled, key] : leftOvers) {
        if (unfilled.empty())
            continue;
        SortWorkingList(key);
        for (auto position : unfilled)
            SetPlayerFieldBox(FindSlot(position), FirstAvailable(), true, false);
    }
    PlaceSubs();
    SaveFieldRefresh();
    UpdateAfterFieldRefresh();
    alteringFieldPresent = false;
}

TacticsField::PlayerPtr TacticsField::FirstAvailableOfType(Player::PlayerTypeSimplified type) const {
    if (auto* list = tacticsPlayerList.Get())
        for (auto& player : list->players)
            if (player && SortedIsAvailable(*player) && player->type_simplified == type)
                return player;
    return nullptr;
}

void TacticsField::PlaceSubs() {
    using T = Player::PlayerTypeSimplified;
    SortWorkingList(LineUpKey::Gk);
    SetPlayerFieldBox(Sub1, FirstAvailable(), true, false);
    // Sub3 and Sub4 share a key and a type: the first gets the best free midfielder, the second
    // the next, as seating a player sets onField.
    const std::tuple<FieldPositionBox*, LineUpKey, T> bench[] = {
        {Sub2, LineUpKey::DefLeftOver, T::defender},
        {Sub3, LineUpKey::MidLeftOver, T::midfielder},
        {Sub4, LineUpKey::MidLeftOver, T::midfielder},
        {Sub5, LineUpKey::ForLeftOver, T::attacker}};
    for (const auto& [slot, key, type] : bench) {
        SortWorkingList(key);
        SetPlayerFieldBox(slot, FirstAvailableOfType(type), true, false);
    }
    PlaceSubsNoLimit();
}

// Goes over the bench again without regard to type, filling the gaps PlaceSubs left and replacing
// weaker players. Sub1 is not revisited.
void TacticsField::PlaceSubsNoLimit() {
    const std::pair<FieldPositionBox*, LineUpKey> bench[] = {{Sub2, LineUpKey::DefLeftOver},
                                                             {Sub3, LineUpKey::MidLeftOver},
                                                             {Sub4, LineUpKey::MidLeftOver},
                                                             {Sub5, LineUpKey::ForLeftOver}};
    for (const auto& [slot, key] : bench) {
        if (!slot)
            continue;
        SortWorkingList(key);
        auto* list = tacticsPlayerList.Get();
        if (!list)
            return;
        const auto occupant = slot->boxSet ? slot->Player() : nullptr;
        // The skill compared is the one the key ranks by; only a strictly better player replaces.
        for (auto& player : list->players) {
            if (!player || !SortedIsAvailable(*player))
                continue;
            // The list is sorted by the same key, so the first available player is the best
            // challenger. If the occupant of Sub3 has 61 and the challenger 66, they change over,
            // and the former occupant is free again for Sub4.
            if (!occupant || LineKey(key, *occupant) < LineKey(key, *player)) {
                SetPlayerFieldBox(slot, player, true, false);
                break;
            }
        }
    }
}

} // namespace Quorvela
