#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

// Each token's friends for the server's run: the club records of the managers it befriended, the newest
// first, after any friends the token starts with. Values in, values out: a refusal is an error key and
// changes nothing.
class FriendsState {
public:
    static constexpr int kPage = 20;
    static constexpr int kSampleFriends = 45;

    FriendsState() = default;
    // The token starts with these friends ("user_id" and the club record each).
    FriendsState(const std::string& token, platform::Json startingFriends);
    // Each of the tokens starts with these friends.
    FriendsState(const std::vector<std::string>& tokens, const platform::Json& startingFriends);
    // Forty-five managers with clubs of ids 5501 to 5545 (users 105501 to 105545) and world ranks spread
    // around the sample club's (150 apart).
    static platform::Json SampleFriends();

    // The club records of the token's friends.
    platform::Json Friends(const std::string& token) const;
    struct Page {
        platform::Json friends;
        int total = 0;
    };
    // At most `limit` friends from `offset`, with the number of all of them.
    Page FriendsPage(const std::string& token, int offset, int limit) const;
    bool IsFriend(const std::string& token, std::int64_t userId) const;
    // "already_friends" when the manager is a friend already.
    std::optional<std::string> Add(const std::string& token, std::int64_t userId, platform::Json club);
    // "not_friends" when the manager is no friend.
    std::optional<std::string> Delete(const std::string& token, std::int64_t userId);

private:
    struct Friend {
        std::int64_t userId = 0;
        platform::Json club;
    };
    std::map<std::string, std::vector<Friend>> friends_;
};

} // namespace Quorvela::DevServer
