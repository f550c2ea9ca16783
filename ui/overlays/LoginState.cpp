/*
 * Answers the login question through a replaceable callback, which is emptied between tests
 * through a registered reset.
 */
#include "ui/overlays/LoginState.h"

#include "platform/engine/Singleton.h"

namespace Quorvela {

namespace {
[[maybe_unused]] const bool kFieldsReset =
    platform::ResetBetweenTests([] { LoginState::isConnected = nullptr; });
} // namespace

bool LoginState::IsConnected() {
    return isConnected && isConnected();
}

} // namespace Quorvela
