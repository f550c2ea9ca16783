/*
 * Renders research modals offscreen and looks for expected colours inside the boxes of particular
 * UI objects. Each test prepares its data, opens a modal, advances the simulated world to a chosen
 * moment of the animation and hands one shot to the colour checks. The fixture owns the renderer,
 * while the world and the modal manager come from the shared research scene. The robot test also
 * installs a 3D backend before its modal is made and removes it at the end.
 */
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "tests/support/ScreenPixels.h"

#include "model/PlayerAppearance.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "research/chamber/BuildChamberPlayerComplete_Modal.h"
#include "shop/rewards/CanisterTemplate.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/navigation/PageManager.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela::testing_research {
namespace {

// Expected header and card colours. The tests pair mythical with rarity 7, epic with 5 and rare
// with 3; legendary serves only to prove that something is absent from the picture.
const platform::Color kMythical = platform::Color::FromBytes(0xF4, 0x43, 0x36);
const platform::Color kEpic = platform::Color::FromBytes(0x9C, 0x27, 0xB0);
const platform::Color kLegendary = platform::Color::FromBytes(0xFF, 0x98, 0x00);
const platform::Color kRare = platform::Color::FromBytes(0x21, 0x96, 0xF3);

class DNAModalsDrawingTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        // The result is not checked here: each test asserts it first, so a machine without an
        // offscreen renderer fails with a clear message instead of dereferencing null.
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    }
    // The call inside is qualified because this member hides the free function of the same name.
    std::shared_ptr<platform::Texture> Shoot(const std::string& name) {
        return testing_research::Shoot(*renderer, world, modals, name);
    }

    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(DNAModalsDrawingTest, ThePickerShowsTheMiddlePageOnlyAndItsFilter) {
    ASSERT_TRUE(renderer);
    // Nine to the first page, mythical and epic first; the legendary ones wait on the second.
    std::vector<Strand> strands{{.id = 1, .rarity = 7, .name = "Mia Top"},
                                {.id = 2, .rarity = 5, .name = "Eli Epic"}};
    // Ids 3 to 9 add seven strands to the two above, which fills places 0 to 8 of the first page.
    // The commons after them therefore start at index 9.
    for (int i = 3; i <= 9; ++i)
        strands.push_back({.id = i, .rarity = 5, .name = "Epic " + std::to_string(i)});
    for (int i = 10; i <= 12; ++i)
        strands.push_back({.id = i, .rarity = 1, .name = "Common " + std::to_string(i)});
    auto* modal = OpenPicker(MakeDNAs(strands), std::make_shared<DNAFilter::FilterOptions>());
    ASSERT_NE(modal, nullptr);
    // The second page holds the commons: turn one legendary to tell it from the first.
    modal->dnaScroller->dnaToShow[9]->Rarity = RarityConfig::Rarity::LEGENDARY;
    // The right group was already filled while record 9 was common, so it is drawn again from
    // index 9, the first record of the second page.
    modal->dnaScroller->DrawGroup(modal->dnaScroller->currentRightGroup, 9);
    world.Advance(0.5);
    auto shot = Shoot("picker");
    ASSERT_TRUE(shot);
    auto* middle = modal->dnaScroller->currentMiddleGroup;
    // The list sorts by falling rarity, so the strand of rarity 7 takes place 0 and one of rarity
    // 5 takes place 1.
    EXPECT_TRUE(Has(*shot, &middle->dnaCards[0]->GetSceneObject(), kMythical));
    EXPECT_TRUE(Has(*shot, &middle->dnaCards[1]->GetSceneObject(), kEpic));
    // Searches the whole picture and not one card's box, so legendary pixels leaking out anywhere
    // would fail the test.
    EXPECT_FALSE(testing_support::BoxHas(*shot, 0, 0, shot->Width(), shot->Height(), kLegendary, 8))
        << "the next page stays outside the clip";
    EXPECT_TRUE(Has(*shot, modal->dnaFilter->mainView, platform::Color{1, 1, 1, 1}))
        << "the filter's white buttons";
}

TEST_F(DNAModalsDrawingTest, TheCardModalShowsTheCardAndItsScrapButtons) {
    ASSERT_TRUE(renderer);
    CanisterTemplate::Register();
    auto* modal = dynamic_cast<DNACardInfo_Modal*>(modals->SetModal(ModalType::DNA_CARD_INFO));
    ASSERT_NE(modal, nullptr);
    auto record = MakeDNA({.id = 101, .rarity = 3, .name = "Tomas Ferreira", .available = 4});
    // Setup is handed over as a callback that runs when the modal is shown. Both captures are by
    // value, so the callback does not depend on the locals of this test.
    modals->OnBeforeShow = [modal, record] { modal->Setup(record); };
    modals->Show();
    world.Advance(1);
    auto shot = Shoot("card");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Has(*shot, &modal->dnaCard->GetSceneObject(), kRare));
    for (auto* button : {modal->buttonSell, modal->buttonSellMultiple})
        EXPECT_TRUE(Has(*shot, &button->GetSceneObject(), platform::Color{1, 1, 1, 1}));
}

