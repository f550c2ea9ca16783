/*
 * Feeds season results to the evaluation modal and checks the texts, pictures, board comment and
 * login bar it makes of them, then checks the sounds and the page change of the league-unlocked
 * modal. The evaluation tests build a reply with Status, open and fill the modal with Evaluation
 * and close it with Reset before the next one. The unlocked test depends on exact times, so it
 * opens its modal without letting the clock run.
 */
#include "tests/competitions/modals/CompetitionModalsScene.h"

#include "competitions/modals/LeagueUnlocked_ModalContent.h"
#include "competitions/modals/SeasonEvaluation_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/visuals/ConfettiController.h"

#include "platform/engine/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_overlays {
namespace {

using platform::Json;

std::string Tr(const char* term) {
    return LocalizeHelper::Get(term);
}
// Builds the expected label from the translated word, a space and the number, for example the word
// for round followed by 4.
std::string Round(const char* number) {
    return Tr("Tournaments/RoundNames/Round") + " " + number;
}

class SeasonEvaluationTest : public CompetitionModalsScene {
protected:
    // Gives back null when the modal could not be opened, and then skips Set; callers assert on
    // the result before they read any label.
    SeasonEvaluation_Modal* Evaluation(const Json& data) {
        auto* modal = Open<SeasonEvaluation_Modal>(ModalType::SEASON_EVALUATION, "SeasonEvaluation_Modal");
        if (modal)
            modal->Set(data);
        return modal;
    }
    // After this the pointer from Evaluation belongs to a closed modal, so whatever is needed
    // later has to be copied out first.
    void Reset() {
        modals->ForceHide();
        world.Advance(0.5);
    }
    // Wraps the three results the way the modal expects them. An empty object for a competition
    // stands for a reply without any result for it.
    static Json Status(Json league, Json cup, Json cl) {
        return {{"tournament_status", {{"league", league}, {"cup", cup}, {"cl", cl}}}};
    }
};

TEST_F(SeasonEvaluationTest, PlacesAndRoundsOfTheThreeCompetitions) {
    // For the league a round number beats the text, so 12 with round 5 gives #5, and picture 2
    // beats both and gives the promotion text. In the cups a smaller number is a later round: 1 is
    // the winner, 2 the runner-up, 4 the quarter-final, while 7 reads as round 4 and 12 as round
    // 1. A number may also come as text, as \"2\" does.
    const struct {
        const char* name;
        Json league, cup, cl;
        std::string leagueText, cupText, clText;
    } cases[] = {
        {"numbers",
         {{"text", "3"}},
         {{"round_number", 1}},
         {{"round_number", 6}},
         "#3",
         Tr("Matches/NextMatch/Winner"),
         Tr("Tournaments/RoundNames/Group Stage")},
        {"round number wins",
         {{"text", "12"}, {"round_number", 5}},
         {{"round_number", 4}},
         {{"round_number", "2"}},
         "#5",
         Tr("Tournaments/RoundNames/QuarterFinal"),
         Tr("Matches/NextMatch/RunnerUp")},
        {"promotion picture",
         {{"image", 2}, {"text", "7"}},
         {{"round_number", 7}},
         {{"round_number", 5}},
         Tr("Help/Advice/league10"),
         Round("4"),
         Tr("Tournaments/RoundNames/Roundof16")},
        {"texts",
         {{"text", "league_win"}},
         {{"round_number", 12}},
         {{"text", "cl_dnq"}},
         Tr("Matches/NextMatch/Winner"),
         Round("1"),
         Tr("Matches/NextMatch/NotQualified_CL")},
        {"longer cup text",
         {{"text", "promotion"}},
         {{"text", "cup_dnq"}},
         {{"text", "runner_up"}},
         Tr("Help/Advice/league10"),
         Tr("Matches/NextMatch/NotQualified_CL"),
         Tr("Matches/NextMatch/RunnerUp")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* modal = Evaluation(Status(c.league, c.cup, c.cl));
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->labelLeaguePosition->PlainText(), c.leagueText);
        EXPECT_EQ(modal->labelCupPosition->PlainText(), c.cupText);
        EXPECT_EQ(modal->labelChampionsLeaguePosition->PlainText(), c.clText);
        Reset();
    }
}

TEST_F(SeasonEvaluationTest, PicturesCommentsAndTheLoginBar) {
    auto* modal = Evaluation(
        Status({{"image", 3}}, {{"image", 2}, {"round_number", 1}}, {{"image", 1}, {"text", "x"}}));
    ASSERT_NE(modal, nullptr);
    // The same picture number differs by competition: 2 is the promotion for the league but the
    // winner for the cup, while the league's win is 3.
    EXPECT_EQ(modal->imageLeague->GetSprite(), modal->LeagueWinSprite);
    EXPECT_EQ(modal->imageCup->GetSprite(), modal->cupWinnerSprite);
    EXPECT_EQ(modal->imageChampionsLeague->GetSprite(), modal->CLStandardnSprite);
    EXPECT_EQ(modal->labelChampionsLeaguePosition->PlainText(), "") << "a short text that is no number stays";
    Reset();

    // 3 has a text it shares with 2 by its name, and both 0 and a missing comment fall back to v4.
    const struct {
        Json comment;
        const char* term;
    } comments[] = {{1, "Staff/Seasonevaluation/v1"},
                    {3, "Staff/Seasonevaluation/v2andv3"},
                    {7, "Staff/Seasonevaluation/v7"},
                    {0, "Staff/Seasonevaluation/v4"},
                    {nullptr, "Staff/Seasonevaluation/v4"}};
    for (const auto& c : comments) {
        SCOPED_TRACE(c.term);
        Json data = Status(Json::object(), Json::object(), Json::object());
        // A null entry leaves the key out of the reply altogether, which is a different input from
        // a comment of 0.
        if (!c.comment.is_null())
            data["board_comment"] = c.comment;
        modal = Evaluation(data);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->labelStaffMessage->PlainText(), Tr(c.term));
        Reset();
    }

