// The transfer market's results drawn through OpenGL offscreen against the local game server: the first
// result's card shows its robot, portrayed by the photo studio.
#include "ServerOverlayScene.h"

#include "presentation/model/PhotoShoot.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "squad/transfer/PlayerResultClassicView.h"
#include "squad/transfer/PlayersTransferMarket_Page.h"
#include "squad/transfer/PlayersTransferMarket_Slide.h"
#include "squad/transfer/PlayersTransfer_CardInfo.h"
#include "tests/support/ScreenPixels.h"
#include "ui/cards/CardTemplates.h"
#include "ui/cards/PlayerCard2DFront.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/photo/PhotoShootRequester.h"

#include "model/Club.h"
#include "session/DataManager.h"

#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Quorvela::testing_overlays {
namespace {

// Portraits need a real renderer, so this fixture puts an OpenGL backend under the scene and
// registers the templates that the card, the robot model and the photo shoot are built from. The
// session is filled in by hand, with no login.
class TransferResultDrawingIntegrationTest : public ServerOverlayScene {
protected:
    void SetUp() override {
        UseClientScreen();
        ServerOverlayScene::SetUp();
        // A fatal failure inside the base SetUp ends just that function, so it has to be checked
        // here before the scene is used.
        if (HasFatalFailure())
            return;
        AddPageCanvas();
        std::string reason;
        // A null backend comes with the reason written into the string, and the assertion prints
        // it.
        auto backend = platform::GlRenderBackend::Create(&reason);
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
        CardTemplates::RegisterAll();
        PlayerModelTemplate::Register();
        PhotoShoot::RegisterTemplate();
        PlayersTransferMarket_Page::RegisterTemplate();
        ServePage(PageState::PLAYERS_TRANSFER_MARKET, PlayersTransferMarket_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        club->league_division = 3;
        session.SetClub(club);
    }
    void TearDown() override {
        // The installed backend is shared by the whole process, so it is dropped here, before the
        // base takes the scene down.
        platform::RenderSystem::Install(nullptr);
        ServerOverlayScene::TearDown();
    }
};

TEST_F(TransferResultDrawingIntegrationTest, TheFirstResultsCardShowsItsRobot) {
    // The option makes the slide search on its own, so no search button is clicked in this test.
    pages->ShowPage(
        PageState::PLAYERS_TRANSFER_MARKET,
        PageOptions::GetInstance(PlayersTransferMarket_Slide::RUN_SEARCH_AGAIN, std::string("true")), false);
    // The page's data, the search and the portrait follow one another, so the scene gets several
    // steps to settle, and the test stops at the first one that fails.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Settle(1));
    auto* slide = ShownSlide<PlayersTransferMarket_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_TRUE(slide->classicView);
    ASSERT_FALSE(slide->classicView->_playerCards.empty()) << server.LogText();
    auto* info = slide->classicView->_playerCards.front();
    ASSERT_TRUE(info && info->playerCard);
    auto* card = info->playerCard->PlacedPrefab();
    ASSERT_NE(card, nullptr);
    auto* portrait = card->playerCard2DFront->photoShootRequester;
    ASSERT_NE(portrait, nullptr);
    auto shot = Shoot("transfer-result", 2);
    ASSERT_TRUE(shot);
    const auto& picture = portrait->RenderTexture();
    ASSERT_TRUE(picture) << "the studio portrayed the robot";
    // Looking at every fourth pixel both ways covers one in sixteen. More than 50 opaque samples
    // therefore stand for roughly 800 pixels of robot, which a blank or nearly blank picture can't
    // reach.
    int opaque = 0;
    for (int y = 0; y < picture->Height(); y += 4)
        for (int x = 0; x < picture->Width(); x += 4)
            if (picture->GetPixel(x, y).a > 0.5f)
                ++opaque;
    EXPECT_GT(opaque, 50) << "the studio drew the robot";
    // The card's face shows at the picture box's corner, which the portrait leaves clear; the robot's
    // pixels stand out from it inside the box.
    auto* box = portrait->GetSceneObject().GetComponent<platform::RectTransform>();
    // Corners 0 and 2 lie diagonally opposite, and taking the smaller x and y finds the low corner
    // whichever comes first. With x values of 100 and 300 the sample is taken at 102, two pixels
    // inside the edge.
    const auto corners = box->WorldCorners();
    const platform::Color face =
        testing_support::At(*shot, static_cast<int>(std::min(corners[0].x, corners[2].x)) + 2,
                            static_cast<int>(std::min(corners[0].y, corners[2].y)) + 2);
    EXPECT_GT(testing_support::DrawnInBox(*shot, *box, face), 100)
        << "the robot's pixels on the result's card";
}

} // namespace
} // namespace Quorvela::testing_overlays
