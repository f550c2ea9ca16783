/*
 * Answers one-time flags from a map kept in front of the settings store. A first question fills
 * the map from the store, a mark writes both, and the store's wipe event empties the map, so the
 * two stay in step.
 */
#include "core/PlayerPrefsHelper.h"

#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"

#include <map>

namespace Quorvela {
namespace {
struct Memo {
    std::map<PlayerPrefsEvent, bool> flags;
    platform::ScopedSubscription wiped;
    bool watching = false;
};

Memo& TheMemo() {
    // The store's event is made first so it outlives the subscription at program exit.
    static auto& wiped = platform::Settings::AllDeleted();
    // Clearing watching along with the subscription makes the next TheMemo call subscribe again;
    // left true, later wipes would go unnoticed.
    auto& memo = platform::Singleton<Memo>([](Memo& memo) {
        memo.flags.clear();
        memo.wiped.Reset();
        memo.watching = false;
    });
    // Subscribes once per memo, however often TheMemo is called.
    if (!memo.watching) {
        memo.wiped = wiped.Subscribe([] { TheMemo().flags.clear(); });
        memo.watching = true;
    }
    return memo;
}

void Store(PlayerPrefsEvent event, bool complete) {
    TheMemo().flags[event] = complete;
    platform::Settings::SetInt(PlayerPrefsEventName(event), complete ? 1 : 0);
}
} // namespace

bool PlayerPrefsHelper::IsComplete(PlayerPrefsEvent event) {
    auto& flags = TheMemo().flags;
    if (auto it = flags.find(event); it != flags.end())
        return it->second;
    const auto key = PlayerPrefsEventName(event);
    // A missing key is remembered as false too, so repeated questions about an unset flag also
    // skip the store.
    const bool complete = platform::Settings::HasKey(key) && platform::Settings::GetInt(key) == 1;
    flags[event] = complete;
    return complete;
}

void PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent event) {
    Store(event, true);
}

void PlayerPrefsHelper::MarkAsIncomplete(PlayerPrefsEvent event) {
    Store(event, false);
}

} // namespace Quorvela
