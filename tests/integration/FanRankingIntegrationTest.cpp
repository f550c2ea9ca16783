/*
 * Checks the ranking from three sides: the request in the server's log, the rows in the scroller's
 * list data and the pixels of a captured frame. The push test runs the client with a data folder
 * made for it and reads the client's and the server's logs afterwards. The other tests work inside
 * the fixture's scene, where a helper opens the page with a sort type and hands back the shown
 * slide, or null if the scene does not settle.
 */
#include "ClientProcess.h"
#include "ServerOverlayScene.h"

#include "competitions/modals/SortByRegion_Modal.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "social/fanzone/FanSectionClubFranchiseRank_Page.h"
#include "social/fanzone/FanSectionGlobalRank.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "tests/support/ScreenPixels.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RecyclingListView.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// The franchise ranking against the local game server: what a push opening it asks for in the real
// client, Show More's next page, and the ranking drawn offscreen with the own franchise highlighted.
namespace Quorvela::testing_overlays {
namespace {

namespace fs = std::filesystem;

using integration::RequestLine;

TEST(FanRankingPushIntegrationTest, APushOpensTheWorldRankingOnItsFirstPage) {
    integration::DevServerProcess server;
    ASSERT_TRUE(server.Started()) << server.StartError();
    const fs::path folder = integration::ClubDataFolder("quorvela-fanranking");
    const std::string push =
        R"({"clicked":true,"data":{"p":"FANZONE_FANSECTION_FRANCHISE_RANK","o":"sort_type:world"}})";
    const int status = integration::RunClientOnPush(server, folder, "4", push, folder / "client.log");
    // The client's log lies in the folder about to be removed, so it is read first. The removal
    // comes before the checks, because a failed ASSERT leaves the function and would leave the
    // folder behind.
    const std::string output = integration::ReadFile(folder / "client.log");
    fs::remove_all(folder);
    ASSERT_EQ(status, 0) << output;
    server.Stop();
    const std::string line = RequestLine(server.LogText(), "club/get-fan-league-standings");
    ASSERT_FALSE(line.empty()) << server.LogText();
    for (const char* field : {"region=world", "limit=21", "offset=0"})
        EXPECT_NE(line.find(field), std::string::npos) << line;
}

class FanRankingIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        // The same size as the canvas's reference resolution below; the boxes searched for colours
        // lie within it.
        platform::DeviceInfo::SetScreen(1080, 1920, 160);
        ServerOverlayScene::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // steps below would still run.
        if (HasFatalFailure())
            return;
        integration::SignInSampleClub();
        auto club = DataManager::Instance().Club();
        club->FranchiseID = 3;
        FanSectionClubFranchiseRank_Page::RegisterTemplate();
        SortByRegion_Modal::RegisterTemplate();
        ServePage(PageState::FANZONE_FANSECTION_FRANCHISE_RANK, FanSectionClubFranchiseRank_Page::LOAD_PATH,
                  true);
        auto* canvas = pages->mainCanvas->AddComponent<platform::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->SetMatchWidthOrHeight(0.5f);
    }
    FanSectionClubFranchiseRank_Slide* Open(const std::string& sortType) {
        pages->ShowPage(PageState::FANZONE_FANSECTION_FRANCHISE_RANK,
                        PageOptions::GetInstance("sort_type", sortType), false);
        if (!Settle(0.3))
            return nullptr;
        return ShownSlide<FanSectionClubFranchiseRank_Slide>();
    }
    // Captures a frame after another half second of game time and loads it back as a texture. The
    // result is null when no offscreen renderer can be made or the capture fails. With
    // QUORVELA_KEEP_SOCIAL_SHOTS set to "shots", the picture "franchise-ranking" is also saved as
    // shots/franchise-ranking.png.
    std::shared_ptr<platform::Texture> Shoot(const char* name) {
        auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        if (!renderer)
            return nullptr;
        world.Advance(0.5);
        const auto file = world.DataFolder() / (std::string(name) + ".png");
        if (!renderer->Capture(file))
            return nullptr;
        if (const char* keep = std::getenv("QUORVELA_KEEP_SOCIAL_SHOTS"))
            platform::SavePng(*platform::LoadTexture(file), std::string(keep) + "/" + name + ".png");
        return platform::LoadTexture(file);
    }
};

TEST_F(FanRankingIntegrationTest, ShowMoreAsksForTheNextTwenty) {
    auto* slide = Open("world");
    ASSERT_NE(slide, nullptr);
    const auto& rows = slide->scroller->listData;
    ASSERT_FALSE(rows.empty()) << server.LogText();
    // Every ninth franchise is inactive; "world" adds no own row.
    EXPECT_EQ(rows.size(), 19u);
    EXPECT_TRUE(rows.back().isShowMoreButton);
    auto* list = slide->scroller->myReportScroller;
    // A recycling list keeps cells only for rows around the view, so the button's row is scrolled
    // to before its cell is asked for.
    list->JumpToDataIndex(18);
    auto* more = dynamic_cast<FanSectionGlobalRankCellView*>(list->GetCellViewAtDataIndex(18));
    ASSERT_NE(more, nullptr);
    more->buttonShowMore->clickBehaviour->OnButtonClick();
    ASSERT_TRUE(Settle(0.3));
    const std::string log = server.LogText();
    const auto first = log.find("club/get-fan-league-standings");
    const std::string second = RequestLine(log, "club/get-fan-league-standings", first + 1);
    EXPECT_NE(second.find("offset=20"), std::string::npos) << log;
    EXPECT_NE(second.find("region=world"), std::string::npos) << second;
    // Index 18 held the button while the list had 18 franchises at 0 to 17. Finding position 19
    // there shows that the next page took over the button's row and carried the numbering on.
    EXPECT_EQ(slide->scroller->listData[18].pos, 19);
}

TEST_F(FanRankingIntegrationTest, TheGlobalRankingDrawsTheOwnFranchiseHighlighted) {
    auto* slide = Open("");
    ASSERT_NE(slide, nullptr);
    const auto& rows = slide->scroller->listData;
    ASSERT_EQ(rows.size(), 20u) << server.LogText();
    // The own franchise follows the 18 listed ones and keeps its real position, 26, instead of the
    // 19 its row would suggest. That makes one row more than in the world ranking.
    EXPECT_EQ(rows[18].franchiseID, 3);
    EXPECT_EQ(rows[18].pos, 26);
    // Index 19 is the last row, so the jump brings the end of the list, with the own row just
    // above it, into view for the picture.
    slide->scroller->myReportScroller->JumpToDataIndex(19);
    const auto shot = Shoot("franchise-ranking");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(testing_support::BoxHas(*shot, 60, 300, 1000, 1900, MainButtonDefinitions::colorBlue));
    EXPECT_TRUE(testing_support::BoxHas(*shot, 60, 300, 1000, 1900, MainButtonDefinitions::colorWhite));
}

} // namespace
} // namespace Quorvela::testing_overlays
