// The post-match summary drawn offscreen over the end-of-match menu of the live slide.
#include "PostMatchFixture.h"
#include "tests/support/ScreenPixels.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/overlays/CameraManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela::match_page_test {
namespace {

using testing_support::BoxHas;

// The pages get a screen canvas of their own below the modal layer, as in the program.
class PostMatchDrawingTest : public PostMatchScene {
protected:
    void SetUp() override {
        PostMatchScene::SetUp();
        auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({OverlayLayers::REFERENCE_WIDTH, OverlayLayers::REFERENCE_HEIGHT});
        canvas->SetMatchWidthOrHeight(0.5f);
        canvas->SetSortOrder(CameraManager::ZONE_MAIN_DEPTH);
        DataManager::Instance().Credits = 4000;
    }
};

TEST_F(PostMatchDrawingTest, TheSummaryShowsOverTheEndOfMatchMenu) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    Start("l", RunType::LIVEMATCH, pageHolder);
    End(Post("3-1"));
    auto* summary = Summary();
    ASSERT_NE(summary, nullptr);
    Run(2.5);
    ASSERT_TRUE(slide->endOfMatchButtonHolder->ActiveInHierarchy());
    EXPECT_EQ(summary->header->GetText(), "Victory!");
    EXPECT_EQ(summary->xpAdded->GetText().rfind("+300", 0), 0u);

    // The glow behind modals is left out: the software renderer fails on its rotated quads where they
    // reach past the screen's edge.
    for (auto* glow : {modals->glowRectA, modals->glowRectB, modals->glowRectC})
        if (glow)
            glow->SetActive(false);
    const auto file = world.DataFolder() / "postmatch.png";
    ASSERT_TRUE(renderer->Capture(file));
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("QUORVELA_KEEP_POSTMATCH_SHOT"))
        platform::SavePng(*shot, keep);

    // y from the bottom of the 1080 by 1920 screen. The summary's panel (960 by 1300, 150 above the
    // middle: y 310 to 1610) fills the left of its lower half between the XP lines and the close button.
    EXPECT_TRUE(BoxHas(*shot, 80, 520, 300, 670, platform::Color::FromBytes(24, 30, 56), 4)) << "panel";
    // Its heading reads in orange at the top.
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, 340, 1610, 740, 1700,
                                            UIColorPresets::GetColorF(ColorPresets::ORANGE)))
        << "victory heading";
    // Below it the end-of-match menu stays in sight: the player-list button's grey fill.
    EXPECT_TRUE(BoxHas(*shot, 90, 150, 500, 230, platform::Color::FromBytes(102, 102, 102), 6)) << "menu";
    EXPECT_FALSE(BoxHas(*shot, 90, 150, 500, 230, platform::Color::FromBytes(24, 30, 56), 4))
        << "the summary leaves the menu uncovered";
}

} // namespace
} // namespace Quorvela::match_page_test
