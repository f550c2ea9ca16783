#include "tests/home/onboarding/OnboardingTestSupport.h"

#include "home/onboarding/FistbumpPlayerAppearance.h"
#include "home/onboarding/TeamSelect_Fistbump_Page.h"
#include "home/onboarding/TeamSelect_Fistbump_Slide.h"

#include "model/Club.h"
#include "model/ClubKit.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"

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
        DataManager::Instance().SetClub(club);
        DataManager::Instance().SetInterviewAnswers("bab");
    }
};

TEST_F(CelebrationTest, TheLandingPageOpensAboutSevenAndAHalfSecondsInWhetherOrNotTheRefreshAnswered) {
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        http->ClearRequests();
        http->Route(platform::HttpMethod::Post, Path("user/refresh"),
                    platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})",
                                                          answered ? 0 : 1 << 30));
        pages->ShowPage(PageState::TEAM_SELECT_FISTBUMP, false);
        world.Step();
        ASSERT_EQ(Sent("user/refresh").size(), 1u);
        EXPECT_EQ(FieldOf(Sent("user/refresh")[0], "interview"), "bab");
        auto* slide = ShownSlide<TeamSelect_Fistbump_Slide>();
        ASSERT_NE(slide, nullptr);
        world.Advance(3.0);
        EXPECT_TRUE(slide->modelHolder->ActiveSelf());
        world.Advance(0.4);
        EXPECT_FALSE(slide->modelHolder->ActiveSelf());
        world.Advance(3.9);
        EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT_FISTBUMP);
        EXPECT_TRUE(ReportedSteps().empty());
        world.Advance(0.4);
        EXPECT_EQ(ShownPage(), PageState::WELCOME_LANDING_PAGE);
        EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"103010"}));
        StartTutorialAt(TutorialState::TEAM_SELECT_TEAM_SELECTED);
    }
}

TEST_F(CelebrationTest, TheFootballerWearsTheClubsKitAndTheDefaultBoots) {
    const auto player = TeamSelect_Fistbump_Slide::ShownPlayer();
    ASSERT_TRUE(player->appearance);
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

} // namespace
} // namespace Quorvela::testing_overlays
