// The photo studio drawing through OpenGL offscreen: the developer test page's shirt and DNA card show
// rendered pictures.
#include "presentation/model/PhotoShoot.h"

#include "core/Config.h"
#include "model/Player.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "session/TutorialManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/cards/CardsFixture.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2DFront.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/devpages/DevPages.h"
#include "ui/devpages/Test_Slide.h"
#include "ui/photo/PhotoShootRequester.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Quorvela {
namespace {

class PhotoShootDrawingTest : public CardsFixture {
protected:
    void SetUp() override {
        CardsFixture::SetUp();
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
        PlayerModelTemplate::Register();
        PhotoShoot::RegisterTemplate(); // the real studio in place of the recording one
        auto* holder = platform::RectTransform::Create("PageHolder", canvas);
        holder->Stretch();
        pages->mainCanvas = canvas;
        pages->pageHolder = &holder->GetSceneObject();
        wasTesting = TutorialManager::IsInTestingMode;
    }
    void TearDown() override {
        TutorialManager::IsInTestingMode = wasTesting;
        platform::RenderSystem::Install(nullptr);
        CardsFixture::TearDown();
    }
    // How many looked-at pixels of the requester's box (every second one) are not the page's background.
    static int Drawn(const platform::Texture& shot, PhotoShootRequester* requester,
                     platform::Color background) {
        auto corners = requester->GetSceneObject().GetComponent<platform::RectTransform>()->WorldCorners();
        int x0 = static_cast<int>(std::min(corners[0].x, corners[2].x)) + 4;
        int x1 = static_cast<int>(std::max(corners[0].x, corners[2].x)) - 4;
        int y0 = static_cast<int>(std::min(corners[0].y, corners[2].y)) + 4;
        int y1 = static_cast<int>(std::max(corners[0].y, corners[2].y)) - 4;
        int count = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                if (!testing_support::Near(testing_support::At(shot, x, y), background, 0.06f))
                    ++count;
        return count;
    }
    // Whether the picture itself holds drawn (not transparent) pixels.
    static int Opaque(const platform::Texture& picture) {
        int count = 0;
        for (int y = 0; y < picture.Height(); y += 4)
            for (int x = 0; x < picture.Width(); x += 4)
                if (picture.GetPixel(x, y).a > 0.5f)
                    ++count;
        return count;
    }
    bool wasTesting = false;
};

TEST_F(PhotoShootDrawingTest, TheTestPagesShirtAndCardPicturesAreRendered) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    TutorialManager::IsInTestingMode = true;
    ASSERT_TRUE(DevPages::Install(*pages));
    pages->ShowPage(PageState::DEVELOPER_TEST_PAGE);
    world.Advance(1.0);
    auto* page = canvas->Find("PageHolder/Test_Page");
    ASSERT_NE(page, nullptr);
    auto* slide = page->GetComponentInChildren<Test_Slide>();
    auto* shirt = slide->req;
    auto* dna = slide->dnaCard->PlacedPrefab()->playerProfilePic;
    auto* card = slide->playerCard->PlacedPrefab()->playerCard2DFront->photoShootRequester;
    ASSERT_TRUE(shirt->RenderTexture() && dna->RenderTexture() && card->RenderTexture());
    EXPECT_EQ(shirt->RenderTexture()->Width(), 128);
    EXPECT_EQ(dna->RenderTexture()->Width(), 128);
    EXPECT_EQ(card->RenderTexture()->Width(), 512);
    // The shirt and the DNA robot were drawn; the empty bot of the player card has no body to draw.
    EXPECT_GT(Opaque(*shirt->RenderTexture()), 50);
    EXPECT_GT(Opaque(*dna->RenderTexture()), 50);

    auto file = world.DataFolder() / "testpage-pictures.png";
    ASSERT_TRUE(renderer->Capture(file));
    if (const char* keep = std::getenv("QUORVELA_KEEP_PICTURES_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    const platform::Color background = testing_support::At(*shot, 8, 8);
    EXPECT_GT(Drawn(*shot, shirt, background), 100) << "the shirt shows in its box";
    EXPECT_GT(Drawn(*shot, dna, background), 100) << "the DNA card shows its robot";
}

// A studio made during a frame meets the frame's 3D pass before it starts: its cameras draw only their
// photos, never a picture of the whole screen (five of those held some 150 MB).
TEST_F(PhotoShootDrawingTest, AStudioMadeMidFrameDrawsNoScreenPictures) {
    auto* studio = PhotoShoot::Instance();
    ASSERT_NE(studio, nullptr);
    platform::RenderSystem::RenderCameras();
    for (auto* cam : {studio->cameraShirt, studio->cameraUpperBody, studio->cameraFace,
                      studio->cameraFullBody, studio->cameraFaceDNA}) {
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->ScreenTexture()->RenderCount(), 0) << cam->GetSceneObject().Name();
    }
}

} // namespace
} // namespace Quorvela

namespace Quorvela {
namespace {

// A squad robot of the sample world, with its looks, on a 2D card: the studio's portrait shows the robot
// in the card's picture box.
TEST_F(PhotoShootDrawingTest, ASampleSquadRobotShowsOnItsCard) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    TutorialManager::IsInTestingMode = true;
    ASSERT_TRUE(DevPages::Install(*pages));
    pages->ShowPage(PageState::DEVELOPER_TEST_PAGE);
    world.Advance(1.0);
    auto* page = canvas->Find("PageHolder/Test_Page");
    ASSERT_NE(page, nullptr);
    auto* slide = page->GetComponentInChildren<Test_Slide>();
    std::ifstream file(std::string(testing_support::DevServerWorldDir()) + "/squads/sample.json");
    const platform::Json squad = platform::Json::parse(file, nullptr, false);
    ASSERT_TRUE(squad.is_object());
    auto robot = Player::PlayerFromToken(squad["players"][1]);
    ASSERT_TRUE(robot && robot->appearance) << "the sample robot carries its looks";
    auto* card = slide->playerCard->PlacedPrefab();
    card->Setup(robot, false, nullptr);
    world.Advance(1.0);
    auto* portrait = card->playerCard2DFront->photoShootRequester;
    ASSERT_TRUE(portrait->RenderTexture());
    EXPECT_GT(Opaque(*portrait->RenderTexture()), 50) << "the studio drew the robot";
    const auto path = world.DataFolder() / "squad-card.png";
    ASSERT_TRUE(renderer->Capture(path));
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    if (const char* keep = std::getenv("QUORVELA_KEEP_SQUAD_CARD_SHOT"))
        platform::SavePng(*shot, keep);
    // The card's face shows at the picture box's corner, which the portrait leaves clear.
    const auto corners = portrait->GetSceneObject().GetComponent<platform::RectTransform>()->WorldCorners();
    const platform::Color cardFace =
        testing_support::At(*shot, static_cast<int>(std::min(corners[0].x, corners[2].x)) + 2,
                            static_cast<int>(std::min(corners[0].y, corners[2].y)) + 2);
    EXPECT_GT(Drawn(*shot, portrait, cardFace), 100) << "the robot's pixels in the card's picture box";
}

} // namespace
} // namespace Quorvela
