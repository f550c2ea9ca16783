#include "devserver/LoginState.h"

namespace Quorvela::DevServer {

const LoginState::User& LoginState::UserFor(const std::string& token, std::int64_t now) {
    auto [it, added] = users_.try_emplace(token);
    if (added)
        it->second = User{nextId_++, now};
    return it->second;
}

} // namespace Quorvela::DevServer
