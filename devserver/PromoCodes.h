#pragma once
#include "devserver/ApiRouter.h"
#include "devserver/ClubStock.h"
#include "devserver/LoginState.h"

#include "platform/engine/Json.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace Quorvela::DevServer {

// The cross-promotion codes of every token for the server's run: the other games' cards (Pellar's code
// "PELLAR-2026" is the one valid sample code), and this game's codes for the games that take them,
// handed out on request. Values in, values out: a refusal is an error key and changes nothing.
class PromoCodes {
public:
    static constexpr char kSampleCode[] = "PELLAR-2026";
    static constexpr int kPellarReward = 500;

    struct Result {
        platform::Json data;
        std::optional<std::string> error;
    };

    // "user/get-promo-games".
    platform::Json Games(const std::string& token);
    // "user/get-promo-code" with "game".
    Result Code(const std::string& token, const std::optional<std::string>& game);
    // "user/claim-promo" with "game" and "code".
    Result Claim(const std::string& token, const std::optional<std::string>& game,
                 const std::optional<std::string>& code);

private:
    struct State {
        bool pellarClaimed = false;
        std::map<std::string, std::string> codes;
    };
    std::mutex lock_;
    std::map<std::string, State> tokens_;
};

// The social endpoints of the friends centre and the club search: "user/get-promo-games",
// "user/get-promo-code", "user/claim-promo", "club/search" (over the club directory) and
// "user/claim-friend-gifts".
void RegisterSocialEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, PromoCodes& promos,
                             const platform::Json& directory);

} // namespace Quorvela::DevServer
