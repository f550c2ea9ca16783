/*
 * Follows tactics presets from stored text to the pitch and on to the request that saves them. The
 * parsing rules are tested alone first. The other tests press the preset button, which reads the
 * stored texts and opens a modal listing formations and line-ups, and then close it with or
 * without a choice. A choice refills the pitch over several frames and a delayed save follows, so
 * these tests advance the clock in measured steps.
 */
#include "tests/tactics/pitch/SlideFixture.h"

#include "session/TutorialManager.h"
#include "tactics/TacticsPresetSelect_Modal.h"
#include "tactics/pitch/PresetTexts.h"
#include "ui/buttons/CustomButton.h"
#include "ui/visuals/MaterialProperties.h"

#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

namespace Quorvela::tactics_test {
namespace {

using P = FieldPositions;

TEST(PresetTextsTest, ReadsFormationsAndLineUpsByTheCommaRule) {
    const std::vector<P> fourFourTwo = {P::GK,  P::DL,  P::DCL, P::DCR, P::DR, P::ML,
                                        P::MCL, P::MCR, P::MR,  P::FCL, P::FCR};
    struct FormationRow {
        const char* text;
        // No value means that the text can't be read. An empty list means that it was read and
        // held nothing, as for "" and ",,,".
        std::optional<std::vector<P>> read;
    };
    // Case and a trailing comma don't matter, but spaces do: " dl" is not trimmed and matches no
    // position. One unknown name rejects the whole text, not just that piece.
    const FormationRow formations[] = {
        {"gk,dl,dcl,dcr,dr,ml,mcl,mcr,mr,fcl,fcr", fourFourTwo},
        {"GK,DL,DCL,DCR,DR,ML,MCL,MCR,MR,FCL,FCR,", fourFourTwo},
        {"", std::vector<P>{}},
        {",,,", std::vector<P>{}},
        // Pieces of one letter drop; a centre name is its own member, not a neighbour.
        {"g,dmc,X,omc,", std::vector<P>{P::DMC, P::OMC}},
        {"gk,striker", std::nullopt},
        {"gk, dl", std::nullopt},
    };
    for (const auto& row : formations) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PresetTexts::ReadFormation(row.text), row.read);
    }
    struct LineUpRow {
        const char* text;
        std::optional<std::vector<std::int64_t>> read;
    };
    // One-character pieces drop here too, so "7,12,3,45" gives 12 and 45. A piece must be a number
    // to its last character, with a minus sign allowed but no plus. The largest 64-bit value is
    // read, and one more overflows and rejects the text.
    const LineUpRow lineUps[] = {
        {"910001,910002,", std::vector<std::int64_t>{910001, 910002}},
        {"7,12,3,45", std::vector<std::int64_t>{12, 45}},
        {"-12,9223372036854775807", std::vector<std::int64_t>{-12, 9223372036854775807}},
        {"", std::vector<std::int64_t>{}},
        {"12,ab", std::nullopt},
        {"12x,", std::nullopt},
        {"9223372036854775808,", std::nullopt},
        {"+12", std::nullopt},
    };
    for (const auto& row : lineUps) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PresetTexts::ReadLineUp(row.text), row.read);
    }
}

class TacticsFieldPresetsTest : public SlideFixture {
protected:
    void PressPresets() {
        field->button_Refresh->GetSceneObject().GetComponentInChildren<platform::Button>(true)->Click();
        // Past the modal's fade-in, so it may be hidden.
        world.Advance(0.3);
    }
    // Null when the current modal is of another type, so tests check it before reading the lists.
    TacticsPresetSelect_Modal* Modal() const {
        return dynamic_cast<TacticsPresetSelect_Modal*>(modals->CurrentModal());
    }
};

