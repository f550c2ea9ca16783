/*
 * Drives the inbox list through its page and checks both its rows and the requests it sends.
 * FillData turns a page of messages into message rows, day headers, the list of unread rows and a
 * closing Show More row. Two counts must be kept apart: listOfCellData includes headers and Show
 * More, messageIDList holds messages alone. Recorded requests pile up while a test opens the inbox
 * again, so later checks build on earlier counts.
 */
#include "tests/social/inbox/InboxTestSupport.h"

#include "core/localization/LocalizeHelper.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

class InboxListTest : public InboxScene {
protected:
    // Writes a request as limit@offset: "10@20" asks for ten messages after skipping twenty.
    static std::vector<std::string> Offsets(const std::vector<FakeHttpClient::Recorded>& sent) {
        std::vector<std::string> offsets;
        for (const auto& request : sent)
            offsets.push_back(FieldOf(request, "limit") + "@" + FieldOf(request, "offset"));
        return offsets;
    }
};

TEST_F(InboxListTest, PagesOfTenEndInShowMoreAndTheNewestUnreadOpens) {
    // Messages 2 and 14 are unread, and ids start at 100. Message 2 is therefore id 102 on the
    // first page, while 14 arrives only with the second.
    Fill(25, {2, 14});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto& list = *slide->inboxScroller;
    EXPECT_EQ(Offsets(Sent("user/get-messages")), (std::vector<std::string>{"10@0"}));
    // Ten messages an hour apart from now: today's header first, maybe yesterday's, then "Show More".
    EXPECT_TRUE(list.listOfCellData.front()->showDateInfo);
    EXPECT_EQ(list.listOfCellData.front()->dateInfo, "Today");
    EXPECT_TRUE(list.LastRowIsShowMore());
    EXPECT_EQ(list.messageIDList.size(), 10u);
    // The newest unread message opened by itself and was marked read, as a staff message.
    ASSERT_EQ(Sent("user/read-message").size(), 1u);
    EXPECT_EQ(FieldOf(Sent("user/read-message")[0], "message_id"), "102");
    EXPECT_EQ(FieldOf(Sent("user/read-message")[0], "type"), "staff");
    EXPECT_TRUE(list.listOfCellData[list.currentSelectionID]->isRead);
    // Message 2 was marked as read on opening and message 14 is not loaded yet, so nothing unread
    // is left in the list.
    EXPECT_EQ(list.unreadList, std::vector<int>{});

    slide->ShowMoreButtonClick(false);
    Settle();
    slide->ShowMoreButtonClick(false);
    Settle();
    EXPECT_EQ(Offsets(Sent("user/get-messages")), (std::vector<std::string>{"10@0", "10@10", "10@20"}));
    EXPECT_EQ(list.messageIDList.size(), 25u);
    EXPECT_FALSE(list.LastRowIsShowMore()) << "five messages end the inbox";
    EXPECT_EQ(Sent("user/read-message").size(), 1u) << "a page asked for by Show More opens nothing";
    // Every header index points at a header, every message row knows its index.
    for (int header : list.headerList)
        EXPECT_TRUE(list.listOfCellData[header]->showDateInfo);
    for (int i = 0; i < static_cast<int>(list.listOfCellData.size()); ++i)
        if (!list.listOfCellData[i]->showDateInfo) {
            // The number is the row's place in listOfCellData with headers counted, not its place
            // among the messages.
            EXPECT_EQ(list.listOfCellData[i]->messageIndexNumber, i);
        }
}

