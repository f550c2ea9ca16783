// Match-card faces and the 3D viewer drawn offscreen.
#include "tests/presentation/matchcards/MatchCardFacesSupport.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/widgets/WidgetFixture.h"

#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchCard3DController.h"
#include "presentation/matchcards/MatchCard3DTemplate.h"
#include "ui/overlays/CameraManager.h"
#include "ui/scene/OverlayLayers.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Image.h"

#include <cstdlib>

namespace Quorvela::testing_matchcards {
namespace {

using platform::Color;
using testing_support::BoxHasNear;

// Both drawn by Background() and used in Over(), so the expected blends hold only while the two
// share this value.
const Color kBackground = Color::FromBytes(16, 24, 48);

// A picture colour laid at an opacity over the background.
Color Over(Color top, float alpha) {
    // Each channel is top * alpha + background * (1 - alpha), and the result is opaque. A red of
    // 96 at 0.5 over the background's 16 gives 56.
    return {top.r * alpha + kBackground.r * (1 - alpha), top.g * alpha + kBackground.g * (1 - alpha),
            top.b * alpha + kBackground.b * (1 - alpha), 1};
}

// Captures the frame into the world's data folder and loads it back as a texture. The result is
// null when the capture fails, so callers assert on it first. When the environment variable named
// by keepVariable is set, its value is the path where a second copy is saved for looking at.
std::shared_ptr<platform::Texture> Shoot(platform::Renderer& renderer, testing_support::TestWorld& world,
                                         const char* name, const char* keepVariable) {
    auto file = world.DataFolder() / name;
    if (!renderer.Capture(file))
        return nullptr;
    if (const char* keep = std::getenv(keepVariable))
        platform::SavePng(*platform::LoadTexture(file), keep);
    return platform::LoadTexture(file);
}

class MatchCardsDrawingTest : public WidgetFixture {
protected:
    // The render system is installed through a static call and would outlast the test, so it is
    // taken out here; this runs after the faces test too, which installs none.
    void TearDown() override { platform::RenderSystem::Install(nullptr); }

    // Fills the whole canvas with a known colour, so that a faint card blends to a value Over()
    // can compute.
    void Background() {
        auto* rect = platform::RectTransform::Create("Background", canvas);
        rect->Stretch();
        rect->GetSceneObject().AddComponent<platform::Image>()->SetColor(kBackground);
    }
};

TEST_F(MatchCardsDrawingTest, ARowOfFacesShowsEachStateOfACard) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    Background();
    // The centres are 216 apart and a card is 158 wide from rim to rim, so the sample box of one
    // rim does not reach the neighbouring card.
    const float xs[] = {-432, -216, 0, 216, 432};
    std::vector<MatchCard2D*> faces;
    for (int i = 0; i < 5; ++i) {
        faces.push_back(MatchCard2D::Build(canvas, "Face" + std::to_string(i), 1.2f));
        faces.back()->GetSceneObject().GetTransform().SetLocalPosition({xs[i], 0, 0});
    }
    world.Step();
    faces[0]->Setup(Card(MatchCardType::INFERNO, 4, 0), true);
    faces[1]->Setup(Card(MatchCardType::CROSSHAIR, 1, 3, 1, 18), true);
    faces[2]->Setup(Card(MatchCardType::ION_CANNON, 7, 5600, 5400, 0), true);
    auto used = Card(MatchCardType::BLITZ_ATTACK, 1, 2, 1, 18);
    used->UsedInMatch = true;
    faces[3]->Setup(used, false);
    // The played look is asked for by a call of its own after Setup, with UsedInMatch already set
    // on the card.
    faces[3]->CheckForAlreadyUsedInMatch();
    faces[4]->Setup(Card(MatchCardType::CRYO_CUBE, 5, 760, 740, 2080), true, true, true);
    // Half-way through the fade of the rarity below.
    world.Advance(1.0);
    auto shot = Shoot(*renderer, world, "faces.png", "QUORVELA_KEEP_MATCHCARD_FACES_SHOT");
    ASSERT_TRUE(shot);

