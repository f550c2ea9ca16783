/*
 * Checks the developer pages from their install gate to their drawn pixels, then the scene helpers
 * and the model test slide apart from any page. The fixture hangs a page holder on the canvas, and
 * the widget tests go through DevPages::Install and the page switch, so they look at widgets the
 * page itself built. Testing mode and the loaded Config outlive a test, so teardown puts both
 * back. The plain tests make their own TestWorld and call the components directly.
 */
#include "ui/devpages/DevPages.h"

#include "core/Config.h"
#include "core/config/ClubLogoConfig.h"
#include "session/TutorialManager.h"
#include "tests/ui/cards/CardsFixture.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/cards/SkillCircleLogic.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/devpages/ModelTest_Slide.h"
#include "ui/devpages/SceneScripts.h"
#include "ui/devpages/Test_Slide.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/photo/PlayerModelControls.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace Quorvela {
namespace {

class DevPagesTest : public CardsFixture {
protected:
    void SetUp() override {
        CardsFixture::SetUp();
        auto* holder = platform::RectTransform::Create("PageHolder", canvas);
        holder->Stretch();
        pages->mainCanvas = canvas;
        pages->pageHolder = &holder->GetSceneObject();
        // Saved before a test body runs, so TearDown restores the value that held before this
        // test, not one set by it.
        wasTesting = TutorialManager::IsInTestingMode;
    }
    void TearDown() override {
        TutorialManager::IsInTestingMode = wasTesting;
        Config::LoadSettings();
        CardsFixture::TearDown();
    }
    // Turns testing mode on first, so the install goes through whatever the debug setting is.
    // Returns null when the page cannot be found, which callers must check before using the slide.
    // The install check is an EXPECT because a gtest ASSERT needs a function returning void.
    Test_Slide* OpenTestPage() {
        TutorialManager::IsInTestingMode = true;
        EXPECT_TRUE(DevPages::Install(*pages));
        pages->ShowPage(PageState::DEVELOPER_TEST_PAGE);
        world.Step(3);
        auto* page = canvas->Find("PageHolder/Test_Page");
        return page ? page->GetComponentInChildren<Test_Slide>() : nullptr;
    }
    // The drawn colour at a screen point (y from the bottom) as bytes.
    static std::array<long, 3> Pixel(const platform::Texture& shot, int x, int y) {
        // Texture rows count from the top here, so the row is flipped: in a shot 1920 high, y 1705
        // reads row 1920 - 1 - 1705 = 214.
        auto c = shot.GetPixel(x, shot.Height() - 1 - y);
        // Rounding matters for exact comparison: a channel stored as a float slightly under 232 /
        // 255 would come out as 231 if it were cut off.
        return {std::lround(c.r * 255), std::lround(c.g * 255), std::lround(c.b * 255)};
    }
    bool wasTesting = false;
};

TEST_F(DevPagesTest, PagesExistOnlyInDebugBuildsOrTestingMode) {
    ConfigOverrides overrides;
    // Debug is forced off and testing mode cleared, so the refusals below do not depend on the
    // settings the run started with.
    overrides.debug = false;
    Config::LoadSettings(overrides);
    TutorialManager::IsInTestingMode = false;
    EXPECT_FALSE(DevPages::Allowed());
    EXPECT_FALSE(DevPages::Install(*pages));
    EXPECT_FALSE(pages->PageConfig().CheckIfPageExists(PageState::DEVELOPER_TEST_PAGE));
    // The second argument stands in for testing mode: the install succeeds although Allowed has
    // just said no.
    EXPECT_TRUE(DevPages::Install(*pages, true)) << "a run started in testing mode";
    EXPECT_TRUE(pages->PageConfig().CheckIfPageExists(PageState::DEVELOPER_TEST_PAGE));
    overrides.debug = true;
    Config::LoadSettings(overrides);
    EXPECT_TRUE(DevPages::Install(*pages));
    EXPECT_TRUE(pages->PageConfig().CheckIfPageExists(PageState::DEVELOPER_TEST_PAGE));
    EXPECT_TRUE(pages->PageConfig().CheckIfPageExists(PageState::DEVELOPER_MODEL_TEST_PAGE));
    // A second install adds nothing twice.
    auto count = pages->PageConfig().pages.size();
    DevPages::Install(*pages);
    EXPECT_EQ(pages->PageConfig().pages.size(), count);
}

TEST_F(DevPagesTest, TestSlideFillsEveryWidgetWithItsSampleValues) {
    auto* slide = OpenTestPage();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->GetSlideName(), "TEST TEST TEST 010101010");
    EXPECT_EQ(slide->RadioGroup()->SelectedIndex(), 2);
    auto* circle = slide->skillCircleAAA->PlacedPrefab()->skillCircleLogic;
    EXPECT_EQ(circle->textLabel->GetText(), "340");
    EXPECT_FLOAT_EQ(circle->speedometerImage->FillAmount(), 1);
    EXPECT_FLOAT_EQ(slide->skillCircleBBB->PlacedPrefab()->skillCircleLogic->speedometerImage->FillAmount(),
                    0.5f);
    // Group 90, 50, 100: defence leads.
    EXPECT_TRUE(slide->skillCircleC->PlacedPrefab()->skillCircleLogic->largeFrame->ActiveSelf());
    EXPECT_EQ(slide->llb1->PlacedPrefab()->label->GetText(), "2");
    // Whether logo 15 is there depends on the logo folder, so the expected value is asked of the
    // config instead of being fixed.
    EXPECT_EQ(slide->clubLogoA->PlacedPrefab()->logo->Enabled(),
              ClubLogoConfig::Instance().GetClubLogoSprite(15) != nullptr);
    // A franchise the logo folder lacks shows a logo drawn for it.
    EXPECT_TRUE(slide->clubLogoB->PlacedPrefab()->logo->Enabled());
    EXPECT_TRUE(slide->progressBar->PlacedPrefab()->fillBarB->GetSceneObject().ActiveSelf());
    EXPECT_EQ(slide->dnaCard->PlacedPrefab()->labelName->GetText(), "Sample Blueprint");
    EXPECT_TRUE(slide->playerCard->PlacedPrefab()->PlayerID() == 0);
    ASSERT_GE(photos->Count(), 1u);
    bool shirt = false;
    // All recorded calls are searched, since the test fixes no order for the photo requests. One
    // that has a kit and asks for the shirt view is enough.
    for (auto& [ticket, call] : photos->calls)
        shirt = shirt || (call.request.kit && call.request.viewMode == PlayerModelViewModes::SHIRT);
    EXPECT_TRUE(shirt);
}

