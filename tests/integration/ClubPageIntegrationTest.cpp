#include "ServerOverlayScene.h"

#include "HttpTestSupport.h"

#include "club/page/ClubOwn_Slide.h"
#include "club/page/Club_Page.h"

#include "ui/buttons/MainButton_Poolable.h"
#include "ui/cards/CardTemplates.h"
#include "ui/navigation/PageOptions.h"

#include "platform/ui/Text.h"

#include <string>

// Another club's overview from the local game server: befriending its manager reloads the club and marks
// the friend, and a challenge opens the match redirect page for the friendly the server starts.
namespace Quorvela::testing_overlays {
namespace {

class ClubPageIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        ServerOverlayScene::SetUp();
        if (HasFatalFailure())
            return;
        CardTemplates::RegisterAll();
        Club_Page::RegisterTemplate();
        ServePage(PageState::CLUB, Club_Page::LOAD_PATH, true);
        RegisterPageTemplate("RedirectTestPage", PageState::MATCHES_REDIRECT);
        ServePage(PageState::MATCHES_REDIRECT, "RedirectTestPage", false);
        integration::SignInSampleClub();
    }
    static std::string Label(PPMainButton* button) {
        return button->PlacedPrefab() ? button->PlacedPrefab()->buttonLabel->GetText() : "";
    }
};

TEST_F(ClubPageIntegrationTest, BefriendAnotherClubThenChallengeIt) {
    pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", std::string("5002")));
    ASSERT_TRUE(Settle(1));
    auto* slide = ShownSlide<ClubOwn_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(slide->playerClub, nullptr);
    EXPECT_EQ(slide->playerClub->ID, 5002);
    EXPECT_EQ(slide->managerNameLabel->GetText(), "Lin Ohm");
    EXPECT_FALSE(slide->isAlreadyFriends);
    EXPECT_NE(Label(slide->buttonAddFriend).find("Add friend"), std::string::npos);

    Click(slide->buttonAddFriend);
    ASSERT_TRUE(Settle(1));
    EXPECT_TRUE(slide->isAlreadyFriends) << "the reload's friends list holds the manager";
    EXPECT_NE(Label(slide->buttonAddFriend).find("Remove friend"), std::string::npos);
    const std::string log = server.LogText();
    const auto added = log.find("/api/v1/user/add-friend");
    ASSERT_NE(added, std::string::npos) << log;
    EXPECT_NE(log.find("/api/v1/club/get-club", added), std::string::npos) << log;

    Click(slide->buttonChallenge);
    ASSERT_TRUE(Settle(1));
    EXPECT_EQ(ShownPage(), PageState::MATCHES_REDIRECT);
    // The server's first friendly, a match of its own against the club challenged.
    EXPECT_EQ(pages->GetPageOptions()->GetLong("matchId", 0), 760001);
}

} // namespace
} // namespace Quorvela::testing_overlays
