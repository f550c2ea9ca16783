#pragma once
#include <utility>

namespace Quorvela::VornicConnection {

// Sequence helpers of the live-match connection.
class Extensions {
public:
    // Calls action with each element in order; a failure of the action ends the walk and reaches the
    // caller.
    template <class Sequence, class Action> static void ForEach(Sequence&& sequence, Action&& action) {
        for (auto&& element : sequence)
            action(element);
    }
};

} // namespace Quorvela::VornicConnection
