#include "devserver/FriendlyMatches.h"

namespace Quorvela::DevServer {

std::optional<std::string> FriendlyMatches::Create(const std::string& token, std::int64_t home,
                                                   std::int64_t away, std::int64_t& matchId) {
    int& started = started_[token];
    if (started >= kMaxFriendlies)
        return std::string("too_many_friendlies");
    ++started;
    matchId = kFirstMatchId + static_cast<std::int64_t>(matches_.size());
    matches_[matchId] = {home, away};
    return std::nullopt;
}

std::optional<std::pair<std::int64_t, std::int64_t>> FriendlyMatches::Clubs(std::int64_t matchId) const {
    const auto it = matches_.find(matchId);
    if (it == matches_.end())
        return std::nullopt;
    return it->second;
}

} // namespace Quorvela::DevServer
