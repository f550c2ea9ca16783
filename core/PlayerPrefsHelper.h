#pragma once
#include "core/PlayerPrefsEvent.h"

namespace Quorvela {

// The one-time flags of this device, kept in the settings store under the event's name as 1 (complete)
// or 0. The first question of a run reads the store; afterwards the run answers from memory, and only
// MarkAsComplete and MarkAsIncomplete change the answer. Wiping the settings store (DeleteAll) also
// forgets what was remembered, so a wiped device starts over. Main thread only.
class PlayerPrefsHelper {
public:
    static bool IsComplete(PlayerPrefsEvent event);
    static bool IsNotComplete(PlayerPrefsEvent event) { return !IsComplete(event); }
    static void MarkAsComplete(PlayerPrefsEvent event);
    static void MarkAsIncomplete(PlayerPrefsEvent event);
};

} // namespace Quorvela
