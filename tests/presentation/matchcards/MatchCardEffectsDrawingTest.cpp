// Two field effects drawn offscreen through OpenGL over a stand-in pitch view: hell fire's flames at
// 2 s and the ion cannon's strike with its two damaged player cards at 1.5 s.
#include "tests/match/MatchTestSupport.h"

#include "match/controller/MatchController.h"
#include "match/page/Match_Slide.h"
#include "model/MatchCard.h"
#include "model/MatchClub.h"
#include "model/PlayerAppearance.h"
#include "presentation/matchcards/MatchCardEffect.h"
#include "presentation/matchcards/MatchCardEffectTemplates.h"
#include "presentation/matchcards/MatchSlideMatchCard.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/CameraManager.h"
#include "ui/overlays/LayerCamera.h"
#include "ui/scene/OverlayLayers.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace Quorvela {
namespace {

using platform::Color;

const Color kPitch = Color::FromBytes(40, 120, 60);

class MatchCardEffectsDrawingTest : public WidgetFixture {
protected:
    void TearDown() override { platform::RenderSystem::Install(nullptr); }

    // The pitch (1000 by 600, 200 above the screen's centre, as on the live slide) with its three spawn points 250 apart, a match
    // controller of the sample match, and the effect templates.
    void Build() {
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        layers.emplace(platform::SceneObject::Create("Overlays"));
        layers->BuildCameras();
        // The screen's canvas draws at the main layer's depth, as the pages do, so the cards' camera
        // draws above the pitch.
        canvas->GetComponent<platform::Canvas>()->SetSortOrder(CameraManager::ZONE_MAIN_DEPTH);
        layers->mainCamera->SetCanvas(canvas->GetComponent<platform::Canvas>());
        PlayerModelTemplate::Register();
        MatchCardEffectTemplates::Register();

        auto* holder = platform::SceneObject::Create("MatchPage", canvas);
        controller = holder->AddComponent<MatchController>();
        match_test::Prepare(*controller, MatchControllerData::MatchRunningType::LIVEMATCH,
                            platform::Json{{"half1", match_test::Period(1, 45)}});
        for (const auto& club : {controller->HomeClub(), controller->AwayClub()})
            for (const auto& player : club->players)
                if (!player->appearance)
                    player->appearance = PlayerAppearance::CreateRandomAppearance();
        auto* slideObject = &TemplateBlocks::Child(holder, "slide", {1080, 1920})->GetSceneObject();
        slide = slideObject->AddComponent<Match_Slide>();
        auto* pitch = &TemplateBlocks::Picture(slideObject, "pitch", {1000, 600}, nullptr, kPitch, {0, 200})->GetSceneObject();
        slide->fieldEffectSpawnPointHome = &TemplateBlocks::Child(pitch, "home", {10, 10}, {-250, 0})->GetSceneObject();
        slide->fieldEffectSpawnPointMiddle = &TemplateBlocks::Child(pitch, "middle", {10, 10})->GetSceneObject();
        slide->fieldEffectSpawnPointAway = &TemplateBlocks::Child(pitch, "away", {10, 10}, {250, 0})->GetSceneObject();
        controller->_matchSlide = slide->WeakThis<Slide>();
        widget = platform::SceneObject::Create("card", slideObject)->AddComponent<MatchSlideMatchCard>();
        world.Step();
    }
    void Play(MatchCardType type, MatchBar::Team owner, MatchSlideMatchCard::Conditions conditions) {
        auto card = std::make_shared<MatchCard>();
        card->Type = type;
        widget->Setup(card, controller, false);
        widget->InstantiateMatchEffect(owner, controller, std::move(conditions), {});
    }
    std::shared_ptr<platform::Texture> Shot(const char* name) {
        auto file = world.DataFolder() / name;
        EXPECT_TRUE(renderer->Capture(file));
        auto shot = platform::LoadTexture(file);
        // A folder to keep the pictures in, for a look by eye.
        if (const char* keep = std::getenv("QUORVELA_KEEP_CARD_SHOTS"); keep && shot)
            platform::SavePng(*shot, std::string(keep) + "/" + name);
        return shot;
    }
    static std::shared_ptr<MatchReport::Condition> Hit(std::int64_t player, int amount) {
        auto condition = std::make_shared<MatchReport::Condition>();
        condition->playerID = player;
        condition->amount = amount;
        return condition;
    }

    std::unique_ptr<platform::Renderer> renderer;
    std::optional<OverlayLayers> layers;
    MatchController* controller = nullptr;
    Match_Slide* slide = nullptr;
    MatchSlideMatchCard* widget = nullptr;
};

TEST_F(MatchCardEffectsDrawingTest, HellFireBurnsOnTheHomeHalfAtTwoSeconds) {
    Build();
    // Played by the away side: it lands on the home spawn point, 250 left of the pitch's centre.
    Play(MatchCardType::HELL_FIRE, MatchBar::Team::AWAY, {Hit(9001, -15)});
    world.Advance(2.0);
    auto shot = Shot("hell-fire.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, 190, 1100, 390, 1220, Color::FromBytes(255, 120, 20)))
        << "flames at the home spawn point";
    EXPECT_FALSE(testing_support::BoxHasNear(*shot, 690, 1100, 890, 1220, Color::FromBytes(255, 120, 20)))
        << "no flames on the away half";
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, 100, 900, 980, 1420, kPitch)) << "the pitch";
}

TEST_F(MatchCardEffectsDrawingTest, TheIonCannonDarkensThePitchAndShowsBothCardsAtOneAndAHalfSeconds) {
    Build();
    const auto home = controller->HomeClub();
    Play(MatchCardType::ION_CANNON, MatchBar::Team::AWAY,
         {Hit(home->players[0]->id, -18), Hit(home->players[1]->id, -12)});
    world.Advance(1.5);
    auto shot = Shot("ion-cannon.png");
    ASSERT_TRUE(shot);
    // The darkness over the pitch: its centre is far darker than the pitch's green.
    const auto centre = testing_support::At(*shot, 540, 1260);
    EXPECT_LT(centre.g, kPitch.g * 0.5f) << "the strike darkens the pitch";
    const Color face = Color::FromBytes(34, 44, 74);
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, 0, 400, 539, 1500, face)) << "left card";
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, 541, 400, 1079, 1500, face)) << "right card";
}

} // namespace
} // namespace Quorvela