TEST_F(InboxListTest, ShowMoreStopsAtTheNinthPageAndAWholeInboxIsLoadedOnce) {
    Fill(200);
    auto* slide = Open();
    // The opening request and nine presses make ten requests, up to offset 90. The last two
    // presses send nothing, though 200 messages are waiting.
    for (int i = 0; i < 11; ++i) {
        slide->ShowMoreButtonClick(false);
        Settle();
    }
    const auto sent = Offsets(Sent("user/get-messages"));
    ASSERT_EQ(sent.size(), 10u);
    EXPECT_EQ(sent.back(), "10@90");
    EXPECT_EQ(slide->inboxScroller->messageIDList.size(), 100u);

    Fill(7);
    slide = Open();
    // The count rises from 10 to 11 through Open() alone. Neither LoadData nor Show More may send
    // a request once the whole inbox is loaded.
    slide->LoadData("10", "10");
    slide->ShowMoreButtonClick(false);
    Settle();
    EXPECT_EQ(Sent("user/get-messages").size(), 11u) << "seven of seven came at once";
    EXPECT_FALSE(slide->inboxScroller->LastRowIsShowMore());
}

TEST_F(InboxListTest, ARememberedRowIsAskedForJumpedToAndForgotten) {
    struct Case {
        int row;
        std::string limit;
    };
    // Row 14 lies beyond the first ten, so opening asks for 19 messages, five more than the row
    // number. Row 8 is within an ordinary page and keeps the limit of 10.
    for (const Case& c : {Case{14, "19"}, Case{8, "10"}}) {
        Fill(25);
        auto& session = DataManager::Instance();
        // The id is 112 in both cases while the row differs, and the selection checked below
        // follows the row.
        session.SetInboxMessageID(100 + 12);
        session.SetInboxMessageSelectionID(c.row);
        const auto before = Sent("user/get-messages").size();
        auto* slide = Open();
        ASSERT_EQ(Sent("user/get-messages").size(), before + 1);
        EXPECT_EQ(FieldOf(Sent("user/get-messages").back(), "limit"), c.limit) << c.row;
        // Both values are spent by the opening. If they stayed, the next visit would jump to the
        // old row again.
        EXPECT_EQ(session.InboxMessageID(), 0);
        EXPECT_EQ(session.InboxMessageSelectionID(), 0);
        EXPECT_EQ(slide->inboxScroller->currentSelectionID, c.row);
        EXPECT_EQ(slide->inboxScroller->LastRowIsShowMore(), c.limit == "10")
            << "19 messages bring no Show More";
        EXPECT_NE(ViewOf(slide, c.row), nullptr) << "the list jumped to the row";
        EXPECT_TRUE(ViewOf(slide, c.row)->isSelected);
    }
}

TEST_F(InboxListTest, HeadersNameTodayYesterdayAndOlderDaysOnlyOfThisYear) {
    const std::int64_t day = DateAndTimeHelper::DAY_IN_SECONDS;
    // Four messages on four different days need four headers. The last one is 365 days old and so
    // usually shares day and month with today, which a comparison without the year would take for
    // the same day.
    inbox = {InboxMessages::System(1, now - 60, true), InboxMessages::System(2, now - day, true),
             InboxMessages::System(3, now - 3 * day, true), InboxMessages::System(4, now - 365 * day, true)};
    auto* slide = Open();
    std::vector<std::string> headers;
    for (const auto& row : slide->inboxScroller->listOfCellData)
        if (row->showDateInfo)
            headers.push_back(row->dateInfo);
    ASSERT_EQ(headers.size(), 4u);
    EXPECT_EQ(headers[0], "Today");
    EXPECT_EQ(headers[1], "Yesterday");
    EXPECT_EQ(headers[2], DateAndTimeHelper::TimeConverter(
                              now - 3 * day, DateAndTimeHelper::TimeConvertOptionsEnum::DateMonth, false));
    EXPECT_NE(headers[3], "Today") << "a year-old message is not today's";
}

