/*
 * Exercises the per-token inbox: paging, reading, claiming, replying and deleting. Calls take the
 * token and the current time, and a refusal comes back in error. Message ids are taken from Sample
 * at the same kNow, which matches what a fresh inbox holds.
 */
#include "devserver/InboxMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

constexpr std::int64_t kNow = 1800000000;
const std::string kToken = "d0d0c1ab-0000-4000-8000-000000000001";

TEST(InboxMessagesTest, PagesComeNewestFirstByLimitAndOffset) {
    InboxMessages inbox;
    const auto first = inbox.Get(kToken, "10", "0", kNow);
    ASSERT_FALSE(first.error);
    EXPECT_EQ(first.data["total_count"], InboxMessages::kSampleCount);
    ASSERT_EQ(first.data["messages"].size(), 10u);
    const auto last = inbox.Get(kToken, "10", "20", kNow);
    // A page that runs past the end is cut short: with 25 messages, offset 20 leaves 5 of the 10
    // asked for.
    ASSERT_EQ(last.data["messages"].size(), 5u);
    // Compares the oldest message of the first page with the newest of the last, which must be
    // older still.
    EXPECT_GT(first.data["messages"][9]["time"].get<std::int64_t>(),
              last.data["messages"][0]["time"].get<std::int64_t>());
    std::set<std::string> kinds;
    // A limit above the total is accepted and brings the whole inbox in one page.
    const auto all = inbox.Get(kToken, "100", "0", kNow);
    for (const auto& message : all.data["messages"])
        for (const auto& button : message.value("buttons", Json::array()))
            kinds.insert(button["type"].get<std::string>());
    EXPECT_EQ(kinds, (std::set<std::string>{"page", "player", "club", "pop_shop", "pop_cash_injection", "claim_offer"}));
    for (const auto& [limit, offset] : {std::pair{"x", "0"}, std::pair{"10", "-1"}, std::pair{"", "0"}})
        EXPECT_EQ(inbox.Get(kToken, limit, offset, kNow).error, "invalid_paging") << limit << " " << offset;
}

TEST(InboxMessagesTest, EachTokenReadsClaimsRepliesAndDeletesInItsOwnInbox) {
    InboxMessages inbox;
    // The samples have fixed places that the test relies on: 0 carries an offer, 1 is a
    // conversation and 2 has nothing to claim.
    const auto messages = InboxMessages::Sample(kNow);
    const std::string offer = std::to_string(messages[0]["id"].get<int>());
    const std::string plain = std::to_string(messages[2]["id"].get<int>());

    EXPECT_FALSE(inbox.Read(kToken, offer, kNow).error);
    EXPECT_TRUE(inbox.Get(kToken, "1", "0", kNow).data["messages"][0]["is_read"].get<bool>());
    // Reading under one token leaves the same message unread under another.
    EXPECT_FALSE(inbox.Get("another-token", "1", "0", kNow).data["messages"][0]["is_read"].get<bool>());

    const auto claim = inbox.Claim(kToken, offer, kNow);
    EXPECT_EQ(claim.data["type"], "cash");
    EXPECT_EQ(claim.payout, InboxMessages::kOfferCredits);
    EXPECT_EQ(inbox.Claim(kToken, offer, kNow).error, "already_claimed");
    EXPECT_EQ(inbox.Claim(kToken, plain, kNow).error, "nothing_to_claim");

    const auto user = std::to_string(InboxMessages::kFirstCorrespondent);
    EXPECT_FALSE(inbox.Send(kToken, user, "See you", kNow + 5).error);
    // The reply is appended to the existing conversation, which keeps its place at index 1. It
    // adds no message of its own, as the total further down shows: kSampleCount less the one
    // deleted.
    const auto conversation = inbox.Get(kToken, "2", "0", kNow).data["messages"][1];
    EXPECT_EQ(conversation["messages"].back()["message"], "See you");
    EXPECT_TRUE(conversation["messages"].back()["from_self"].get<bool>());
    EXPECT_EQ(inbox.Send(kToken, "12", "Hi", kNow).error, "unknown_user");
    EXPECT_EQ(inbox.Send(kToken, user, "", kNow).error, "empty_message");

    EXPECT_FALSE(inbox.Delete(kToken, plain, kNow).error);
    EXPECT_EQ(inbox.Get(kToken, "1", "0", kNow).data["total_count"], InboxMessages::kSampleCount - 1);
    EXPECT_EQ(inbox.Delete(kToken, plain, kNow).error, "message_not_found");
}

} // namespace