    // The rims, 79 either side of each card's centre (x 540 + offset), around the middle height 960.
    auto rim = [&](int i, Color colour) {
        // For card 1 this is 540 - 216 - 79 = 245, so the box covers x 245 to 251 and y 900 to
        // 1020.
        const int left = static_cast<int>(540 + xs[i]) - 79;
        return BoxHasNear(*shot, left, 900, left + 6, 1020, colour);
    };
    const Color grey = Color::FromBytes(96, 96, 102);
    const Color common = Color::FromBytes(143, 128, 115);
    const Color mythical = Color::FromBytes(145, 38, 143);
    const Color superRare = Color::FromBytes(181, 178, 204);
    EXPECT_TRUE(rim(0, Over(grey, MatchCard2D::UNDISCOVERED_ALPHA))) << "undiscovered, faint and grey";
    EXPECT_TRUE(rim(1, common)) << "common";
    EXPECT_TRUE(rim(2, mythical)) << "mythical";
    EXPECT_TRUE(rim(3, Over(common, MatchCard2D::USED_IN_MATCH_ALPHA))) << "played: faint";
    // The blend and the full colour are checked separately: finding the faint rim would not show
    // that the strong one is absent.
    EXPECT_FALSE(rim(3, common)) << "played: not at full strength";
    // Half-way through, the opacity is 1 - 0.125 = 0.875: the fade follows a cube, so the old rim
    // is still strong at this point.
    const float faded = 1 - 0.5f * 0.5f * 0.5f;
    EXPECT_TRUE(rim(4, Over(superRare, faded))) << "mid-upgrade: the rarity below fading";
    // The copy count on the common card's top frame (upper right), white text.
    EXPECT_TRUE(BoxHasNear(*shot, 540 - 216 + 20, 960 + 70, 540 - 216 + 80, 960 + 110, Color{1, 1, 1, 1}))
        << "count";
    // No count on the undiscovered card.
    EXPECT_FALSE(BoxHasNear(*shot, 540 - 432 + 20, 960 + 70, 540 - 432 + 80, 960 + 110, Color{1, 1, 1, 1}))
        << "no count";
}

TEST_F(MatchCardsDrawingTest, ALiveCardOpensOnItsBackWithTheActivateButton) {
    std::string reason;
    // The viewer draws in 3D and needs a real OpenGL context; the reason is printed when none can
    // be made.
    auto backend = platform::GlRenderBackend::Create(&reason);
    ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
    platform::RenderSystem::Install(std::move(backend));
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    OverlayLayers layers{platform::SceneObject::Create("Overlays")};
    layers.BuildCameras();
    // Puts the test canvas at the main zone's depth among the overlay cameras built just above.
    canvas->GetComponent<platform::Canvas>()->SetSortOrder(CameraManager::ZONE_MAIN_DEPTH);
    Background();
    // The back's progress bar is a pooled badge.
    testing_support::RegisterStartTemplates();
    // The templates have to be registered before the card is shown.
    MatchCard3DTemplate::Register();
    world.Step();

    auto card = Card(MatchCardType::CROSSHAIR, 2, 20, 18, 70);
    // Set before the card is shown: a live card opens on side 1, its back, instead of its front.
    card->IsLiveMatch = true;
    GameCardManager::ShowMatchCard(card);
    world.Advance(1.5);
    auto* viewer = dynamic_cast<MatchCard3DController*>(GameCardManager::CurrentMatchCard());
    ASSERT_NE(viewer, nullptr);
    // The side is checked before the pixels, so a viewer on the wrong side fails here with a plain
    // cause.
    ASSERT_EQ(viewer->currentCardSideIndex, 1);
    auto shot = Shoot(*renderer, world, "live-card.png", "QUORVELA_KEEP_MATCHCARD_VIEWER_SHOT");
    ASSERT_TRUE(shot);
    // The back's face in the middle of the screen, the orange Activate button in its lower part.
    EXPECT_TRUE(BoxHasNear(*shot, 440, 900, 640, 1100, Color{0.11f, 0.13f, 0.20f, 1})) << "back side";
    EXPECT_TRUE(BoxHasNear(*shot, 380, 700, 700, 960, MainButtonDefinitions::colorOrange)) << "Activate";
    // A strip 200 wide over the full height of 1920, to show that the orange found above belongs
    // to the button and does not spill to the left edge.
    EXPECT_FALSE(BoxHasNear(*shot, 0, 0, 200, 1920, MainButtonDefinitions::colorOrange)) << "nothing aside";
    // The card was shown through static calls, so it is hidden before the scene goes away.
    GameCardManager::Hide();
}

} // namespace
} // namespace Quorvela::testing_matchcards
