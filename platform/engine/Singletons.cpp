#include "platform/engine/Singletons.h"

#include <vector>

namespace platform {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void Singletons::Register(std::function<void()> reset) {
    if (reset)
        Resets().push_back(std::move(reset));
}

void Singletons::ResetAll() {
    // A reset may register again (a singleton re-created while resetting another); run a snapshot.
    auto resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
}

} // namespace platform
