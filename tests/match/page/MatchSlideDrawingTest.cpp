// The live slide drawn offscreen in the middle of a match.
#include "tests/match/MatchTestSupport.h"
#include "tests/support/ScreenPixels.h"

#include "match/page/MatchBar.h"
#include "match/page/Match_Slide.h"
#include "match/page/PlayerScoredRow.h"
#include "tests/ui/widgets/WidgetFixture.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Quorvela {
namespace {

using Action = MatchControllerData::MatchAction;

using testing_support::At;
using testing_support::BoxHasNear;
using testing_support::Near;

class MatchSlideDrawingTest : public WidgetFixture {
protected:
    // The sample match, live in its first half, on a page of its own, as the sample club sees it.
    MatchController* LiveMatchPage() {
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        DataManager::Instance().SetClub(club);
        page = platform::SceneObject::Create("MatchPage", canvas);
        page->AddComponent<platform::RectTransform>()->Stretch();
        auto* controller = page->AddComponent<MatchController>();
        match_test::Prepare(*controller, MatchControllerData::MatchRunningType::LIVEMATCH,
                            platform::Json{{"half1", match_test::Period(1, 45)}});
        return controller;
    }
    platform::SceneObject* page = nullptr;
};

TEST_F(MatchSlideDrawingTest, MidMatchThePitchLightsTheZoneAndTheScorerRowReads) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* controller = LiveMatchPage();
    controller->matchActive = true;
    auto* slide = Match_Slide::Build(page);
    auto* bar = MatchBar::Build(page);
    bar->GetSceneObject().SetActive(true);
    slide->matchbar = bar;
    world.Step();
    bar->SetMatchBar(controller);
    slide->OnData(controller);

    // Minute 38: the home side scored in minute 12 and now attacks through the third zone.
    const auto home = controller->HomeClub();
    auto goal = std::make_shared<MatchReport::Shot>();
    goal->team = home->ID;
    goal->player = home->players.at(9)->id;
    goal->goal = true;
    controller->matchStats[home->ID].goals = 1;
    controller->matchStats[home->ID].scoredPlayers[12].push_back(goal);
    controller->OnEndMatchAction.Invoke(12);
    controller->currentMinute = 38;
    controller->OnNewMinute.Invoke(38);
    Action attack;
    attack.team = home->ID;
    attack.fieldhl = "h3";
    attack.text = "Dev Circuit push forward";
    controller->OnMatchAction.Invoke(attack);
    world.Advance(0.3);

