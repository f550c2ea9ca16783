#pragma once
#include "core/PageState.h"

#include "platform/engine/Json.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Quorvela {

// The rules of the reward modal's queue, as values in and values out: the kind of a reward token, which
// queued token is shown next, and what the modal does to the page once the last reward has been shown.
struct RewardQueue {
    // A token's "type" as text; "" for a token that is no object or has no "type".
    static std::string KindOf(const platform::Json& token);
    // The token's "amount", or the fallback when it has none or it does not read (logged).
    static int AmountOf(const platform::Json& token, int fallback);
    // Whether the token joins the items and match cards shown together in one step.
    static bool IsItemOrCard(const std::string& kind) { return kind == "item" || kind == "matchcard"; }
    // The index of the token shown next from a queue that is not empty: "credits" before "dna" before
    // "dna_pack", the last queued token of the best kind present; without any of the three, the first.
    static std::size_t PickIndex(const std::vector<platform::Json>& queue);

    enum class Route { NOTHING, RELOAD, CLUB_STAFF, WORLD_TOUR_POST_CLAIM };
    // What the page does after the last reward of the kind, shown on the page.
    static Route RouteAfter(PageState page, const std::string& rewardType);
};

} // namespace Quorvela
