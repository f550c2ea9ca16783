/*
 * Opens the super-league page with a premier division reply, captures it offscreen at 1080 by 1920
 * and looks for the expected colours in boxes of the saved image. The strips are searched in the
 * leftmost 100 px, at heights worked out from the place number. Half a second of world time passes
 * before the capture, and the shot is loaded back from the data folder, so what is checked is the
 * written file.
 */
#include "tests/competitions/SuperLeagueScene.h"
#include "tests/support/ScreenPixels.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

class SuperLeagueDrawingTest : public SuperLeagueScene {};

TEST_F(SuperLeagueDrawingTest, ThePremierDivisionDrawsWithItsZonesAndTheNote) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    auto* slide = OpenSuperLeague(WorldReply("tournament/get-league/pd1.json"));
    ASSERT_NE(slide, nullptr);
    world.Advance(0.5);
    const auto path = world.DataFolder() / "superleague.png";
    ASSERT_TRUE(renderer->Capture(path));
    // Set to a file path, this variable keeps a copy of the shot to look at; unset, getenv gives
    // null and nothing more is written.
    if (const char* keep = std::getenv("QUORVELA_KEEP_SUPER_LEAGUE_SHOT"))
        platform::SavePng(*platform::LoadTexture(path), keep);
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Height(), 1920);
    // The note pushes the table down: rows of 131 px from 1411 px above the bottom (place 1's middle).
    const auto rows = [](int from, int to) {
        // Heights count up from the bottom, so the last place gives the lower edge and the first
        // place the upper one. For rows(2, 11) that is 1411 - 1312 - 40 = 59 up to 1411 - 131 + 40
        // = 1320.
        return std::pair{1411 - static_cast<int>(131.25 * (to - 1)) - 40,
                         1411 - static_cast<int>(131.25 * (from - 1)) + 40};
    };
    const struct {
        int from, to;
        ColorPresets strip;
    } zones[] = {{1, 1, ColorPresets::GREEN},
                 {2, 4, ColorPresets::BLUE},
                 {5, 10, ColorPresets::DARK_GREY},
                 {11, 11, ColorPresets::RED}};
    for (const auto& zone : zones) {
        SCOPED_TRACE("places " + std::to_string(zone.from) + " to " + std::to_string(zone.to));
        for (int place = zone.from; place <= zone.to; ++place) {
            const auto [y0, y1] = rows(place, place);
            EXPECT_TRUE(testing_support::BoxHas(*shot, 0, y0, 100, y1, UIColorPresets::GetColorF(zone.strip)))
                << "place " << place;
        }
    }
    // One box over places 2 to 11 ends at 1320, below the box of place 1 that starts at 1371, so
    // the winner's own green stays out of it.
    const auto [g0, g1] = rows(2, 11);
    EXPECT_FALSE(
        testing_support::BoxHas(*shot, 0, g0, 100, g1, UIColorPresets::GetColorF(ColorPresets::GREEN)))
        << "only the winner's strip is green in the premier division";
    // The information note's mark and text above the table, inside the screen.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 0, 1690, 120, 1770, {0.3f, 0.6f, 0.95f, 1}));
    EXPECT_TRUE(testing_support::BoxHas(*shot, 100, 1690, 1000, 1770, {0.92f, 0.94f, 0.98f, 1}, 12));
    EXPECT_EQ(slide->infoAlertText->PlainText(), LocalizeHelper::Get("Staff/Staff_modals/Super League"));
}

} // namespace
} // namespace Quorvela::testing_overlays
