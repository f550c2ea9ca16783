#include "devserver/FriendsState.h"

#include <algorithm>

namespace Quorvela::DevServer {

FriendsState::FriendsState(const std::string& token, platform::Json startingFriends)
    : FriendsState(std::vector<std::string>{token}, startingFriends) {}

FriendsState::FriendsState(const std::vector<std::string>& tokens, const platform::Json& startingFriends) {
    for (const auto& token : tokens)
        for (const auto& club : startingFriends)
            if (club.is_object())
                friends_[token].push_back({club.value("user_id", std::int64_t{0}), club});
}

platform::Json FriendsState::SampleFriends() {
    static const char* const names[] = {"Anna",  "Bruno", "Chidi", "Dara", "Emil",
                                        "Farah", "Goran", "Hana",  "Ivo"};
    static const char* const countries[] = {"gb", "de", "ng", "ie", "se", "ma", "hr", "jp", "pt"};
    platform::Json list = platform::Json::array();
    for (int i = 0; i < kSampleFriends; ++i) {
        const std::int64_t club = 5501 + i;
        const std::string manager = std::string(names[i % 9]) + " " + std::to_string(i + 1);
        list.push_back({{"id", club},
                        {"user_id", 100000 + club},
                        {"franchise_id", 1 + i % 8},
                        {"name", "Friendly Club " + std::to_string(i + 1)},
                        {"name_medium", "Friendly " + std::to_string(i + 1)},
                        {"manager_name", manager},
                        {"manager_country", countries[i % 9]},
                        {"league_type", i % 5 == 0 ? "sl" : "ll"},
                        {"division", 1 + i % 4},
                        {"rank", 150 * (i + 1) + (i % 3)},
                        {"own_club", false}});
    }
    return list;
}

FriendsState::Page FriendsState::FriendsPage(const std::string& token, int offset, int limit) const {
    Page page;
    page.friends = platform::Json::array();
    const auto it = friends_.find(token);
    if (it == friends_.end())
        return page;
    page.total = static_cast<int>(it->second.size());
    for (int i = std::max(0, offset); i < page.total && i < offset + limit; ++i)
        page.friends.push_back(it->second[static_cast<std::size_t>(i)].club);
    return page;
}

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
    auto& list = friends_[token];
    list.insert(list.begin(), Friend{userId, std::move(club)});
    return std::nullopt;
}

std::optional<std::string> FriendsState::Delete(const std::string& token, std::int64_t userId) {
    if (!IsFriend(token, userId))
        return std::string("not_friends");
    std::erase_if(friends_[token], [userId](const Friend& entry) { return entry.userId == userId; });
    return std::nullopt;
}

} // namespace Quorvela::DevServer
