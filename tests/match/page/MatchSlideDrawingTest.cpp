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

#include <cmath>
#include <cstdlib>

namespace Quorvela {
namespace {

using Action = MatchControllerData::MatchAction;

using testing_support::At;
using testing_support::BoxHasNear;
using testing_support::Near;

class MatchSlideDrawingTest : public WidgetFixture {};

TEST_F(MatchSlideDrawingTest, MidMatchThePitchLightsTheZoneAndTheScorerRowReads) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto club = std::make_shared<Club>();
    club->ID = 5001;
    DataManager::Instance().SetClub(club);
    auto* page = platform::SceneObject::Create("MatchPage", canvas);
    page->AddComponent<platform::RectTransform>()->Stretch();
    auto* controller = page->AddComponent<MatchController>();
    match_test::Prepare(*controller, MatchControllerData::MatchRunningType::LIVEMATCH,
                        platform::Json{{"half1", match_test::Period(1, 45)}});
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
    // 1460. Its first home zone (x 40 to 140) is plain pitch; the third (x 240 to 340) is lit.
    const platform::Color pitch = platform::Color::FromBytes(34, 110, 52);
    EXPECT_TRUE(Near(At(*shot, 90, 1160), pitch)) << "plain pitch";
    EXPECT_TRUE(Near(At(*shot, 990, 1160), pitch)) << "plain pitch, away end";
    const platform::Color lit = At(*shot, 290, 1160);
    EXPECT_GT(lit.r, pitch.r + 0.2f) << "lit zone";
    EXPECT_GT(lit.g, pitch.g + 0.1f) << "lit zone";
    // It reads as a pitch: mown stripes, and chalk lines that stay over the lit zone.
    EXPECT_TRUE(Near(At(*shot, 190, 1160), platform::Color::FromBytes(42, 124, 60))) << "stripe";
    auto chalk = [&](int x, int y) {
        const auto c = At(*shot, x, y);
        return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
    };
    EXPECT_TRUE(chalk(540, 1410)) << "halfway line";
    EXPECT_TRUE(chalk(300, 1458)) << "touch line";
    EXPECT_TRUE(chalk(42, 1000)) << "goal line";
    EXPECT_TRUE(chalk(197, 1160)) << "home penalty area";
    EXPECT_TRUE(chalk(883, 1160)) << "away penalty area";
    bool ring = false;
    for (int x = 600; x <= 620; ++x)
        ring = ring || chalk(x, 1160);
    EXPECT_TRUE(ring) << "centre circle";
    // The scorer row under the pitch, left half: its name and minute in white, 300 to 344 below the
    // centre (y 616 to 660).
    const platform::Color white{1, 1, 1, 1};
    EXPECT_TRUE(BoxHasNear(*shot, 100, 616, 360, 660, white)) << "scorer name";
    EXPECT_TRUE(BoxHasNear(*shot, 360, 616, 480, 660, white)) << "scorer minute";
    EXPECT_FALSE(BoxHasNear(*shot, 640, 616, 1000, 660, white)) << "no away scorer";
}

} // namespace
} // namespace Quorvela
