/*
 * Builds the squad list in steps whose order matters: null records are dropped, the rest are
 * sorted by the chosen option, a bought player is moved to the front, and empty bots fill the end.
 * Before makes the comparison, with the name and charge helpers behind it. The input vector stays
 * as it is, and the result shares its player records.
 */
#include "squad/SquadSort.h"

#include "platform/i18n/Localization.h"

#include <algorithm>

namespace Quorvela::SquadSort {

namespace {

using Entry = std::shared_ptr<Player>;
using NameType = Player::Names::NameType;

int CompareNames(const Player& a, const Player& b) {
    return platform::Localization::Instance().CurrentCulture().Compare(a.GetName(NameType::FULL),
                                                                       b.GetName(NameType::FULL));
}

// A record without a status (none sent) counts as uncharged.
int Charge(const Player& player) {
    return player.status ? player.status->charge : 0;
}

// Strict "a stands before b" for each option.
bool Before(SortingOption option, const Player& a, const Player& b) {
    switch (option) {
    case SortingOption::QUALITY:
        if (a.GetBestQualityVal() != b.GetBestQualityVal())
            return a.GetBestQualityVal() > b.GetBestQualityVal();
        return CompareNames(a, b) > 0;
    case SortingOption::ENERGY:
        // Ascending, so charges of 80, no status and 40 come out as no status (0), 40, 80.
        return Charge(a) < Charge(b);
    case SortingOption::RARITY:
        return static_cast<int>(a.Rarity) > static_cast<int>(b.Rarity);
    case SortingOption::VALUE:
        return a.sellPrice > b.sellPrice;
    case SortingOption::POSITION:
        if (a.FieldPosToInt() != b.FieldPosToInt())
            return a.FieldPosToInt() > b.FieldPosToInt();
        if (a.GetBestQualityVal() != b.GetBestQualityVal())
            return a.GetBestQualityVal() > b.GetBestQualityVal();
        return CompareNames(a, b) < 0;
    }
    // False for every pair makes all entries equal, and the stable sort then keeps their given
    // order.
    return false;
}

} // namespace

std::vector<Entry> SortPlayers(const std::vector<Entry>& players, SortingOption option,
                               const std::shared_ptr<const Player>& boughtPlayer, int maxPlayerCount) {
    std::vector<Entry> list;
    // Before dereferences both entries, so nulls must go before the sort.
    for (const auto& player : players)
        if (player)
            list.push_back(player);
    std::stable_sort(list.begin(), list.end(),
                     [option](const Entry& a, const Entry& b) { return Before(option, *a, *b); });
    if (boughtPlayer) {
        auto bought = std::find_if(list.begin(), list.end(),
                                   [&](const Entry& entry) { return entry->id == boughtPlayer->id; });
        // Rotating keeps the others in order, as a swap would not: A B C D with C bought becomes C
        // A B D.
        if (bought != list.end())
            std::rotate(list.begin(), bought, bought + 1);
    }
    // Fills but never trims: with a maximum of 16, 14 players gain two bots, while 18 stay 18.
    while (static_cast<int>(list.size()) < maxPlayerCount)
        list.push_back(Player::GetEmptyBot());
    return list;
}

} // namespace Quorvela::SquadSort
