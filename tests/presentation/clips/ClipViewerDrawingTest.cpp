// A highlight clip drawn through OpenGL offscreen: the clip camera's picture shows the pitch and the
// dressed models of the real players, their name plates up.
#include "presentation/clips/ClipViewer.h"

#include "match/controller/MatchController.h"
#include "presentation/clips/ClipTemplates.h"
#include "presentation/model/NamePlateRotation.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/match/MatchTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/widgets/WidgetFixture.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela {
namespace {

using Action = MatchControllerData::MatchAction;

// Needs a working OpenGL context, unlike the fake-clock viewer tests: real templates and a real
// backend are in place before a test body builds its viewer.
class ClipViewerDrawingTest : public WidgetFixture {
protected:
    // A failed ASSERT here makes gtest skip the test body but still run TearDown, so a machine
    // without OpenGL reports the backend's own reason and nothing tries to draw.
    void SetUp() override {
        WidgetFixture::SetUp();
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
        ClipTemplates::Register();
    }
    void TearDown() override {
        // The render system is installed through a static call and would outlive this test, so the
        // backend is taken out before the base fixture goes.
        platform::RenderSystem::Install(nullptr);
        WidgetFixture::TearDown();
    }
};

TEST_F(ClipViewerDrawingTest, AGoalClipShowsThePitchAndTheDressedPlayers) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* page = platform::SceneObject::Create("MatchPage", canvas);
    page->AddComponent<platform::RectTransform>()->Stretch();
    auto* controller = page->AddComponent<MatchController>();
    match_test::Prepare(*controller, MatchControllerData::MatchRunningType::LIVEMATCH,
                        platform::Json::object());
    // The clip's picture, 1000 by 600 around the screen's centre.
    auto* picture = platform::RectTransform::Create("clipPicture", page);
    picture->SetSizeDelta({1000, 600});
    auto* image = picture->GetSceneObject().AddComponent<platform::RawImage>();
    auto* viewer = ClipViewer::Build(page);
    // The image shows the same texture the clip camera renders into, so the capture further down
    // sees the clip through the ordinary UI drawing.
    image->SetTexture(viewer->RenderTarget());
    world.Step();

    const auto home = controller->HomeClub();
    const auto away = controller->AwayClub();
    viewer->SetupPlayers(MatchController::GeneratePlayersList(*home, *away));
    Action goal;
    goal.vid->id = "goal_top_left";
    goal.vid->empty = false;
    // Two attackers, two defenders and the goalkeeper are named by ids from the squads given to
    // SetupPlayers. That makes five person roles with real players, which is where the two counts
    // of 5 below come from.
    goal.vid->att = {{"att1", home->players.at(9)->id}, {"att2", home->players.at(8)->id}};
    goal.vid->def = {{"def1", away->players.at(3)->id}, {"def2", away->players.at(4)->id}};
    goal.vid->goalkeeper = away->players.at(0)->id;
    std::vector<Action> list{goal};
    ASSERT_TRUE(viewer->PrepareSequenceData(list));
    viewer->Play(false);
    world.Advance(1.0);

    // The attacker is dressed as himself and carries his plate (the renderer draws no text in 3D).
    const auto* clip = viewer->CurrentClip();
    ASSERT_NE(clip, nullptr);
    int plates = 0, shown = 0;
    for (const auto& actor : clip->Players()) {
        auto* anim = actor.anim.Get();
        auto* model = anim ? anim->GetSceneObject().GetComponent<PlayerModel>() : nullptr;
        // Entries without an animator or without a PlayerModel are passed over, so both totals
        // count dressed models alone.
        if (!model)
            continue;
        shown += anim->GetSceneObject().ActiveSelf() ? 1 : 0;
        plates += model->nameLabelPlate->GetSceneObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(plates, 5);
    EXPECT_GT(viewer->RenderTarget()->RenderCount(), 0);

    auto file = world.DataFolder() / "clip.png";
    ASSERT_TRUE(renderer->Capture(file));
    // When the variable is set, its value is the path for a copy of the screenshot to look at by
    // eye; the checks below read the file in the data folder either way.
    if (const char* keep = std::getenv("QUORVELA_KEEP_CLIP_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    // Across the picture (x 40 to 1040, y 660 to 1260): grass, and pixels that are neither grass nor the
    // camera's sky, the players' kits and bodies.
    int grass = 0, other = 0;
    // The sky has more blue than green, so it can't pass the grass test below; it is compared
    // separately to keep it out of the count for the players.
    const platform::Color sky = platform::Color::FromBytes(18, 28, 48);
    // The loops stay 10 pixels inside the picture's edges and take every fourth pixel: 145 rows of
    // 245 samples, 35525 in all. The thresholds of 2000 and 100 are therefore small shares, which
    // leaves room for changes in camera angle or kit colour.
    for (int y = 670; y < 1250; y += 4)
        for (int x = 50; x < 1030; x += 4) {
            const auto c = testing_support::At(*shot, x, y);
            // Green must lead both red and blue by more than 0.1, so greys and whites count as
            // other, not as grass.
            const bool green = c.g > c.r + 0.1f && c.g > c.b + 0.1f;
            if (green)
                ++grass;
            else if (!testing_support::Near(c, sky, 0.08f))
                ++other;
        }
    EXPECT_GT(grass, 2000) << "the pitch";
    EXPECT_GT(other, 100) << "the players";
}

} // namespace
} // namespace Quorvela