TEST_F(TacticsFieldPresetsTest, AFreshDeviceOffersTheBuiltInFormationsAndTheCurrentOnes) {
    PressPresets();
    ASSERT_NE(Modal(), nullptr);
    EXPECT_TRUE(modals->ModalIsVisible());
    const auto& formations = Modal()->Formations();
    // Four built-in formations, three saved ones and, at the end, the one now on the pitch.
    ASSERT_EQ(formations.size(), 8u);
    EXPECT_EQ(formations[0], PresetTexts::ReadFormation(field->staticFormation442));
    EXPECT_EQ(formations[3], PresetTexts::ReadFormation(field->staticFormation32212));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(formations[i].size(), 11u) << i;
    // The saved places are listed even when nothing is stored, which keeps the index of the
    // current formation fixed at 7.
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_TRUE(formations[i].empty()) << i;
    EXPECT_EQ(formations[7], (std::vector<P>{P::GK, P::DC}));
    // Three empty saved line-ups, then the ids now on the pitch in the order of the positions
    // above.
    EXPECT_EQ(Modal()->LineUps(), (std::vector<std::vector<std::int64_t>>{{}, {}, {}, {1, 11}}));
    EXPECT_EQ(Modal()->TotalPlayers(), 16);
    // One fewer than the formations, because the current one is taken from the pitch and has no
    // text.
    EXPECT_EQ(field->formationStrings.size(), 7u);
    EXPECT_EQ(field->lineUpStrings, (std::vector<std::string>{"", "", ""}));

    // A second press rebuilds the lists instead of adding to them.
    modals->Hide();
    world.Advance(0.5);
    PressPresets();
    // Appending to the old lists would give 16 formations and 8 line-ups here.
    EXPECT_EQ(field->formationEnums.size(), 8u);
    EXPECT_EQ(field->listOfSavedLineUps.size(), 4u);
    EXPECT_EQ(Modal()->Formations().size(), 8u);
}

TEST_F(TacticsFieldPresetsTest, StoredPresetsAreReadAndBrokenOnesShowEmpty) {
    // Ids 10 to 25, all of two digits, so none is dropped when the text is read.
    std::string sixteen;
    for (int id = 10; id < 26; ++id)
        sixteen += std::to_string(id) + ",";
    platform::Settings::SetString("playerSavedFormation1", "GK,DL,DCL,DCR,DR,ML,MCL,MCR,MR,FCL,FCR,");
    platform::Settings::SetString("playerSavedFormation2", "GK,DL,WINGER,");
    platform::Settings::SetString("playerSavedFormation3", "GK,DL,DCL,");
    platform::Settings::SetString("playerSavedLineup1", sixteen);
    platform::Settings::SetString("playerSavedLineup2", "12,ab,");
    // One-digit ids drop, which leaves eleven of sixteen.
    platform::Settings::SetString("playerSavedLineup3", "1,2,11,12,13,14,15,21,22,23,24,25,26,31,32,33,");
    PressPresets();
    ASSERT_NE(Modal(), nullptr);
    const auto& formations = Modal()->Formations();
    EXPECT_EQ(formations[4], formations[0]);
    EXPECT_TRUE(formations[5].empty());
    // This text holds valid names but three positions instead of eleven, so it is treated like an
    // unreadable one.
    EXPECT_TRUE(formations[6].empty());
    const auto& lineUps = Modal()->LineUps();
    EXPECT_EQ(lineUps[0].size(), 16u);
    EXPECT_EQ(lineUps[0].front(), 10);
    EXPECT_TRUE(lineUps[1].empty());
    // Its ids are valid numbers, but once the short ones are dropped too few are left for a full
    // line-up.
    EXPECT_TRUE(lineUps[2].empty());
    for (const char* key :
         {"playerSavedFormation2", "playerSavedFormation3", "playerSavedLineup2", "playerSavedLineup3"})
        EXPECT_TRUE(world.Logged(std::string("the preset \"") + key + "\"", platform::LogLevel::Warning))
            << key;
    // The broken texts stay stored, so the manager can save over them.
    EXPECT_EQ(platform::Settings::GetString("playerSavedFormation2"), "GK,DL,WINGER,");
    EXPECT_EQ(field->playerSavedLineUp2, "12,ab,");
}

