#pragma once
#include "research/lab/DoOnEventBehavior.h"
#include "research/lab/ILockedBehavior.h"

#include <vector>

namespace Quorvela {

// A lock chain: on every raise of the provider's event, the first button is unlocked and each later one
// locked exactly when the one before it reports itself locked (its reported state, not the lock it was
// just given).
template <class Button, class Data> class UnlockDependingOnTheOneBefore : public DoOnEventBehavior<Data> {
public:
    // In chain order, set in the layout.
    std::vector<Button*> buttons;

    void ActionCheck() override {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (!buttons[i])
                continue;
            const bool lock = i > 0 && buttons[i - 1] && buttons[i - 1]->LockStateCheck();
            buttons[i]->LockBehavior(lock);
        }
    }
};

} // namespace Quorvela
