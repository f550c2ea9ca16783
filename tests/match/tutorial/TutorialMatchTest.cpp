/*
 * Drives the tutorial match through a simulated world and checks where it pauses, what it stores
 * and how it ends. One plain table test covers the mapping from a stored minute to a resume point.
 * The others open the match page, step time with Run or world.Advance, and read the controller and
 * its overlay. The static TutorialManager and the MATCH_TUTORIAL_TIME setting carry the progress,
 * so a test that resumes must write the setting before it opens the page. The arrow tests extend
 * the same fixture with real taps in the live tactics editor.
 */
#include "tests/match/page/PostMatchFixture.h"

#include "match/tutorial/MatchTutorialOverlay.h"
#include "match/tutorial/TutorialMatchController.h"
#include "presentation/clips/ClipTemplates.h"
#include "presentation/effects/MatchPreAnimation.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "session/TutorialManager.h"
#include "tactics/live/LiveTactics_Modal.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

#include "tests/support/TestPaths.h"

#include "platform/engine/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Quorvela::match_page_test {
namespace {

using Resume = TutorialMatchController::Resume;
using Kind = Resume::Kind;

// ResumeFor turns a stored minute into a kind, the minutes to restore and the number of tutorial
// steps already done. The rows sit on both sides of each change: 13 still resumes in place with
// target 12 and current 13, 14 starts over, and 15 jumps ahead to the lesson at 24 with current
// 23. From 26 the jump goes to 78 with two steps done, and from 80 the match ends with all three
// done. A negative minute counts as a fresh start.
TEST(TutorialMatchResumeTest, AStoredMinuteResumesAtItsLesson) {
    struct Row {
        int stored;
        Kind kind;
        int target, current, announced, steps;
    };
    const Row rows[] = {
        {0, Kind::START, 0, 0, 0, 0},         {2, Kind::START, 0, 0, 0, 0},
        {3, Kind::TO_MINUTE, 2, 3, 3, 0},     {5, Kind::TO_MINUTE, 4, 5, 5, 0},
        {6, Kind::TO_MINUTE, 5, 6, 6, 1},     {12, Kind::TO_MINUTE, 11, 12, 12, 1},
        {13, Kind::TO_MINUTE, 12, 13, 13, 1}, {14, Kind::START, 0, 0, 0, 0},
        {15, Kind::TO_MINUTE, 24, 23, 24, 1}, {24, Kind::TO_MINUTE, 24, 23, 24, 1},
        {25, Kind::START, 0, 0, 0, 0},        {26, Kind::TO_MINUTE, 78, 77, 78, 2},
        {50, Kind::TO_MINUTE, 78, 77, 78, 2}, {78, Kind::TO_MINUTE, 78, 77, 78, 2},
        {79, Kind::START, 0, 0, 0, 0},        {80, Kind::END, 0, 0, 0, 3},
        {300, Kind::END, 0, 0, 0, 3},         {-4, Kind::START, 0, 0, 0, 0},
    };
    for (const auto& row : rows) {
        const Resume resume = TutorialMatchController::ResumeFor(row.stored);
        EXPECT_EQ(row.kind, resume.kind) << row.stored;
        EXPECT_EQ(row.steps, resume.stepsDone) << row.stored;
        // Target, current and announced are compared for TO_MINUTE rows only, so the zeros in the
        // START and END rows are not expectations about those fields.
        if (row.kind == Kind::TO_MINUTE) {
            EXPECT_EQ(row.target, resume.target) << row.stored;
            EXPECT_EQ(row.current, resume.current) << row.stored;
            EXPECT_EQ(row.announced, resume.announced) << row.stored;
        }
    }
}

// The match page opened for the tutorial match with the local server's fake match, the tutorial at the
// first match's steps, and the confirm modal of the real client.
class TutorialMatchTest : public PostMatchScene {
protected:
    static constexpr char kFake[] = "/api/v1/tutorial/get-fake-match";

