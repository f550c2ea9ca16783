/*
 * Plays the interview of three questions as a player would and checks the answer letters, the pace
 * and what is stored. Left answers add an "a" and right answers a "b" to the slide's path, which
 * goes to DataManager and the settings only after the third. Open and Start have to run in that
 * order before an answer counts, and each answer needs its reaction time before the next question
 * is asked. Since the stored letters outlive a visit, the tests also check what a new or
 * broken-off visit does to them.
 */
#include "tests/home/onboarding/OnboardingTestSupport.h"

#include "home/onboarding/TeamSelect_Interview_Page.h"
#include "home/onboarding/TeamSelect_Interview_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "platform/engine/Settings.h"

namespace Quorvela::testing_overlays {
namespace {

// Each side can be chosen by its picture or by its button, and both must give the same letter.
enum class Control { LeftPicture, LeftButton, RightPicture, RightButton };

class InterviewTest : public OnboardingScene {
protected:
    void SetUp() override {
        OnboardingScene::SetUp();
        TeamSelect_Interview_Page::RegisterTemplate();
        ServePage(PageState::TEAM_SELECT_INTERVIEW, TeamSelect_Interview_Page::LOAD_PATH, false);
        StubPage(PageState::TEAM_SELECT);
        StubPage(PageState::CLUB);
        StartTutorialAt(TutorialState::INTERVIEW_WELCOME);
    }

    TeamSelect_Interview_Slide* Open() {
        pages->ShowPage(PageState::TEAM_SELECT_INTERVIEW, false);
        world.Step(2);
        auto* slide = ShownSlide<TeamSelect_Interview_Slide>();
        // The function returns a value, so a fatal assertion cannot be used here. Callers check
        // the pointer again with ASSERT_NE before using it.
        EXPECT_NE(slide, nullptr);
        // The greeting is typed and the start button has arrived.
        world.Advance(3.0);
        return slide;
    }

    void Start(TeamSelect_Interview_Slide* slide) {
        Click(slide->buttonIntroStart);
        world.Advance(1.5); // the answers have faded in
    }

    void Press(TeamSelect_Interview_Slide* slide, Control control) {
        switch (control) {
        case Control::LeftPicture:
            Click(slide->clickBehaviourLeft);
            break;
        case Control::LeftButton:
            Click(slide->choiceLeftButton);
            break;
        case Control::RightPicture:
            Click(slide->clickBehaviourRight);
            break;
        case Control::RightButton:
            Click(slide->choiceRightButton);
            break;
        }
    }
};

TEST_F(InterviewTest, EitherControlOfASideGivesItsLetterAndAllThreeAreStoredTogether) {
    struct Case {
        std::vector<Control> controls;
        std::string letters;
    };
    // The cases together use all four controls. Their letters differ, so a value left from an
    // earlier round cannot pass for the new one.
    const std::vector<Case> cases = {
        {{Control::LeftPicture, Control::RightButton, Control::LeftButton}, "aba"},
        {{Control::RightPicture, Control::RightPicture, Control::LeftPicture}, "bba"},
        {{Control::LeftButton, Control::LeftPicture, Control::RightButton}, "aab"},
    };
    for (const auto& c : cases) {
        http->ClearRequests();
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(slide->chosenInterviewPath.empty());
        Start(slide);
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            // The step counts from 1, so it is one ahead of the index of the answer about to be
            // given.
            EXPECT_EQ(slide->interviewStep, static_cast<int>(i) + 1);
            Press(slide, c.controls[i]);
            // Nothing is stored before the last answer.
            if (i + 1 < c.controls.size()) {
                // Compared with this round's letters and not with empty text, because from the
                // second round on the setting still holds the letters of the round before.
                EXPECT_NE(platform::Settings::GetString("InterviewAnswers"), c.letters);
            }
            // After the last answer, four seconds lie between the closing words at three and the
            // page change at six, so the slide can still be read below.
            world.Advance(4.0);
        }
        EXPECT_EQ(slide->chosenInterviewPath, c.letters);
        EXPECT_EQ(DataManager::Instance().InterviewAnswers(), c.letters);
        EXPECT_EQ(platform::Settings::GetString("InterviewAnswers"), c.letters);
        // One step for each stage, in order. The last one carries the letters, as in "102050:aba".
        const std::vector<std::string> steps = {"102010", "102020", "102030", "102040",
                                                "102050:" + c.letters};
        EXPECT_EQ(ReportedSteps(), steps);
        world.Advance(3.0);
        EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT);
        // The road keeps no history: back from the franchise page does not return to the interview.
        EXPECT_TRUE(pages->History().empty());
        // The finished interview has moved the tutorial on, so the next round needs it set back.
        StartTutorialAt(TutorialState::INTERVIEW_WELCOME);
    }
}

