#include "client/services/GooglePlayGames.h"

#include "platform/engine/Singleton.h"

#include <memory>

namespace Quorvela {

GooglePlayGames& GooglePlayGames::Instance() {
    auto& slot = platform::Singleton<std::unique_ptr<GooglePlayGames>>([](auto& held) { held.reset(); });
    if (!slot)
        slot = std::make_unique<GooglePlayGames>();
    return *slot;
}

} // namespace Quorvela
