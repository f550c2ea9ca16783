/*
 * Checks the celebration after the team choice: its timing, the footballer it shows and the drawn
 * picture. SetUp places the tutorial just after the team is selected and fills DataManager with a
 * club, its kit and the interview answers, which the page reads. Showing the page sends a refresh
 * request and starts a fixed run of steps that ends on the landing page. The drawing test adds a
 * render backend and the model template, which the other two do without.
 */
#include "tests/home/onboarding/OnboardingTestSupport.h"

#include "home/onboarding/FistbumpPlayerAppearance.h"
#include "home/onboarding/TeamSelect_Fistbump_Page.h"
#include "home/onboarding/TeamSelect_Fistbump_Slide.h"

#include "presentation/model/PlayerModelTemplate.h"
#include "tests/support/ScreenPixels.h"

#include "model/Club.h"
#include "model/ClubKit.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Canvas.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

class CelebrationTest : public OnboardingScene {
protected:
    void SetUp() override {
        OnboardingScene::SetUp();
        TeamSelect_Fistbump_Page::RegisterTemplate();
        ServePage(PageState::TEAM_SELECT_FISTBUMP, TeamSelect_Fistbump_Page::LOAD_PATH, false);
        StubPage(PageState::WELCOME_LANDING_PAGE);
        StartTutorialAt(TutorialState::TEAM_SELECT_TEAM_SELECTED);
        auto club = std::make_shared<Club>();
        club->ID = 7001;
        club->Kit = std::make_shared<ClubKit>();
        // The kit is set before the club is handed over, because the footballer's look is built
        // from this club's kit.
        DataManager::Instance().SetClub(club);
        DataManager::Instance().SetInterviewAnswers("bab");
    }
};

TEST_F(CelebrationTest, TheLandingPageOpensAboutSevenAndAHalfSecondsInWhetherOrNotTheRefreshAnswered) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        http->ClearRequests();
        // In the second round the delay is 1 << 30, far beyond the length of the test, so the
        // refresh stays unanswered and the page has to move on by itself.
        http->Route(platform::HttpMethod::Post, Path("user/refresh"),
                    platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})",
                                                          answered ? 0 : 1 << 30));
        pages->ShowPage(PageState::TEAM_SELECT_FISTBUMP, false);
        world.Step();
        ASSERT_EQ(Sent("user/refresh").size(), 1u);
        EXPECT_EQ(FieldOf(Sent("user/refresh")[0], "interview"), "bab");
        auto* slide = ShownSlide<TeamSelect_Fistbump_Slide>();
        ASSERT_NE(slide, nullptr);
        // The model is still there at 3.0 seconds and gone by 3.4.
        world.Advance(3.0);
        EXPECT_TRUE(slide->modelHolder->ActiveSelf());
        world.Advance(0.4);
        EXPECT_FALSE(slide->modelHolder->ActiveSelf());
        // This makes about 7.3 seconds, with the celebration still up and no step reported. The
        // next 0.4 seconds reach 7.7, so the change falls between the two.
        world.Advance(3.9);
        EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT_FISTBUMP);
        EXPECT_TRUE(ReportedSteps().empty());
        world.Advance(0.4);
        EXPECT_EQ(ShownPage(), PageState::WELCOME_LANDING_PAGE);
        EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"103010"}));
        // The finished celebration has moved the tutorial on, so it is put back for the second
        // round.
        StartTutorialAt(TutorialState::TEAM_SELECT_TEAM_SELECTED);
    }
}

TEST_F(CelebrationTest, TheFootballerWearsTheClubsKitAndTheDefaultBoots) {
    const auto player = TeamSelect_Fistbump_Slide::ShownPlayer();
    ASSERT_TRUE(player->appearance);
    // Compares pointers: the footballer wears the very kit object of the club, not one that merely
    // looks the same.
    EXPECT_EQ(player->appearance->kit, DataManager::Instance().CLUBKIT());
    ASSERT_TRUE(player->club);
    EXPECT_EQ(player->club->Kit, DataManager::Instance().CLUBKIT());
    EXPECT_EQ(player->Rarity, RarityConfig::Rarity::COMMON);
    const auto& look = *player->appearance;
    EXPECT_EQ(look.skin_color, 7);
    EXPECT_EQ(look.hair_color, "6C280A");
    EXPECT_EQ(look.hair_style, 12);
    EXPECT_EQ(look.head_type, 9);
    EXPECT_EQ(static_cast<int>(look.robotType), 7);
    ASSERT_TRUE(look.boots);
    EXPECT_EQ(look.boots->boots_color_1, "FFFFFF");
    EXPECT_EQ(look.boots->boots_color_2, "FFFFFF");
    EXPECT_EQ(look.boots->boots_color_3, "FF4F00");
    EXPECT_EQ(look.boots->boots_pattern, "2");
}

// The footballer stands on the canvas in a picture of its own camera: drawn offscreen, the holder's
// middle shows the robot's lit parts against the page's dark backdrop.
TEST_F(CelebrationTest, TheFootballerIsDrawnInItsHolder) {
    std::string reason;
    auto backend = platform::GlRenderBackend::Create(&reason);
    ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
    // Backend, canvas size and model template are all in place before the page is shown, as the
    // page creates its model while opening. At 1080 by 1920 the positions below can be given in
    // screen units.
    platform::RenderSystem::Install(std::move(backend));
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    pages->mainCanvas->AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    PlayerModelTemplate::Register();
    http->Route(platform::HttpMethod::Post, Path("user/refresh"),
                platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"));
    pages->ShowPage(PageState::TEAM_SELECT_FISTBUMP, false);
    // One second in, well before the model is hidden after about three.
    world.Advance(1.0);
    auto* slide = ShownSlide<TeamSelect_Fistbump_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(slide->playerModel, nullptr);
    const auto path = world.DataFolder() / "celebration.png";
    ASSERT_TRUE(renderer->Capture(path));
    auto shot = platform::LoadTexture(path);
    // The picture is already loaded, so the backend can go before the checks on it.
    platform::RenderSystem::Install(nullptr);
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("QUORVELA_KEEP_CELEBRATION_SHOT"))
        platform::SavePng(*shot, keep);
    // The holder: 600 by 700 centred 300 below the middle of the 1080 by 1920 screen (y from the bottom).
    int lit = 0;
    // Samples every fourth point of the holder, y from 310 to 1010 and x from 240 to 840, which
    // gives 175 rows of 150 points.
    for (int y = 960 - 300 - 350; y < 960 - 300 + 350; y += 4)
        for (int x = 540 - 300; x < 540 + 300; x += 4) {
            const auto c = testing_support::At(*shot, x, y);
            // The channels are summed, so a grey of 0.25 counts with 0.75 and one of 0.15 does not
            // with 0.45. More than 200 of the 26250 points must be lit, under one percent.
            if (c.r + c.g + c.b > 0.6f)
                ++lit;
        }
    EXPECT_GT(lit, 200) << "the robot's pixels in the holder";
}

} // namespace
} // namespace Quorvela::testing_overlays
