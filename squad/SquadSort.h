#pragma once
#include "model/Player.h"

#include <memory>
#include <vector>

namespace Quorvela {

// How the squad page orders its players; the values are those of the device setting "SquadSortingOption".
enum class SortingOption : int { QUALITY = 0, ENERGY = 1, RARITY = 2, VALUE = 3, POSITION = 4 };
// How the squad page shows them; the values are those of the device setting "SquadDispByOption".
enum class DisplayOption : int { OVERVIEW = 0, LIST = 1 };

// The squad page's order of its players, as values in and values out. Every order is stable (equal keys
// keep the server's order) and compares names in the current language's sort order. Used by the squad
// page to build the list that both its displays show.
namespace SquadSort {

// The most squad places a reply's "max_players" may give: a larger count is refused, as no squad has
// that many places and each would become an empty bot.
inline constexpr int kMostSquadPlaces = 100;

// The sorted squad with `boughtPlayer` (when one of the squad has its id) moved to the front, followed by
// empty bots up to `maxPlayerCount` entries. An option outside the enum sorts nothing.
std::vector<std::shared_ptr<Player>> SortPlayers(const std::vector<std::shared_ptr<Player>>& players,
                                                 SortingOption option,
                                                 const std::shared_ptr<const Player>& boughtPlayer,
                                                 int maxPlayerCount);

// The index of the last overview page of eight cards for `entries` entries (-1 for none).
constexpr int PageCounter(int entries) {
    return entries / 8 - (entries % 8 == 0 ? 1 : 0);
}

} // namespace SquadSort
} // namespace Quorvela