    // The base SetUp goes first because the route below is added to its http client. The parsed
    // reply stays in `fake`, so a test can either let the page fetch it through the route or
    // attach the same match to the page options.
    void SetUp() override {
        PostMatchScene::SetUp();
        Confirm_Modal::RegisterTemplate();
        PlayerModelTemplate::Register();
        Dravonel::Animation::ClipTemplates::Register(); // the match plays its minutes as clips
        TutorialMatchController::Install();
        TutorialManager::TutorialInProgress = true;
        // The tutorial stands at the first of the match's three steps. The next two are
        // MATCH_TACTICS_MENTALITY_CHANGED and MATCH_TACTICS_MAKE_SUBSTITUTION, and the tests tell
        // how far a match got by which of them are complete.
        TutorialManager::CurrentTutorialState = TutorialState::MATCH_BOOSTER_USED;
        std::ifstream file(std::string(testing_support::DevServerWorldDir()) +
                           "/replies/tutorial/get-fake-match.json");
        std::stringstream text;
        text << file.rdbuf();
        fake = Json::parse(text.str());
        http->Route(platform::HttpMethod::Get, kFake, FakeHttpClient::Reply::With(200, fake.dump()));
    }
    void TearDown() override {
        // The controller hook and the progress flag are static and would outlive this fixture, so
        // they are reset here before the page's own scene is torn down.
        Match_Page::createTutorialController = nullptr;
        TutorialManager::TutorialInProgress = false;
        PostMatchScene::TearDown();
    }

    // Null while the page has no controller, and also when its controller is of another type, so a
    // non-null result proves that the tutorial variant was created.
    TutorialMatchController* Tutorial() const { return dynamic_cast<TutorialMatchController*>(Controller()); }
    MatchTutorialOverlay* Overlay() const {
        auto* c = Controller();
        return c ? c->tutorialOverlay.Get() : nullptr;
    }
    // Runs frames until the controller stands at the minute, paused for a lesson, or the time is up.
    bool RunToPause(int minute, double limit = 200) {
        // The limit is in simulated seconds, taken in steps of 0.1, so the default 200 allows
        // about 2000 steps. The state is checked before time moves, so a match already paused at
        // the minute returns at once. If the match runs past the minute, the loop uses up the
        // limit and returns false.
        for (double t = 0; t < limit; t += 0.1) {
            auto* c = Controller();
            // All three conditions are needed: matchActive rules out a match that has not begun,
            // and a match still running at the right minute has not reached its lesson's pause.
            if (c && c->matchActive && c->currentMinute == minute && !c->_running)
                return true;
            world.Advance(0.1);
        }
        return false;
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The half second after
    // Hide gives the match time to react to the closed message.
    void CloseStaffMessage() {
        ASSERT_TRUE(feedback->ModalIsVisible());
        feedback->Hide();
        Run(0.5);
    }

    // The intro was set up with the clubs of the built match, not merely shown.
    void ExpectTheIntroShowsTheClubs() {
        auto* intro = Page()->preAnimation;
        EXPECT_TRUE(intro->GetSceneObject().ActiveSelf());
        ASSERT_NE(Tutorial()->HomeClub(), nullptr);
        // Without this check an empty manager name would equal a label that was never filled, and
        // the comparisons below would pass for nothing.
        EXPECT_FALSE(Tutorial()->HomeClub()->ManagerName.empty());
        EXPECT_EQ(intro->homeManagerLabel->GetText(), Tutorial()->HomeClub()->ManagerName);
        EXPECT_EQ(intro->awayManagerLabel->GetText(), Tutorial()->AwayClub()->ManagerName);
    }

    Json fake;
};

TEST_F(TutorialMatchTest, APushWithoutAMatchFetchesTheFakeMatchAndPreparesTheIntroWhenItArrives) {
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 0, true);
    Run(0.1);
    const auto sent = http->RequestsTo(kFake);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(platform::HttpMethod::Get, sent[0].request.method);
    // A request without the field yields an empty string here, which fails the comparison instead
    // of reading an empty optional.
    EXPECT_EQ("2", FakeHttpClient::Field(sent[0].request, "tut_version").value_or(""));
    Run(1);
    auto* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isTut);
    EXPECT_EQ(RunType::TUTORIALMATCH, tutorial->matchRunningType);
    ASSERT_NE(tutorial->HomeClub(), nullptr);
    ExpectTheIntroShowsTheClubs();
}

