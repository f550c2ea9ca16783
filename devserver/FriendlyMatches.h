#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quorvela::DevServer {

// How many friendlies each token has started; the server allows a few.
class FriendlyMatches {
public:
    static constexpr int kMaxFriendlies = 3;
    // The stored match every friendly opens.
    static constexpr std::int64_t kFriendlyMatchId = 700002;

    // The match id, or "too_many_friendlies" once the token has started kMaxFriendlies.
    std::optional<std::string> Create(const std::string& token, std::int64_t& matchId);

private:
    std::map<std::string, int> started_;
};

} // namespace Quorvela::DevServer