    auto file = world.DataFolder() / "liveslide.png";
    ASSERT_TRUE(renderer->Capture(file));
    if (const char* keep = std::getenv("QUORVELA_KEEP_LIVESLIDE_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    ASSERT_EQ(slide->playerScoredHome.size(), 1u);
    EXPECT_EQ(slide->playerScoredHome[0]->gameMinute->GetText(), "12'");

    // The pitch, 1000 by 600, centred 200 above the screen's centre (540, 960): x 40 to 1040, y 860 to
    // 1460. Its first home zone (x 40 to 140) is plain pitch; the third (x 240 to 340) is lit. Checked
    // 160 off the middle, between the players' lanes.
    const platform::Color pitch = platform::Color::FromBytes(34, 110, 52);
    EXPECT_TRUE(Near(At(*shot, 90, 1000), pitch)) << "plain pitch";
    EXPECT_TRUE(Near(At(*shot, 990, 1000), pitch)) << "plain pitch, away end";
    const platform::Color lit = At(*shot, 290, 1000);
    EXPECT_GT(lit.r, pitch.r + 0.2f) << "lit zone";
    EXPECT_GT(lit.g, pitch.g + 0.1f) << "lit zone";
    // It reads as a pitch: mown stripes, and chalk lines that stay over the lit zone.
    EXPECT_TRUE(Near(At(*shot, 190, 1000), platform::Color::FromBytes(42, 124, 60))) << "stripe";
    auto chalk = [&](int x, int y) {
        const auto c = At(*shot, x, y);
        return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
    };
    EXPECT_TRUE(chalk(540, 1410)) << "halfway line";
    EXPECT_TRUE(chalk(300, 1458)) << "touch line";
    EXPECT_TRUE(chalk(42, 1000)) << "goal line";
    EXPECT_TRUE(chalk(197, 1160)) << "home penalty area";
    EXPECT_TRUE(chalk(883, 1160)) << "away penalty area";
    // The centre circle, 80 round, where it crosses the diagonal (clear of the forwards' spots).
    bool ring = false;
    for (int x = 585; x <= 610; ++x)
        for (int y = 1205; y <= 1230; ++y)
            ring = ring || chalk(x, y);
    EXPECT_TRUE(ring) << "centre circle";
    // Both line-ups stand on it, home at the left: each keeper in front of its goal.
    const platform::Color homeDot = platform::Color::FromBytes(40, 70, 170);
    const platform::Color awayDot = platform::Color::FromBytes(190, 35, 35);
    EXPECT_TRUE(Near(At(*shot, 80, 1160), homeDot)) << "home keeper";
    EXPECT_TRUE(Near(At(*shot, 1000, 1160), awayDot)) << "away keeper";
    EXPECT_FALSE(BoxHasNear(*shot, 40, 860, 540, 1460, awayDot)) << "no away player in the home half";
    // The scorer row under the pitch, left half: its name and minute in white, 300 to 344 below the
    // centre (y 616 to 660).
    const platform::Color white{1, 1, 1, 1};
    EXPECT_TRUE(BoxHasNear(*shot, 100, 616, 360, 660, white)) << "scorer name";
    EXPECT_TRUE(BoxHasNear(*shot, 360, 616, 480, 660, white)) << "scorer minute";
    EXPECT_FALSE(BoxHasNear(*shot, 640, 616, 1000, 660, white)) << "no away scorer";

    // The ball has reached the lit zone.
    world.Advance(0.5);
    ASSERT_TRUE(renderer->Capture(file));
    shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(At(*shot, 290, 1160), white)) << "ball in the third home zone";
}

// The dots follow the line-ups minute by minute: a player sent off leaves the pitch, a substitute
// takes the spot of the player he replaces.
TEST_F(MatchSlideDrawingTest, ThePitchsDotsFollowSendingsOffAndSubstitutions) {
    auto* controller = LiveMatchPage();
    auto* slide = Match_Slide::Build(page);
    world.Step();
    slide->OnData(controller);
    auto shown = [](const std::vector<platform::Image*>& dots) {
        return std::count_if(dots.begin(), dots.end(),
                             [](platform::Image* dot) { return dot->GetSceneObject().ActiveSelf(); });
    };
    const auto home = controller->HomeClub();
    const auto starters = shown(slide->homeDots);
    EXPECT_EQ(starters, 11);
    EXPECT_EQ(shown(slide->awayDots), 11);

    using Position = MatchPlayer::FieldPositions;
    std::shared_ptr<MatchPlayer> keeper, sub;
    for (const auto& player : home->players) {
        if (player->matchPositionEnum == Position::GK)
            keeper = player;
        if (player->IsSub(true) && !sub)
            sub = player;
    }
    ASSERT_TRUE(keeper && sub);
    keeper->matchPositionEnum = Position::NONE;
    controller->OnNewMinute.Invoke(30);
    EXPECT_EQ(shown(slide->homeDots), starters - 1) << "the keeper sent off";
    sub->matchPositionEnum = Position::GK;
    controller->OnNewMinute.Invoke(31);
    EXPECT_EQ(shown(slide->homeDots), starters) << "a substitute in goal";
    const bool inGoal = std::any_of(slide->homeDots.begin(), slide->homeDots.end(), [](platform::Image* dot) {
        return dot->GetSceneObject().ActiveSelf() &&
               dot->GetSceneObject().GetTransform().LocalPosition().x < -450;
    });
    EXPECT_TRUE(inGoal);
}

} // namespace
} // namespace Quorvela
