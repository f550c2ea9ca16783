#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/World.h"

namespace Quorvela::DevServer {

// The live-match feed's answers to client messages, apart from any socket. The client sends flat JSON
// objects: "subscribe" (with "club_id" and "language"), "unsubscribe", "skip_match", "pause", "resume".
class LiveFeedProtocol {
public:
    struct Answer {
        std::vector<std::string> send;                // texts to send at once, in order
        std::optional<std::vector<std::string>> play; // start playing these match messages (paced)
        bool stopPlaying = false;
        std::optional<std::pair<int, std::string>> close; // close the socket with code and reason
        bool playRestAtOnce = false;                      // send what is left of the match without pacing
        std::size_t playFrom = 0;                         // index in the stored match of play's first message
        bool stopReading = false; // read nothing more, pings included: a peer that went silent
    };

    // One feed connection: the match it subscribed to. A connection may skip only that match.
    struct Session {
        std::optional<std::string> matchId;
    };

    // testControls: the test-only message {"test_close": <code>, "reason": <text>} closes from the server;
    // {"test_stall": true} leaves the connection open but unanswered, pings included.
    LiveFeedProtocol(const World& world, bool testControls) : world_(world), testControls_(testControls) {}

    // A stored match told otherwise than its file (other clubs): its messages as they go out, or null to
    // send the file's. Retold once, not per subscription, so a client that subscribes again and again
    // costs the server no more than the file's own messages.
    using Retell = std::function<const std::vector<platform::Json>*(const std::string& matchId)>;
    void SetRetell(Retell retell) { retell_ = std::move(retell); }

    Answer Handle(const std::string& text) const;
    // The same, for a connection that keeps its subscription: "skip_match" of the subscribed match plays
    // the rest of it at once; of any other match it is refused with "skip_error".
    Answer Handle(const std::string& text, Session& session) const;

    // How far a stored match has been played (messages sent), over all connections: a later subscriber
    // gets a "catchup" of the minutes so far, then the rest (after the end, the catch-up with the end).
    void Played(const std::string& matchId, std::size_t messagesSent) const;
    std::size_t Progress(const std::string& matchId) const;

private:
    const World& world_;
    bool testControls_;
    Retell retell_;
    mutable std::mutex progressLock_;
    mutable std::map<std::string, std::size_t> progress_;
};

} // namespace Quorvela::DevServer
