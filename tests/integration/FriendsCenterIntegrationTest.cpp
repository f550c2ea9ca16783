/*
 * Follows the friends list and the promo codes from the request in the server's log to the rows,
 * modal and picture on the client. The push test runs the client with a folder made for it and
 * judges it by its exit status and the server's log. The scene tests serve both pages in the
 * fixture and register a bare reward modal, so that a claim has something to open. The log also
 * settles the order of events, such as the reload that must come after a claim.
 */
#include "ClientProcess.h"
#include "ServerOverlayScene.h"

#include "social/crosspromo/CrossPromoCodes_Slide.h"
#include "social/crosspromo/CrossPromo_Page.h"
#include "social/friends/FriendsCenter_Page.h"
#include "social/friends/FriendsProfile_ScrollerController.h"
#include "social/friends/Friends_Slide.h"
#include "ui/confirm/RewardModal.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "tests/support/ScreenPixels.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// The friends centre and the cross-promotion page against the local game server: what a push to the
// friends centre asks for in the real client, paging, a promo claim, and both pages drawn offscreen.
namespace Quorvela::testing_overlays {
namespace {

namespace fs = std::filesystem;

using integration::RequestLine;

TEST(FriendsCenterPushIntegrationTest, APushOpensTheFriendsCentreOnItsFirstPage) {
    integration::DevServerProcess server;
    ASSERT_TRUE(server.Started()) << server.StartError();
    const fs::path folder = integration::ClubDataFolder("quorvela-friends");
    const std::string push = R"({"clicked":true,"data":{"p":"FANZONE_FRIENDS"}})";
    const int status = integration::RunClientOnPush(server, folder, "4", push, folder / "client.log");
    // Read before the folder is removed, as the log lies inside it. The text is then still at hand
    // to explain a bad exit status.
    const std::string output = integration::ReadFile(folder / "client.log");
    fs::remove_all(folder);
    ASSERT_EQ(status, 0) << output;
    server.Stop();
    const std::string line = RequestLine(server.LogText(), "user/get-friends");
    ASSERT_FALSE(line.empty()) << server.LogText();
    EXPECT_NE(line.find("offset=0"), std::string::npos) << line;
    // Without social sign-in the token field travels empty.
    EXPECT_NE(line.find("facebook_token=***"), std::string::npos) << line;
}

// A reward modal whose spawning and setup steps do nothing. A claim can open it without chests or
// staff being built, and the test only has to see that a RewardModal is on show.
class PromoRewardModal : public RewardModal {
public:
    void SpawnMultipleRewards(const platform::Json&, int, RarityConfig::Rarity) override {}
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>&) override {}
    void SpawnGift(int, RarityConfig::Rarity, const platform::Json&, const platform::Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}
};

class FriendsCenterIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        UseClientScreen();
        ServerOverlayScene::SetUp();
        // Needed because a fatal failure in the base SetUp returns to this function and does not
        // end it.
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        FriendsCenter_Page::RegisterTemplate();
        CrossPromo_Page::RegisterTemplate();
        ServePage(PageState::FANZONE_FRIENDS, FriendsCenter_Page::LOAD_PATH, true);
        ServePage(PageState::CROSS_PROMO, CrossPromo_Page::LOAD_PATH, true);
        // The builder is registered under the path of the chest modal, and modalType is set to
        // match it.
        platform::Resources::Register("Modals/RewardChests_Modal", [](SceneObject* parent) {
            auto* object = SceneObject::Create("RewardChests_Modal", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<PromoRewardModal>()->modalType = ModalType::REWARD_CHESTS;
            return object;
        });
        AddPageCanvas();
    }
};

TEST_F(FriendsCenterIntegrationTest, ShowMoreAsksForTheNextTwentyAndTheOwnRowIsBlue) {
    pages->ShowPage(PageState::FANZONE_FRIENDS, false);
    ASSERT_TRUE(Settle(0.3));
    auto* slide = ShownSlide<Friends_Slide>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->numberOfFriends, 45);
    // The page adds twenty friends at a time: 20 friends and two further rows, one of them the own
    // club's, make 22. After Show More it is 40 and the same two, so 42 of the rows stand for 40
    // of the 45 friends.
    EXPECT_EQ(slide->scrollerToFill->rows.size(), 22u);
    const auto shot = Shoot("friends");
    ASSERT_TRUE(shot);
    // The own club ranks among the friends: its row is blue, the friends' white.
    EXPECT_TRUE(testing_support::BoxHas(*shot, 60, 100, 1000, 1600, MainButtonDefinitions::colorBlue));
    EXPECT_TRUE(testing_support::BoxHas(*shot, 60, 100, 1000, 1600, MainButtonDefinitions::colorWhite));
    slide->ShowMoreFriends();
    ASSERT_TRUE(Settle(0.3));
    const std::string log = server.LogText();
    const auto first = log.find("/api/v1/user/get-friends ");
    const std::string second = RequestLine(log, "user/get-friends", first + 1);
    EXPECT_NE(second.find("offset=20"), std::string::npos) << log;
    EXPECT_EQ(slide->scrollerToFill->rows.size(), 42u);
}

TEST_F(FriendsCenterIntegrationTest, APromoClaimShowsItsRewardsAndLoadsThePageAgain) {
    pages->ShowPage(PageState::CROSS_PROMO, false);
    ASSERT_TRUE(Settle(0.3));
    auto* slide = ShownSlide<CrossPromoCodes_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_FALSE(slide->cards.empty());
    const auto shot = Shoot("promo");
    // No colours are checked here; the test asks only that the page can be drawn and captured.
    ASSERT_TRUE(shot);
    auto* pellar = slide->cards.front();
    // The code typed below is meant for this game, so a change in the order of the cards stops the
    // test here.
    ASSERT_EQ(pellar->gameToClaim, "pellar");
    pellar->codeField->SetText("PELLAR-2026");
    Click(pellar->claimButton);
    ASSERT_TRUE(Settle(1.0));
    // The claim is followed by another load of the page, and this second wait gives that request
    // time to finish.
    ASSERT_TRUE(Settle(0.5));
    const std::string log = server.LogText();
    const auto claim = log.find("/api/v1/user/claim-promo ");
    ASSERT_NE(claim, std::string::npos) << log;
    // The search starts at the claim. The load that first opened the page comes earlier in the log
    // and would otherwise satisfy the check.
    EXPECT_NE(log.find("/api/v1/user/get-promo-games ", claim), std::string::npos) << log;
    EXPECT_NE(dynamic_cast<RewardModal*>(modals->CurrentModal()), nullptr);
}

} // namespace
} // namespace Quorvela::testing_overlays
