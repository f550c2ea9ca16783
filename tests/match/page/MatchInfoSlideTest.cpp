// The information slide: the team strength of the players on the pitch, and the texts it fills.
#include "MatchPageFixture.h"

#include "match/page/MatchInfo_Slide.h"

#include "platform/i18n/Localization.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::match_page_test {
namespace {

using Position = MatchPlayer::FieldPositions;

// Builds a player with its own SkillSum. The four values are passed separately so that a test can
// give the skill that should count a value unlike the other three.
std::shared_ptr<MatchPlayer> Robot(Position at, int attack, int midfield, int defense, int goalkeeper) {
    auto player = std::make_shared<MatchPlayer>();
    player->matchPositionEnum = at;
    player->skillSum = std::make_shared<Player::SkillSum>();
    player->skillSum->attack = attack;
    player->skillSum->midfield = midfield;
    player->skillSum->defense = defense;
    player->skillSum->goalkeeper = goalkeeper;
    return player;
}

TEST(MatchInfoSlideStrengthTest, OnlyPlayersOnThePitchCountWithTheValueOfTheirLine) {
    // Tens and up mark the one skill that should count for each position, single digits the ones
    // that should not. Adding a wrong skill, a 99 from the bench, SUBOUT or NONE, or failing on
    // the null entry would therefore show in the sum.
    const std::vector<std::shared_ptr<MatchPlayer>> lineup = {
        Robot(Position::GK, 1, 2, 3, 60),  // goalkeeper value only
        Robot(Position::DL, 1, 2, 30, 4),  // defence
        Robot(Position::DR, 1, 2, 31, 4),  // defence
        Robot(Position::DMC, 1, 20, 3, 4), // midfield
        Robot(Position::OMR, 1, 21, 3, 4), // midfield
        Robot(Position::FCL, 40, 2, 3, 4), // attack
        Robot(Position::FCR, 41, 2, 3, 4), // attack
        Robot(Position::SUB1, 99, 99, 99, 99),
        Robot(Position::SUB5, 99, 99, 99, 99),
        Robot(Position::SUBOUT, 99, 99, 99, 99),
        Robot(Position::NONE, 99, 99, 99, 99),
        nullptr,
    };
    // Goalkeeper 60, defence 61, midfield 41 and attack 81 make 243: a plain sum, not an average.
    EXPECT_FLOAT_EQ(MatchInfo_Slide::GetSquadStrength(lineup), 60 + 30 + 31 + 20 + 21 + 40 + 41);
    EXPECT_FLOAT_EQ(MatchInfo_Slide::GetSquadStrength({}), 0);
}

class MatchInfoSlideTest : public MatchPageScene {};

TEST_F(MatchInfoSlideTest, TheSlideNamesTheMatchAndFollowsTheEnd) {
    auto* page = platform::SceneObject::Create("MatchPage", root);
    page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
    auto* controller = page->AddComponent<MatchController>();
    match_test::Prepare(*controller, RunType::LIVEMATCH, Json{{"half1", match_test::Period(1, 45)}});
    // Set before OnData, after which the slide's text must show this id.
    controller->matchId = 700001;
    auto* slide = MatchInfo_Slide::Build(page);
    world.Step();
    slide->OnData(controller);
    EXPECT_EQ(slide->matchId->GetText(), "#ID: 700001");
    // Checked on its own, since the comparison below would also pass if both strings were empty.
    EXPECT_FALSE(slide->textH_TeamStrength->GetText().empty());
    // The expected text goes through the current culture, so the test does not depend on its digit
    // grouping.
    EXPECT_EQ(
        slide->textH_TeamStrength->GetText(),
        platform::Localization::Instance().CurrentCulture().FormatNumber(
            static_cast<double>(MatchInfo_Slide::GetSquadStrength(controller->HomeClub()->players)), "n0"));
    // Raised by hand, with no match played. No frame runs before the next check, so the slide's
    // handler must move the content at once, not over time.
    controller->OnEndMatch.Invoke();
    EXPECT_FLOAT_EQ(slide->holderContent->GetTransform().LocalPosition().y, 75);
}

} // namespace
} // namespace Quorvela::match_page_test
