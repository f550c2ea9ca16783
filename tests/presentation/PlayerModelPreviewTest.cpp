/*
 * Exercises a template-built player model from the outside: from a JSON record, through a tester
 * component's switches, through the model page's buttons, in an offscreen picture and through its
 * name plate. Each test creates its own TestWorld before anything goes into the scene, and a
 * change to a component takes a world.Step() to show wherever the component works by frames.
 * Results are read back from the real PlayerModel, as visible parts, materials and animator
 * states. The picture test also sets the render backend and the ambient light through static
 * calls, and sets both again when it is done.
 */
#include "model/ClubKit.h"
#include "model/PlayerAppearance.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "presentation/model/PlayerModelTester.h"
#include "presentation/model/ScriptForDefaultPellarSelectionModel.h"
#include "tests/support/TestWorld.h"
#include "ui/devpages/ModelTest_Slide.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Text.h"
#include "presentation/model/NamePlateRotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {

TEST(PlayerModelPreviewTest, TheDefaultRecordIsARedOutfieldPlayerWithWhiteShortsTrim) {
    testing_support::TestWorld world;
    auto json = platform::Json::parse(ScriptForDefaultPellarSelectionModel::jsonPellar);
    auto player = Player::PlayerFromToken(json["data"]["player"]);
    // The checks below dereference the whole chain, so a missing link has to stop the test here.
    ASSERT_TRUE(player && player->appearance && player->appearance->kit);
    EXPECT_FALSE(player->isGoalkeeper);
    EXPECT_EQ(player->Rarity, RarityConfig::Rarity::RARE);
    EXPECT_EQ(player->appearance->kit->shirt_color_1, "#AE0000");
    EXPECT_EQ(player->appearance->kit->shorts_color_3, "#FFFFFF");
    EXPECT_EQ(player->appearance->robotType, RobotType::ROBOT_TIER_ZERO); // no "robot_type": the default look
}

// A switch is set between frames and the next step carries it out. The random switches are not
// lost on an empty robot: they stay set until a robot type that can take them is chosen.
TEST(PlayerModelPreviewTest, TesterSwitchesRunOnceAndTheEmptyRobotHoldsUpRandomKit) {
    testing_support::TestWorld world;
    auto* root = PlayerModelTemplate::Build(nullptr);
    auto* tester = root->AddComponent<PlayerModelTester>();
    world.Step();
    ASSERT_TRUE(tester->thisPlayerModel);
    EXPECT_FALSE(tester->clipsForAnimations.empty());
    EXPECT_EQ(PageManager::Instance(), root->GetComponent<PageManager>()); // it brought its own
    tester->robotType = RobotType::ROBOT_EMPTY;
    tester->setSpecificRobotType = true;
    world.Step();
    EXPECT_TRUE(tester->thisPlayerModel->isEmptyBot);
    tester->RandomKit = true;
    tester->RandomState = true;
    // Two frames show that the switches are really held back, not merely handled one frame late.
    world.Step(2);
    EXPECT_TRUE(tester->RandomKit);
    EXPECT_TRUE(tester->RandomState);
    // One step applies the new type and both waiting switches together, then clears the switches.
    tester->robotType = RobotType::ROBOT_TIER_SIX;
    tester->setSpecificRobotType = true;
    world.Step();
    EXPECT_FALSE(tester->RandomKit);
    EXPECT_FALSE(tester->RandomState);
    EXPECT_GE(static_cast<int>(tester->specialStates), 1);
    EXPECT_LE(static_cast<int>(tester->specialStates), 4);
    EXPECT_EQ(tester->currentRobotType, RobotType::ROBOT_TIER_SIX);
}