TEST_F(TutorialMatchTest, TheScriptStopsAtItsLessonsAndGoesOnWhenTheyAreDone) {
    // The second letter decides who is tired at minute 78: 'a' asks for the player at OML, 'b' for
    // the one at OMCL. The match has an OMCL player, so the answers must still read "aba" after
    // that lesson.
    DataManager::Instance().SetInterviewAnswers("aba");
    auto options = PageOptions::GetInstance(Match_Page::OPTS_MATCH_ID_LONG, std::int64_t{0});
    options->Add(Match_Page::OPTS_MATCH_IS_TUT, 1);
    // With the match attached as data the page has nothing to fetch, which the empty request list
    // below confirms.
    options->SetData(fake);
    pages->ShowPage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, options);

    Run(0.1);
    ExpectTheIntroShowsTheClubs();
    // Minute 1: the assistant's message; closing it brings the end button and the match on.
    ASSERT_TRUE(RunToPause(1));
    EXPECT_TRUE(http->RequestsTo(kFake).empty()) << "the attached match is not fetched";
    EXPECT_EQ(1, platform::Settings::GetInt("MATCH_TUTORIAL_TIME"));
    CloseStaffMessage();
    auto* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->endMatchButton->GetSceneObject().ActiveSelf());

    // Minute 5: a match card to play; the live slide hides the hint and goes on 3 s after the card.
    ASSERT_TRUE(RunToPause(5));
    EXPECT_TRUE(overlay->StaffBox->ActiveSelf());
    EXPECT_FALSE(Controller()->MatchButtonsLocked());
    EXPECT_EQ(5, platform::Settings::GetInt("MATCH_TUTORIAL_TIME"));
    // The test raises the live slide's two events itself, in the slide's order: first the hint
    // goes, then the match continues. No card is played, so there is no three-second wait.
    Controller()->OnHideTutorialOverlay.Invoke(false);
    Controller()->OnContinue.Invoke();

    // Minute 24: the tactics lesson waits for the live tactics editor; its calls are faked here.
    ASSERT_TRUE(RunToPause(24));
    EXPECT_TRUE(overlay->StaffBox->ActiveSelf());
    // The pointer rests on the tactics button, over it through its whole bob.
    auto* tactics = overlay->tacticsButton.Get();
    ASSERT_NE(tactics, nullptr);
    // Fifteen samples 0.05 s apart follow the pointer for 0.75 s, since a single frame could catch
    // it at a lucky height.
    for (int frame = 0; frame < 15; ++frame) {
        Run(0.05);
        const platform::Rect pointer = platform::RectTransform::Of(overlay->Arrow)->WorldRect();
        const platform::Rect button = platform::RectTransform::Of(tactics)->WorldRect();
        const float x = pointer.x + pointer.width / 2, y = pointer.y + pointer.height / 2;
        // Sideways the pointer's centre must lie within the button. Upwards it is enough that its
        // lower edge is below the button's top while its centre stays above the button's bottom.
        // With a button from 100 to 140, a pointer 60 high at y 130 passes: 130 is below 140 and
        // its centre, 160, is above 100.
        EXPECT_TRUE(x > button.x && x < button.XMax() && pointer.y < button.YMax() && y > button.y)
            << "pointer at (" << x << ", " << y << "), button (" << button.x << ", " << button.y << ", "
            << button.width << " x " << button.height << ")";
    }
    EXPECT_GT(overlay->Arrow->GetComponent<platform::FadeGroup>()->Alpha(), 0.9f) << "the pointer shows";
    // Part 3 and part 4 stand for the editor being used and closed. The steps are marked between
    // them, so the lesson is already complete when part 4 schedules the match to go on.
    overlay->SetTutorialMoment24Part3();
    TutorialManager::MarkComplete(TutorialState::MATCH_BOOSTER_USED);
    TutorialManager::MarkComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED);
    overlay->SetTutorialMoment24Part4();
    Run(0.5);
    EXPECT_FALSE(Controller()->_running) << "the editor's close goes on a second later";
    // Together with the half second above this makes 1.5 s after part 4, past the one-second delay
    // that the previous check found still pending.
    Run(1);
    EXPECT_TRUE(Controller()->_running);

    // Minute 78: the substitution lesson names the tired player; "b" second, so the one at OMCL.
    ASSERT_TRUE(RunToPause(78));
    EXPECT_FALSE(overlay->playerName.empty());
    EXPECT_EQ("aba", DataManager::Instance().InterviewAnswers());
    overlay->SetTutorialMoment78Part4();
    TutorialManager::MarkComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION);
    Controller()->OnHideTutorialOverlay.Invoke(false);
    Controller()->OnContinue.Invoke();
    bool ended = false;
    // The subscription is held in a local declared after `ended`, so it is released before the
    // flag its callback writes to.
    auto end = Controller()->OnEndMatch.Subscribe([&] { ended = true; });
    for (int i = 0; i < 2000 && !ended; ++i)
        world.Advance(0.1);
    EXPECT_TRUE(ended);
}