    // Seven days fill half the bar; without the key the bar keeps its layout.
    Json data = Status(Json::object(), Json::object(), Json::object());
    modal = Evaluation(data);
    ASSERT_NE(modal, nullptr);
    // Width and text are copied before Reset closes this modal; they are compared further down,
    // after the second modal has been opened.
    const float layoutWidth = modal->progressBarFill->SizeDelta().x;
    const std::string layoutText = modal->labelProgressBarText->PlainText();
    Reset();
    data["unique_daily_logins"] = 7;
    modal = Evaluation(data);
    ASSERT_NE(modal, nullptr);
    // 7 of 14 days gives 270, half of a full width of 540.
    EXPECT_FLOAT_EQ(modal->progressBarFill->SizeDelta().x, 270);
    EXPECT_EQ(modal->labelProgressBarText->PlainText(), "7 / 14");
    EXPECT_EQ(modal->labelProgressBarHeaderText->PlainText(), Tr("Game/Unique days with login last season"));
    EXPECT_EQ(layoutWidth, 0);
    EXPECT_EQ(layoutText, "");
    // The secretary welcomes the manager above the modal.
    world.Advance(1);
    ASSERT_TRUE(feedback->ModalIsVisible());
    EXPECT_EQ(feedback->labelStaffText->PlainText(),
              Tr("Staff/Staff_modals/Welcome to the new season, boss"));
}

class LeagueUnlockedTest : public CompetitionModalsScene {
protected:
    void SetUp() override {
        CompetitionModalsScene::SetUp();
        // Clips of their own, told apart from the modal sounds.
        clips["Flexman"] = platform::AudioClip::Load("test/tone_1s_stereo.wav");
        clips["Canister"] = platform::AudioClip::Load("test/tone_750ms.ogg");
        // Each sound gets a different clip, so the counts by name below can tell which of the two
        // is playing.
        sound->soundConfig.trainingFlexmanAppears.clip = clips["Flexman"];
        sound->soundConfig.rewardsCanisterReveal4.clip = clips["Canister"];
        // The next-match page needs a template and a served reply, because closing the modal leads
        // there.
        RegisterPageTemplate("TestNextMatch", PageState::MATCHES_NEXTMATCH);
        ServePage(PageState::MATCHES_NEXTMATCH, "TestNextMatch", true);
    }
    // Does not use Open, which advances the clock by 0.5 s; that would use up most of the time
    // before the sounds at 0.6 s and 0.8 s.
    LeagueUnlocked_ModalContent* OpenUnlocked() {
        LeagueUnlocked_ModalContent::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::LEAGUE_UNLOCKED, "LeagueUnlocked_Modal"});
        auto* modal =
            dynamic_cast<LeagueUnlocked_ModalContent*>(modals->SetModal(ModalType::LEAGUE_UNLOCKED));
        if (modal)
            modals->Show();
        return modal;
    }
};

TEST_F(LeagueUnlockedTest, TheSoundsPlayInTheirOrderEvenAfterAnEarlyClose) {
    auto* modal = OpenUnlocked();
    ASSERT_NE(modal, nullptr);
    // Reads the raw text, since the sprite tag is markup and the check is about the tag itself.
    EXPECT_NE(modal->header->GetText().find("<sprite=20>"), std::string::npos) << modal->header->GetText();
    EXPECT_EQ(modal->bodyText->PlainText(), Tr("Matches/NextMatch/Nullleaguetext2"));
    EXPECT_TRUE(modal->confettiController->isEmitting);
    world.Advance(0.3);
    // Closes at 0.3 s, before either sound is due, so the sounds have to outlive the modal. The
    // next step reaches 0.65 s, between the two sounds, and the last one 0.85 s, past both.
    Click(modal->closeModal);
    world.Advance(0.35);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    EXPECT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH) << "the button always lands on the next match";
    EXPECT_EQ(Playing("Flexman"), 1) << "0.6 s";
    EXPECT_EQ(Playing("Canister"), 0);
    world.Advance(0.2);
    EXPECT_EQ(Playing("Canister"), 1) << "0.8 s";
}

} // namespace
} // namespace Quorvela::testing_overlays
