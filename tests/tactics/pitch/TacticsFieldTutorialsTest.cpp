/*
 * Checks the guided steps on the pitch: which slots can be clicked, where the arrow points and
 * which advice follows a placement. The tests put squad players on slots, set the tutorial state,
 * the interview answers or the preference marks, and then call the pitch's own entry points. For a
 * placement the order is lock, hide the hint for the chosen robot, then unlock, which starts the
 * advice run by presses of the staff button. Much of this state is static or stored, so tests with
 * several rows set it anew for each row.
 */
#include "tests/tactics/pitch/SlideFixture.h"

#include "core/PlayerPrefsHelper.h"
#include "home/assistant/PageAssistantButtonView.h"
#include "match/tutorial/MatchTutorialOverlay.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;

class TacticsFieldTutorialsTest : public SlideFixture {
protected:
    // The flag is static, so a test that left it on would put the next one into a tutorial.
    ~TacticsFieldTutorialsTest() override { TutorialManager::TutorialInProgress = false; }

    void InTutorialStep(TutorialState state) {
        TutorialManager::TutorialInProgress = true;
        TutorialManager::CurrentTutorialState = state;
    }
    // Places the squad's players by id and position (nothing is sent: a set-up placement).
    void Place(std::initializer_list<std::pair<std::int64_t, P>> placements) {
        for (auto [id, position] : placements)
            field->SetPlayerFieldBox(Slot(position), Player(id), true, false);
    }
    // A slot counts as open when its button is enabled; this is what locking and unlocking the
    // pitch changes.
    bool SlotOpen(P position) const {
        return Slot(position)->GetSceneObject().GetComponent<platform::Button>()->Enabled();
    }
    // Once the staff text is revealed, a press of its button.
    void PressStaffButton() {
        world.Advance(4);
        feedback->buttonStaffConfirm->clickBehaviour->GetSceneObject()
            .GetComponent<platform::Button>()
            ->Click();
        // One more frame lets the effect of the press take place before the caller looks at it.
        world.Step();
    }
    EffectTutorialArrow* Arrow() const { return field->effectTutorialArrow.Get(); }
};

TEST_F(TacticsFieldTutorialsTest, TheSubstitutionStepLetsOnlyItsTwoSlotsBeClickedInTurn) {
    struct Row {
        const char* answers;
        P bench, pitch;
    };
    // The second letter of the answers picks the pair: "a" gives SUB4 and OML, "c" gives SUB3 and
    // OMCL. The answer "x" has no second letter and must fall back to SUB3 and OMCL.
    for (const Row& row :
         {Row{"aaa", P::SUB4, P::OML}, Row{"aca", P::SUB3, P::OMCL}, Row{"x", P::SUB3, P::OMCL}}) {
        SCOPED_TRACE(row.answers);
        Rebuild();
        InTutorialStep(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION);
        DataManager::Instance().SetInterviewAnswers(row.answers);
        // No players are needed, since the filter here goes by slot and step alone.
        field->InitField({}, false);
        std::vector<P> passed;
        // Only clicks that get through the filter reach this listener, so the recorded list is the
        // measure of what was allowed.
        field->OnPositionClickedOnField = [&](FieldPositionBox* slot) {
            passed.push_back(slot->GetBoxPosition());
        };
        auto click = [&](P position) {
            Slot(position)->GetSceneObject().GetComponent<platform::Button>()->Click();
        };
        click(row.pitch); // the pitch slot before the bench slot
        click(P::GK);
        click(row.bench);
        click(P::GK);
        click(row.bench);
        click(row.pitch);
        click(row.bench); // after the substitution nothing
        // Of the seven clicks three pass. The bench slot may be clicked twice, the pitch slot only
        // after it, and the pitch click ends the turn, so the last bench click is swallowed.
        EXPECT_EQ(passed, (std::vector<P>{row.bench, row.bench, row.pitch}));

        // Once the step is complete every click goes through.
        TutorialManager::TutorialInProgress = false;
        click(P::GK);
        EXPECT_EQ(passed.back(), P::GK);
    }
}