TEST_F(DevPagesTest, TestPageDrawsItsWidgetsOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto* slide = OpenTestPage();
    ASSERT_NE(slide, nullptr);
    // Fixed values in place of the random ones, so the bar's split is known: a quarter red.
    slide->progressBar->Setup(25.0f, true, ColorPresets::RED, ColorPresets::GREEN);
    world.Advance(1.0);
    auto file = world.DataFolder() / "testpage.png";
    ASSERT_TRUE(renderer->Capture(file));
    if (const char* keep = std::getenv("QUORVELA_KEEP_TESTPAGE_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    // The sample points below are pixels of a 1080 wide screen; at another width they could land
    // on other widgets.
    ASSERT_EQ(shot->Width(), 1080);
    // The bar spans x 240..840 at y 1705: red on its first quarter, green after it.
    auto bytes = [](ColorPresets preset) {
        auto c = UIColorPresets::GetColor(preset);
        return std::array<long, 3>{c.r, c.g, c.b};
    };
    // A quarter of the 600 pixel bar is 150, so red runs from 240 to 390 and green from there to
    // 840; 300 and 700 lie well inside their parts.
    EXPECT_EQ(Pixel(*shot, 300, 1705), bytes(ColorPresets::RED));
    EXPECT_EQ(Pixel(*shot, 700, 1705), bytes(ColorPresets::GREEN));
    // The premier badge is gold, the normal one blue.
    EXPECT_EQ(Pixel(*shot, 450 + 540, 960 - 580 - 45), (std::array<long, 3>{0xE8, 0xB9, 0x2A}));
    EXPECT_EQ(Pixel(*shot, 290 + 540, 960 - 580 - 45), (std::array<long, 3>{0x3D, 0x6F, 0xB6}));
    // The DNA card's epic header is purple.
    EXPECT_EQ(Pixel(*shot, 540 - 300 - 140, 960 - 520 + 187), (std::array<long, 3>{0x9C, 0x27, 0xB0}));
}

TEST(SceneScriptsTest, BuildStateStaysWithinItsRange) {
    testing_support::TestWorld world;
    auto* object = platform::SceneObject::Create("Chamber");
    auto* animator = object->AddComponent<AnimatorParameters>();
    auto* changer = object->AddComponent<BuildStateChanger>();
    changer->animator = animator;
    // Ten presses stop at 8. The single step down then gives 7 at once, so presses past the end
    // are not stored up.
    for (int i = 0; i < 10; ++i)
        changer->Step(true, false);
    EXPECT_EQ(changer->pos, 8);
    EXPECT_EQ(animator->GetInteger(BuildStateChanger::PARAMETER), 8);
    changer->Step(false, true);
    EXPECT_EQ(animator->GetInteger(BuildStateChanger::PARAMETER), 7);
    for (int i = 0; i < 10; ++i)
        changer->Step(false, true);
    EXPECT_EQ(changer->pos, 0);
}

TEST(SceneScriptsTest, DrawerTakesEntriesOneToFourAndCopyFollowsItsTarget) {
    testing_support::TestWorld world;
    auto* holder = platform::SceneObject::Create("Holder");
    for (int i = 0; i < 5; ++i)
        platform::SceneObject::Create("P" + std::to_string(i), holder)
            ->GetTransform()
            .SetLocalPosition({static_cast<float>(i), 0, 0});
    auto* lineObject = platform::SceneObject::Create("Line");
    auto* line = lineObject->AddComponent<LinePoints>();
    lineObject->AddComponent<Drawer>()->targetHolder = holder;
    auto* follower = platform::SceneObject::Create("Follower");
    auto* copy = follower->AddComponent<CopyPosAndRot>();
    copy->target = holder->Child(2);
    world.Step();
    // Five children give four points: the first lies at P0's x 0 and the last at P3's x 3.
    ASSERT_EQ(line->positions.size(), 4u);
    EXPECT_EQ(line->positions[0], (platform::Vec3{0, 0, 0}));
    EXPECT_EQ(line->positions[3], (platform::Vec3{3, 0, 0}));
    EXPECT_EQ(follower->GetTransform().Position(), (platform::Vec3{2, 0, 0}));
}

// Records what the slide asks of the model, so the test can read the last player, mode, pose and
// kit without building a real one. Calls that the test does not look at do nothing.
class FakeModel : public PlayerModelControls {
public:
    void SetPlayer(std::shared_ptr<const Player> player, PlayerModelViewModes viewMode,
                   std::optional<std::string>, float) override {
        shown = std::move(player);
        mode = viewMode;
        ++sets;
    }
    void RandomizeModel(bool, const PlayerModelData*) override { ++randomized; }
    void RandomPose() override {}
    void PlayerAnimPose(const std::string& pose, bool) override { lastPose = pose; }
    void SetKit(const ClubKit&, bool, bool, const PlayerModelData*) override {}
    void SetKit(PlayerAppearance& appearance, bool, bool, const PlayerModelData*) override {
        // A copy, so later changes to the caller's appearance object cannot alter the robot type
        // that was recorded.
        kit = std::make_shared<PlayerAppearance>(appearance);
    }
    void SetAsUnknown() override { unknown = true; }
    void RevertUnknown() override { unknown = false; }

    std::shared_ptr<const Player> shown;
    std::shared_ptr<const PlayerAppearance> kit;
    PlayerModelViewModes mode = PlayerModelViewModes::FACE;
    std::string lastPose;
    int sets = 0, randomized = 0;
    bool unknown = false;
};

TEST(ModelTestSlideTest, RandomPlayerNeedsTwoPlayersAndKitsKeepTheRobotType) {
    testing_support::TestWorld world;
    auto* object = platform::SceneObject::Create("ModelTest");
    auto* model = object->AddComponent<FakeModel>();
    auto* slide = object->AddComponent<ModelTest_Slide>();
    slide->playerModel = model;
    slide->playerJArray = platform::Json::array({{{"id", 1}}});
    slide->RandomPlayerFromClub();
    EXPECT_EQ(model->sets, 0);
    slide->playerJArray.push_back({{"id", 2}});
    // Set by hand so that the check for false below proves the slide cleared it.
    model->unknown = true;
    slide->RandomPlayerFromClub();
    EXPECT_EQ(model->sets, 1);
    EXPECT_FALSE(model->unknown);
    // Of the entries 1 and 2 only the second may come out, so the result is certain despite the
    // random choice.
    EXPECT_EQ(model->shown->id, 2);
    EXPECT_EQ(model->mode, PlayerModelViewModes::FULL);
    model->currentRobotType = RobotType::ROBOT_TIER_FIVE;
    slide->RandomKit();
    ASSERT_TRUE(model->kit);
    EXPECT_EQ(model->kit->robotType, RobotType::ROBOT_TIER_FIVE);
    EXPECT_TRUE(model->kit->kit);
    // No firstPlayer is set yet, so the look has nothing to show and the call count stays at 1.
    slide->RandomLook(PlayerModelViewModes::SHIRT);
    EXPECT_EQ(model->sets, 1);
    slide->firstPlayer = std::make_shared<Player>();
    slide->RandomLook(PlayerModelViewModes::UPPER_BODY);
    EXPECT_EQ(model->mode, PlayerModelViewModes::UPPER_BODY);
    EXPECT_TRUE(slide->firstPlayer->appearance->kit);
    slide->RandomAnimation();
    EXPECT_EQ(model->lastPose, "");
    // A list of one clip makes the random choice certain.
    slide->clipsForAnimations = {"Cheer"};
    slide->RandomAnimation();
    EXPECT_EQ(model->lastPose, "Cheer");
}

} // namespace
} // namespace Quorvela
