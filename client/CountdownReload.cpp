/*
 * Delays a screen's reload by a wait that is tracked per kind of countdown, so repeated reloads of
 * one kind do not lengthen the wait of another.
 */
#include "client/CountdownReload.h"

#include "client/startup/ReloginBackoff.h"

#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

#include <map>
#include <string>

namespace Quorvela {

void CountdownReload::Later(const char* kind, platform::Weak<void> owner, std::function<void()> reload) {
    // The waits outlive the screens, which each reload builds anew.
    struct Backoffs {
        std::map<std::string, ReloginBackoff> byKind;
    };
    auto& backoffs = platform::Singleton<Backoffs>([](Backoffs& all) { all.byKind.clear(); });
    // A kind seen for the first time gets a fresh backoff here.
    const double wait = backoffs.byKind[kind].Next(platform::Time::RealTimeSinceStart());
    platform::Tweens::DelayedCall(static_cast<float>(wait), std::move(reload), std::move(owner));
}

} // namespace Quorvela
