/*
 * Compiles the connection without TLS and hands it out as its base type.
 */
#include "platform/net/BeastWebSocketSession.h"

namespace platform::beast_websocket {

std::shared_ptr<WebSocketSession> MakePlainSession(BeastWebSocketIo& owner, Target target) {
    return std::make_shared<Session<false>>(owner, std::move(target));
}

} // namespace platform::beast_websocket