// ChooseTiredPlayer returns the last name of the player the second answer letter asks for, and
// rewrites that letter when only the other position is filled. For "aaa" without an OML player it
// names the OMCL one and stores "aba". For "a" there is no second letter, so 'b' is appended and
// "ab" is stored. With neither position filled the name is empty and the answers stay as they
// were.
TEST_F(TutorialMatchTest, TheTiredPlayerAndTheSecondAnswerLetter) {
    struct Case {
        const char* answers;
        bool oml;
        bool omcl;
        const char* stored;
        bool named;
    };
    const Case cases[] = {
        {"aaa", true, true, "aaa", true}, {"aaa", false, true, "aba", true},
        {"aba", true, true, "aba", true}, {"aaa", false, false, "aaa", false},
        {"a", false, true, "ab", true},
    };
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 0, true);
    Run(1);
    auto* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    auto home = tutorial->HomeClub();
    ASSERT_NE(home, nullptr);
    using P = MatchPlayer::FieldPositions;
    std::shared_ptr<MatchPlayer> oml, omcl;
    // Both players are looked up once, before the cases change their positions; a later search by
    // position would miss a player whom a case had set to NONE.
    for (auto& player : home->players) {
        if (player->fieldPositionEnum == P::OML)
            oml = player;
        if (player->fieldPositionEnum == P::OMCL)
            omcl = player;
    }
    ASSERT_TRUE(oml && omcl) << "the fake match gives the own club both";
    for (const auto& c : cases) {
        DataManager::Instance().SetInterviewAnswers(c.answers);
        // Both positions are written for each case, so no case inherits the line-up of the one
        // before.
        oml->fieldPositionEnum = c.oml ? P::OML : P::NONE;
        omcl->fieldPositionEnum = c.omcl ? P::OMCL : P::NONE;
        const std::string name = tutorial->ChooseTiredPlayer();
        EXPECT_EQ(c.named, !name.empty()) << c.answers;
        EXPECT_EQ(c.stored, DataManager::Instance().InterviewAnswers()) << c.answers;
        if (c.named) {
            // OML is expected only if he is present and the second letter exists and is 'a'; each
            // other named case expects OMCL. The size check comes first because "a" has no second
            // letter.
            EXPECT_EQ((c.oml && std::string(c.answers).size() > 1 && c.answers[1] == 'a' ? oml : omcl)
                          ->GetName(Player::Names::NameType::LAST),
                      name)
                << c.answers;
        }
    }
}

