#pragma once
#include <mutex>
#include <set>
#include <string>

#include "devserver/ApiRouter.h"

namespace Quorvela::DevServer {

// The first-loss gift of each login token: "tutorial/is-gift-claimed" answers {"is_claimed": false}
// until that token has posted "tutorial/claim-gift" with "type" = "match_first_loss", then true. Every
// other gift type of "tutorial/claim-gift" keeps the world's replies.
class TutorialGifts {
public:
    static constexpr const char* kFirstLoss = "match_first_loss";

    void Claim(const std::string& token);
    bool Claimed(const std::string& token);

private:
    std::mutex lock_;
    std::set<std::string> claimed_;
};

void RegisterTutorialGiftEndpoints(ApiRouter& router, TutorialGifts& gifts);
// "tutorial/claim-gift" as registered above: the first-loss gift, else the world's reply.
Reply ClaimTutorialGift(const ApiRouter& router, TutorialGifts& gifts, const ApiRequest& request);

} // namespace Quorvela::DevServer
