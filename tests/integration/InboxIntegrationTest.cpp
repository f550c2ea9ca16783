/*
 * Compares two views of the same inbox: the list the server returns to a direct request, and the
 * rows the page's scroller holds. The fixture prepares the page and the club, its helpers fetch
 * the server's list, open the page and bring one row on screen, and the test chains them. The
 * steps build on each other: the list fetched before the page opens is the reference for the read
 * marks, the second page and the choice of conversation.
 */
#include "ServerOverlayScene.h"

#include "social/inbox/InboxCellView.h"
#include "social/inbox/InboxChatScrollerController.h"
#include "social/inbox/InboxScrollerController.h"
#include "social/inbox/Inbox_Page.h"
#include "social/inbox/Inbox_Slide.h"

#include "core/APICallManager.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"

#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingListView.h"

#include <gtest/gtest.h>

// The inbox over libcurl against the local game server: the first page opens its newest unread message
// and marks it read there, Show More brings the next page, and a reply comes back in the conversation.
namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

class InboxIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        Inbox_Page::RegisterTemplate();
        ServePage(PageState::INBOX, Inbox_Page::LOAD_PATH, true);
        integration::SignInSampleClub();
        // These ids are kept in the shared DataManager, so a value left there by another test
        // could change which message the page opens.
        DataManager::Instance().SetInboxMessageID(0);
        DataManager::Instance().SetInboxMessageSelectionID(0);
    }
    // The server's inbox now.
    Json ServerInbox() {
        // The callback writes to this local by reference, so the wait has to come before the
        // return. If no reply comes, the result has no messages and the test stops at its size
        // check.
        Json answer;
        APICallManager::Instance().Post(
            platform::HttpFields{{"limit", "100"}, {"offset", "0"}}, "user/get-messages",
            {pages->WeakThis<PageManager>(), [&](const Json& r) { answer = r; }}, nullptr);
        EXPECT_TRUE(Settle(0.1));
        return answer["data"]["messages"];
    }
    Inbox_Slide* Open() {
        pages->ShowPage(PageState::INBOX, false);
        EXPECT_TRUE(Settle(1));
        // Opening both loads the list and marks a message as read on the server. The checks rely
        // on both being done, hence a second wait.
        EXPECT_TRUE(Settle(1));
        return ShownSlide<Inbox_Slide>();
    }
    // Finds a message among the rows loaded so far and returns its cell, or null when it is not
    // loaded. Date rows share the list, so they are skipped before ids are compared, though they
    // still count in the index.
    InboxCellView* RowOf(Inbox_Slide* slide, int messageId) {
        auto& list = *slide->inboxScroller;
        for (int i = 0; i < static_cast<int>(list.listOfCellData.size()); ++i)
            if (!list.listOfCellData[i]->showDateInfo && list.listOfCellData[i]->messageID == messageId) {
                // The list recycles its cells, so a row off screen may have none. The jump and one
                // frame come first to give it one.
                list.inboxScroller->JumpToDataIndex(i);
                world.Step();
                return dynamic_cast<InboxCellView*>(list.inboxScroller->GetCellViewAtDataIndex(i));
            }
        return nullptr;
    }
};

TEST_F(InboxIntegrationTest, TheFirstPageOpensTheNewestUnreadShowMoreBringsMoreAndAReplyComesBack) {
    const Json before = ServerInbox();
    ASSERT_GE(before.size(), 20u);
    std::vector<int> unread;
    for (const auto& message : before)
        if (!message["is_read"].get<bool>())
            unread.push_back(message["id"].get<int>());
    // With two unread messages one must stay unread, which tells marking the newest from marking
    // them all.
    ASSERT_GE(unread.size(), 2u);

    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto& list = *slide->inboxScroller;
    EXPECT_EQ(list.messageIDList.size(), 10u) << "limit 10 from offset 0";
    EXPECT_TRUE(list.LastRowIsShowMore());
    const Json after = ServerInbox();
    std::vector<int> stillUnread;
    for (const auto& message : after)
        if (!message["is_read"].get<bool>())
            stillUnread.push_back(message["id"].get<int>());
    // Relies on the server listing the newest first: unread ids 9, 7, 4 would have to become 7, 4.
    EXPECT_EQ(stillUnread, std::vector<int>(unread.begin() + 1, unread.end()))
        << "only the newest unread message was marked read, without a tap";

    list.inboxScroller->JumpToDataIndex(static_cast<int>(list.listOfCellData.size()) - 1);
    world.Step();
    auto* more = dynamic_cast<InboxCellView*>(
        list.inboxScroller->GetCellViewAtDataIndex(static_cast<int>(list.listOfCellData.size()) - 1));
    ASSERT_NE(more, nullptr);
    Click(more->showMoreButton);
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(list.messageIDList.size(), 20u) << "the page from offset 10";
    // Index 10 is the first entry of the second page, so a gap or an overlap at the page border
    // shows here.
    EXPECT_EQ(list.messageIDList[10], before[10]["id"].get<int>());

    // The first conversation of the inbox: a reply to it comes back in the reloaded conversation.
    int conversation = 0;
    for (const auto& message : before)
        if (message["type"] == "user" && conversation == 0)
            conversation = message["id"].get<int>();
    // Twenty messages are loaded by now, so the conversation has to be among them for its row to
    // be found.
    auto* row = RowOf(slide, conversation);
    ASSERT_NE(row, nullptr);
    Click(row->buttonUpdateMessageLabel);
    ASSERT_TRUE(Settle(0.5));
    slide->inputFieldMsg->SetText("See you on Tuesday");
    Click(list.buttonReply);
    ASSERT_TRUE(Settle(1));
    // The slide and the row are looked up afresh after the reload. The reference to the earlier
    // slide's scroller is not used past this point.
    slide = ShownSlide<Inbox_Slide>();
    ASSERT_NE(slide, nullptr);
    row = RowOf(slide, conversation);
    ASSERT_NE(row, nullptr);
    Click(row->buttonUpdateMessageLabel);
    ASSERT_TRUE(Settle(0.5));
    const auto& lines = slide->inboxChatScroller->listOfCellData;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().message, "See you on Tuesday");
    EXPECT_TRUE(lines.back().ownMessage);
}

} // namespace
} // namespace Quorvela::testing_overlays
