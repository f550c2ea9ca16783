/*
 * Turns one client text of the live-match feed into an Answer that the caller carries out; no
 * socket is touched here. Handle parses the text and tests the known keys in a fixed order, so the
 * first one present decides the answer. How far each match has been played is shared by the
 * connections under progressLock_: Played raises it, and a subscription reads it to split the
 * match into a catch-up and the rest. The subscribed match lives in the caller's Session.
 */
#include "devserver/LiveFeedProtocol.h"

#include "devserver/FormFields.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Quorvela::DevServer {

using platform::Json;

namespace {
// A string gives its bare text and other values their JSON text, so an id sent as 12 or as "12"
// names the same match.
std::string ValueText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The report form of the minute messages among the first `count`: period to minute to its events.
Json CatchUp(const std::vector<Json>& messages, std::size_t count) {
    Json report = Json::object();
    for (std::size_t i = 0; i < count && i < messages.size(); ++i) {
        const Json& m = messages[i];
        if (!m.contains("half") || !m["half"].is_string() || !m.contains("min") || m.contains("match_end"))
            continue;
        // Assigned, not appended: a later message for the same period and minute replaces the
        // earlier one.
        report[m["half"].get<std::string>()][ValueText(m["min"])] = m.value("data", Json::array());
    }
    return report;
}
} // namespace

void LiveFeedProtocol::Played(const std::string& matchId, std::size_t messagesSent) const {
    std::lock_guard lock(progressLock_);
    auto& progress = progress_[matchId];
    // The count can grow but not fall: a connection reporting 3 while another has reached 40
    // leaves it at 40.
    progress = std::max(progress, messagesSent);
}

std::size_t LiveFeedProtocol::Progress(const std::string& matchId) const {
    std::lock_guard lock(progressLock_);
    // A lookup with find adds no entry for a match nobody has played; such a match counts as 0
    // messages sent.
    const auto it = progress_.find(matchId);
    return it == progress_.end() ? 0 : it->second;
}

// The session starts empty and is dropped afterwards, so "skip_match" is refused on this path.
LiveFeedProtocol::Answer LiveFeedProtocol::Handle(const std::string& text) const {
    Session session;
    return Handle(text, session);
}

LiveFeedProtocol::Answer LiveFeedProtocol::Handle(const std::string& text, Session& session) const {
    Answer answer;
    // The feed carries no credential, so a message may be logged as it came.
    platform::Log::Info("live feed: received " + ForLog(text));
    Json message;
    try {
        message = platform::ParseJson(text);
    } catch (const std::exception&) {
        platform::Log::Warning("live feed: ignored a message that is not JSON");
        return answer;
    }
    // The lookups by key below need an object; valid JSON such as [1] or 5 ends here with an empty
    // answer.
    if (!message.is_object()) {
        platform::Log::Warning("live feed: ignored a message that is not a JSON object");
        return answer;
    }

    if (message.contains("subscribe")) {
        const std::string matchId = ValueText(message["subscribe"]);
        const std::string club = message.contains("club_id") ? ValueText(message["club_id"]) : std::string();
        const std::string language =
            message.contains("language") ? ValueText(message["language"]) : std::string();
        platform::Log::Info("live feed: subscribe match=" + ForLog(matchId) + " club_id=" + ForLog(club) +
                            " language=" + ForLog(language));
        answer.send.push_back(Json{{"subscribed", matchId}}.dump());
        session.matchId = matchId;
        std::vector<std::string> messages;
        if (const auto* stored = world_.Match(matchId)) {
            const std::vector<Json>* retold = retell_ ? retell_(matchId) : nullptr;
            const std::vector<Json>* match = retold ? retold : stored;
            // The count comes from all connections and may have been taken on a list of another
            // length, so it is capped to keep the catch-up and the loop below within this one.
            const std::size_t sent = std::min(Progress(matchId), match->size());
            // With 30 of 95 messages sent, the catch-up covers indexes 0 to 29, the loop queues 30
            // to 94 and playFrom is 30. With none sent there is no catch-up and the whole match is
            // queued.
            if (sent > 0) {
                Json catchup{{"catchup", CatchUp(*match, sent)}};
                if (sent == match->size()) {
                    catchup["match_end"] = true;
                    // back() has an element here, because sent is above 0 and equal to the size.
                    if (match->back().contains("postmatch"))
                        catchup["postmatch"] = match->back()["postmatch"];
                }
                answer.send.push_back(catchup.dump());
            }
            for (std::size_t i = sent; i < match->size(); ++i)
                messages.push_back((*match)[i].dump());
            answer.playFrom = sent;
        } else {
            platform::Log::Warning("live feed: no stored match " + ForLog(matchId));
        }
        // Set for an unknown match too, then as an empty list, which differs from the unset play
        // of the other answers.
        answer.play = std::move(messages);
        return answer;
    }
    if (message.contains("unsubscribe")) {
        const std::string matchId = ValueText(message["unsubscribe"]);
        platform::Log::Info("live feed: unsubscribe match=" + ForLog(matchId));
        answer.send.push_back(Json{{"unsubscribed", matchId}}.dump());
        answer.stopPlaying = true;
        return answer;
    }
    if (message.contains("skip_match")) {
        const std::string matchId = ValueText(message["skip_match"]);
        // The match's own skip error comes first, so it holds even for the subscribed match.
        if (session.matchId == matchId && !world_.MatchSkipError(matchId).empty()) {
            platform::Log::Info("live feed: refused to skip match " + ForLog(matchId) + " as its file says");
            answer.send.push_back(Json{{"skip_error", world_.MatchSkipError(matchId)}}.dump());
        } else if (session.matchId == matchId) {
            platform::Log::Info("live feed: skip match=" + ForLog(matchId));
            answer.playRestAtOnce = true;
        } else {
            platform::Log::Warning("live feed: refused to skip match " + ForLog(matchId) +
                                   ", not the subscribed one");
            answer.send.push_back(Json{{"skip_error", "skip_block_notstarter"}}.dump());
        }
        return answer;
    }
    // Without testControls_ the two test keys fall through to the log line at the end.
    if (testControls_ && message.contains("test_stall")) {
        platform::Log::Info("live feed: test stall");
        answer.stopReading = true;
        return answer;
    }
    if (testControls_ && message.contains("test_close")) {
        const Json& code = message["test_close"];
        // A code that is not a whole number becomes 1000, as does one in a gap of the ranges
        // below: 1005 turns into 1000, while 4000 is kept.
        int closeCode = code.is_number_integer() ? code.get<int>() : 1000;
        // Only codes that may go on the wire.
        if (!((closeCode >= 1000 && closeCode <= 1003) || (closeCode >= 1007 && closeCode <= 1014) ||
              (closeCode >= 3000 && closeCode <= 4999)))
            closeCode = 1000;
        const std::string reason = message.contains("reason") ? ValueText(message["reason"]) : std::string();
        platform::Log::Info("live feed: test close " + std::to_string(closeCode));
        answer.close = std::make_pair(closeCode, reason);
        return answer;
    }
    std::string keys;
    for (const auto& [key, value] : message.items())
        keys += (keys.empty() ? "" : ",") + ForLog(key);
    platform::Log::Info("live feed: no answer to a message with " + keys);
    return answer;
}

} // namespace Quorvela::DevServer
