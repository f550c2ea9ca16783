#pragma once
#include "devserver/ApiRouter.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Quorvela::DevServer {

class ClubStock;
class LoginState;

// The inbox of each login token: a sample of staff, system and user messages (every kind of button,
// placeholders, amount tags, two conversations, a manager name with markup), written a few hours apart
// before the token's first look, with what the token changed: messages read, offers claimed, messages
// deleted and the lines it sent. Values in, values out: every operation answers the reply's "data" or
// an error key, and changes nothing on an error.
class InboxMessages {
public:
    static constexpr int kSampleCount = 25;
    static constexpr int kFirstMessageId = 41001;
    // The other managers of the sample conversations.
    static constexpr std::int64_t kFirstCorrespondent = 300001;
    static constexpr std::int64_t kOfferCredits = 2500;
    static constexpr std::size_t kLongestLine = 500;

    struct Result {
        platform::Json data;
        std::optional<std::string> error;
        // Credits the claim pays the token's club.
        std::int64_t payout = 0;
    };

    // "user/get-messages": newest first, "limit" messages after skipping "offset".
    Result Get(const std::string& token, const std::optional<std::string>& limit,
               const std::optional<std::string>& offset, std::int64_t now);
    // "user/read-message".
    Result Read(const std::string& token, const std::optional<std::string>& messageId, std::int64_t now);
    // "user/claim-message": the offer of a message with a claim button, once.
    Result Claim(const std::string& token, const std::optional<std::string>& messageId, std::int64_t now);
    // "user/send-message": a line to the manager of one of the token's conversations.
    Result Send(const std::string& token, const std::optional<std::string>& toUserId,
                const std::optional<std::string>& message, std::int64_t now);
    // "user/delete-message".
    Result Delete(const std::string& token, const std::optional<std::string>& messageId, std::int64_t now);

    // The sample inbox as written at now, newest first.
    static std::vector<platform::Json> Sample(std::int64_t now);

private:
    struct Inbox {
        std::vector<platform::Json> messages; // newest first
        std::set<int> claimed;
    };
    Inbox& Of(const std::string& token, std::int64_t now);
    platform::Json* Find(Inbox& inbox, const std::optional<std::string>& messageId);

    std::mutex lock_;
    std::map<std::string, Inbox> inboxes_;
};

void RegisterInboxEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock, InboxMessages& inbox);

} // namespace Quorvela::DevServer