TEST_F(TutorialMatchTest, AStoredMinuteOfTwelveResumesThereWithTheFirstStepDone) {
    platform::Settings::SetInt("MATCH_TUTORIAL_TIME", 12);
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 0, true);
    Run(2);
    auto* c = Controller();
    ASSERT_NE(c, nullptr);
    // Minute 12 is restored as the current minute, but two seconds have passed since the page
    // opened and the match may have played on, so a later minute is accepted too.
    EXPECT_GE(c->currentMinute, 12);
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_BOOSTER_USED));
    EXPECT_FALSE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED));
    // The end button otherwise comes with the closing of the minute 1 message. A resumed match
    // skips that message and must still show the button.
    EXPECT_TRUE(Overlay()->endMatchButton->GetSceneObject().ActiveSelf());
}

TEST_F(TutorialMatchTest, EndingByTheConfirmModalStoresTheMinuteMarksTheStepsAndFinishesTheMatchStep) {
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 0, true);
    ASSERT_TRUE(RunToPause(1));
    CloseStaffMessage();
    Run(1);
    auto* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    const int minute = Controller()->currentMinute;

    // Cancelling plays on.
    testing_overlays::Click(overlay->endMatchButton);
    Run(0.5);
    auto* confirm = dynamic_cast<Confirm_Modal*>(modals->CurrentModal());
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(Controller()->_running);
    testing_overlays::Click(confirm->cancelButton);
    Run(0.5);
    // Cancelling counts as playing on in either of two ways: the match is running now, or it has
    // already moved to a later minute and may have paused there for a lesson.
    EXPECT_TRUE(Controller()->_running || Controller()->currentMinute != minute);

    testing_overlays::Click(overlay->endMatchButton);
    Run(0.5);
    confirm = dynamic_cast<Confirm_Modal*>(modals->CurrentModal());
    ASSERT_NE(confirm, nullptr);
    // Read while the confirm modal is open, because the match is held during that time and this is
    // the minute the skip must record.
    const int endedAt = Controller()->currentMinute;
    testing_overlays::Click(confirm->confirmButton);
    // The summary reads the stored minute and removes it; it is looked at as soon as it is there.
    int skippedAt = -1;
    for (int frame = 0; frame < 90 && skippedAt < 0; ++frame) {
        world.Step();
        if (platform::Settings::HasKey("TUTORIAL_MATCH_SKIPPED_AT"))
            skippedAt = platform::Settings::GetInt("TUTORIAL_MATCH_SKIPPED_AT");
    }
    EXPECT_EQ(endedAt, skippedAt);
    Run(3);
    EXPECT_FALSE(TutorialManager::IsNotComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION));
    EXPECT_FALSE(overlay->endMatchHolder->ActiveSelf());
    Run(5);
    EXPECT_FALSE(Calls("tutorial/finish-match-step").empty()) << "the summary finished the match step";
}

} // namespace
} // namespace Quorvela::match_page_test

namespace Quorvela::match_page_test {
namespace {

TEST_F(TutorialMatchTest, AStoredMinuteOfFiftyResumesAtTheSubstitutionLesson) {
    platform::Settings::SetInt("MATCH_TUTORIAL_TIME", 50);
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 0, true);
    // A stored 50 resumes with current minute 77 and target 78, so the pause comes quickly and 30
    // s is enough where a match from the start gets 200.
    ASSERT_TRUE(RunToPause(78, 30));
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_BOOSTER_USED));
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED));
    EXPECT_FALSE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION));
    EXPECT_FALSE(Overlay()->playerName.empty());
}

TEST_F(TutorialMatchTest, AStoredMinuteOfEightyEndsTheMatchASecondAfterItStarts) {
    platform::Settings::SetInt("MATCH_TUTORIAL_TIME", 80);
    bool ended = false;
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 0, true);
    platform::ScopedSubscription end;
    for (int i = 0; i < 100 && !ended; ++i) {
        // The controller may appear only some frames after Open, so the subscription is tried on
        // each pass. Active() keeps it to one subscription once it has succeeded.
        if (auto* c = Controller(); c && !end.Active())
            end = c->OnEndMatch.Subscribe([&] { ended = true; });
        world.Advance(0.1);
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION));
}