// The model page's buttons reach the real model through the interface's controls.
TEST(PlayerModelPreviewTest, TheModelPageButtonsChangeBodyKitPoseAndLook) {
    testing_support::TestWorld world;
    auto* model = PlayerModelTemplate::Build(nullptr)->GetComponent<PlayerModel>();
    auto* slide = platform::SceneObject::Create("ModelPage")->AddComponent<ModelTest_Slide>();
    slide->playerModel = model;
    // The page picks its random animation from this list, so filling it from the model's own
    // animator keeps every choice playable.
    for (const auto& clip : model->anim->Clips())
        slide->clipsForAnimations.push_back(clip.name);
    world.Step();
    auto record = platform::Json::parse(ScriptForDefaultPellarSelectionModel::jsonPellar)["data"]["player"];
    slide->firstPlayer = Player::PlayerFromToken(record);
    // The record names no robot type and would dress as ROBOT_TIER_ZERO, so the type is set before
    // the first dressing.
    slide->firstPlayer->appearance->robotType = RobotType::ROBOT_TIER_SIX;
    model->SetPlayer(slide->firstPlayer, PlayerModelViewModes::FULL);
    EXPECT_TRUE(PlayerModel::Shown(model->shorts));

    slide->RandomLook(PlayerModelViewModes::UPPER_BODY);
    EXPECT_FALSE(PlayerModel::Shown(model->shorts));
    // Which of the two knee objects a body wears depends on its robot type, so an upper-body look
    // has to hide both.
    EXPECT_FALSE(PlayerModel::Shown(model->knees) || PlayerModel::Shown(model->robotKnees));

    slide->RandomModel();
    EXPECT_TRUE(PlayerModel::Shown(model->shorts));
    EXPECT_GE(static_cast<int>(model->currentRobotType), 0);
    EXPECT_LE(static_cast<int>(model->currentRobotType), 4);

    // A random kit is a goalkeeper's one time in four: the shirt shown then is the goalkeeper's.
    auto shirtBefore = PlayerModel::MaterialOf(model->shirt);
    // Both shirts' materials are kept because the random kit may change which shirt is shown. If
    // it draws a goalkeeper's kit, the new material is compared with the goalkeeper shirt's
    // earlier one.
    auto gkShirtBefore = PlayerModel::MaterialOf(model->gkShirt);
    slide->RandomKit();
    auto* shirt = PlayerModel::Shown(model->shirt) ? model->shirt : model->gkShirt;
    ASSERT_TRUE(PlayerModel::Shown(shirt));
    EXPECT_NE(PlayerModel::MaterialOf(shirt), shirt == model->shirt ? shirtBefore : gkShirtBefore);

    slide->RandomPose();
    // rfind with start 0 looks at the first position only, which makes it a prefix test:
    // "FP_Pose_07" gives 0, "FP_idle_standing_01" gives npos.
    EXPECT_EQ(model->anim->CurrentState(0).rfind("FP_Pose_", 0), 0u);
    slide->RandomAnimation();
    auto state = model->anim->CurrentState(0);
    EXPECT_NE(std::find(slide->clipsForAnimations.begin(), slide->clipsForAnimations.end(), state),
              slide->clipsForAnimations.end());

    shirt = PlayerModel::Shown(model->shirt) ? model->shirt : model->gkShirt;
    auto dressed = PlayerModel::MaterialOf(shirt);
    // Materials are compared as pointers, so going back must restore the very material worn
    // before, not an equal copy.
    slide->SetUnknown(true);
    EXPECT_EQ(PlayerModel::MaterialOf(shirt), model->unknownPlayerMaterial);
    slide->SetUnknown(false);
    EXPECT_EQ(PlayerModel::MaterialOf(shirt), dressed);
}

