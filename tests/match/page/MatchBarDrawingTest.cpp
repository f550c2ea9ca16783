// The match bar drawn offscreen in the middle of a match.
#include "tests/match/MatchTestSupport.h"
#include "tests/support/ScreenPixels.h"

#include "match/page/MatchBar.h"
#include "match/page/MatchClock.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/helpers/UtilityFunctions.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace Quorvela {
namespace {

using Action = MatchControllerData::MatchAction;
using State = MatchControllerData::MatchState;

using testing_support::BoxHasNear;
using testing_support::Near;

class MatchBarDrawingTest : public WidgetFixture {};

TEST_F(MatchBarDrawingTest, MidMatchTheBarShowsNamesScoreClockAndTheTextOnTheKitColour) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto club = std::make_shared<Club>();
    club->ID = 5001;
    DataManager::Instance().SetClub(club);
    auto* object = platform::SceneObject::Create("MatchPage");
    auto* controller = object->AddComponent<MatchController>();
    match_test::Prepare(*controller, MatchControllerData::MatchRunningType::LIVEMATCH,
                        platform::Json{{"half1", match_test::Period(1, 45)}});
    auto* bar = MatchBar::Build(canvas);
    world.Step();
    bar->SetMatchBar(controller);

    // Minute 38: the away side has scored, then attacks again.
    controller->matchStats[5002].goals = 1;
    Action goal;
    goal.team = 5002;
    goal.text = "[goal] Rivet score!";
    controller->OnMatchAction.Invoke(goal);
    controller->matchState = State::FIRSTHALF;
    controller->currentMinute = 38;
    controller->OnNewMinute.Invoke(38);
    Action attack;
    attack.team = 5002;
    attack.text = "Rivet press high again";
    controller->OnMatchAction.Invoke(attack);
    world.Advance(0.3);

    auto file = world.DataFolder() / "matchbar.png";
    ASSERT_TRUE(renderer->Capture(file));
    if (const char* keep = std::getenv("QUORVELA_KEEP_MATCHBAR_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(bar->textAwayScore->GetText(), "1");
    EXPECT_EQ(bar->clock->text_Relive->GetText(), "38'");

    const platform::Color white{1, 1, 1, 1};
    const platform::Color red = UtilityFunctions::HexToColor("#B91C1C");
    const platform::Color textColour = UtilityFunctions::HexToColor("#F5F5F5");
    const platform::Color dial = platform::Color::FromBytes(0, 156, 255);
    // The bar is 420 high under the top edge (1920): its centre is at y 1710.
    // Club names, centred 150 above the centre and 330 to either side.
    EXPECT_TRUE(BoxHasNear(*shot, 60, 1845, 400, 1875, white)) << "home name";
    EXPECT_TRUE(BoxHasNear(*shot, 680, 1845, 1020, 1875, white)) << "away name";
    // Scores, 80 above the centre, 120 to either side.
    EXPECT_TRUE(BoxHasNear(*shot, 380, 1760, 460, 1820, white)) << "home score";
    EXPECT_TRUE(BoxHasNear(*shot, 620, 1760, 700, 1820, white)) << "away score";
    // The clock's dial, 70 above the centre: the played part in blue.
    EXPECT_TRUE(BoxHasNear(*shot, 480, 1720, 600, 1840, dial)) << "clock";
    // The dial is round: the corners of its box show neither the dial nor its played part.
    const platform::Color face = platform::Color::FromBytes(30, 34, 48);
    for (const auto& [x, y] :
         {std::pair{482, 1722}, std::pair{590, 1722}, std::pair{482, 1830}, std::pair{590, 1830}}) {
        EXPECT_FALSE(BoxHasNear(*shot, x, y, x + 8, y + 8, dial)) << "a square clock at " << x << "," << y;
        EXPECT_FALSE(BoxHasNear(*shot, x, y, x + 8, y + 8, face)) << "a square clock at " << x << "," << y;
    }
    // The text bar, 90 below the centre: in the away kit's first colour, with text in its second.
    EXPECT_TRUE(Near(shot->GetPixel(60, shot->Height() - 1 - 1600), red)) << "bar colour";
    EXPECT_TRUE(BoxHasNear(*shot, 200, 1590, 880, 1650, textColour)) << "match text";
}

} // namespace
} // namespace Quorvela
