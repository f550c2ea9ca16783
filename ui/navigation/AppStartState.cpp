#include "ui/navigation/AppStartState.h"

#include "platform/engine/Singleton.h"

namespace Quorvela {

namespace {
[[maybe_unused]] const bool kFieldsReset = platform::ResetBetweenTests([] {
    AppStartState::appStarted = nullptr;
    AppStartState::releaseMemory = nullptr;
});
} // namespace

bool AppStartState::AppStarted() {
    return appStarted && appStarted();
}

} // namespace Quorvela
