/*
 * Checks how a conversation is laid out: FillData puts the lines oldest first, a line gets its
 * height once its cell is shown, and the list comes to rest at the newest line. The height rule is
 * tested on its own, without a scene.
 */
#include "tests/social/inbox/InboxTestSupport.h"

#include "social/inbox/InboxChatCellView.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

// Below 200 the result is 200; from 200 on it is the text height plus 63. So 199 gives 200 but 200
// gives 263.
TEST(InboxChatLineTest, ShortTextsTakeTheLeastHeightLongerOnesTheirOwnPlusAMargin) {
    const std::pair<float, float> cases[] = {{40, 200}, {199, 200}, {200, 263}, {260, 323}};
    for (const auto& [text, line] : cases)
        EXPECT_EQ(InboxChatCellView::LineHeight(text), line) << text;
}

class InboxChatTest : public InboxScene {};

TEST_F(InboxChatTest, AConversationShowsOldestFirstMeasuredAndReplacesTheLastOne) {
    inbox.clear();
    auto* slide = Open();
    auto& chat = *slide->inboxChatScroller;
    // No message was opened here, so the conversation panel is switched on by hand.
    slide->msgFromPlayerObj->SetActive(true);
    const std::string essay(600, 'x');
    chat.FillData(
        Json::array({InboxMessages::Line(300, false, "newest"), InboxMessages::Line(100, true, essay),
                     InboxMessages::Line(200, false, "<b>middle</b>")}));
    world.Step();
    ASSERT_EQ(chat.listOfCellData.size(), 3u);
    // The essay was sent second but is the oldest line, with time 100, so it comes first.
    EXPECT_EQ(chat.listOfCellData[0].ownMessage, true);
    EXPECT_EQ(chat.listOfCellData[2].message, "newest");
    for (const auto& line : chat.listOfCellData)
        EXPECT_GE(line.cellHeight, InboxChatCellView::MIN_HEIGHT) << "measured when first shown";
    EXPECT_GT(chat.listOfCellData[0].cellHeight, InboxChatCellView::MIN_HEIGHT) << "a long text takes more";
    auto* middle = dynamic_cast<InboxChatCellView*>(chat.chatScroller->GetCellViewAtDataIndex(1));
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->otherMsgContent->PlainText(), "<b>middle</b>")
        << "another manager's words read as written";
    EXPECT_FALSE(middle->ownMessageHolder->ActiveSelf());
    EXPECT_EQ(chat.chatScroller->ScrollPosition(), chat.chatScroller->ScrollSize()) << "at the newest line";

    chat.FillData(Json::array({InboxMessages::Line(5, true, "only")}));
    world.Step();
    ASSERT_EQ(chat.listOfCellData.size(), 1u);
    EXPECT_EQ(chat.chatScroller->ActiveCellViews().size(), 1u);

    // An empty conversation clears the rows and resets the scroll position at once, without a
    // step.
    chat.FillData(Json::array());
    EXPECT_TRUE(chat.listOfCellData.empty());
    EXPECT_EQ(chat.chatScroller->ScrollPosition(), 0);
}

} // namespace
} // namespace Quorvela::testing_overlays