TEST_F(TacticsFieldTutorialsTest, TheSelectedHighlightWaitsForTheBenchPlayerOfTheLetter) {
    Place({{21, P::SUB3}, {22, P::SUB4}, {23, P::MCL}});
    int raised = 0;
    // The check does more than answer: when it allows a slot during the step it also raises this
    // event, so the calls are counted.
    auto subscription = MatchTutorialOverlay::tacticsSubTutorial().Subscribe([&] { ++raised; });
    struct Row {
        const char* answers;
        bool inStep;
        P slot;
        bool allowed;
    };
    // The second letter decides whom the step waits for: "a" accepts the player on SUB4, "b" the
    // one on SUB3 and "c" the one on MCL. Outside the step nobody is held back.
    const Row rows[] = {
        {"aaa", true, P::SUB4, true}, {"aaa", true, P::SUB3, false}, {"aaa", true, P::MCL, false},
        {"aba", true, P::SUB3, true}, {"aba", true, P::SUB4, false}, {"aca", true, P::MCL, true},
        {"aaa", true, P::FC, true}, // an empty slot passes
        {"aaa", false, P::MCL, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.answers) + " " + MatchPlayer::FieldPositionText(row.slot));
        DataManager::Instance().SetInterviewAnswers(row.answers);
        if (row.inStep)
            InTutorialStep(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION);
        else
            TutorialManager::TutorialInProgress = false;
        // The counter runs on through all the rows, so only the difference shows what this row
        // raised.
        const int before = raised;
        EXPECT_EQ(TacticsField::SelectedHighlightAllowed(*Slot(row.slot)), row.allowed);
        // The empty slot counts too: it is allowed during the step and so raises the event, while
        // the row outside the step is allowed silently.
        EXPECT_EQ(raised - before, row.allowed && row.inStep ? 1 : 0);
    }
}

TEST_F(TacticsFieldTutorialsTest, TheArrowPointsAtTheWeakestCentralStarterOfTheRobotsMainSkill) {
    for (auto id : {11, 12, 13})
        Player(id)->TopSkillSkillCircleType = SkillCircleType::PLAYER_DEFENSE;
    Player(11)->topSkillValue = 70;
    Player(12)->topSkillValue = 60;
    Player(13)->topSkillValue = 60;
    // A weaker defender on the flank and a weaker midfielder in the centre are not chosen.
    Player(14)->topSkillValue = 50;
    Player(14)->TopSkillSkillCircleType = SkillCircleType::PLAYER_DEFENSE;
    Player(21)->topSkillValue = 40;
    // The candidates are the central defenders with 70, 60 and 60. The 50 on DL and the 40 on MC
    // are lower and would win if flank or main skill were ignored.
    Place({{1, P::GK}, {11, P::DC}, {12, P::DCL}, {13, P::DCR}, {14, P::DL}, {21, P::MC}});
    auto robot = Skilled(99, Type::defender, 10, 10, 90, 0);
    robot->TopSkillSkillCircleType = SkillCircleType::PLAYER_DEFENSE;
    robot->Personality->type = Player::PersonalityType::BRUTAL;

    // Locking closes the slots, stops the pages from sliding and shows the hint. Only the choice
    // of a robot opens a slot again, and then just the target.
    field->LockTacticsForPlacement();
    EXPECT_TRUE(PageManager::forceBlockSliding);
    EXPECT_TRUE(field->tutorialPlaceBrutProtObj->ActiveSelf());
    EXPECT_FALSE(SlotOpen(P::DCR));
    field->HideTutorialPlaceBrutProtObj(robot);
    world.Step();
    // DCL and DCR tie on 60; DCR comes later in the slot list.
    ASSERT_EQ(field->foundPlayerBox, Slot(P::DCR));
    EXPECT_TRUE(SlotOpen(P::DCR));
    EXPECT_FALSE(SlotOpen(P::DCL));
    EXPECT_FALSE(field->tutorialPlaceBrutProtObj->ActiveSelf());
    ASSERT_NE(Arrow(), nullptr);
    const auto circle = Slot(P::DCR)->positionHighlight->GetTransform().Position();
    // The arrow is placed 0.34 above the highlight and turned by 180 degrees.
    EXPECT_NEAR(Arrow()->GetTransform().Position().y, circle.y + 0.34f, 1e-3);
    EXPECT_FLOAT_EQ(Arrow()->GetTransform().LocalEulerAngles().z, 180);

    // The panel closes (arrow hidden, hint back), the robot is picked again: the same target.
    Player(12)->topSkillValue = 10;
    field->HideArrowBrutProt();
    world.Step();
    EXPECT_EQ(Arrow(), nullptr);
    EXPECT_TRUE(field->tutorialPlaceBrutProtObj->ActiveSelf());
    field->HideTutorialPlaceBrutProtObj(robot);
    world.Step();
    EXPECT_EQ(field->foundPlayerBox, Slot(P::DCR));
    ASSERT_NE(Arrow(), nullptr);

    // The drop lifts the lock and starts the brutal advice.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS);
    field->UnlockTacticsForPlacement();
    world.Step();
    EXPECT_FALSE(PageManager::forceBlockSliding);
    EXPECT_FALSE(field->tutBrutProtActivated);
    EXPECT_TRUE(SlotOpen(P::DCL));
    EXPECT_EQ(Arrow(), nullptr);
    EXPECT_TRUE(feedback->ModalIsVisible());
    // Three presses carry the brutal advice through to its mark. The protective mark must stay
    // open, since each kind of advice records its own.
    for (int press = 0; press < 3; ++press)
        PressStaffButton();
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED));
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_PLACED));
}

