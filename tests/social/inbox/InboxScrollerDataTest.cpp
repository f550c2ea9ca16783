/*
 * Checks how InboxScrollerData::FromMessage turns one server message in JSON into the data of an
 * inbox row. Small builders produce complete messages, and the tests then remove or alter single
 * keys, so a changed result can be put down to that key. One test expects a ParseError for each
 * broken message, one follows the fallbacks that depend on the message type and subject, and one
 * combines several buttons in a single message. Each test creates a TestWorld before it parses
 * anything.
 */
#include "tests/social/inbox/InboxTestSupport.h"

#include "social/inbox/InboxScrollerData.h"

#include "core/ParseError.h"
#include "model/ClubKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quorvela::testing_overlays {
namespace {

// The id needs more than 32 bits, so narrowing it anywhere on the way to buttonPlayer_Id would
// fail the last test.
Json Player() {
    return {{"id", 9100000001234}, {"names", {{"name", "Bram Kettle"}}}};
}
// A complete club; the table below drops its name and its user_id in turn, and the parse must fail
// for either.
Json Club() {
    return {{"name", "Harbour"}, {"country", "dk"},        {"id", 5002},
            {"franchise_id", 3}, {"manager_name", "Ines"}, {"user_id", 300003}};
}
// Keeps everything but the buttons fixed, with id 7 and unread, so cases built on it differ only
// in what they test.
Json Staff(Json buttons) {
    return InboxMessages::Staff(7, 1700000000, false, std::move(buttons));
}

// One row of the table: a message that parses as it stands and an edit that must make it fail.
struct RequiredCase {
    const char* name;
    Json message;
    // Edits the message in place. Despite the name it may also add or replace a key: one case adds
    // a subject without a "from", another turns the buttons into a string.
    std::function<void(Json&)> drop;
};

// Covers keys at every depth: on the message, on a button, inside a button's player or club, and
// in a chat line.
TEST(InboxScrollerDataTest, EachRequiredKeyFailsTheMessage) {
    testing_support::TestWorld world;
    const Json page = {{"type", "page"}, {"page", "CLUB"}};
    const RequiredCase cases[] = {
        {"is_read", Staff(Json::array()), [](Json& m) { m.erase("is_read"); }},
        {"staff buttons", Staff(Json::array()), [](Json& m) { m.erase("buttons"); }},
        {"button type", Staff(Json::array({page})), [](Json& m) { m["buttons"][0].erase("type"); }},
        {"page of a page button", Staff(Json::array({page})), [](Json& m) { m["buttons"][0].erase("page"); }},
        {"player of a player button", Staff(Json::array({{{"type", "player"}, {"player", Player()}}})),
         [](Json& m) { m["buttons"][0].erase("player"); }},
        {"player id", Staff(Json::array({{{"type", "player"}, {"player", Player()}}})),
         [](Json& m) { m["buttons"][0]["player"].erase("id"); }},
        {"club name", Staff(Json::array({{{"type", "club"}, {"club", Club()}}})),
         [](Json& m) { m["buttons"][0]["club"].erase("name"); }},
        {"club user id", Staff(Json::array({{{"type", "club"}, {"club", Club()}}})),
         [](Json& m) { m["buttons"][0]["club"].erase("user_id"); }},
        {"shop label", Staff(Json::array({{{"type", "pop_shop"}, {"label", "x"}}})),
         [](Json& m) { m["buttons"][0].erase("label"); }},
        {"offer type", Staff(Json::array({{{"type", "claim_offer"}, {"offer_type", "cash"}}})),
         [](Json& m) { m["buttons"][0].erase("offer_type"); }},
        {"from_club", InboxMessages::User(7, 1700000000, true), [](Json& m) { m.erase("from_club"); }},
        {"chat line text",
         InboxMessages::User(7, 1700000000, true, Json::array({InboxMessages::Line(1, true, "x")})),
         [](Json& m) { m["messages"][0].erase("message"); }},
        {"system first line", InboxMessages::System(7, 1700000000, true),
         [](Json& m) { m["messages"] = Json::array(); }},
        {"system line text", InboxMessages::System(7, 1700000000, true),
         [](Json& m) { m["messages"][0].erase("message"); }},
        {"from beside subject", InboxMessages::System(7, 1700000000, true),
         [](Json& m) { m["subject"] = "Hi"; }},
        {"buttons of the wrong kind", Staff(Json::array()), [](Json& m) { m["buttons"] = "none"; }},
    };
    // The intact message has to parse first, otherwise a throw after the edit could come from some
    // other defect in the test data.
    for (const auto& c : cases) {
        EXPECT_NO_THROW(InboxScrollerData::FromMessage(c.message, 1)) << c.name;
        // The table is const, so the edit works on a copy and c.message stays whole.
        Json broken = c.message;
        c.drop(broken);
        EXPECT_THROW(InboxScrollerData::FromMessage(broken, 1), ParseError) << c.name;
    }
}

TEST(InboxScrollerDataTest, FieldsFollowTheTypeAndTheSubject) {
    testing_support::TestWorld world;
    // Parses afresh on each call, so edits made to the same Json between two calls show up in the
    // next row.
    auto fill = [](Json message) { return InboxScrollerData::FromMessage(message, 3); };

    // The builder's default "replace" is an empty array, which yields a null token, while an empty
    // object is kept as an object.
    Json emptyReplace = Staff(Json::array());
    EXPECT_TRUE(fill(emptyReplace)->replaceTextToken.is_null()) << "\"[]\" is no replacement";
    emptyReplace["replace"] = Json::object();
    EXPECT_TRUE(fill(emptyReplace)->replaceTextToken.is_object());

    // Neither a null nor an out-of-range staff type fails the parse; both fall back to type 0 with
    // an empty sender name, and the empty content becomes "-".
    for (const Json& staff : {Json(nullptr), Json(42)}) {
        Json nobody = Staff(Json::array());
        nobody["staff_type"] = staff;
        const auto row = fill(nobody);
        EXPECT_EQ(row->staffType, 0) << staff.dump();
        EXPECT_EQ(row->messageFromName, "") << staff.dump();
        EXPECT_EQ(row->messageContent, "-");
    }

    // Without a subject the row gets a fixed title. Once a subject is set, "from" becomes required
    // too, as the table above shows, so both are added together.
    Json system = InboxMessages::System(8, 1700000000, true, "Body");
    EXPECT_EQ(fill(system)->messageSubjectLine, "System Message");
    system["subject"] = "Maintenance";
    system["from"] = 0;
    EXPECT_EQ(fill(system)->messageSubjectLine, "Maintenance");
    EXPECT_EQ(fill(system)->messageContent, "Body");
    EXPECT_EQ(fill(system)->staffType, -1);

    // from_club itself is required, but its manager_name and id are not: they fall back to an
    // empty string and 0. The sender's id survives because it comes from from_user_id, outside the
    // club.
    Json user = InboxMessages::User(9, 1700000000, false);
    user["from_club"].erase("manager_name");
    user["from_club"].erase("id");
    EXPECT_EQ(fill(user)->messageSubjectLine, "");
    EXPECT_EQ(fill(user)->messageFromName, "");
    EXPECT_EQ(fill(user)->messageFromClubID, 0);
    EXPECT_EQ(fill(user)->messageFromID, 300002);

    // A type with no handling of its own still parses: the text comes from "content", and
    // staffType is 0 where a system message has -1.
    const Json other = {{"id", 10},           {"time", 5},         {"is_read", true}, {"type", "promo"},
                        {"content", "Hello"}, {"subject", "News"}, {"from", 0}};
    EXPECT_EQ(fill(other)->staffType, 0);
    EXPECT_EQ(fill(other)->messageContent, "Hello");
    EXPECT_EQ(fill(other)->messageSubjectLine, "News");

    // A club's message keeps its subject, its kit and the club's id in full 64 bits.
    Json club = InboxMessages::System(11, 1700000000, true);
    club["subject"] = "Friendly?";
    // Cut to 32 bits, 8000000000 would come out as 3705032704.
    club["from"] = 8000000000;
    // An empty shirt object is already enough to give the row a kit.
    club["shirt"] = Json::object();
    const auto fromClub = fill(club);
    EXPECT_EQ(fromClub->messageSubjectLine, "Friendly?");
    EXPECT_EQ(fromClub->buttonClub_Id, 8000000000);
    EXPECT_NE(fromClub->clubKit, nullptr);
    EXPECT_EQ(fromClub->totalCount, 3);
    EXPECT_EQ(fromClub->mailState, InboxScrollerData::selectionStates::read);
}

TEST(InboxScrollerDataTest, LaterButtonsOfAKindWinButEveryButtonIsKept) {
    testing_support::TestWorld world;
    // The second page button has no slide, and buttonPage_Slide ends up empty instead of keeping
    // "Staff" from the first. A later button thus replaces the earlier one's fields as a whole.
    const auto row = InboxScrollerData::FromMessage(
        Staff(Json::array({{{"type", "page"}, {"page", "CLUB"}, {"slide", "Staff"}},
                           {{"type", "page"}, {"page", "MATCHES_TACTICS"}},
                           {{"type", "player"}, {"player", Player()}},
                           {{"type", "claim_offer"}, {"offer_type", "cash"}}})),
        1);
    EXPECT_EQ(row->buttonPage_Page, "MATCHES_TACTICS");
    EXPECT_EQ(row->buttonPage_Slide, "");
    // Asserted, not just expected, because the next line indexes into the list.
    ASSERT_EQ(row->buttonsList.size(), 4u);
    EXPECT_EQ(row->buttonsList[0]["slide"], "Staff");
    EXPECT_EQ(row->numberOfButtons, 4);
    EXPECT_EQ(row->buttonPlayer_Id, 9100000001234);
    EXPECT_EQ(row->buttonPlayer_Name, "Bram Kettle");
    EXPECT_NE(row->playerKit, nullptr);
    EXPECT_TRUE(row->isButtonOffer);
    EXPECT_EQ(row->buttonOffer_OfferType, "cash");
}

} // namespace
} // namespace Quorvela::testing_overlays