TEST_F(DNAModalsDrawingTest, ABuiltRobotsPresentationShowsItsRarityInfoAndCloseButtonAtNineSeconds) {
    ASSERT_TRUE(renderer);
    BuildChamberPlayerComplete_Modal::RegisterTemplate();
    // The manager finds a modal through this list, so the entry has to be there before SetModal
    // asks for the type.
    modals->modalConfig.modals.push_back(
        {ModalType::BUILD_CHAMBER_PLAYER_COMPLETE, "BuildChamberPlayerComplete_Modal"});
    auto robot = std::make_shared<Player>();
    robot->Rarity = RarityConfig::Rarity::MYTHICAL;
    robot->skillsArray = {30, 7, 12, 20, 1, 2, 3, 4};
    robot->skillSum = std::make_shared<Player::SkillSum>();
    robot->names = std::make_shared<Player::Names>();
    // The name is filled in because its pixels are checked below; the other robot test sets an
    // appearance instead.
    robot->names->fullName = "Ada Volt";
    auto* modal = dynamic_cast<BuildChamberPlayerComplete_Modal*>(
        modals->SetModal(ModalType::BUILD_CHAMBER_PLAYER_COMPLETE));
    ASSERT_NE(modal, nullptr);
    modal->Setup(robot);
    modals->Show();
    world.Advance(9);
    auto shot = Shoot("presentation");
    ASSERT_TRUE(shot);
    // The rarity header filled in the mythical colour, the name in white on its frame, the skill panel
    // counted up and the close button popped in.
    EXPECT_TRUE(Has(*shot, &modal->imageRarity->GetSceneObject(), RarityConfig::GetRaritySimpleColor(7)));
    EXPECT_TRUE(Has(*shot, &modal->playerName->GetSceneObject(), platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Has(*shot, &modal->skillNames[0]->GetSceneObject(), platform::Color{1, 1, 1, 1}));
    // The label must read the full first entry of skillsArray, so nine seconds have to be enough
    // for the count to end.
    EXPECT_EQ(modal->skillValuesLabel[0]->GetText(), "30");
    // A lower bound only, which keeps the check independent of the exact end of the pop-in.
    EXPECT_GT(modal->closeBtn->GetSceneObject().GetTransform().LocalScale().x, 0.6f);
}

// The robot itself, drawn by the presentation's own camera into the picture behind the panels.
TEST_F(DNAModalsDrawingTest, ABuiltRobotsPresentationDrawsTheRobotInItsPose) {
    ASSERT_TRUE(renderer);
    std::string reason;
    // On failure the backend is null and the reason goes into the assertion's message. The test
    // then fails; it is not skipped.
    auto backend = platform::GlRenderBackend::Create(&reason);
    ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
    // Ownership moves to the render system, so the local pointer is empty from here on.
    platform::RenderSystem::Install(std::move(backend));
    PlayerModelTemplate::Register();
    BuildChamberPlayerComplete_Modal::RegisterTemplate();
    modals->modalConfig.modals.push_back(
        {ModalType::BUILD_CHAMBER_PLAYER_COMPLETE, "BuildChamberPlayerComplete_Modal"});
    auto robot = std::make_shared<Player>();
    robot->Rarity = RarityConfig::Rarity::RARE;
    robot->skillsArray = {30, 7, 12, 20, 1, 2, 3, 4};
    robot->skillSum = std::make_shared<Player::SkillSum>();
    // The look is random, so the check below counts bright samples and expects no particular
    // colour.
    robot->appearance = PlayerAppearance::CreateRandomAppearance();
    auto* modal = dynamic_cast<BuildChamberPlayerComplete_Modal*>(
        modals->SetModal(ModalType::BUILD_CHAMBER_PLAYER_COMPLETE));
    ASSERT_NE(modal, nullptr);
    modal->Setup(robot);
    modals->Show();
    auto* picture = modal->GetSceneObject().Find("playerPicture");
    ASSERT_NE(picture, nullptr);
    // Before the model step the picture is empty; after it the robot stands in the middle of it.
    auto lit = [&](const platform::Texture& shot) {
        // The rectangle is read on each call, and its world coordinates are used directly as pixel
        // coordinates of the shot.
        const auto r = platform::RectTransform::Of(picture)->WorldRect();
        int samples = 0;
        // Looks at every eighth pixel both ways: a picture of 400 by 400 gives 50 x 50 = 2500
        // samples.
        for (int y = int(r.y); y < int(r.YMax()); y += 8)
            for (int x = int(r.x); x < int(r.XMax()); x += 8) {
                const auto c = testing_support::At(shot, x, y);
                // Adds 1 for a bright sample. A pixel of 0.4, 0.3, 0.3 sums to 1.0 and counts; one
                // of 0.2, 0.3, 0.3 sums to 0.8 and does not.
                samples += c.r + c.g + c.b > 0.9f;
            }
        // A robot covers hundreds of samples; a stray glint a few.
        return samples > 200;
    };
    // The shot at 0.3 s proves that the background alone does not count as lit; without it the
    // later check could pass with no robot drawn.
    world.Advance(0.3);
    auto before = Shoot("presentation-empty");
    ASSERT_TRUE(before);
    EXPECT_FALSE(lit(*before));
    world.Advance(2);
    auto shot = Shoot("presentation-robot");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(lit(*shot)) << "the robot is drawn";
    // Takes the backend out again so that later tests in the same process do not draw through it.
    platform::RenderSystem::Install(nullptr);
}

} // namespace
} // namespace Quorvela::testing_research
