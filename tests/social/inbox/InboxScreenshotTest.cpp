#include "tests/social/inbox/InboxTestSupport.h"
#include "tests/support/ScreenPixels.h"

#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Quorvela::testing_overlays {
namespace {

using testing_support::BoxHas;

class InboxScreenshotTest : public InboxScene {
protected:
    std::shared_ptr<platform::Texture> Shoot(const std::string& name) {
        const auto path = world.DataFolder() / (name + ".png");
        if (!renderer->Capture(path))
            return nullptr;
        if (const char* keep = std::getenv("QUORVELA_KEEP_INBOX_SHOTS"))
            platform::SavePng(*platform::LoadTexture(path), std::string(keep) + "/" + name + ".png");
        return platform::LoadTexture(path);
    }
    void OpenOffscreen() {
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        slide = Open();
        ASSERT_NE(slide, nullptr);
    }

    std::unique_ptr<platform::Renderer> renderer;
    Inbox_Slide* slide = nullptr;
};

TEST_F(InboxScreenshotTest, AStaffMessageDrawsItsCoinAndTwoButtons) {
    inbox = {InboxMessages::Staff(1, now - 60, false,
                                  Json::array({{{"type", "claim_offer"}, {"offer_type", "cash"}},
                                               {{"type", "page"}, {"page", "SETTINGS"}}}),
                                  {{"[tournament]", "Tournaments/TourneyNames/Cup"}}, 2)};
    OpenOffscreen();
    const auto shot = Shoot("staff");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // The opened message's row in the list (the upper third) is selected: blue.
    EXPECT_TRUE(BoxHas(*shot, 40, 1300, 1040, 1800, MainButtonDefinitions::colorBlue));
    // The body (the panel's middle, right of the portrait): the credit coin.
    EXPECT_TRUE(BoxHas(*shot, 300, 300, 1060, 800, MainButtonDefinitions::colorPurple, 12));
    // The two buttons side by side at the panel's foot, in the standard white.
    EXPECT_TRUE(BoxHas(*shot, 80, 40, 520, 220, MainButtonDefinitions::colorWhite));
    EXPECT_TRUE(BoxHas(*shot, 600, 40, 1040, 220, MainButtonDefinitions::colorWhite));
}

TEST_F(InboxScreenshotTest, AConversationDrawsBothKindsOfLinesAndTheReplyField) {
    inbox = {InboxMessages::User(1, now - 60, true,
                                 Json::array({InboxMessages::Line(now - 500, false, "Fancy a friendly?"),
                                              InboxMessages::Line(now - 400, true, "Sure, name the day.")}))};
    OpenOffscreen();
    ASSERT_NE(ViewOf(slide, 1), nullptr);
    Click(ViewOf(slide, 1)->buttonUpdateMessageLabel);
    Settle();
    const auto shot = Shoot("chat");
    ASSERT_TRUE(shot);
    // The conversation (the panel's middle): an own line in blue, the other manager's in white.
    EXPECT_TRUE(BoxHas(*shot, 100, 250, 1060, 750, {0.2f, 0.45f, 0.85f, 1}));
    EXPECT_TRUE(BoxHas(*shot, 20, 250, 980, 750, {0.95f, 0.96f, 0.98f, 1}));
    // The reply field (white) and the orange reply button at the panel's foot.
    EXPECT_TRUE(BoxHas(*shot, 40, 40, 700, 220, {1, 1, 1, 1}));
    EXPECT_TRUE(BoxHas(*shot, 700, 40, 1060, 220, MainButtonDefinitions::colorOrange));
}

} // namespace
} // namespace Quorvela::testing_overlays
