#include "devserver/FriendlyMatches.h"

namespace Quorvela::DevServer {

std::optional<std::string> FriendlyMatches::Create(const std::string& token, std::int64_t& matchId) {
    int& started = started_[token];
    if (started >= kMaxFriendlies)
        return std::string("too_many_friendlies");
    ++started;
    matchId = kFriendlyMatchId;
    return std::nullopt;
}

} // namespace Quorvela::DevServer
