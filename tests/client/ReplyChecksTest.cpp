/*
 * Checks how ReplyChecks::Check turns a reply and the name of the called function into a verdict.
 * A verdict either names a stop and little else, or lets the reply through with an error action,
 * the contents of the user block and a staff message. Plain tests are enough, since the verdict is
 * read directly and no screen is built.
 */
#include "client/ReplyChecks.h"
#include "core/JsonRead.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using platform::Json;
using Stop = ReplyChecks::Stop;
using ErrorAction = ReplyChecks::ErrorAction;

namespace {

// Each stop outranks the rest of the reply. In the first row both stops are set and the deprecated
// version wins; its user block and the "tut_mismatch" of the second row must leave no trace in the
// verdict.
TEST(ReplyChecksTest, AStoppingReplyNamesOnlyItsStop) {
    struct Case {
        const char* reply;
        const char* function;
        Stop stop;
        std::string text;
        bool loginFailed;
    };
    const Case cases[] = {
        {R"({"version_deprecated": true, "backup": true, "user": {"credits": 5}})", "club/get",
         Stop::DeprecatedVersion, "", false},
        {R"({"backup": true, "backup_message": "A||B", "error": "tut_mismatch"})", "club/get",
         Stop::Maintenance, "A||B", false},
        {R"({"backup": 1})", "public/connect", Stop::Maintenance, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto verdict = ReplyChecks::Check(Json::parse(c.reply), c.function);
        EXPECT_EQ(verdict.stop, c.stop);
        EXPECT_FALSE(verdict.ReachesCaller());
        // The text is passed on raw: "A||B" is not split into its parts at this stage.
        EXPECT_EQ(verdict.maintenanceText, c.text);
        // Needs both maintenance and the connect call; maintenance on "club/get" is no login
        // failure.
        EXPECT_EQ(verdict.loginFailed, c.loginFailed);
        EXPECT_EQ(verdict.error, ErrorAction::None);
        EXPECT_FALSE(verdict.hasUser);
    }
}

TEST(ReplyChecksTest, ErrorKeysNameTheApplicationsOwnAction) {
    const std::pair<const char*, ErrorAction> cases[] = {
        {"not_enough_credits", ErrorAction::CreditsShopUnlessOpen},
        {"not_enough_cash", ErrorAction::CreditsShop},
        {"transfer_not_found", ErrorAction::TransferGone},
        {"tut_mismatch", ErrorAction::SkipTutorial},
        {"max_players_reached", ErrorAction::None},
    };
    for (const auto& [key, action] : cases) {
        SCOPED_TRACE(key);
        const auto verdict = ReplyChecks::Check(Json{{"error", key}}, "club/get");
        EXPECT_EQ(verdict.error, action);
        // Also holds for a key without an action, such as "max_players_reached", which is left to
        // the caller to handle.
        EXPECT_TRUE(verdict.ReachesCaller());
    }
}

TEST(ReplyChecksTest, TheUserBlockCarriesCreditsLiveMatchesAndAlerts) {
    auto verdict = ReplyChecks::Check(
        Json::parse(
            R"({"user": {"credits": "1250", "notifications": {"live_matches": [1], "menu": {"a": 1}}}})"),
        "club/get");
    EXPECT_TRUE(verdict.hasUser);
    // Credits sent as text are accepted when they read as a number: "1250" becomes 1250.
    EXPECT_EQ(verdict.credits, 1250);
    EXPECT_EQ(verdict.liveMatches, Json::parse("[1]"));
    EXPECT_EQ(verdict.menu, Json::parse(R"({"a": 1})"));

    // A block without notifications makes the session forget both.
    verdict = ReplyChecks::Check(Json::parse(R"({"user": {}})"), "club/get");
    // hasUser tells an empty block, which clears live matches and menu, from a missing block,
    // which leaves the session unchanged.
    EXPECT_TRUE(verdict.hasUser);
    EXPECT_FALSE(verdict.credits || verdict.liveMatches || verdict.menu);

    // Unreadable credits throw instead of passing for zero or for absent.
    EXPECT_THROW(ReplyChecks::Check(Json::parse(R"({"user": {"credits": "many"}})"), "club/get"), ParseError);
}

TEST(ReplyChecksTest, StaffMessagesKeepTheirTermsForTheScreen) {
    auto verdict = ReplyChecks::Check(
        Json::parse(R"({"message": {"message": "Staff/Hi", "message_eng": "Hi", "personnel_type": "2",
                                    "button": "Misc/Go"}})"),
        "club/get");
    ASSERT_TRUE(verdict.message);
    EXPECT_EQ(verdict.message->term, "Staff/Hi");
    EXPECT_EQ(verdict.message->buttonTerm, "Misc/Go");
    // The staff number may arrive as text too: "2" gives the staff type with value 2.
    EXPECT_EQ(verdict.message->staff, static_cast<StaffType>(2));

    verdict = ReplyChecks::Check(Json::parse(R"({"message": {"message_eng": "Hello"}})"), "club/get");
    ASSERT_TRUE(verdict.message);
    // With no term there is nothing to translate, and the English text is carried in its place.
    EXPECT_FALSE(verdict.message->term);
    EXPECT_EQ(verdict.message->text, "Hello");
    EXPECT_EQ(verdict.message->staff, StaffType::SECRETARY);

    verdict = ReplyChecks::Check(Json::parse(R"({"message": "Plain words"})"), "club/get");
    ASSERT_TRUE(verdict.message);
    // A bare string fills text, not term, so it is shown word for word.
    EXPECT_EQ(verdict.message->text, "Plain words");

    // A reply that is an array has no keys to look up; it must give a verdict without a message,
    // not an exception.
    EXPECT_FALSE(ReplyChecks::Check(Json::parse("[1, 2]"), "club/get").message);
}

} // namespace
