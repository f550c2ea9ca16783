#pragma once
#include <functional>

namespace platform {

// Every singleton of the program registers how to reset itself, so tests can start each case afresh.
class Singletons {
public:
    static void Register(std::function<void()> reset);
    // Runs every registered reset, most recent first.
    static void ResetAll();
};

} // namespace platform
