/*
 * Checks what the inbox shows for an opened message and what its buttons do. A test puts messages
 * into the inbox, opens the page and clicks a row; the panel then shows a text, a conversation or
 * one or two action buttons. Presses are judged by the page shown, its options, the recorded
 * requests and the message the session remembers. A press that leaves the inbox sets that memory,
 * so loops that open the inbox again clear it first. The text helpers of InboxCellView are static
 * and are tested without the page.
 */
#include "client/AppManager.h"
#include "tests/social/inbox/InboxTestSupport.h"

#include "ui/buttons/CustomButton.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/helpers/UtilityFunctions.h"

#include "platform/text/RichText.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_overlays {
namespace {

// A player as a staff button carries him: an id and a name nested under "names".
Json Robot(std::int64_t id, const std::string& name) {
    return {{"id", id}, {"names", {{"name", name}}}};
}
// The slide key is left out when no slide is given, so the button then has no such field at all.
Json PageButton(const std::string& page, const std::string& slide = "") {
    Json button = {{"type", "page"}, {"page", page}};
    if (!slide.empty())
        button["slide"] = slide;
    return button;
}
const Json kClaim = {{"type", "claim_offer"}, {"offer_type", "cash"}};
const Json kShop = {{"type", "pop_shop"}, {"label", "shop"}};

// Asks for the button's own switch and ignores its parents, so it tells what the panel chose for
// this message.
bool Shown(CustomButton* button) {
    return button->GetSceneObject().ActiveSelf();
}
std::string Label(CustomButton* button) {
    return button->buttonLabel->GetText();
}

TEST(InboxMessageTextTest, AmountTagsBecomeIconsWithExactAmounts) {
    testing_support::TestWorld world;
    struct Case {
        std::string text, kind;
        int sprite;
        std::string expected;
    };
    // One pass handles one kind, so a credits pass leaves [cash=3] alone, while all tags of its
    // own kind are replaced. Icon and amount are wrapped in nobr so that no line break parts them.
    // The amount is written in full, 20000001 as 20,000,001. A tag stays as text when it has no
    // number, or one of twenty nines, which is too large for 64 bits.
    const Case cases[] = {
        {"Won [credits=1500]!", "credits", 1,
         "Won <nobr><sprite=1> " + UtilityFunctions::CashToString(1500, true) + "</nobr>!"},
        {"[cash=-500] and [cash=7]", "cash", 4,
         "<nobr><sprite=4> " + UtilityFunctions::CashToString(-500, true) +
             "</nobr> and <nobr><sprite=4> 7</nobr>"},
        {"[credits=20000001]", "credits", 1, "<nobr><sprite=1> 20,000,001</nobr>"},
        {"[credits=99999999999999999999] stays", "credits", 1, "[credits=99999999999999999999] stays"},
        {"[credits=12] [cash=3]", "credits", 1, "<nobr><sprite=1> 12</nobr> [cash=3]"},
        {"[credits=] [credits]", "credits", 1, "[credits=] [credits]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InboxCellView::ReplaceAmount(c.text, c.kind, c.sprite), c.expected) << c.text;
}

TEST(InboxMessageTextTest, StaffBodiesFillPlaceholdersAndEscapeWhatOthersNamed) {
    testing_support::TestWorld world;
    struct Case {
        int number;
        Json replace;
        std::vector<std::string> holds;
    };
    // Without a replacement object message 2 keeps its placeholder and its amount tag as they
    // stand; an empty object is enough for message 7 to get its amount as an icon. The
    // tournament's value is a translation key, so "Cup" appears in the text, and an unknown key
    // shows up as MISSING. A club name is chosen by other people, so its opening bracket is
    // wrapped in noparse.
    const Case cases[] = {
        {2, {{"[tournament]", "Tournaments/TourneyNames/Cup"}}, {"The \"Cup\" prize", "<nobr><sprite=1> "}},
        {2, Json(), {"[tournament]", "[credits=1500]"}},
        {2, {{"[tournament]", "No/Such/Term"}}, {"\"(MISSING: No/Such/Term)\""}},
        {3, Json(), {"Every <sprite=1> counts"}},
        {7, Json::object(), {"<nobr><sprite=4> -500</nobr>"}},
        {5, {{"[club]", "<b>Rovers</b>"}}, {"<noparse><</noparse>b>Rovers"}},
        {4, {{"[player]", nullptr}}, {" is in top shape"}},
    };
    for (const auto& c : cases) {
        const auto body = InboxCellView::StaffBody(c.number, c.replace);
        // Only these parts are looked for, so the rest of the wording may change without breaking
        // the test.
        for (const auto& part : c.holds)
            EXPECT_NE(body.find(part), std::string::npos)
                << c.number << " " << c.replace.dump() << ": " << body;
    }
    // The escaping changes the raw string, but reading it as rich text must give the name back
    // with its tags visible.
    EXPECT_NE(platform::RichText::Plain(InboxCellView::StaffBody(5, {{"[club]", "<b>Rovers</b>"}}))
                  .find("<b>Rovers</b>"),
              std::string::npos)
        << "a club name reads as written";
    // A slide, when given, names the button; otherwise the page name is used as it is, prefix
    // included.
    EXPECT_EQ(InboxCellView::PageNameTranslate("CLUB", "Staff"), "Staff");
    EXPECT_EQ(InboxCellView::PageNameTranslate("Page_Squad", ""), "Page_Squad");
}

// Opens messages by clicking their rows, as a player would. OpenMessage() replaces the inbox and
// loads the page anew; OpenRow() stays on the page already open.
class InboxMessageViewTest : public InboxScene {
protected:
    // Opens the inbox on these messages and then the row of the message at index.
    InboxCellView* OpenMessage(std::vector<Json> messages, int index) {
        inbox = std::move(messages);
        slide = Open();
        return OpenRow(index);
    }
    // The index counts messages in the inbox, not rows. Day headers shift the rows, so the message
    // is found by its id: with one header on top, message 0 sits at row 1. Returns null when the
    // message has no row or the row has no view, and in the second case nothing is clicked.
    InboxCellView* OpenRow(int index) {
        const auto& rows = slide->inboxScroller->listOfCellData;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (!rows[i]->showDateInfo &&
                rows[i]->messageID == inbox[static_cast<std::size_t>(index)]["id"]) {
                auto* view = ViewOf(slide, i);
                if (view)
                    Click(view->buttonUpdateMessageLabel);
                Settle();
                return view;
            }
        return nullptr;
    }
    // Reads through slide, so the inbox must have been opened before.
    InboxScrollerController& List() { return *slide->inboxScroller; }

    // Points at the page last opened. When the inbox is loaded again this must be fetched anew, or
    // List() would reach into the old page.
    Inbox_Slide* slide = nullptr;
};

TEST_F(InboxMessageViewTest, StaffButtonsShowTheFirstTwoOrOneInTheCentre) {
    const Json twoPlayers = Json::array({{{"type", "player"}, {"player", Robot(1, "First")}},
                                         {{"type", "player"}, {"player", Robot(2, "Second")}}});
    OpenMessage(
        {InboxMessages::Staff(1, now - 60, true, Json::array({PageButton("SETTINGS"), kShop, kClaim})),
         InboxMessages::Staff(2, now - 70, true, Json::array({kClaim})),
         InboxMessages::Staff(3, now - 80, true, Json::array({kShop})),
         InboxMessages::Staff(4, now - 90, true, twoPlayers), InboxMessages::System(5, now - 100, true)},
        0);
    auto& list = List();
    // Three buttons were sent. The first two take the left and right places; the claim, being
    // third, is not shown.
    EXPECT_TRUE(Shown(list.buttonLeft));
    EXPECT_TRUE(Shown(list.buttonRight));
    EXPECT_FALSE(Shown(list.buttonMultiFunction));
    EXPECT_EQ(Label(list.buttonLeft), "SETTINGS");
    EXPECT_EQ(Label(list.buttonRight), InboxCellView::POP_SHOP_LABEL);

    // A single button takes the centre place and the side ones are switched off. The portrait in
    // the centre stays hidden, as a claim has no player to show.
    OpenRow(1);
    EXPECT_TRUE(Shown(list.buttonMultiFunction));
    EXPECT_FALSE(Shown(list.buttonLeft));
    EXPECT_EQ(Label(list.buttonMultiFunction), "Claim");
    EXPECT_FALSE(list.centerPlayerProfileFrame->GetSceneObject().ActiveSelf());

    OpenRow(2);
    EXPECT_EQ(Label(list.buttonMultiFunction), InboxCellView::POP_SHOP_LABEL);

    OpenRow(3);
    EXPECT_EQ(Label(list.buttonLeft), "Second");
    EXPECT_EQ(Label(list.buttonRight), "Second");
    // Player buttons bring their portrait frame along.
    EXPECT_TRUE(list.leftPlayerProfileFrame->GetSceneObject().ActiveSelf());

    OpenRow(4);
    for (auto* button : {list.buttonLeft, list.buttonRight, list.buttonMultiFunction})
        EXPECT_FALSE(Shown(button)) << "a system message has no buttons";
    EXPECT_EQ(list.messageContentBox->GetText(), "Servers rest tonight.");
    EXPECT_TRUE(slide->msgFromGameObj->ActiveSelf());
}

TEST_F(InboxMessageViewTest, PageButtonsOpenOnlyPagesMessagesMayOpen) {
    struct Case {
        Json button;
        PageState opens;
        std::string clubSlide;
    };
    // INBOX as the expected page means that the press opens nothing. SETTINGS and CLUB may be
    // opened from a message; the developer and loading pages may not, nor the two names that start
    // with Page_.
    const Case cases[] = {
        {PageButton("SETTINGS"), PageState::SETTINGS, ""},
        {PageButton("CLUB", "Staff"), PageState::CLUB, "Staff"},
        {PageButton("DEVELOPER_TEST_PAGE"), PageState::INBOX, ""},
        {PageButton("LOADING"), PageState::INBOX, ""},
        {PageButton("Page_Club_Finances", "Finances"), PageState::INBOX, ""},
        {PageButton("Page_Tournaments_League"), PageState::INBOX, ""},
    };
    for (const auto& c : cases) {
        OpenMessage({InboxMessages::Staff(1, now - 60, true, Json::array({c.button}))}, 0);
        Click(List().buttonMultiFunction);
        Settle();
        EXPECT_EQ(ShownPage(), c.opens) << c.button.dump();
        // The session remembers message 1 only if the press led away, so that coming back can
        // return to it. A press that opens nothing must leave the memory at 0.
        const bool left = c.opens != PageState::INBOX;
        EXPECT_EQ(DataManager::Instance().InboxMessageID(), left ? 1 : 0) << "remembered only when it left";
        if (!c.clubSlide.empty()) {
            // The slide named by the button reaches the club page through its options.
            EXPECT_EQ(pages->GetPageOptions()->GetString("club_slide"), c.clubSlide);
        }
        // Otherwise the next Open() would take the remembered row as its selection.
        DataManager::Instance().SetInboxMessageID(0);
        DataManager::Instance().SetInboxMessageSelectionID(0);
    }
}

TEST_F(InboxMessageViewTest, AClubButtonOpensThatClubAndHidesAnEmptyPortrait) {
    const Json club = {{"type", "club"},
                       {"club",
                        {{"name", "<i>Harbour</i>"},
                         {"country", "dk"},
                         {"id", 5002},
                         {"franchise_id", 3},
                         {"manager_name", "Ines"},
                         {"user_id", 300003}}}};
    OpenMessage({InboxMessages::Staff(1, now - 60, true, Json::array({club}))}, 0);
    auto& list = List();
    // The tags come back in the plain text, so the club's name was escaped and not read as
    // italics.
    EXPECT_EQ(list.buttonMultiFunction->buttonLabel->PlainText(), "<i>Harbour</i>");
    EXPECT_FALSE(list.centerPlayerProfileFrame->GetSceneObject().ActiveSelf());
    Click(list.buttonMultiFunction);
    Settle();
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    // The club page is told which club to show by id; without it the press could end at a
    // different club.
    EXPECT_EQ(pages->GetPageOptions()->GetLong("club_id"), 5002);
}

TEST_F(InboxMessageViewTest, AClaimMarksTheMessageOnceAndHandsItsRewardsOn) {
    // With a second button beside it the claim takes the left place instead of the centre.
    OpenMessage({InboxMessages::Staff(1, now - 60, true, Json::array({kClaim, PageButton("SETTINGS")}))}, 0);
    auto& list = List();
    Answer("user/claim-message", R"({"data":null,"error":"already_claimed"})");
    Click(list.buttonLeft);
    Settle();
    ASSERT_EQ(Sent("user/claim-message").size(), 1u);
    EXPECT_EQ(FieldOf(Sent("user/claim-message")[0], "message_id"), "1");
    // Row 0 is the day header, so the message is row 1.
    EXPECT_FALSE(list.listOfCellData[1]->claimRecieved) << "a refused claim marks nothing";

    Answer("user/claim-message",
           R"({"data":{"type":"cash","rewards":[{"type":"credits","amount":2500}]},"error":null})");
    // Until the reward modal is in this build, handing the rewards on logs that they were not shown.
    world.ExpectLog("rewards not shown");
    world.ExpectLog("no template at \"Modals/RewardChests_Modal\"");
    // This second press only works because the refused claim left the button usable.
    Click(list.buttonLeft);
    // The reply is delivered and followed by a single step, so the sound is checked before
    // Settle() lets everything else run on.
    http->PollUntilIdle();
    world.Step();
    EXPECT_EQ(Playing("CreditsGet"), 1);
    Settle();
    EXPECT_TRUE(list.listOfCellData[1]->claimRecieved);
    // After a successful claim the button stays off, so the same reward cannot be asked for twice.
    EXPECT_FALSE(list.buttonLeft->IsInteractable());
}

// The claim takes one tap until its call ends, and a claim whose reply is lost shows the server's credits.
TEST_F(InboxMessageViewTest, AClaimTakesOneTapAtATimeAndALostOneShowsTheServersCredits) {
    AppManager::Instance(); // hands failures back to their callers
    world.ExpectLog("API CALL ERROR");
    OpenMessage({InboxMessages::Staff(1, now - 60, true, Json::array({kClaim, PageButton("SETTINGS")}))}, 0);
    auto& list = List();
    // The claim's reply is cut off and brings no figures, so a change from 20000 to 22500 can only
    // come from the user block of the refresh.
    DataManager::Instance().Credits = 20000;
    http->Route(platform::HttpMethod::Post, InboxPath("user/claim-message"),
                FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated));
    Answer("user/refresh", R"({"data":{"success":true},"error":null,"user":{"credits":22500}})");
    Click(list.buttonLeft);
    EXPECT_FALSE(list.buttonLeft->IsInteractable()) << "no second tap while the claim is under way";
    // Pressed again before the first call has ended; the count below shows that this sent nothing.
    Click(list.buttonLeft);
    Settle();
    // Closes whatever dialog the failure left open.
    modals->ForceHide();
    EXPECT_EQ(Sent("user/claim-message").size(), 1u);
    EXPECT_EQ(Sent("user/refresh").size(), 1u);
    EXPECT_EQ(DataManager::Instance().Credits, 22500);
    EXPECT_TRUE(list.buttonLeft->IsInteractable()) << "a failed claim can be tried again";
}

// A reply takes one tap until its call ends; a sent one leaves the box, one not sent stays in it.
TEST_F(InboxMessageViewTest, AReplyIsSentOnceAndLeavesTheBox) {
    AppManager::Instance(); // hands failures back to their callers
    world.ExpectLog("API CALL ERROR");
    const Json lines = Json::array({InboxMessages::Line(now - 50, false, "Hi")});
    ASSERT_NE(OpenMessage({InboxMessages::User(1, now - 60, true, lines, "Kai")}, 0), nullptr);
    // Taken once for all cases, which holds because the page is rebuilt only after the last of
    // them.
    auto* reply = List().buttonReply;
    // The refused reply arrives as a 200 with an error in its body, the failed one as a 500; both
    // must keep the typed text so that the player can try again. The case that succeeds comes last
    // because it reloads the inbox.
    const struct {
        const char* name;
        FakeHttpClient::Reply answer;
        std::string left;
    } cases[] = {
        {"refused", FakeHttpClient::Reply::With(200, R"({"data":null,"error":"blocked"})"), "see you"},
        {"failed", FakeHttpClient::Reply::With(500, R"({"error":"broken"})"), "see you"},
        {"sent", FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"), ""},
    };
    for (const auto& c : cases) {
        // Clears the record so that the count below belongs to this case alone.
        http->ClearRequests();
        http->Route(platform::HttpMethod::Post, InboxPath("user/send-message"), c.answer);
        slide->inputFieldMsg->SetText("see you");
        Click(reply);
        Click(reply);
        Settle();
        modals->ForceHide();
        EXPECT_EQ(Sent("user/send-message").size(), 1u) << c.name;
        // A sent reply loads the inbox again (the last case).
        slide = ShownSlide<Inbox_Slide>();
        // The member itself is set again, because List() further down goes through it.
        ASSERT_NE(slide, nullptr) << c.name;
        EXPECT_EQ(slide->inputFieldMsg->GetText(), c.left) << c.name;
        EXPECT_TRUE(List().buttonReply->IsInteractable()) << c.name;
    }
}

TEST_F(InboxMessageViewTest, AConversationShowsEscapedAndRepliesTrimmedOnlyWhenNotBlank) {
    const Json lines = Json::array(
        {InboxMessages::Line(now - 50, false, "<b>Hi</b>"), InboxMessages::Line(now - 200, true, "Hello")});
    auto* view = OpenMessage({InboxMessages::User(1, now - 60, true, lines, "<color=red>Kai</color>")}, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(slide->msgFromPlayerObj->ActiveSelf());
    EXPECT_FALSE(slide->msgFromGameObj->ActiveSelf());
    EXPECT_EQ(slide->chatCorrespondantName->PlainText(), "<color=red>Kai</color>");
    EXPECT_EQ(view->subjectLineLabel->PlainText(), "<color=red>Kai</color>");
    EXPECT_TRUE(Sent("user/read-message").empty()) << "a read message is not marked again";
    auto& chat = *slide->inboxChatScroller;
    ASSERT_EQ(chat.listOfCellData.size(), 2u);
    EXPECT_EQ(chat.listOfCellData[0].message, "Hello") << "oldest first";

    auto* reply = List().buttonReply;
    ASSERT_TRUE(Shown(reply));
    // Blanks, tabs and line breaks alone count as an empty reply and send nothing.
    slide->inputFieldMsg->SetText(" \t\n ");
    Click(reply);
    Settle();
    EXPECT_TRUE(Sent("user/send-message").empty());
    slide->inputFieldMsg->SetText("  see you  \n");
    Click(reply);
    Settle();
    ASSERT_EQ(Sent("user/send-message").size(), 1u);
    // Only the end is trimmed: the two leading blanks are sent, the trailing ones and the line
    // break are not.
    EXPECT_EQ(FieldOf(Sent("user/send-message")[0], "message"), "  see you");
    EXPECT_EQ(FieldOf(Sent("user/send-message")[0], "to_user_id"), "300002");
    // One request came from opening the inbox, the second from the reply.
    EXPECT_EQ(Sent("user/get-messages").size(), 2u) << "the sent reply reloads the inbox";
}

TEST_F(InboxMessageViewTest, SubjectsAndTextsFromTheServerReadAsWritten) {
    // The three messages take different ways to their heading: one brings its own subject, one
    // shows "System Message", and one is of the type "ad", which is neither staff, user nor
    // system.
    Json notice = InboxMessages::System(1, now - 60, true, "Pitch <i>closed</i>");
    notice["subject"] = "Harbour <b>Rovers</b> news";
    notice["from"] = 5002;
    Json plain = InboxMessages::System(2, now - 70, true, "<color=red>Down</color> tonight");
    Json other = {{"id", 3},      {"time", now - 80}, {"is_read", true},
                  {"type", "ad"}, {"content", "x"},   {"subject", "<size=90>Big</size>"},
                  {"from", 0}};
    struct Case {
        int index;
        std::string subject, body;
    };
    // An empty body switches off the panel checks, so for the third message only the subject in
    // its row is compared.
    const Case cases[] = {
        {0, "Harbour <b>Rovers</b> news", "Pitch <i>closed</i>"},
        {1, "System Message", "<color=red>Down</color> tonight"},
        {2, "<size=90>Big</size>", ""},
    };
    inbox = {notice, plain, other};
    slide = Open();
    for (const auto& c : cases) {
        auto* view = OpenRow(c.index);
        ASSERT_NE(view, nullptr) << c.subject;
        EXPECT_EQ(view->subjectLineLabel->PlainText(), c.subject);
        if (!c.body.empty()) {
            // The panel repeats the row's subject as the sender, and both must be escaped.
            EXPECT_EQ(List().messageFromName->PlainText(), c.subject);
            EXPECT_EQ(List().messageContentBox->PlainText(), c.body);
        }
    }
}

TEST_F(InboxMessageViewTest, AButtonNamingTheClubPageIsAClubButtonUnlessItIsAPageButton) {
    // A player button that names the club page as well, so two meanings compete for one press.
    const Json robot = {{"type", "player"}, {"player", Robot(7, "Vex")}, {"page", "Page_Club"}};
    const Json clubPage = PageButton("Page_Club");
    const Json shopClub = {{"type", "pop_shop"}, {"label", "shop"}, {"page", "Page_Club"}};
    const Json oddClub = {{"type", "banner"}, {"page", "Page_Club"}};
    struct Case {
        const char* name;
        Json buttons;
        bool left; // the pressed button: left, else the centre one
        PageState opens;
    };
    // Page_Club is not a name that page buttons may open, so a button treated as a page button
    // leaves the inbox where it is. A button of another type that names Page_Club opens the club
    // page instead. With two buttons the order decides: the left one opens the club if the player
    // comes first, and nothing if the page button does.
    const Case cases[] = {
        {"alone, a page button stays one", Json::array({clubPage}), false, PageState::INBOX},
        {"alone, another kind naming it opens the club", Json::array({oddClub}), false, PageState::CLUB},
        {"alone, a shop button naming it opens the club", Json::array({shopClub}), false, PageState::CLUB},
        {"beside, a player naming it ends as the club", Json::array({robot, clubPage}), true,
         PageState::CLUB},
        {"beside, a page button ends as the page", Json::array({clubPage, robot}), true, PageState::INBOX},
    };
    for (const auto& c : cases) {
        OpenMessage({InboxMessages::Staff(1, now - 60, true, c.buttons)}, 0);
        auto* button = c.left ? List().buttonLeft : List().buttonMultiFunction;
        ASSERT_TRUE(Shown(button)) << c.name;
        Click(button);
        Settle();
        EXPECT_EQ(ShownPage(), c.opens) << c.name;
        DataManager::Instance().SetInboxMessageID(0);
        DataManager::Instance().SetInboxMessageSelectionID(0);
    }
}

TEST_F(InboxMessageViewTest, TheNextButtonsWalkTheUnreadMarkingEachByItsKindAndStopAtTheLastRow) {
    // One unread message of each kind, newest first, so the walk meets staff, user and system in
    // turn.
    inbox = {InboxMessages::Staff(1, now - 60, false), InboxMessages::User(2, now - 70, false),
             InboxMessages::System(3, now - 80, false)};
    slide = Open();
    auto& list = List();
    // Opening the inbox has already opened and marked message 1, so two presses are enough to
    // reach message 3.
    auto* panelNext = list.buttonNextUnread;
    ASSERT_NE(panelNext, slide->buttonNextMessage) << "the panel's button is its own";
    Click(panelNext);
    Settle();
    // The conversation hides the panel's button; the screen's stays and walks on.
    EXPECT_FALSE(panelNext->GetSceneObject().ActiveInHierarchy());
    ASSERT_TRUE(slide->buttonNextMessage->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(slide->buttonNextMessage->IsInteractable());
    Click(slide->buttonNextMessage);
    Settle();
    std::vector<std::string> marked;
    for (const auto& sent : Sent("user/read-message"))
        marked.push_back(FieldOf(sent, "message_id") + ":" + FieldOf(sent, "type"));
    // The staff message is marked with its type, the other two with an empty one.
    EXPECT_EQ(marked, (std::vector<std::string>{"1:staff", "2:", "3:"}));
    EXPECT_TRUE(panelNext->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(panelNext->IsInteractable()) << "the last row has no next message";
    // Three messages bring no Show More row, so the last row is the last message.
    EXPECT_EQ(list.currentSelectionID, static_cast<int>(list.listOfCellData.size()) - 1);
}

TEST_F(InboxMessageViewTest, APlayerButtonShowsItsCardAndTheChatsClubButtonOpensTheOtherClub) {
    OpenMessage({InboxMessages::Staff(1, now - 60, true,
                                      Json::array({{{"type", "player"}, {"player", Robot(910002, "Bram")}}})),
                 InboxMessages::User(2, now - 70, true)},
                0);
    // The card's 3D template is not in this build of the scene: asking for it is what the press does.
    world.ExpectLog("no template at \"PlayerCard/PlayerCard3D\"");
    Click(List().buttonMultiFunction);
    Settle();
    // The player's card is asked for by its template, and the press goes no further than that
    // here.
    EXPECT_TRUE(world.Logged("3D card template PlayerCard/PlayerCard3D is missing"));
    EXPECT_EQ(ShownPage(), PageState::INBOX) << "a card is no page";

    OpenRow(1);
    // Checked with its parents, since the button can only be pressed if the whole conversation
    // panel is on.
    ASSERT_TRUE(slide->buttonChatOtherClub->GetSceneObject().ActiveInHierarchy());
    Click(slide->buttonChatOtherClub);
    Settle();
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    // The club comes from the opened conversation, so it is the other manager's and not the own
    // one.
    EXPECT_EQ(pages->GetPageOptions()->GetLong("club_id"), 5006);
}

} // namespace
} // namespace Quorvela::testing_overlays
