// The pre-match intro drawn offscreen 2.5 s after it starts: both logos beside the grown versus sign.
#include "presentation/effects/MatchPreAnimation.h"

#include "match/controller/MatchController.h"
#include "model/MatchClub.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/badges/BadgeTemplates.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela {
namespace {

using testing_support::BoxHasNear;
using testing_support::Near;

class MatchPreAnimationDrawingTest : public WidgetFixture {};

TEST_F(MatchPreAnimationDrawingTest, AtTwoAndAHalfSecondsTheLogosFlankTheVersusSign) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    BadgeTemplates::RegisterAll();
    auto* page = platform::SceneObject::Create("MatchPage", canvas);
    page->AddComponent<platform::RectTransform>()->Stretch();
    auto* controller = page->AddComponent<MatchController>();
    controller->matchTypeAndDescription = "League";
    auto* intro = MatchPreAnimation::Build(page);
    intro->GetSceneObject().SetActive(true);
    auto club = [](std::int64_t id, int franchise) {
        auto c = std::make_shared<MatchClub>();
        c->ID = id;
        c->FranchiseID = franchise;
        c->ManagerName = "Manager " + std::to_string(id);
        c->ranks = std::make_shared<Club::Rank>();
        return c;
    };
    world.Step();
    intro->Setup(club(1, 1), club(2, 2), controller, false);
    world.Advance(2.5);

    auto file = world.DataFolder() / "intro.png";
    ASSERT_TRUE(renderer->Capture(file));
    if (const char* keep = std::getenv("QUORVELA_KEEP_INTRO_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    // The intro sits 200 above the screen's centre (540, 960); its logos fly in on its middle line to x
    // -320 and 320, at four times their size.
    const platform::Color background = testing_support::At(*shot, 20, 200);
    for (int x : {220, 860})
        EXPECT_FALSE(Near(testing_support::At(*shot, x, 1160), background, 0.1f)) << "logo at " << x;
    EXPECT_TRUE(Near(testing_support::At(*shot, 20, 1160), background, 0.1f)) << "nothing left of the logos";
    // The versus sign in the middle, grown to 2.2.
    EXPECT_TRUE(BoxHasNear(*shot, 470, 1100, 610, 1220, platform::Color{1, 0.85f, 0.2f, 1})) << "versus sign";
    EXPECT_NEAR(intro->versus->GetTransform().LocalScale().x, 2.2f, 0.01);
}

} // namespace
} // namespace Quorvela