TEST_F(TacticsFieldTutorialsTest, TheProtectiveAdviceRunsStepsFourAndFiveAndMarksItsOwnEvent) {
    auto robot = Skilled(99, Type::defender, 10, 10, 90, 0);
    robot->Personality->type = Player::PersonalityType::PROTECTIVE;
    Place({{11, P::DC}});
    field->LockTacticsForPlacement();
    field->HideTutorialPlaceBrutProtObj(robot);
    world.Step();
    field->UnlockTacticsForPlacement();
    world.Step();
    // The protective advice enters the shared step table at 4 as soon as the lock is lifted, and
    // the first press leads to 5.
    EXPECT_EQ(field->tutorialMentalityNextStep, 4);
    auto press = [&] { PressStaffButton(); };
    press();
    EXPECT_EQ(field->tutorialMentalityNextStep, 5);
    // The press on step 5 already sets the mark, while the message itself needs one more press to
    // close.
    press();
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_PLACED));
    EXPECT_FALSE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED));
    // The last press closes the message.
    press();
    world.Advance(0.5);
    EXPECT_FALSE(feedback->ModalIsVisible());
    // Numbers outside the table change nothing.
    field->NextStep(6);
    field->NextStep(0);
    EXPECT_EQ(field->tutorialMentalityNextStep, 5);
}

TEST_F(TacticsFieldTutorialsTest, WithNoOutfieldStarterEverySlotOpensAndNoArrowShows) {
    // A keeper and a substitute are not candidates for the arrow, so the search comes back empty.
    Place({{1, P::GK}, {21, P::SUB3}});
    field->LockTacticsForPlacement();
    field->HideTutorialPlaceBrutProtObj(Skilled(99, Type::defender, 10, 10, 90, 0));
    world.Step();
    EXPECT_EQ(field->foundPlayerBox, nullptr);
    EXPECT_EQ(Arrow(), nullptr);
    // With no target to open, leaving the lock on would give the player no slot to drop the robot
    // on, so all of these must be open, the bench included.
    for (P position : {P::GK, P::DCL, P::FC, P::SUB2})
        EXPECT_TRUE(SlotOpen(position)) << MatchPlayer::FieldPositionText(position);
    EXPECT_TRUE(world.Logged("no slot to point", platform::LogLevel::Warning));
}