TEST_F(InboxListTest, APageSortsNewestFirstEndsAtAMessageWithoutTimeAndKeepsTheDayAcrossPages) {
    auto& list = *Open()->inboxScroller;
    ASSERT_TRUE(list.listOfCellData.empty());
    Json first = Json::array();
    for (int i = 0; i < 10; ++i)
        first.push_back(InboxMessages::System(i, now - 60 - i, i != 3));
    // Swapping the ends puts the oldest message first in the reply, so message 0 reaches row 1,
    // right below the header, only by sorting.
    std::swap(first[0], first[9]);
    list.FillData(InboxMessages::Page(first, 40), false, -1, 40);
    EXPECT_EQ(list.listOfCellData[1]->messageID, 0) << "sorted newest first";
    EXPECT_EQ(list.headerList, std::vector<int>{0});
    ASSERT_TRUE(list.LastRowIsShowMore());

    Json second =
        Json::array({InboxMessages::System(20, now - 100, false), InboxMessages::System(21, now - 101, true),
                     InboxMessages::System(22, 0, true), InboxMessages::System(23, now - 102, true)});
    // The gap ends the page at this point: message 23 is dropped too, although it has a time. Ten
    // messages from before plus 20 and 21 make the 12 expected below.
    second[2].erase("time");
    list.FillData(InboxMessages::Page(second, 40), true, -1, 40);
    EXPECT_EQ(list.headerList, std::vector<int>{0}) << "the same day adds no header";
    EXPECT_EQ(list.messageIDList.size(), 12u) << "the message without time ended the page";
    EXPECT_FALSE(list.LastRowIsShowMore()) << "four messages are no full page";
    // The header is row 0, so message 3 sits at row 4 and the first page ends at row 10. Its Show
    // More row at 11 gave way to message 20, the first of the second page.
    EXPECT_EQ(list.unreadList, (std::vector<int>{4, 11})) << "each unread row once";
}

TEST_F(InboxListTest, AFailedPageChangesNothingAndIsReportedAsAReplyFailure) {
    Fill(3);
    // One message without is_read spoils the whole page: the other two are not listed either.
    inbox[1].erase("is_read");
    world.ExpectLog("OnSuccess call error");
    auto* slide = Open();
    EXPECT_TRUE(slide->inboxScroller->listOfCellData.empty());
    Fill(3);
    http->Route(platform::HttpMethod::Post, InboxPath("user/get-messages"),
                FakeHttpClient::Reply::With(
                    200, R"({"data":{"messages":[{"time":1,"is_read":true}]},"error":null})"));
    slide = Open();
    EXPECT_TRUE(slide->inboxScroller->listOfCellData.empty()) << "no total_count";
    Answer("user/get-messages", R"({"data":{"messages":[]},"error":null})");
    slide = Open();
    EXPECT_FALSE(slide->buttonNextMessage->IsInteractable()) << "an empty inbox has no next message";
}

TEST_F(InboxListTest, MarkAllAsReadAsksForEveryLoadedMessageAndReloadsAfterTheLastAnswer) {
    Fill(12, {5, 11});
    auto* slide = Open();
    // The second page brings in the remaining two messages, so that all twelve are loaded before
    // they are marked.
    slide->ShowMoreButtonClick(false);
    Settle();
    // Opening the inbox has marked message 5 already; counting from here keeps that call out of
    // the sum.
    const auto opened = Sent("user/read-message").size();
    int answers = 0;
    http->Route(
        platform::HttpMethod::Post, InboxPath("user/read-message"), [&answers, this](const auto& request) {
            // One call is refused; it counts as answered all the same.
            return ++answers == 3
                       ? FakeHttpClient::Reply::With(200, R"({"data":null,"error":"message_not_found"})")
                       : MarkRead(request);
        });
    slide->MarkAllAsRead();
    Settle(12);
    const auto marks = Sent("user/read-message");
    // All twelve are sent, including those already read. The refused third call must not hold up
    // the reload, which waits for the last answer.
    ASSERT_EQ(marks.size(), opened + 12);
    EXPECT_EQ(FieldOf(marks[opened], "type"), "");
    // The first page, the page from Show More and the reload make three.
    EXPECT_EQ(Sent("user/get-messages").size(), 3u) << "the inbox was shown again";

    Fill(12);
    slide = Open();
    const auto before = Sent("user/read-message").size();
    slide->MarkAllAsRead();
    Settle();
    EXPECT_EQ(Sent("user/read-message").size(), before) << "nothing unread, nothing sent";
}

} // namespace
} // namespace Quorvela::testing_overlays
