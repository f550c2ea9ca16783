#pragma once
#include "platform/engine/Task.h"

#include <functional>

namespace Quorvela {

// What the interface asks of the application object, which lives above it: whether start-up has
// finished, and the memory release that follows a page switch once it has. The application manager's
// wiring installs them; without it the application has not started.
class AppStartState {
public:
    static inline std::function<bool()> appStarted;
    static inline std::function<platform::Task()> releaseMemory;

    static bool AppStarted();
};

} // namespace Quorvela
