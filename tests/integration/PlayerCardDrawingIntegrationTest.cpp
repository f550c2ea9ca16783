// The 3D card drawn through OpenGL offscreen, on a squad robot the local game server sends: its face
// shows the robot.
#include "CardIntegrationFixture.h"
#include "tests/squad/card/PlayerCardTestSupport.h"
#include "tests/support/ScreenPixels.h"

#include "squad/card/PlayerCard3DFrontCover.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/RawImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace Quorvela::testing_card {
namespace {

class PlayerCardDrawingIntegrationTest : public CardIntegrationFixture<PlayerCardScene> {
protected:
    void SetUp() override {
        platform::DeviceInfo::SetScreen(1080, 1920, 160);
        CardIntegrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
    }
    void TearDown() override {
        platform::RenderSystem::Install(nullptr);
        CardIntegrationFixture::TearDown();
    }
    std::shared_ptr<platform::Texture> Shoot(const std::string& name) {
        auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        if (!renderer)
            return nullptr;
        world.Step();
        const auto file = world.DataFolder() / (name + ".png");
        if (!renderer->Capture(file))
            return nullptr;
        if (const char* keep = std::getenv("QUORVELA_KEEP_SHOTS"))
            platform::SavePng(*platform::LoadTexture(file), std::string(keep) + "/" + name + ".png");
        return platform::LoadTexture(file);
    }
};

// The sample squad's first two robots (bodies of type 1 and 2), each opened by id: the picture on the
// card's face holds the robot, lit (its kit and body bright), with its shadow lying flat at its feet
// rather than standing behind it as a dark disc.
TEST_F(PlayerCardDrawingIntegrationTest, TheCardsFaceShowsItsRobot) {
    for (const char* id : {"910001", "910002"}) {
        SCOPED_TRACE(id);
        GameCardManager::ShowPlayerCard(id, false, nullptr);
        ASSERT_TRUE(Settle());
        auto* card = Card();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->playerData);
        world.Advance(2);
        auto shot = Shoot(std::string("player-card-face-") + id);
        ASSERT_TRUE(shot);
        ASSERT_TRUE(card->frontCover && card->frontCover->playerPicture);
        const auto& picture = card->frontCover->playerPicture->GetTexture();
        ASSERT_TRUE(picture);
        int bright = 0, looked = 0;
        int darkX0 = picture->Width(), darkX1 = -1, darkY0 = picture->Height(), darkY1 = -1;
        for (int y = 0; y < picture->Height(); y += 2)
            for (int x = 0; x < picture->Width(); x += 2) {
                ++looked;
                const platform::Color c = picture->GetPixel(x, y);
                if (c.a < 0.5f)
                    continue;
                const float light = (c.r + c.g + c.b) / 3;
                if (light > 0.6f)
                    ++bright;
                else if (light < 0.08f && y > picture->Height() / 2) {
                    darkX0 = std::min(darkX0, x), darkX1 = std::max(darkX1, x);
                    darkY0 = std::min(darkY0, y), darkY1 = std::max(darkY1, y);
                }
            }
        EXPECT_GT(bright, looked / 40);
        // Below the waist, the shadow seen from the studio's camera a little above the floor is a flat band.
        ASSERT_GE(darkX1, darkX0) << "no shadow";
        EXPECT_LT(darkY1 - darkY0, (darkX1 - darkX0) / 2);
        GameCardManager::Hide();
        world.Advance(2);
    }
}

} // namespace
} // namespace Quorvela::testing_card
