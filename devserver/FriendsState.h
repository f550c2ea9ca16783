#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

// Each token's friends for the server's run: the club records of the managers it befriended, in the
// order they were added. Values in, values out: a refusal is an error key and changes nothing.
class FriendsState {
public:
    // The club records of the token's friends.
    platform::Json Friends(const std::string& token) const;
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