// The lesson's arrow goes over the live tactics editor while it is open and comes back when it closes:
// the modal holder, which destroys what it holds when the editor hides, does not take the arrow along.
TEST_F(TutorialMatchTest, TheLessonsArrowOutlivesTheLiveTacticsEditorItPointedInto) {
    // The base fixture does not register the editor's template, and the tactics button clicked
    // below has to open that modal.
    LiveTactics_Modal::RegisterTemplate();
    platform::Settings::SetInt("MATCH_TUTORIAL_TIME", 20);
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 0, true);
    ASSERT_TRUE(RunToPause(24, 30));
    auto* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(Page()->matchSlide, nullptr);
    testing_overlays::Click(Page()->matchSlide->tacticsButton);
    Run(0.5);
    ASSERT_EQ(ModalManager::CurrentType(), ModalType::LIVE_MATCH_TACTICS);
    // The pointer is kept across Hide, so the parent check afterwards is about this same arrow and
    // not a newly made one.
    platform::SceneObject* arrow = overlay->Arrow;
    ASSERT_NE(arrow, nullptr);
    // The whole chain of ancestors is walked, since an arrow nested deeper inside the editor would
    // be destroyed with the holder's contents just the same.
    for (auto* above = arrow->Parent(); above; above = above->Parent())
        EXPECT_NE(above, modals->modalHolder) << "the arrow is held by the modal holder";
    modals->Hide();
    Run(1.5);
    EXPECT_EQ(arrow->Parent(), &overlay->GetSceneObject());
    // No mentality was changed here, so closing the editor is by itself enough to complete the
    // step.
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED));
}

} // namespace
} // namespace Quorvela::match_page_test

#include "platform/ui/Input.h"
#include "tactics/live/LiveTacticsList.h"
#include "tactics/live/Tactics.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/PPMainButton.h"

