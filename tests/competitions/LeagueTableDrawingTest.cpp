#include "tests/competitions/LeagueScene.h"
#include "tests/support/ScreenPixels.h"

#include "competitions/league/LeagueTable_Slide.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

class LeagueTableDrawingTest : public LeagueScene {};

TEST_F(LeagueTableDrawingTest, TheSampleTableDrawsOffscreenScrolledToTheOwnClub) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    Answer("tournament/get-league", WorldReply("tournament/get-league/ll3.json"));
    auto* slide = OpenPage<LeagueTable_Slide>(PageState::TOURNAMENTS_LEAGUE, nullptr, 1.5);
    ASSERT_NE(slide, nullptr);
    const auto path = world.DataFolder() / "league.png";
    ASSERT_TRUE(renderer->Capture(path));
    if (const char* keep = std::getenv("QUORVELA_KEEP_LEAGUE_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    ASSERT_EQ(shot->Height(), 1920);
    // The list shows places 4 to 16, each row 75 units drawn 1.75 times as tall, from 140 px below the
    // top. Rows by place, screen rows from the bottom.
    const auto rowTop = [](int place) { return 1780 - static_cast<int>(131.25 * (place - 4)); };
    const auto rows = [&](int from, int to) { return std::pair{rowTop(to) - 131 + 20, rowTop(from) - 20}; };
    const auto green = UIColorPresets::GetColorF(ColorPresets::GREEN);
    const auto red = UIColorPresets::GetColorF(ColorPresets::RED);
    // The zone strips at the left edge: green down to place 7, red from place 13.
    for (int place : {4, 5, 6, 7}) {
        const auto [y0, y1] = rows(place, place);
        EXPECT_TRUE(testing_support::BoxHas(*shot, 0, y0, 100, y1, green)) << "place " << place;
        EXPECT_FALSE(testing_support::BoxHas(*shot, 0, y0, 100, y1, red)) << "place " << place;
    }
    for (int place : {13, 14, 15, 16}) {
        const auto [y0, y1] = rows(place, place);
        EXPECT_TRUE(testing_support::BoxHas(*shot, 0, y0, 100, y1, red)) << "place " << place;
    }
    const auto [d0, d1] = rows(8, 12);
    EXPECT_FALSE(testing_support::BoxHas(*shot, 0, d0, 100, d1, green))
        << "no strip between 8 and 12 is green";
    // The own club, seventh, is the fourth row and the only blue one.
    const auto [o0, o1] = rows(7, 7);
    EXPECT_TRUE(testing_support::BoxHas(*shot, 200, o0, 1000, o1, MainButtonDefinitions::colorBlue));
    const auto [a0, a1] = rows(4, 6);
    EXPECT_FALSE(testing_support::BoxHas(*shot, 200, a0, 1000, a1, MainButtonDefinitions::colorBlue));
}

} // namespace
} // namespace Quorvela::testing_overlays
