/*
 * Draws the sponsor offer and a running handshake game to an image and checks the colours inside
 * chosen pixel boxes. The fixture puts both pages on a bare widget canvas and lets a fake server
 * answer the request for the offer. Each test makes an offscreen renderer, shows a page, waits for
 * it to settle and takes a shot, which is saved and loaded again before it is examined. The boxes
 * count y from the bottom of the screen, so a larger y is higher up.
 */
#include "club/sponsor/MinigameHandshake.h"
#include "club/sponsor/MinigameSponsor_Page.h"
#include "club/sponsor/Sponsor_Page.h"
#include "club/sponsor/Sponsor_Slide.h"

#include "core/Config.h"
#include "session/DataManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/modals/OverlayScene.h"
#include "tests/ui/widgets/WidgetFixture.h"

#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The sponsor offer and a frame of the handshake game drawn offscreen on a 1080 by 1920 screen.
namespace Quorvela {
namespace {

using platform::FakeHttpClient;
using platform::Json;
using testing_support::BoxHas;

class SponsorDrawingTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto* holder = platform::RectTransform::Create("PageHolder", canvas);
        holder->Stretch();
        pages->mainCanvas = canvas;
        // The page system needs a canvas and a holder to put pages in, and both templates must be
        // registered before a page is shown from its load path.
        pages->pageHolder = &holder->GetSceneObject();
        Sponsor_Page::RegisterTemplate();
        MinigameSponsor_Page::RegisterTemplate();
        // This is a copy, so the two added pages take effect only through SetPageConfig. Pages
        // already in the configuration are kept.
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::CLUB_SPONSOR, Sponsor_Page::LOAD_PATH, 0, true});
        config.pages.push_back({PageState::MINIGAME_SPONSOR, MinigameSponsor_Page::LOAD_PATH, 0, true});
        pages->SetPageConfig(config);
        testing_overlays::OverlayScene::UseFakeGameServer(http);
        // Sponsor 1 is the one whose logo colours the first test looks for. A null expiry means
        // that no contract is running, so the page shows deals to choose from. Each total is days
        // times daily credits, such as 7 * 12000 = 84000.
        const Json offer = {{"data",
                             {{"sponsors",
                               {{"sponsor_id", 1},
                                {"sponsor_expiry", nullptr},
                                {"deal_info",
                                 {{{"days", 3}, {"total_credits", 45000}, {"credits_per_day", 15000}},
                                  {{"days", 7}, {"total_credits", 84000}, {"credits_per_day", 12000}},
                                  {{"days", 14}, {"total_credits", 140000}, {"credits_per_day", 10000}}}}}}}},
                            {"error", nullptr}};
        http->Route(platform::HttpMethod::Post, "/api/v1/club/get-sponsors",
                    FakeHttpClient::Reply::With(200, offer.dump()));
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        platform::Settings::SetInt(Sponsor_Slide::KEY_TUTORIAL_COMPLETED, 1);
    }
    void TearDown() override {
        Config::LoadSettings();
        WidgetFixture::TearDown();
    }
    // Returns null when the capture fails, so callers assert the result before they read pixels
    // from it.
    std::shared_ptr<platform::Texture> Shot(platform::Renderer& renderer, const char* name,
                                            const char* keepVariable) {
        auto file = world.DataFolder() / name;
        if (!renderer.Capture(file))
            return nullptr;
        // If the named environment variable holds a path, a copy of the picture goes there. This
        // happens before the colour checks, so a shot that fails them can still be looked at.
        if (const char* keep = std::getenv(keepVariable))
            platform::SavePng(*platform::LoadTexture(file), keep);
        return platform::LoadTexture(file);
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(SponsorDrawingTest, TheOfferDrawsItsPaperLogoAndDealButtons) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    pages->ShowPage(PageState::CLUB_SPONSOR);
    world.Advance(1.5);
    ASSERT_NE(canvas->GetComponentInChildren<Sponsor_Slide>(), nullptr);
    auto shot = Shot(*renderer, "sponsor.png", "QUORVELA_KEEP_SPONSOR_SHOT");
    ASSERT_TRUE(shot);
    // The boxes below are fixed pixel positions and mean nothing at another screen size.
    ASSERT_EQ(shot->Width(), 1080);
    // The paper, centred on the slide (which ends under the top bar), in its cream colour.
    EXPECT_TRUE(BoxHas(*shot, 180, 400, 900, 450, {0.97f, 0.95f, 0.88f, 1}, 4));
    // Sponsor 1's logo near the paper's top: its plate's blue, shaded from top to bottom, and its white mark.
    EXPECT_TRUE(BoxHas(*shot, 420, 1420, 660, 1500, {0.2f, 0.45f, 0.85f, 1}, 12));
    EXPECT_TRUE(BoxHas(*shot, 400, 1420, 520, 1500, {1, 1, 1, 1}, 4));
    // Nothing drawn left of the paper but the page.
    EXPECT_FALSE(BoxHas(*shot, 0, 400, 150, 450, {0.97f, 0.95f, 0.88f, 1}, 4));
}

TEST_F(SponsorDrawingTest, AFrameOfTheGameShowsBothHandsTheTableAndTheScore) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    pages->ShowPage(PageState::MINIGAME_SPONSOR);
    world.Advance(0.5);
    auto* game = canvas->GetComponentInChildren<MinigameHandshake>();
    ASSERT_NE(game, nullptr);
    // Starts the round directly instead of pressing the start button. The wait that follows has to
    // outlast the "go" sign, or playing would still be false.
    game->GameIntro();
    world.Advance(2.5);
    ASSERT_TRUE(game->playing);
    auto shot = Shot(*renderer, "handshake.png", "QUORVELA_KEEP_HANDSHAKE_SHOT");
    ASSERT_TRUE(shot);
    // The sponsor's hand on the left, the manager's on the right, on the table's brown.
    EXPECT_TRUE(BoxHas(*shot, 20, 900, 260, 940, {0.95f, 0.8f, 0.65f, 1}, 4));
    // The two hands differ in skin colour. Finding the manager's colour here and, in the next
    // check, not the sponsor's shows that the hands have not changed sides.
    EXPECT_TRUE(BoxHas(*shot, 820, 900, 1060, 940, {0.85f, 0.65f, 0.5f, 1}, 4));
    EXPECT_FALSE(BoxHas(*shot, 820, 900, 1060, 940, {0.95f, 0.8f, 0.65f, 1}, 4));
    // A box between the hands and below them, where the bare table shows.
    EXPECT_TRUE(BoxHas(*shot, 400, 700, 680, 760, {0.35f, 0.22f, 0.12f, 1}, 4));
    // The score panel above them, grown to its full width.
    EXPECT_TRUE(BoxHas(*shot, 360, 1500, 380, 1540, {0.12f, 0.175f, 0.304f, 1}, 6));
    // The distractions wait unseen until one comes.
    EXPECT_FALSE(BoxHas(*shot, 0, 1000, 1080, 1450, {0, 0.62f, 1, 1}, 6));
}

} // namespace
} // namespace Quorvela
