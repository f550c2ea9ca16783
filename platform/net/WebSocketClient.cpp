/*
 * Turns a socket state into its upper-case name; a value outside the enumerators reads as
 * "CLOSED", so the result is never null.
 */
#include "platform/net/WebSocketClient.h"

namespace platform {

const char* WebSocketStateName(WebSocketState state) {
    switch (state) {
    case WebSocketState::Connecting:
        return "CONNECTING";
    case WebSocketState::Open:
        return "OPEN";
    case WebSocketState::Closing:
        return "CLOSING";
    case WebSocketState::Closed:
        return "CLOSED";
    }
    return "CLOSED";
}

} // namespace platform