TEST_F(InterviewTest, EachQuestionTakesOneAnswerAndOnlyOnceItIsAsked) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // Before the start the answers cannot be chosen.
    Press(slide, Control::RightPicture);
    EXPECT_TRUE(slide->chosenInterviewPath.empty());
    Start(slide);
    Press(slide, Control::LeftPicture);
    world.Advance(0.2);
    // These presses come while the staff's reaction to the first answer is showing. They must
    // neither add a letter nor change the reaction text, which stays the one for answer a.
    Press(slide, Control::RightButton);
    Press(slide, Control::RightPicture);
    EXPECT_EQ(slide->chosenInterviewPath, "a");
    EXPECT_EQ(slide->questionText->GetText(), LocalizeHelper::Get("Game/TUT/staffresponseq1a"));
    world.Advance(4.0);
    EXPECT_EQ(slide->interviewStep, 2);
    EXPECT_EQ(slide->questionText->GetText(), LocalizeHelper::Get("Game/TUT/q2"));
    EXPECT_EQ(slide->choiceLeftText->GetText(), LocalizeHelper::Get("Game/TUT/answer2a"));
    // The second question brings its own texts and pictures.
    EXPECT_EQ(slide->choiceRightImage->GetSprite(), slide->interviewImage2B);
}

TEST_F(InterviewTest, TheClosingWordsComeThreeSecondsAfterTheLastAnswerAndTheFranchisePageThreeLater) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Start(slide);
    Press(slide, Control::LeftPicture);
    world.Advance(4.0);
    Press(slide, Control::LeftPicture);
    world.Advance(4.0);
    Press(slide, Control::RightPicture);
    // The checks sit close around both changes: step 3 at 2.9 seconds and step 4 at 3.1, then the
    // interview page at 5.9 and the franchise page at 6.2.
    world.Advance(2.9);
    EXPECT_EQ(slide->interviewStep, 3);
    world.Advance(0.2);
    EXPECT_EQ(slide->interviewStep, 4);
    EXPECT_EQ(slide->questionText->GetText(), LocalizeHelper::Get("Game/TUT/staffresponsedone1"));
    EXPECT_TRUE(slide->outroObj->ActiveSelf());
    world.Advance(2.8);
    EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT_INTERVIEW);
    world.Advance(0.3);
    EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT);
}

TEST_F(InterviewTest, LeavingBeforeTheLastAnswerKeepsTheAnswersStoredBefore) {
    // Answers of an earlier interview, which only a complete new one may replace.
    DataManager::Instance().SetInterviewAnswers("bab");
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    Start(slide);
    Press(slide, Control::LeftPicture);
    world.Advance(4.0);
    Press(slide, Control::LeftPicture);
    // Leaves right after the second answer, while its reaction is still running. The five seconds
    // that follow are longer than a reaction takes, so a late change by the abandoned slide would
    // show up in the stored answers.
    pages->ShowPage(PageState::CLUB, false);
    world.Advance(5.0);
    EXPECT_EQ(DataManager::Instance().InterviewAnswers(), "bab");
    EXPECT_EQ(platform::Settings::GetString("InterviewAnswers"), "bab");

    // A new visit starts over.
    slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->interviewStep, 1);
    EXPECT_TRUE(slide->chosenInterviewPath.empty());
}

} // namespace
} // namespace Quorvela::testing_overlays
