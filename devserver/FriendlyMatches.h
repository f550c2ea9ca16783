#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Quorvela::DevServer {

// The friendlies each token has started, each its own match between the two clubs chosen; the server
// allows a few.
class FriendlyMatches {
public:
    static constexpr int kMaxFriendlies = 3;
    // The first friendly's match id; each next one takes the next id.
    static constexpr std::int64_t kFirstMatchId = 760001;

    // A new friendly of `home` against `away`: its match id, or "too_many_friendlies" once the token has
    // started kMaxFriendlies.
    std::optional<std::string> Create(const std::string& token, std::int64_t home, std::int64_t away,
                                      std::int64_t& matchId);
    // The home and away club of a started friendly; nothing for any other match id.
    std::optional<std::pair<std::int64_t, std::int64_t>> Clubs(std::int64_t matchId) const;

private:
    std::map<std::string, int> started_;
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> matches_;
};

} // namespace Quorvela::DevServer
