/*
 * Drives the feedback modal through whole showings on simulated time: a message is shown, time is
 * advanced past its animations, its button is clicked, and the page, history and modal state that
 * result are compared. The fixture opens the inbox first, so a redirect shows up as a change of
 * page. Staff messages have to run in the order show, Settle, CloseStaff, because the confirm
 * button appears after the text has been revealed. Several tests show a second message on the same
 * modal to prove that redirects, options, callbacks and half-finished reveals of the first do not
 * leak into it.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/effects/EffectTutorialArrow.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/LoginState.h"
#include "ui/overlays/PageAssistantPanel.h"

#include "client/AppManager.h"
#include "core/PlayerPrefsHelper.h"
#include "tests/support/SceneQueries.h"

namespace Quorvela {

// The page assistant's content as its screens would define it.
class PageAssistantContent {
public:
    std::string page;
};

namespace testing_overlays {
namespace {

// Takes the place of the real panel and keeps the page of each content it is given, so a test can
// tell both how often and with what the assistant was opened.
class RecordingAssistant : public PageAssistantPanel {
public:
    std::vector<std::string> setups;
    void Setup(std::shared_ptr<const PageAssistantContent> content) override {
        // Null content still adds an entry, so the size of setups counts every call.
        setups.push_back(content ? content->page : "");
    }
};

class FeedbackModalTest : public OverlayScene {
protected:
    // Tests that expect no redirect compare the shown page with INBOX, so the inbox has to be open
    // before the first message.
    void SetUp() override {
        OverlayScene::SetUp();
        pages->ShowPage(PageState::INBOX);
        world.Step();
    }
    // Lets the entrance, the reveal and the fade finish.
    void Settle() { world.Advance(2); }
    bool StaffButtonShown() const { return feedback->buttonStaffConfirm->GetSceneObject().ActiveSelf(); }
    // ASSERT_TRUE returns from this helper alone: if the button is not shown the test is marked as
    // failed, but its body carries on after the call. Call Settle first, otherwise the reveal may
    // still be holding the button back. The 0.3 seconds let the closing animation end, which is
    // when the redirect has taken place.
    void CloseStaff() {
        ASSERT_TRUE(StaffButtonShown());
        Click(feedback->buttonStaffConfirm);
        world.Advance(0.3);
    }
};

TEST_F(FeedbackModalTest, StaffMessageWithRedirectOpensItsPageWhenClosed) {
    feedback->ShowStaff("Go", "Your stadium needs you", StaffType::STADIUM_MANAGER, PageState::CLUB, false);
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_TRUE(feedbackCanvas->Enabled());
    EXPECT_TRUE(feedbackCamera->Enabled());
    EXPECT_EQ(Playing("ModalOpen"), 1);
    EXPECT_EQ(feedback->buttonStaffConfirm->buttonLabel->GetText(), "Go");
    Settle();
    EXPECT_FLOAT_EQ(feedbackGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(feedback->staffImage->GetTransform().LocalPosition().y, -69);
    EXPECT_FLOAT_EQ(feedback->staffTextHolder->GetTransform().LocalPosition().x, 0);
    CloseStaff();
    EXPECT_FALSE(feedback->ModalIsVisible());
    EXPECT_FALSE(feedbackCanvas->Enabled());
    EXPECT_FALSE(feedback->staffModalObject->ActiveSelf());
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    // The redirect is an ordinary page switch, so the page left behind goes into the history: one
    // entry, INBOX.
    ASSERT_EQ(pages->History().size(), 1u);
    EXPECT_EQ(pages->History()[0].GetPageState(), PageState::INBOX);
    // Closing resets the stored redirect. The next message names no page, and a leftover CLUB
    // target would be acted on when it closes; the unchanged history size below shows that no
    // further switch happened.
    EXPECT_EQ(feedback->RedirectPageState(), PageState::EMPTY);

    feedback->ShowStaff("Okay", "Nothing more", StaffType::SECRETARY, false);
    Settle();
    CloseStaff();
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    EXPECT_EQ(pages->History().size(), 1u);
}

TEST_F(FeedbackModalTest, EachMessageKeepsOnlyItsOwnRedirectOptions) {
    feedback->ShowStaff("Go", "First", StaffType::SECRETARY, PageState::CLUB,
                        PageOptions::GetInstance("tab", 2), false);
    Settle();
    CloseStaff();
    EXPECT_EQ(pages->GetPageOptions()->GetInt("tab"), 2);
    // This message has a page but no options. If the options of the first one were kept, the
    // settings page would open with tab 2 as well.
    feedback->ShowStaff("Go", "Second", StaffType::SECRETARY, PageState::SETTINGS, false);
    Settle();
    CloseStaff();
    EXPECT_EQ(ShownPage(), PageState::SETTINGS);
    EXPECT_FALSE(pages->GetPageOptions()->Has("tab"));
}

TEST_F(FeedbackModalTest, ErrorPopupClosedWithRedirectOpensTheManagerHub) {
    // The error enters through AppManager rather than the modal, and the true asks for the
    // redirect. No page is named in the call; the manager hub is where such errors lead.
    AppManager::Instance().PopErrorMessage("Something went wrong", true);
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_TRUE(feedback->errorModalObject->ActiveSelf());
    EXPECT_EQ(feedback->labelErrorText->GetText(), "Something went wrong");
    EXPECT_EQ(feedback->buttonErrorConfirm->buttonLabel->GetText(), "Okay");
    world.Advance(0.3);
    Click(feedback->buttonErrorConfirm);
    // The click starts the closing animation, and the modal counts as visible until it ends. The
    // redirect waits for that: 0.1 seconds after the click the inbox is still shown, and at 0.1 +
    // 0.2 = 0.3 seconds the hub is.
    EXPECT_TRUE(feedback->ModalIsVisible());
    world.Advance(0.1);
    EXPECT_EQ(ShownPage(), PageState::INBOX);
    world.Advance(0.2);
    EXPECT_FALSE(feedback->ModalIsVisible());
    EXPECT_FALSE(feedback->errorModalObject->ActiveSelf());
    EXPECT_EQ(ShownPage(), PageState::MANAGER_HUB);
}

TEST_F(FeedbackModalTest, ErrorWithoutRedirectStaysOnThePage) {
    feedback->ShowError("Plain", false);
    world.Advance(0.3);
    // Closes from code instead of through the button; without a redirect this path has to leave
    // the page alone too.
    feedback->Hide();
    world.Advance(0.3);
    EXPECT_FALSE(feedback->ModalIsVisible());
    EXPECT_EQ(ShownPage(), PageState::INBOX);
}

TEST_F(FeedbackModalTest, ConfirmButtonAppearsOnlyWhenTheTextIsRevealed) {
    // StaffType::NONE has no picture, so the staff image stays inactive. The text is 40 characters
    // long, enough for the reveal to be still running at 0.6 seconds and finished at 1.6.
    feedback->ShowStaff("Okay", "A message of some forty characters long.", StaffType::NONE, false);
    EXPECT_FALSE(StaffButtonShown());
    EXPECT_FALSE(feedback->staffImage->GetSceneObject().ActiveSelf());
    world.Advance(0.6);
    EXPECT_FALSE(StaffButtonShown());
    EXPECT_TRUE(feedback->staffTextRevealer->IsAnimating());
    world.Advance(1);
    EXPECT_FALSE(feedback->staffTextRevealer->IsAnimating());
    EXPECT_TRUE(StaffButtonShown());
}

TEST_F(FeedbackModalTest, ClosingDuringTheRevealLeavesTheNextMessageWorking) {
    // A colour with three different channels makes a wrongly restored label visible: a reset to
    // white or black would fail the check of the green channel.
    feedback->labelStaffText->SetColor({0.2f, 0.4f, 0.6f, 1});
    feedback->ShowStaff("Okay", "A message that is closed before it has fully appeared.", StaffType::NONE,
                        false);
    world.Advance(0.7);
    ASSERT_TRUE(feedback->staffTextRevealer->IsAnimating());
    // Hiding in the middle of the reveal has to stop it and give the label its full alpha back.
    // Otherwise the label would stay partly transparent when the next message uses it.
    feedback->Hide();
    world.Advance(0.3);
    EXPECT_FALSE(feedback->staffTextRevealer->IsAnimating());
    EXPECT_FLOAT_EQ(feedback->labelStaffText->GetColor().a, 1);
    EXPECT_NEAR(feedback->labelStaffText->GetColor().g, 0.4f, 0.005f);

    feedback->ShowStaff("Next", "Short", StaffType::NONE, false);
    Settle();
    EXPECT_TRUE(StaffButtonShown());
}

TEST_F(FeedbackModalTest, NewMessageDuringARevealRevealsTheNewText) {
    feedback->ShowStaff("Okay", "The first message, which is rather long for the panel.", StaffType::NONE,
                        false);
    world.Advance(0.7);
    // The text is swapped while the old one is still being revealed. The label holds the whole new
    // text at once, but the button stays away until the new reveal has ended, so the end of the
    // first reveal must not bring it up early.
    feedback->UpdateButtonAndText("Then", "Second step");
    EXPECT_EQ(feedback->labelStaffText->GetText(), "Second step");
    EXPECT_EQ(feedback->buttonStaffConfirm->buttonLabel->GetText(), "Then");
    EXPECT_FALSE(StaffButtonShown());
    Settle();
    EXPECT_TRUE(StaffButtonShown());
}

TEST_F(FeedbackModalTest, HiddenStaffButtonStaysHiddenAfterTheReveal) {
    feedback->ShowStaff("Okay", "Down for maintenance", StaffType::SECRETARY, true);
    // Switching the button off outranks the end of the reveal, which would otherwise show it. The
    // switch lasts for one showing: the second ShowStaff, made while the first message is still
    // open, brings the button back.
    feedback->ToggleStaffButton(false);
    Settle();
    EXPECT_FALSE(StaffButtonShown());
    feedback->ShowStaff("Okay", "Back again", StaffType::SECRETARY, true);
    Settle();
    EXPECT_TRUE(StaffButtonShown());
}

TEST_F(FeedbackModalTest, CallbacksBelongToOneShowing) {
    int shown = 0, hidden = 0;
    feedback->ShowStaff("Okay", "Hi", StaffType::SECRETARY, false);
    // The callbacks are attached after ShowStaff has returned and the count still reaches 1, so
    // OnShow is raised later, while time advances, and not inside the call.
    feedback->OnShow = [&] { ++shown; };
    feedback->OnHide = [&] { ++hidden; };
    Settle();
    CloseStaff();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    // No callbacks are set for this showing. Counts that stay at 1 prove that both were dropped
    // with the first message.
    feedback->ShowStaff("Okay", "Again", StaffType::SECRETARY, false);
    Settle();
    CloseStaff();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(FeedbackModalTest, AMessageOfTheRedirectPageKeepsItsPanelAndTheClosedOneItsCallback) {
    int closedHides = 0;
    // The subscriber runs inside the page switch, which is itself part of closing the first
    // message. ShowStaff is therefore called in the middle of a close, and the rest of that close
    // must neither hide the new panel nor hand it the old OnHide.
    auto welcome = PageManager::OnPageChange().Subscribe([this] {
        if (pages->CurrentPageInfo().PageState == PageState::CLUB)
            feedback->ShowStaff("Okay", "Welcome to the club", StaffType::SECRETARY, false);
    });
    feedback->ShowStaff("Go", "Your stadium needs you", StaffType::STADIUM_MANAGER, PageState::CLUB, false);
    feedback->OnHide = [&] { ++closedHides; };
    Settle();
    CloseStaff();
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    // The closed message still gets its callback exactly once, although a new message has already
    // taken over the modal.
    EXPECT_EQ(closedHides, 1);
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_TRUE(feedback->staffModalObject->ActiveSelf());

    // The new message closes on its own, without the earlier message's callback.
    Settle();
    CloseStaff();
    EXPECT_EQ(closedHides, 1);
    EXPECT_FALSE(feedback->ModalIsVisible());
    EXPECT_FALSE(feedback->staffModalObject->ActiveSelf());
}

TEST_F(FeedbackModalTest, PageAssistantIntroducesItselfOnceAndNeverRedirects) {
    auto* object = SceneObject::Create("PageAssistant", feedback->staffModalObject->Parent());
    auto* assistant = object->AddComponent<RecordingAssistant>();
    feedback->pageAssistant = assistant;
    auto content = std::make_shared<PageAssistantContent>();
    content->page = "club";

    // Leaves a message with a redirect behind, so that the assistant is tested on a modal that has
    // already led to a page once.
    feedback->ShowStaff("Go", "First", StaffType::SECRETARY, PageState::CLUB, false);
    Settle();
    CloseStaff();
    ASSERT_EQ(ShownPage(), PageState::CLUB);

    // The first call shows an introduction as a staff message and holds the content back; setups
    // stays empty until that message is closed. Closing it then opens the assistant in the same
    // modal, which is why the modal is still visible afterwards.
    feedback->ShowPageAssistant(content);
    EXPECT_EQ(feedback->labelStaffText->GetText(), "Whenever you need advice on a screen, ask me and I will "
                                                   "explain what you can do there.");
    EXPECT_TRUE(assistant->setups.empty());
    Settle();
    CloseStaff();
    EXPECT_EQ(assistant->setups, std::vector<std::string>{"club"});
    EXPECT_TRUE(feedback->ModalIsVisible());
    EXPECT_TRUE(object->ActiveSelf());
    world.Advance(0.3);
    feedback->Hide();
    world.Advance(0.3);
    EXPECT_FALSE(feedback->ModalIsVisible());
    EXPECT_EQ(ShownPage(), PageState::CLUB);
    EXPECT_EQ(pages->History().size(), 1u);

    // The introduction is now marked as shown in the player prefs, so this call sets the panel up
    // at once, without time passing: the second entry is there immediately.
    feedback->ShowPageAssistant(content);
    EXPECT_EQ(assistant->setups.size(), 2u);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::PAGE_ASSISTANT_FIRST_TIME_SHOWN));
}

TEST_F(FeedbackModalTest, ErrorButtonInTheTutorialReturnsToTheStepsPage) {
    TutorialManager::Initialize(TutorialState::WELCOME_DNA_MESSAGE);
    ASSERT_TRUE(TutorialManager::TutorialInProgress);
    const PageState stepPage =
        TutorialManager::GetTutorialPageState(TutorialState::WELCOME_WELCOME_TO_THE_CLUB);
    // auto makes a copy, so the added entry has no effect until SetPageConfig hands the
    // configuration back. The page needs both this entry and the template registered under the
    // same name.
    auto config = pages->PageConfig();
    RegisterPageTemplate("StepPage", stepPage);
    config.pages.insert(config.pages.begin(), {stepPage, "StepPage", 0, true});
    pages->SetPageConfig(config);
    LoginState::isConnected = [] { return true; };
    RegisterTutorialArrowTemplate();
    auto* arrow = effects->ShowEffect(EffectType::TUTORIAL_ARROW);
    ASSERT_NE(arrow, nullptr);
    modals->SetModalAndShow(ModalType::SHOP);
    // The shop modal refuses ordinary hiding from here on, so its disappearance below shows that
    // the return to the tutorial gets past the block.
    modals->SetBlockHide(true);
    world.Advance(0.3);

    feedback->ShowError("Failed", false);
    world.Advance(0.3);
    Click(feedback->buttonErrorConfirm);
    // The return is delayed: the shop is still open 0.9 seconds after the click and gone at 0.9 +
    // 0.5 = 1.4 seconds, together with the tutorial arrow.
    world.Advance(0.9);
    EXPECT_TRUE(modals->ModalIsVisible());
    world.Advance(0.5);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(effects->CanvasIsVisible());
    EXPECT_EQ(ShownPage(), stepPage);
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialState::WELCOME_WELCOME_TO_THE_CLUB);
}

TEST_F(FeedbackModalTest, ErrorButtonOutsideTheTutorialOnlyCloses) {
    // The user is connected here too, so the tutorial is what differs from the test before. The
    // 1.5 seconds waited after the click exceed the 1.4 within which the shop was closed there.
    LoginState::isConnected = [] { return true; };
    modals->SetModalAndShow(ModalType::SHOP);
    world.Advance(0.3);
    feedback->ShowError("Failed", false);
    world.Advance(0.3);
    Click(feedback->buttonErrorConfirm);
    world.Advance(1.5);
    EXPECT_TRUE(modals->ModalIsVisible());
    EXPECT_EQ(ShownPage(), PageState::INBOX);
}

} // namespace
} // namespace testing_overlays
} // namespace Quorvela
