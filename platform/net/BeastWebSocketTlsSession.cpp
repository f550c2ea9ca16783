/*
 * Creates a Session<true> for a target and returns it as a WebSocketSession pointer.
 */
#include "platform/net/BeastWebSocketSession.h"

namespace platform::beast_websocket {

std::shared_ptr<WebSocketSession> MakeTlsSession(BeastWebSocketIo& owner, Target target) {
    return std::make_shared<Session<true>>(owner, std::move(target));
}

} // namespace platform::beast_websocket
