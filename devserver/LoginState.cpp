/*
 * Gives each login token one lasting user and drops the oldest past the limit.
 */
#include "devserver/LoginState.h"

namespace Quorvela::DevServer {

const LoginState::User& LoginState::UserFor(const std::string& token, std::int64_t now) {
    auto [it, added] = users_.try_emplace(token);
    if (!added)
        return it->second;
    it->second = User{nextId_++, now};
    byAge_.push_back(token);
    // The newest token is last in byAge_ and never dropped, so `it` stays valid even with a limit
    // of 0.
    while (users_.size() > maxUsers_ && byAge_.size() > 1) {
        users_.erase(byAge_.front());
        clubs_.erase(byAge_.front());
        tutorials_.erase(byAge_.front());
        byAge_.pop_front();
    }
    return it->second;
}

} // namespace Quorvela::DevServer
