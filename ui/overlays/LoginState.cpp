#include "ui/overlays/LoginState.h"

#include "platform/engine/Singletons.h"

namespace Quorvela {

bool LoginState::IsConnected() {
    static const bool registered = [] {
        platform::Singletons::Register([] { LoginState::isConnected = nullptr; });
        return true;
    }();
    (void)registered;
    return isConnected && isConnected();
}

} // namespace Quorvela