// The model drawn offscreen through EGL: the shirt's plain pattern shows the kit's second colour.
TEST(PlayerModelPreviewTest, TheShirtShowsItsKitColourInThePicture) {
    testing_support::TestWorld world;
    std::string reason;
    auto backend = platform::GlRenderBackend::Create(&reason);
    ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
    platform::RenderSystem::Install(std::move(backend));
    // Without ambient light the one directional light alone decides the brightness of the pixel
    // read below.
    platform::Light::SetAmbient({0, 0, 0, 1});
    platform::SceneObject::Create("Sun")->AddComponent<platform::Light>(); // along +z, from the camera
    auto* root = PlayerModelTemplate::Build(nullptr);
    auto* model = root->GetComponent<PlayerModel>();
    auto player = std::make_shared<Player>();
    player->appearance = PlayerAppearance::CreateRandomAppearance();
    player->appearance->robotType = RobotType::ROBOT_TIER_ONE;
    auto kit = ClubKit::CreateDefault();
    kit->shirt_pattern = "FPlayer_Color_PT00";
    kit->shirt_color_1 = "#0000FF";
    // Each colour fills a different channel, so a mixed-up colour shows at once. The green is 0xC0
    // / 255, about 0.75, so an overexposed channel would fail too.
    kit->shirt_color_2 = "#00C000";
    kit->shirt_color_3 = "#FF0000";
    player->appearance->kit = kit;
    world.Step();
    model->SetPlayer(player, PlayerModelViewModes::FULL);
    auto* camera = platform::SceneObject::Create("Camera")->AddComponent<platform::Camera>();
    camera->GetTransform().SetLocalPosition({0, 1.3f, -3});
    camera->SetTargetTexture(platform::RenderTexture::Create(64, 64, 16));
    camera->backgroundColor = {0, 0, 0, 1};
    // The disabled camera draws only through the explicit Render() call below.
    camera->SetEnabled(false);
    ASSERT_TRUE(camera->Render());
    // The middle of the shirt's front, a little below the pose-driven arms' shoulders.
    platform::Vec3 p = camera->WorldToViewportPixel({0, 1.2f, -0.15f});
    const auto& target = *camera->TargetTexture();
    // The projected point and the target count rows from opposite ends, hence the flip: in a
    // target 64 high, y = 20 reads row 64 - 1 - 20 = 43.
    auto c = target.GetPixel(static_cast<int>(p.x), target.Height() - 1 - static_cast<int>(p.y));
    EXPECT_NEAR(c.r, 0, 0.03f);
    EXPECT_NEAR(c.g, 0xC0 / 255.0f, 0.03f);
    EXPECT_NEAR(c.b, 0, 0.03f);
    platform::RenderSystem::Install(nullptr);
    platform::Light::SetAmbient({0.2f, 0.2f, 0.2f, 1});
}

} // namespace
} // namespace Quorvela

namespace Quorvela {
namespace {

TEST(NamePlateRotationTest, ANameShowsEscapedAndNoNameHidesThePlate) {
    testing_support::TestWorld world;
    auto* root = PlayerModelTemplate::Build(nullptr);
    auto* plate = root->GetComponent<PlayerModel>()->nameLabelPlate;
    ASSERT_TRUE(plate && plate->nameLabel);
    auto* label = plate->nameLabel;
    root->GetTransform().SetLocalPosition({3, 0, 2});
    plate->Setup(nullptr, std::string("<b>Bolt"));
    world.Step();
    EXPECT_TRUE(plate->GetSceneObject().ActiveSelf());
    // The tag must come through as text; taken as markup, it would not be part of the name shown.
    EXPECT_EQ(label->PlainText(), "<b>Bolt");
    // The plate hangs 0.5 above the root and follows it: (3, 0, 2) gives (3, 0.5, 2). These
    // numbers are exact as floats, so plain equality works.
    EXPECT_EQ(plate->GetSceneObject().GetTransform().Position(), (platform::Vec3{3, 0.5f, 2}));
    plate->Setup(nullptr, std::nullopt);
    // The root moves after the name is taken away, so the next frame has a reason to update the
    // plate and must still leave it hidden.
    root->GetTransform().SetLocalPosition({9, 0, 9});
    world.Step();
    EXPECT_FALSE(plate->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(plate->doRender);
    EXPECT_EQ(label->PlainText(), "");
}

} // namespace
} // namespace Quorvela
