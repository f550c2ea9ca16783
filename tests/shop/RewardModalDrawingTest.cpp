// The reward modal drawn offscreen: the three chests of the chest camera, and a row of an item and a
// match card.
#include "tests/support/ScreenPixels.h"
#include "tests/ui/modals/OverlayScene.h"

#include "shop/rewards/CanisterOpener.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/Reward_Modal.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/modals/ModalManager.h"

#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"

#include <cstdlib>
#include <memory>

namespace Quorvela::testing_overlays {
namespace {

using platform::Color;
using platform::Json;
using testing_support::At;
using testing_support::Near;

class RewardModalDrawingTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        platform::RenderSystem::Install(std::move(backend));
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        WidgetTemplates::RegisterAll();
        CreditEffectTemplates::Register();
        OverlayEffectTemplates::Register();
        Reward_Modal::RegisterTemplate();
        CanisterTemplate::Register();
    }
    void TearDown() override {
        renderer.reset();
        platform::RenderSystem::Install(nullptr);
        OverlayScene::TearDown();
    }

    std::shared_ptr<platform::Texture> Shoot(const char* name, const char* keepVariable) {
        auto file = world.DataFolder() / name;
        if (!renderer->Capture(file))
            return nullptr;
        if (const char* keep = std::getenv(keepVariable))
            platform::SavePng(*platform::LoadTexture(file), keep);
        return platform::LoadTexture(file);
    }
    // Whether something other than the modal's backdrop is drawn in the box around a point.
    static bool Drawn(const platform::Texture& shot, int x, int y, Color backdrop) {
        for (int dy = -30; dy <= 30; dy += 6)
            for (int dx = -30; dx <= 30; dx += 6)
                if (!Near(At(shot, x + dx, y + dy), backdrop, 0.08f))
                    return true;
        return false;
    }

    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(RewardModalDrawingTest, ThreeChestsStandSideBySideInTheChestCamerasPicture) {
    ModalHelper::PopRewardsModal(Json::array({{{"type", "credits"}, {"amount", 50}}}), 3,
                                 RarityConfig::Rarity::EPIC);
    world.Advance(1.6);
    auto shot = Shoot("chests.png", "QUORVELA_KEEP_REWARD_CHESTS_SHOT");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // The backdrop, high above the chests and below the header.
    const Color backdrop = At(*shot, 540, 1400);
    // The chests stand 440 apart about the picture's middle (x 540), some 50 below its centre (y 1020).
    for (int x : {100, 540, 980})
        EXPECT_TRUE(Drawn(*shot, x, 960, backdrop)) << "chest at " << x;
    // Nothing between them.
    for (int x : {320, 760})
        EXPECT_FALSE(Drawn(*shot, x, 1200, backdrop)) << "gap at " << x;
}

TEST_F(RewardModalDrawingTest, AnItemAndACardShowSideBySideInTheRow) {
    const Json rewards =
        Json::array({{{"type", "item"}, {"amount", 20}, {"item", {{"item_id", 1}, {"rarity", 3}}}},
                     {{"type", "matchcard"},
                      {"amount", 2},
                      {"card", {{"card_id", 6}, {"rarity", 3}, {"amount", 6}, {"next", 14}}}}});
    ModalHelper::PopRewardsModal(rewards);
    world.Advance(2.5);
    auto shot = Shoot("items.png", "QUORVELA_KEEP_REWARD_ITEMS_SHOT");
    ASSERT_TRUE(shot);
    const Color backdrop = At(*shot, 540, 1400);
    // The row (y 1060) holds two 267-wide containers about the middle: the item left, the card right.
    EXPECT_TRUE(Drawn(*shot, 540 - 134, 1060, backdrop)) << "item";
    EXPECT_TRUE(Drawn(*shot, 540 + 134, 1060, backdrop)) << "card";
    // Well outside the row nothing is drawn.
    EXPECT_FALSE(Drawn(*shot, 80, 1060, backdrop));
}

TEST_F(RewardModalDrawingTest, ARevealedPackOfFiveShowsFiveCardsInTheRow) {
    std::vector<std::shared_ptr<DNAInfo>> pack;
    for (int i = 1; i <= 5; ++i) {
        auto dna = std::make_shared<DNAInfo>();
        dna->ID = i;
        dna->Rarity = static_cast<RarityConfig::Rarity>(i + 1);
        dna->Names = std::make_shared<DNAInfo::PlayerNames>();
        dna->Names->fullName = "Bot " + std::to_string(i);
        pack.push_back(dna);
    }
    modals->SetModalAndShow(ModalType::REWARD_CHESTS, std::make_shared<ModalData>());
    world.Advance(0.5);
    auto* modal = dynamic_cast<Reward_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    modal->Setup(pack);
    world.Advance(1);
    Click(modal->revealBtn);
    world.Advance(8);
    ASSERT_EQ(modal->Canisters().size(), 5u);
    for (auto* canister : modal->Canisters())
        EXPECT_TRUE(canister->hasBeenRevealed);
    auto shot = Shoot("pack.png", "QUORVELA_KEEP_REWARD_PACK_SHOT");
    ASSERT_TRUE(shot);
    const Color backdrop = At(*shot, 540, 200);
    // Five 205-wide slots about the middle; each card hangs 160 below its canister (row at canvas y
    // 34.5, so screen y about 1085).
    for (int x : {130, 335, 540, 745, 950})
        EXPECT_TRUE(Drawn(*shot, x, 1085, backdrop)) << "card at " << x;
}

} // namespace
} // namespace Quorvela::testing_overlays
