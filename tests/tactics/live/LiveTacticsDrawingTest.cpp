/*
 * Renders the live tactics modal offscreen and checks colours inside the rectangles its widgets
 * report. One picture is taken before any order and one after two of them, so a colour found in
 * the second can be shown to be missing from the first.
 */
#include "tests/support/ScreenPixels.h"
#include "tests/tactics/live/LiveEditorFixture.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

using testing_support::BoxHas;

class LiveTacticsDrawingTest : public LiveEditorFixture {
protected:
    // Lets half a second pass so that changes reach the screen, then writes a PNG and loads it
    // back. Returns null when the capture fails, so callers assert on the result. The renderer
    // must exist by then.
    std::shared_ptr<platform::Texture> Shot(const std::string& name) {
        world.Advance(0.5);
        const auto path = world.DataFolder() / (name + ".png");
        if (!renderer->Capture(path))
            return nullptr;
        return platform::LoadTexture(path);
    }
    static platform::Rect Box(platform::SceneObject* object) {
        return platform::RectTransform::Of(object)->WorldRect();
    }
    // The rectangle's edges are cut to whole pixels. A smaller tolerance is stricter: 6 for the
    // flat grass, 40 for the light text.
    static bool Has(const platform::Texture& shot, const platform::Rect& box, platform::Color colour,
                    long tolerance) {
        return BoxHas(shot, int(box.x), int(box.y), int(box.XMax()), int(box.YMax()), colour, tolerance);
    }

    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(LiveTacticsDrawingTest, TheModalDrawsThePitchTheBudgetsAndEachRecordedOrder) {
    renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* tactics = Open();
    ASSERT_NE(tactics, nullptr);
    auto before = Shot("live-tactics");
    ASSERT_TRUE(before);
    // The fixture's screen is 1080 wide; the boxes are used directly as pixel positions, so the
    // picture must have that width too.
    ASSERT_EQ(before->Width(), 1080);
    // The grass of the pitch, between its rows of tokens.
    const platform::Color grass{0.13f, 0.45f, 0.2f, 1};
    // Takes the inner field where there is one, otherwise the whole pitch object.
    const auto pitch =
        Box(tactics->tacticsField->fieldInner ? &tactics->tacticsField->fieldInner->GetSceneObject()
                                              : &tactics->tacticsField->GetSceneObject());
    EXPECT_TRUE(Has(*before, pitch, grass, 6));
    // The moves left in light text, beside the pitch and clear of the grass.
    const auto moves = Box(&tactics->movementsLeftText->GetSceneObject());
    EXPECT_GT(moves.x, pitch.XMax() - 5);
    EXPECT_TRUE(Has(*before, moves, {0.92f, 0.94f, 0.98f, 1}, 40));
    EXPECT_FALSE(Has(*before, moves, grass, 6));
    const auto list = Box(&tactics->liveTacticList->GetSceneObject());
    EXPECT_EQ(tactics->liveTacticList->tacticsScroller->NumberOfCells(), 0);

    // The sample match has nobody on SUB5, so this sends a starter to an empty bench slot; the
    // next line swaps two starters. Two orders leave 3 of 5.
    Move(P::MCL, P::SUB5);
    Move(P::DL, P::DR);
    auto after = Shot("live-tactics-orders");
    ASSERT_TRUE(after);
    EXPECT_EQ(Text(tactics->movementsLeftText), "3/5");
    // Two rows now fill the top of the list, each with its arrow picture in the row's middle.
    const auto* rowView = tactics->liveTacticList->tacticsScroller->GetCellViewAtDataIndex(0);
    ASSERT_NE(rowView, nullptr);
    const auto drawnRow = Box(&const_cast<platform::RecyclingCellView*>(rowView)->GetSceneObject());
    // Together these two ask that row and list overlap in height; a row partly outside would pass.
    EXPECT_GT(drawnRow.YMax(), list.y);
    EXPECT_LT(drawnRow.y, list.YMax());
    const auto icon = Box(&static_cast<const PlayerChangeRow*>(rowView)->icon->GetSceneObject());
    EXPECT_TRUE(Has(*after, icon, {0.95f, 0.65f, 0.2f, 1}, 20)) << "the round arrow of a substitution";
    // The same spot in the earlier picture lacks the orange, so the colour comes from the new row.
    EXPECT_FALSE(Has(*before, icon, {0.95f, 0.65f, 0.2f, 1}, 20));
    if (const char* keep = std::getenv("QUORVELA_KEEP_LIVE_SHOT"))
        platform::SavePng(*after, keep);
}

} // namespace
} // namespace Quorvela::testing_overlays
