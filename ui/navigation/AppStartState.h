#pragma once
#include "platform/engine/Task.h"

#include <functional>

namespace Quorvela {

// What the interface asks of the application object, which lives above it: whether start-up has
// finished, whether the build runs in testing mode, and the memory release that follows a page switch
// once start-up has finished. The application manager's wiring installs them; without it the
// application has not started and no testing mode is on.
class AppStartState {
public:
    static inline std::function<bool()> appStarted;
    static inline std::function<bool()> isInTestingMode;
    static inline std::function<platform::Task()> releaseMemory;

    static bool AppStarted();
    static bool IsInTestingMode();
};

} // namespace Quorvela
