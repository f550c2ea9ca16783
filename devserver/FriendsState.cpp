#include "devserver/FriendsState.h"

#include <algorithm>

namespace Quorvela::DevServer {

platform::Json FriendsState::Friends(const std::string& token) const {
    platform::Json list = platform::Json::array();
    if (auto it = friends_.find(token); it != friends_.end())
        for (const auto& entry : it->second)
            list.push_back(entry.club);
    return list;
}

bool FriendsState::IsFriend(const std::string& token, std::int64_t userId) const {
    auto it = friends_.find(token);
    return it != friends_.end() &&
           std::any_of(it->second.begin(), it->second.end(),
                       [userId](const Friend& entry) { return entry.userId == userId; });
}

std::optional<std::string> FriendsState::Add(const std::string& token, std::int64_t userId,
                                             platform::Json club) {
    if (IsFriend(token, userId))
        return std::string("already_friends");
    friends_[token].push_back({userId, std::move(club)});
    return std::nullopt;
}

std::optional<std::string> FriendsState::Delete(const std::string& token, std::int64_t userId) {
    if (!IsFriend(token, userId))
        return std::string("not_friends");
    std::erase_if(friends_[token], [userId](const Friend& entry) { return entry.userId == userId; });
    return std::nullopt;
}

} // namespace Quorvela::DevServer
