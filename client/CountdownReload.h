#pragma once
#include "platform/engine/Weak.h"

#include <functional>

namespace Quorvela {

// The rule for every countdown whose end loads its screen again. The reload waits as ReloginBackoff
// spaces re-logins, each kind of countdown on its own: a second at first, then ever longer up to half a
// minute while the server keeps sending a time that has already run out (0, negative, null), and a
// second again after a quiet minute. So an offer the server counts as ended is not asked for once a second
// for good. Use in a countdown's end handler:
//     CountdownReload::Later("player_items_offer", WeakThis<…>(), [] { …ReloadPage(); });
class CountdownReload {
public:
    // Runs `reload` after this kind's next wait, while `owner` exists.
    static void Later(const char* kind, platform::Weak<void> owner, std::function<void()> reload);
};

} // namespace Quorvela
