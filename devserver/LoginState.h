#pragma once
#include "platform/engine/Json.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace Quorvela::DevServer {

// The little state login needs: every login token the world does not know becomes a new user, who keeps
// the same identifier and creation time for every later login with that token, and the club that user
// created.
class LoginState {
public:
    struct User {
        std::int64_t id = 0;
        std::int64_t created = 0; // Unix seconds
    };

    // Past maxUsers the user made longest ago is forgotten (with the club), so a flood of new tokens
    // cannot grow the server without bound; that token's next login makes a new user.
    explicit LoginState(std::int64_t firstUserId = 200001, std::size_t maxUsers = 10000)
        : nextId_(firstUserId), maxUsers_(maxUsers) {}

    // The token's user; created at `now` (Unix seconds) on first use.
    const User& UserFor(const std::string& token, std::int64_t now);
    std::size_t UserCount() const { return users_.size(); }
    // The club a token's user created, shown on that token's later logins.
    void SetClub(const std::string& token, platform::Json club) { clubs_[token] = std::move(club); }
    const platform::Json* ClubFor(const std::string& token) const {
        auto it = clubs_.find(token);
        return it == clubs_.end() ? nullptr : &it->second;
    }
    std::int64_t NextClubId() { return nextClubId_++; }
    // Where a new user's tutorial stands, as the login reply's "tutorial" names it; none once it ended.
    struct TutorialPlace {
        int part = 0;
        int step = 0;
        auto operator<=>(const TutorialPlace&) const = default;
    };
    void SetTutorial(const std::string& token, TutorialPlace place) { tutorials_[token] = place; }
    void EndTutorial(const std::string& token) { tutorials_.erase(token); }
    const TutorialPlace* TutorialFor(const std::string& token) const { return Find(tutorials_, token); }
    // The manager name and nationality the token's user set, shown on later logins.
    void SetManagerName(const std::string& token, std::string name) {
        managerNames_[token] = std::move(name);
    }
    void SetManagerCountry(const std::string& token, std::string country) {
        managerCountries_[token] = std::move(country);
    }
    const std::string* ManagerNameFor(const std::string& token) const { return Find(managerNames_, token); }
    const std::string* ManagerCountryFor(const std::string& token) const {
        return Find(managerCountries_, token);
    }

private:
    std::int64_t nextId_;
    std::map<std::string, User> users_;
    std::map<std::string, platform::Json> clubs_;
    std::map<std::string, TutorialPlace> tutorials_;
    std::deque<std::string> byAge_; // the users' tokens, oldest first
    std::size_t maxUsers_;
    std::int64_t nextClubId_ = 600001;
    std::map<std::string, std::string> managerNames_;
    std::map<std::string, std::string> managerCountries_;

    template <typename Value>
    static const Value* Find(const std::map<std::string, Value>& values, const std::string& token) {
        auto it = values.find(token);
        return it == values.end() ? nullptr : &it->second;
    }
};

} // namespace Quorvela::DevServer