TEST_F(TacticsFieldPresetsTest, EveryCloseTurnsTheOverlaysOffAndOnlyAChoiceRefills) {
    // A zone lit by hand, to show that closing the modal clears it even when nothing was chosen.
    field->brutMat->SetFloat("_DCL", 1);
    PressPresets();
    modals->Hide();
    world.Advance(0.5);
    EXPECT_FLOAT_EQ(field->brutMat->GetFloat("_DCL"), 0);
    // Closing without a choice puts no line-up on the pitch, and no refill is left running.
    EXPECT_EQ(list->GetOnFieldCount(), 0);
    EXPECT_TRUE(field->refreshComplete);

    PressPresets();
    // Writes the choice straight into the modal instead of pressing its buttons. The
    // formationHasChanged flag marks it as a choice to apply on closing.
    Modal()->savedFormation = Formation442();
    Modal()->useBestLineUp = true;
    Modal()->formationHasChanged = true;
    modals->Hide();
    // Long enough for the modal to close and hand the preset to the field, but too short for the
    // refill to end.
    world.Advance(0.2);
    EXPECT_FALSE(field->refreshComplete);
    EXPECT_EQ(field->tacticsPresetPositions, Formation442());
    EXPECT_TRUE(field->tacticsPresetUseBest);
    world.Advance(0.5);
    EXPECT_EQ(list->GetOnFieldCount(), 11);
    EXPECT_EQ(Occupant(P::GK), 1);
}

TEST_F(TacticsFieldPresetsTest, TheFirstPressCompletesTheLineUpStepAndThePresetStepHoldsTheModal) {
    // These are static and outlive the fixture, so the flag is reset at the end to keep later
    // tests out of the tutorial.
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP;
    PressPresets();
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP));
    EXPECT_FALSE(field->button_Refresh->IsInteractable());
    EXPECT_TRUE(modals->BlockHide());
    // Has no effect while BlockHide() is true, so the modal is still visible after the time a
    // normal close takes.
    modals->Hide();
    world.Advance(0.5);
    EXPECT_TRUE(modals->ModalIsVisible());
    TutorialManager::TutorialInProgress = false;
}

TEST_F(TacticsFieldPresetsTest, AnAppliedPresetSendsOneWholeLineUpASecondAndAHalfLater) {
    PressPresets();
    ASSERT_NE(Modal(), nullptr);
    Modal()->formationsArray[0]->ClickAction();
    Modal()->ChoseLineUp(TacticsPresetSelect_Modal::BEST_AVAILABLE);
    // Taken before ApplyTactics(), so the measured delay includes the fade-out of the modal.
    const double applied = platform::Time::TimeSinceStart();
    Modal()->ApplyTactics();
    // Shorter than the 1.5 s wait of the save alone, so nothing can have been sent yet.
    world.Advance(1.4);
    EXPECT_TRUE(LineUps(kFullLineUp).empty());
    world.Advance(1);
    ASSERT_EQ(LineUps(kFullLineUp).size(), 1u);
    EXPECT_EQ(LineUps(kFullLineUp)[0].size(), 16u) << "the 4-4-2 of the best players and five substitutes";
    // A second entry would mean that the refill saved in parts. The check also guards the index
    // used below.
    ASSERT_EQ(sentAt.size(), 1u);
    // The modal fades out (0.2 s), the pitch refills over some frames, then the save waits 1.5 s.
    EXPECT_GE(sentAt[0] - applied, 1.7);
    // The sum of both advances, 1.4 and 1 second. The lower bound is the fade plus the wait, 0.2 +
    // 1.5.
    EXPECT_LT(sentAt[0] - applied, 2.4);
    // The index of the chosen formation is stored, and the first one was clicked.
    EXPECT_EQ(platform::Settings::GetInt(TacticsPresetSelect_Modal::LAST_USED_FORMATION_KEY), 0);
    EXPECT_NE(Occupant(P::FCR), 0);
}

} // namespace
} // namespace Quorvela::tactics_test