TEST_F(TacticsFieldTutorialsTest, TheTransferPointerFindsTheWeakestHealthyStarter) {
    // The lowest values are ruled out: 10 sits on the bench and 30 is injured. Of the remaining 60
    // and 50 the forward with 50 is chosen.
    Place({{11, P::DCL}, {12, P::DCR}, {31, P::FC}, {21, P::SUB3}});
    Player(11)->topSkillValue = 30;
    Player(11)->status->injury = 5;
    Player(12)->topSkillValue = 60;
    Player(31)->topSkillValue = 50;
    Player(21)->topSkillValue = 10;
    field->TransferTutorialActivate();
    // The pointer also makes the next strength rise stay on screen instead of fading.
    EXPECT_TRUE(field->stickyNumbers);
    EXPECT_TRUE(field->tutorialArrow->ActiveSelf());
    EXPECT_EQ(field->playerGlow->Parent(), &Slot(P::FC)->GetSceneObject());
    EXPECT_EQ(field->positionHolderFieldPlayer, platform::RectTransform::Of(&Slot(P::FC)->GetSceneObject()));
    // A forward's arrow points from below without mirroring.
    EXPECT_EQ(field->tutorialArrowImage->GetTransform().LocalPosition().y, -100);
    EXPECT_EQ(field->tutorialArrowImage->GetTransform().LocalScale(), (platform::Vec3{1, 1, 1}));
}

TEST_F(TacticsFieldTutorialsTest, TheAssistantOffersAdviceOnlyWhenItsMarkIsOpenAndThePlacementDone) {
    auto* pages = PageManager::Instance();
    // The pitch is handed no reference to the assistant button. The button is attached to the bar,
    // and the bar to the page manager's instance, before any row runs.
    auto* bar = TopBar::Create(canvas);
    pages->topBar = bar;
    auto* assistant = PageAssistantButtonView::Create(canvas);
    bar->pageAssistantButton = assistant;
    struct Row {
        const char* type;
        bool adviceTaken, brutPlaced, protPlaced;
        bool offered;
        // This mark must be set after the call in every row, even where no advice was offered.
        PlayerPrefsEvent marked;
    };
    using E = PlayerPrefsEvent;
    // An offer needs the placement mark of the same type: a protective placement does not help
    // "brutality", nor a brutal one "protection".
    const Row rows[] = {
        {"brutality", false, true, false, true, E::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED},
        {"brutality", false, false, true, false, E::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED},
        {"brutality", true, true, false, false, E::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED},
        {"protection", false, false, true, true, E::ADVICE_TAKEN_AFTER_PROT_PLACED},
        {"protection", false, true, false, false, E::ADVICE_TAKEN_AFTER_PROT_PLACED},
        {"protection", true, false, true, false, E::ADVICE_TAKEN_AFTER_PROT_PLACED},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + (row.adviceTaken ? " taken" : "") +
                     (row.brutPlaced ? " brut" : "") + (row.protPlaced ? " prot" : ""));
        // Preferences outlast a row and the call itself sets one of these marks, so all four are
        // cleared before the row's own are set.
        for (E event : {E::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED, E::ADVICE_TAKEN_AFTER_PROT_PLACED,
                        E::FIRST_BRUT_PLACED_TACTICS, E::FIRST_PROT_PLACED_TACTICS})
            PlayerPrefsHelper::MarkAsIncomplete(event);
        // The same mark stands for taken advice in rows of both types. In the last row it alone
        // holds back the protective offer, although the protective mark is still open and the
        // placement is done.
        if (row.adviceTaken)
            PlayerPrefsHelper::MarkAsComplete(E::ADVICE_TAKEN_AFTER_PROT_BRUT_PLACED);
        if (row.brutPlaced)
            PlayerPrefsHelper::MarkAsComplete(E::FIRST_BRUT_PLACED_TACTICS);
        if (row.protPlaced)
            PlayerPrefsHelper::MarkAsComplete(E::FIRST_PROT_PLACED_TACTICS);
        // Switched off by hand, so that an offer from the row before is not mistaken for a new
        // one.
        assistant->needAdviceObject->SetActive(false);
        field->EndMentalityTutorial(row.type);
        EXPECT_EQ(assistant->needAdviceObject->ActiveSelf(), row.offered);
        EXPECT_TRUE(PlayerPrefsHelper::IsComplete(row.marked));
    }
}

} // namespace
} // namespace Quorvela::tactics_test
