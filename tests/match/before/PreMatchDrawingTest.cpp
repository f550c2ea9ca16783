// The pre-match screen of the sample world's match drawn offscreen.
#include "PreMatchFixture.h"
#include "tests/support/ScreenPixels.h"

#include "ui/overlays/CameraManager.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela::prematch_test {
namespace {

using testing_support::BoxHas;

class PreMatchDrawingTest : public PreMatchScene {
protected:
    void SetUp() override {
        PreMatchScene::SetUp();
        auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->SetMatchWidthOrHeight(0.5f);
        canvas->SetSortOrder(CameraManager::ZONE_MAIN_DEPTH);
    }
};

TEST_F(PreMatchDrawingTest, TheOwnPitchAndTheKickOffButtonShow) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* slide = Open(&sample, 6);
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(slide->fieldSpawned);
    const auto file = world.DataFolder() / "prematch.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("QUORVELA_KEEP_PREMATCH_SHOT"))
        platform::SavePng(*shot, keep);
    ASSERT_EQ(1080, shot->Width());

    // y from the bottom of the 1080 by 1920 screen. The home pitch's grass fills the middle once its
    // intro has brought it in (the pitch area: 230 below the middle, 1170 high).
    const platform::Color grass{0.13f, 0.45f, 0.2f, 1};
    EXPECT_TRUE(BoxHas(*shot, 300, 500, 780, 700, grass, 6)) << "the home pitch";
    // The away pitch waits off screen to the right: no grass at the right edge.
    EXPECT_FALSE(BoxHas(*shot, 1040, 500, 1080, 1100, grass, 6)) << "the away pitch stays hidden";
    // The kick-off button's orange fill above the pitch.
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, 300, 1300, 780, 1460, MainButtonDefinitions::colorOrange))
        << "kick-off button";
}

} // namespace
} // namespace Quorvela::prematch_test