namespace Quorvela::match_page_test {
namespace {

// Works the editor by taps and clicks on its own controls, where the scripted test above calls the
// overlay's parts directly. It needs the editor's template in addition to the base set-up.
class TutorialMatchArrowTest : public TutorialMatchTest {
protected:
    void SetUp() override {
        TutorialMatchTest::SetUp();
        LiveTactics_Modal::RegisterTemplate();
    }
    LiveTactics_Modal* Editor() const { return dynamic_cast<LiveTactics_Modal*>(modals->CurrentModal()); }
    // A finger's tap at a point of the control's rect, in fractions from its lower-left corner.
    void TapOn(platform::SceneObject* control, platform::Vec2 at = {0.5f, 0.5f}) {
        ASSERT_NE(control, nullptr);
        auto* rect = platform::RectTransform::Of(control);
        ASSERT_NE(rect, nullptr) << control->Name();
        // The screen canvas's world corners are screen pixels: bottom-left, top-left, top-right.
        const auto c = rect->WorldCorners();
        // Moves from the lower-left corner along the rect's bottom and left edges. For a rect 200
        // wide and 60 high at (100, 50), the fractions (0.5, 1/6) give the point (200, 60).
        const platform::Vec3 point = c[0] + (c[3] - c[0]) * at.x + (c[1] - c[0]) * at.y;
        platform::Input::Tap({point.x, point.y});
        for (int frame = 0; frame < 3; ++frame)
            world.Step();
    }
    void OpenTheEditorByItsButton() {
        testing_overlays::Click(Page()->matchSlide->tacticsButton);
        Run(0.5);
        ASSERT_NE(Editor(), nullptr);
        ASSERT_TRUE(modals->ModalIsVisible());
    }
    // Through a whole bob, the arrow shows and its tip lies in the control's rect, and with `band` between
    // those heights of the rect, in fractions from its bottom.
    void ExpectTheTipIn(platform::SceneObject* control, const char* what,
                        std::pair<float, float> band = {0.0f, 1.0f}) {
        ASSERT_NE(control, nullptr) << what;
        auto* arrow = Overlay()->Arrow;
        // The child named "Tip" is what gets tested, because the arrow's own rect may overlap a
        // control that its point misses.
        auto* tip = arrow->Find("Tip");
        ASSERT_NE(tip, nullptr);
        Run(1); // past the fade-in
        EXPECT_GT(arrow->GetComponent<platform::FadeGroup>()->Alpha(), 0.9f) << what << ": the arrow shows";
        for (int frame = 0; frame < 20; ++frame) {
            Run(0.05);
            // The control's rect is read anew for each sample, so a layout that moves during the
            // second of sampling is followed.
            const platform::Rect r = platform::RectTransform::Of(control)->WorldRect();
            const platform::Vec3 at = tip->GetTransform().Position();
            // For a rect from y 100 with height 240, the slider's band of 1/12 to 3/12 allows
            // heights between 120 and 160.
            const float low = r.y + r.height * band.first, high = r.y + r.height * band.second;
            EXPECT_TRUE(at.x > r.x && at.x < r.XMax() && at.y > low && at.y < high)
                << what << ": the tip at (" << at.x << ", " << at.y << "), the control (" << r.x << ", "
                << r.y << ", " << r.width << " x " << r.height << "), heights " << low << " to " << high;
        }
    }
};

// Each lesson's arrow over the live tactics editor points into the control the lesson asks for, wherever
// the editor's layout puts it: the slider's track at the mentality asked for, Submit, the bench's robot
// to bring on and the tired robot he replaces; each step is taken by a tap.
TEST_F(TutorialMatchArrowTest, TheLessonsArrowsPointIntoTheEditorsControls) {
    DataManager::Instance().SetInterviewAnswers("aba");
    platform::Settings::SetInt("MATCH_TUTORIAL_TIME", 20);
    Open(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, 0, true);
    ASSERT_TRUE(RunToPause(24, 30));
    OpenTheEditorByItsButton();
    auto* tactics = Editor()->tactics;
    ASSERT_EQ(2, Tactics::TutorialMentality());
    // Value 2 of the seven, a sixth up the track: within half a step of it.
    auto* slider = &tactics->tacticsSlider->GetSceneObject();
    ExpectTheTipIn(slider, "the slider", {1.0f / 6 - 1.0f / 12, 1.0f / 6 + 1.0f / 12});
    TapOn(slider, {0.5f, 1.0f / 6});
    ASSERT_EQ(2, tactics->mentalityValue);
    auto* submit = &tactics->liveTacticList->submit->GetSceneObject();
    ExpectTheTipIn(submit, "Submit at minute 24");
    testing_overlays::Click(tactics->liveTacticList->submit);
    Run(1.5);
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED));

    ASSERT_TRUE(RunToPause(78, 200));
    OpenTheEditorByItsButton();
    // Taken from the editor opened just now. The first one was destroyed when it hid, so `tactics`
    // and the controls found through it must not be used from here on.
    auto* field = Editor()->tactics->tacticsField;
    auto* bench = field->FindSlot(MatchPlayer::FieldPositions::SUB3);
    // The answers "aba" make the OMCL player the tired one, so this is the slot the second arrow
    // has to reach.
    auto* tired = field->FindSlot(MatchPlayer::FieldPositions::OMCL);
    ASSERT_TRUE(bench && tired);
    ExpectTheTipIn(&bench->GetSceneObject(), "the bench's third robot");
    // The order matters: the arrow rests on the bench player until he is tapped, then moves to the
    // tired one, and only after both taps to Submit.
    TapOn(&bench->GetSceneObject());
    ExpectTheTipIn(&tired->GetSceneObject(), "the tired robot");
    TapOn(&tired->GetSceneObject());
    auto* list = Editor()->tactics->liveTacticList;
    ExpectTheTipIn(&list->submit->GetSceneObject(), "Submit at minute 78");
    testing_overlays::Click(list->submit);
    Run(1.5);
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION));
}

} // namespace
} // namespace Quorvela::match_page_test
