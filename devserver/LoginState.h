#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Quorvela::DevServer {

// The little state login needs: every login token the world does not know becomes a new user, who keeps
// the same identifier and creation time for every later login with that token.
class LoginState {
public:
    struct User {
        std::int64_t id = 0;
        std::int64_t created = 0; // Unix seconds
    };

    explicit LoginState(std::int64_t firstUserId = 200001) : nextId_(firstUserId) {}

    // The token's user; created at `now` (Unix seconds) on first use.
    const User& UserFor(const std::string& token, std::int64_t now);
    std::size_t UserCount() const { return users_.size(); }

private:
    std::int64_t nextId_;
    std::map<std::string, User> users_;
};

} // namespace Quorvela::DevServer
