// The statistics slide: numbers and bars per club, halves for nothing, possession only at the end and
// from the right source.
#include "MatchPageFixture.h"

#include "match/page/MatchStatsPanel.h"
#include "match/page/Match_Stats_Slide.h"
#include "match/page/PercentageBar.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::match_page_test {
namespace {

using State = MatchControllerData::MatchState;

// Fixture with a statistics slide on a controller of the sample match. Clubs 5001 and 5002 are
// home and away. Tests change the controller's statistics or state directly and then trigger a
// redraw, by an event or by calling the panel.
class MatchStatsSlideTest : public MatchPageScene {
protected:
    void Start(RunType run) {
        page = platform::SceneObject::Create("MatchPage", root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
        match_test::Prepare(*controller, run, Json{{"half1", match_test::Period(1, 45)}});
        slide = Match_Stats_Slide::Build(page);
        world.Step();
        slide->OnData(controller);
        panel = slide->statsPanel;
    }
    // The panel draws a share as the width of one half of a bar, so the size delta is what the
    // ratios are checked against.
    static float Width(PercentageBar* bar, bool left) {
        return (left ? bar->leftBar : bar->rightBar)->SizeDelta().x;
    }

    platform::SceneObject* page = nullptr;
    MatchController* controller = nullptr;
    Match_Stats_Slide* slide = nullptr;
    MatchStatsPanel* panel = nullptr;
};

// With 6 shots to 2, the home club has 6 / 8 = 0.75 of the 900 wide bar, which is 675, and the
// away club the remaining 225. No set pieces on either side give a sum of zero and no ratio, so
// the bar is split at 450.
TEST_F(MatchStatsSlideTest, NumbersAndBarsPerClubWithHalvesWhenNeitherHasAny) {
    Start(RunType::LIVEMATCH);
    EXPECT_FALSE(slide->_rendered) << "a live match renders once the slide was shown";
    auto& home = controller->matchStats[5001];
    auto& away = controller->matchStats[5002];
    home.shots = 6;
    away.shots = 2;
    home.shotsOnTarget = 3;
    home.yellowCards = 1;
    away.yellowCards = 1;
    away.redCards = 1;
    // Changing the numbers draws nothing; the new minute is what makes the slide read them.
    controller->OnNewMinute.Invoke(30);
    EXPECT_EQ(panel->S_Home->GetText(), "6");
    EXPECT_EQ(panel->S_Away->GetText(), "2");
    EXPECT_EQ(panel->C_Home->GetText(), "1");
    EXPECT_EQ(panel->C_Away->GetText(), "2") << "yellow and red together";
    EXPECT_FLOAT_EQ(Width(panel->shotsBar, true), 900 * 0.75f);
    EXPECT_FLOAT_EQ(Width(panel->shotsBar, false), 900 * 0.25f);
    EXPECT_FLOAT_EQ(Width(panel->setBar, true), 450) << "no set pieces: equal halves";
    EXPECT_FLOAT_EQ(Width(panel->setBar, false), 450);
    EXPECT_FALSE(panel->posession->ActiveSelf()) << "possession only at the end";
}

TEST_F(MatchStatsSlideTest, PossessionComesAtTheEndFromTheFeedOrInAReplayFromTheStoredMatch) {
    Start(RunType::LIVEMATCH);
    controller->postMatchData = PostMatch::GetPostMatch(Json{{"possession", {{"home", 56}, {"away", 44}}}});
    // The test does not run the controller's own end of match, so the state is set by hand. It has
    // to be set before the event, because possession is shown only in this state.
    controller->matchState = State::ENDGAME;
    controller->OnEndMatch.Invoke();
    EXPECT_TRUE(panel->posession->ActiveSelf());
    EXPECT_EQ(panel->P_Home->GetText(), "56%");
    EXPECT_EQ(panel->P_Away->GetText(), "44%");
    // The content is moved to this height when the possession part is shown.
    EXPECT_FLOAT_EQ(slide->holderContent->GetTransform().LocalPosition().y, 75);
    page->Destroy();
    world.Step();

    Start(RunType::RELIVE);
    EXPECT_TRUE(slide->_rendered) << "a replay renders at once";
    // The feed's data and the stored match carry different figures on purpose. Reading 61 and 39
    // below proves that a replay takes the stored ones although the others are present too.
    controller->postMatchData = PostMatch::GetPostMatch(Json{{"possession", {{"home", 56}, {"away", 44}}}});
    auto stored = std::make_shared<Match::PostMatchData>();
    stored->possesion = std::make_shared<Match::Possession>(Match::Possession{.home = 61, .away = 39});
    if (!controller->match->data)
        controller->match->data = std::make_shared<Match::MatchData>();
    controller->match->data->postMatch = stored;
    controller->matchState = State::ENDGAME;
    // The panel is updated directly here, without the event of the end of the match, so the choice
    // of source is tested by itself.
    panel->UpdateStats();
    EXPECT_EQ(panel->P_Home->GetText(), "61%");
    EXPECT_EQ(panel->P_Away->GetText(), "39%");
}

} // namespace
} // namespace Quorvela::match_page_test
