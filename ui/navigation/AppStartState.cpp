/*
 * Answers two application queries through replaceable callbacks; each is tested before the call,
 * as calling an empty std::function throws, so an uninstalled one reads as false.
 */
#include "ui/navigation/AppStartState.h"

#include "platform/engine/Singleton.h"

namespace Quorvela {

namespace {
[[maybe_unused]] const bool kFieldsReset = platform::ResetBetweenTests([] {
    AppStartState::appStarted = nullptr;
    AppStartState::isInTestingMode = nullptr;
    AppStartState::releaseMemory = nullptr;
});
} // namespace

bool AppStartState::AppStarted() {
    return appStarted && appStarted();
}

bool AppStartState::IsInTestingMode() {
    return isInTestingMode && isInTestingMode();
}

} // namespace Quorvela
