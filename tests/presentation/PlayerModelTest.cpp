/*
 * Dresses and poses a player model built from the template and checks which parts show, which
 * materials they wear and which animator state plays. ModelFixture supplies the world, the model
 * and its first frame, and MakePlayer a full record that a test can alter before handing it to
 * SetPlayer. SetPlayer may write corrected values back into that record, and the model keeps what
 * the last dressing left, so the tables that dress or redirect a model build a new fixture for
 * each row. Freezes and facial expressions run on the world's clock and show their result only
 * after it is advanced.
 */
#include "presentation/model/PlayerModel.h"

#include "model/ClubKit.h"
#include "model/PlayerAppearance.h"
#include "presentation/model/NamePlateRotation.h"
#include "presentation/model/PlayerModelAssets.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace Quorvela {
namespace {

using platform::Color;

// The member order matters: the world must exist before the template is built in it, and model is
// read from root. Members are destroyed in reverse, so the world goes last. The two pointers own
// nothing.
struct ModelFixture {
    testing_support::TestWorld world;
    platform::SceneObject* root = PlayerModelTemplate::Build(nullptr);
    PlayerModel* model = root->GetComponent<PlayerModel>();

    // One frame runs before any test touches the model, so that its components have started.
    ModelFixture() { world.Step(); }

    // The type is a plain number so that tables can list it. Each call makes a new player and a
    // new look, so a value changed in one record does not show in another.
    static std::shared_ptr<Player> MakePlayer(int robotType, bool gk = false) {
        auto player = std::make_shared<Player>();
        player->Rarity = RarityConfig::Rarity::RARE;
        player->isGoalkeeper = gk;
        auto look = std::make_shared<PlayerAppearance>();
        look->robotType = static_cast<RobotType>(robotType);
        look->hair_style = 3;
        look->facial_hair = 2;
        look->hair_color = "#112233";
        look->face = std::make_shared<PlayerAppearance::Face>();
        look->kit = ClubKit::CreateDefault();
        look->kit->shirt_pattern = "FPlayer_Color_PT16";
        look->kit->shirt_color_1 = "#FF0000";
        // This colour has no leading hash while its neighbours do; both forms are accepted for
        // kits.
        look->kit->shirt_color_2 = "00FF00";
        look->kit->shirt_color_3 = "#0000FF";
        player->appearance = look;
        return player;
    }
    std::string State() const { return model->anim->CurrentState(0); }
    // The states' playing speed: 1 while a pose runs, 0 once it is frozen.
    float Speed() const { return model->anim->GetFloat("SpeedMultiplier"); }
};

TEST(PlayerModelTest, KitColoursGoToTheirChannelsAndBadTextsGiveWhite) {
    ModelFixture f;
    auto material = f.model->MakeKitMaterial("FPlayer_Color_PT16", "#FF0000", "00FF00", "#0000FF",
                                             PlayerModel::PlayerModelMaterialType::PLAYERMAT);
    ASSERT_TRUE(material);
    // The channels are not in the order of the arguments: the second colour goes to R, the third
    // to G and the first to B. Here that gives green, blue and red.
    EXPECT_EQ(material->GetColor("_ColorR"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(material->GetColor("_ColorG"), (Color{0, 0, 1, 1}));
    EXPECT_EQ(material->GetColor("_ColorB"), (Color{1, 0, 0, 1}));
    ASSERT_TRUE(material->GetTexture("_MainTexture"));
    EXPECT_EQ(material->GetTexture("_MainTexture")->Name(), "FPlayer_Color_PT16");
    // The same pattern with other colours must give another material, otherwise colouring one kit
    // would recolour every model wearing the first.
    EXPECT_NE(material, f.model->MakeKitMaterial("FPlayer_Color_PT16", "", "", "",
                                                 PlayerModel::PlayerModelMaterialType::PLAYERMAT));
    struct Row {
        const char* text;
        bool parses;
        Color color;
    };
    for (const Row& row :
         {Row{"#AE0000", true, Color::FromBytes(0xAE, 0, 0)}, Row{"#zz0000", false, {1, 1, 1, 1}},
          Row{"#12", false, {1, 1, 1, 1}}, Row{"", false, {1, 1, 1, 1}}}) {
        // Starting from transparent black proves that a text that fails to parse still writes
        // white, and does not just leave the caller's colour alone.
        Color color{0, 0, 0, 0};
        EXPECT_EQ(ParseHtmlColor(row.text, color), row.parses) << row.text;
        EXPECT_EQ(color, row.color) << row.text;
    }
}

// Dressing changes the record it is given. A head type of 9 is past the last head, so 5 is both
// shown and stored, and the hair colour loses its hash. Anyone else holding the same appearance
// sees these values.
TEST(PlayerModelTest, HeadTypeIsLoweredToTheLastHeadAndWrittenBack) {
    ModelFixture f;
    auto player = ModelFixture::MakePlayer(5);
    player->appearance->head_type = 9;
    f.model->SetPlayer(player, PlayerModelViewModes::FULL);
    EXPECT_EQ(player->appearance->head_type, 5);
    ASSERT_TRUE(f.model->currentActiveHead);
    EXPECT_EQ(f.model->currentActiveHead->Name(), "Head_F05");
    EXPECT_TRUE(f.model->currentActiveHead->ActiveSelf());
    EXPECT_EQ(player->appearance->hair_color, "112233");
}

// Human parts come in step by step with the type: hair from 4, beard and human knees from 5, human
// arms from 6. Of each pair of knees and arms exactly one is shown, so a change must switch both
// objects.
TEST(PlayerModelTest, HairAndBeardFollowTheRobotType) {
    struct Row {
        int type;
        bool hair, beard;
        int knees, arms; // 1 human, 0 robot
    };
    for (const Row& row : {Row{0, false, false, 0, 0}, Row{1, false, false, 0, 0}, Row{2, false, false, 0, 0},
                           Row{3, false, false, 0, 0}, Row{4, true, false, 0, 0}, Row{5, true, true, 1, 0},
                           Row{6, true, true, 1, 1}, Row{7, true, true, 1, 1}}) {
        ModelFixture f;
        f.model->SetPlayer(ModelFixture::MakePlayer(row.type), PlayerModelViewModes::FULL);
        auto* m = f.model;
        // The indices 3 and 2 are the hair_style and facial_hair that MakePlayer puts in the
        // record.
        EXPECT_EQ(PlayerModel::Shown(m->hairStyles[3]), row.hair) << row.type;
        EXPECT_EQ(PlayerModel::Shown(m->facialHairStyles[2]), row.beard) << row.type;
        EXPECT_EQ(PlayerModel::Shown(m->knees), row.knees == 1) << row.type;
        EXPECT_EQ(PlayerModel::Shown(m->robotKnees), row.knees == 0) << row.type;
        EXPECT_EQ(PlayerModel::Shown(m->arms), row.arms == 1) << row.type;
        EXPECT_EQ(PlayerModel::Shown(m->robotArms), row.arms == 0) << row.type;
        EXPECT_EQ(PlayerModel::Shown(m->robotHeads[3]), row.type == 2);
    }
}

// A face value is not a scale itself but is mapped into its bone's own range. A head of 2.0 stops
// at 1.2, a nose top of -1.0 stops at 0.5, and ears of 0.5 lie inside the range and give 1.05 on
// both sides.
TEST(PlayerModelTest, FaceValuesAreClampedIntoTheBoneRange) {
    ModelFixture f;
    auto player = ModelFixture::MakePlayer(4);
    player->appearance->face->head = 2.0f;
    player->appearance->face->nose_top = -1.0f;
    player->appearance->face->ears = 0.5f;
    f.model->SetPlayer(player, PlayerModelViewModes::FULL);
    const auto& bones = f.model->xyzScalableBones;
    ASSERT_TRUE(bones.Head && bones.noseTopAdjust && bones.LeftEarAdjust && bones.RightEarAdjust);
    EXPECT_FLOAT_EQ(bones.Head->GetTransform().LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(bones.noseTopAdjust->GetTransform().LocalScale().y, 0.5f);
    EXPECT_FLOAT_EQ(bones.LeftEarAdjust->GetTransform().LocalScale().z, 1.05f);
    EXPECT_FLOAT_EQ(bones.RightEarAdjust->GetTransform().LocalScale().z, 1.05f);
}

TEST(PlayerModelTest, GhostAndAnonymousLooksRevert) {
    struct Row {
        bool gk;
        PlayerModelViewModes mode;
    };
    for (const Row& row : {Row{false, PlayerModelViewModes::FULL}, Row{true, PlayerModelViewModes::FULL},
                           Row{false, PlayerModelViewModes::UPPER_BODY}}) {
        ModelFixture f;
        auto* m = f.model;
        m->SetPlayer(ModelFixture::MakePlayer(6, row.gk), row.mode);
        std::vector<platform::SceneObject*> parts{m->shirt,
                                                  m->gkShirt,
                                                  m->arms,
                                                  m->robotArms,
                                                  m->knees,
                                                  m->robotKnees,
                                                  m->shorts,
                                                  m->socks,
                                                  m->boots,
                                                  m->eyes,
                                                  m->mouth,
                                                  m->currentActiveHead,
                                                  m->currentActiveHair,
                                                  m->currentActiveFacialHair,
                                                  m->poloNeck,
                                                  m->gkGloves};
        // Noted in the order of parts, so that the comparison at the end can go by index.
        std::vector<platform::MaterialPtr> before;
        for (auto* part : parts)
            before.push_back(PlayerModel::MaterialOf(part));
        m->SetAsGhost();
        // The second call must not save again. It would store the ghost material as the one to
        // restore, and the model would stay a ghost after the revert.
        m->SetAsGhost();
        // The count is the same in every row, so it depends neither on the goalkeeper's shirt nor
        // on the parts an upper-body look hides.
        EXPECT_EQ(m->savedGhostMaterials.size(), 14u);
        EXPECT_EQ(PlayerModel::MaterialOf(m->eyes), m->ghostPlayerMaterial);
        m->RevertGhost();
        EXPECT_TRUE(m->savedGhostMaterials.empty());
        // The unknown look keeps its own list, one entry shorter than the ghost's. It starts after
        // the ghost has been reverted, so it saves the real materials.
        m->SetAsUnknown();
        EXPECT_EQ(m->savedMaterials.size(), 13u);
        EXPECT_EQ(PlayerModel::MaterialOf(m->currentActiveHead), m->unknownPlayerMaterial);
        m->RevertUnknown();
        // All 16 parts are compared, more than either list saves, which also catches a part that
        // was changed but never saved. Equality is by pointer, so an equal copy would fail.
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(PlayerModel::MaterialOf(parts[i]), before[i]) << "part " << i << " gk " << row.gk;
    }
}

// A skill up to 130 stays in tier 0 and 131 is the first of tier 1. Tier 6 is the last: 200
// reaches it and 1000 goes no higher.
TEST(PlayerModelTest, PoseTierFollowsTheThresholds) {
    ModelFixture f;
    for (auto [skill, tier] : {std::pair{0, 0}, {108, 0}, {109, 0}, {130, 0}, {131, 1}, {200, 6}, {1000, 6}})
        EXPECT_EQ(f.model->GetPoseTier(skill), tier) << skill;
}

TEST(PlayerModelTest, KeyframeStartsAtItsShareOfTheClip) {
    ModelFixture f;
    // "FP_idle_standing_01" is a 3 s clip in the template.
    f.model->PlayAnimationStateFromKeyFrame("FP_idle_standing_01", 45);
    EXPECT_EQ(f.State(), "FP_idle_standing_01");
    // Keyframes count at 30 a second: a 3 s clip has 90, and 45 / 90 = 0.5.
    EXPECT_NEAR(f.model->anim->NormalizedTime(0), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(f.Speed(), 1);
    // A state the animator does not have falls back to FP_Pose_00 instead of leaving the last one
    // playing.
    f.model->PlayAnimationStateFromKeyFrame("NoSuchClip", 10);
    EXPECT_EQ(f.State(), "FP_Pose_00");
}

// CHARGING replaces any pose asked for with the empty robot's stand. NO_ENERGY replaces it with
// the idle stand, except on a match card, where the pose is kept. OVERCLOCKED redirects nothing.
TEST(PlayerModelTest, LowEnergyStatesRedirectPoses) {
    struct Row {
        Player::SpecialStates state;
        bool matchCard;
        const char* expected;
    };
    for (const Row& row : {Row{Player::SpecialStates::CHARGING, false, "empty_robot_standing"},
                           Row{Player::SpecialStates::NO_ENERGY, false, "FP_idle_standing_01"},
                           Row{Player::SpecialStates::NO_ENERGY, true, "FP_Pose_13"},
                           Row{Player::SpecialStates::OVERCLOCKED, false, "FP_Pose_13"}}) {
        ModelFixture f;
        f.model->SetCurrentSpecialState(row.state, true, row.matchCard);
        f.model->PlayerPose("FP_Pose_13");
        EXPECT_EQ(f.State(), row.expected);
        // The second way of asking for a pose must follow the same redirection as PlayerPose.
        f.model->PlayerAnimPose("FP_Pose_13", false);
        EXPECT_EQ(f.State(), row.expected);
    }
    ModelFixture f;
    f.model->SetCurrentSpecialState(Player::SpecialStates::CHARGING, true, false);
    // A freeze is not redirected: the pose named is the pose played, even while charging.
    f.model->FreezePose("FP_Pose_13", 1);
    EXPECT_EQ(f.State(), "FP_Pose_13");
}

// The two ways of posing treat a waiting freeze differently: PlayerPose leaves its timer running,
// PlayerAnimPose cancels it.
TEST(PlayerModelTest, AFreezeStillStopsALaterPlayerPose) {
    ModelFixture f;
    f.model->FreezePose("FP_celebration_05", 4.1f);
    f.world.Advance(1.0);
    f.model->PlayerPose("FP_Pose_13");
    EXPECT_FLOAT_EQ(f.Speed(), 1);
    // 1.0 + 2.9 = 3.9 s is just short of the 4.1 s asked for; the 0.4 s below make 4.3 s, and the
    // freeze stops a pose it was not started for.
    f.world.Advance(2.9);
    EXPECT_FLOAT_EQ(f.Speed(), 1);
    f.world.Advance(0.4);
    EXPECT_FLOAT_EQ(f.Speed(), 0);
    f.model->FreezePose("FP_celebration_05", 1);
    f.model->PlayerAnimPose("FP_Pose_13", false);
    // 1.5 s is well past the freeze asked for at 1 s, so a speed still at 1 means that freeze was
    // dropped.
    f.world.Advance(1.5);
    EXPECT_FLOAT_EQ(f.Speed(), 1);
}

TEST(PlayerModelTest, ItemsShowByRarityAndBadRaritiesAreIgnored) {
    ModelFixture f;
    auto player = ModelFixture::MakePlayer(6);
    // The cast lets the list hold rarities outside the valid range, which the model has to skip
    // with a warning.
    auto item = [](PlayerItem::PlayerItemType type, int rarity) {
        auto i = std::make_shared<PlayerItem>();
        i->ItemType = type;
        i->Rarity = static_cast<RarityConfig::Rarity>(rarity);
        return i;
    };
    player->EquippedPlayerItems = {item(PlayerItem::PlayerItemType::XENON_SHINGUARDS, 3),
                                   item(PlayerItem::PlayerItemType::HYPER_HELMET, 1),
                                   item(PlayerItem::PlayerItemType::JET_PACK, 9),
                                   item(PlayerItem::PlayerItemType::JET_PACK, 0)};
    f.model->SetPlayer(player, PlayerModelViewModes::FULL);
    auto* m = f.model;
    // The shinguards are two runs of seven, and a rarity shows one object in each: rarity 3 gives
    // index 3 - 1 = 2 and 2 + 7 = 9.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(PlayerModel::Shown(m->xenonShinguards[static_cast<std::size_t>(i)]), i == 2 || i == 9) << i;
    EXPECT_TRUE(PlayerModel::Shown(m->hyperHelmets[0]));
    // The helmet takes the place of the hair, which this robot type would otherwise show.
    EXPECT_FALSE(PlayerModel::Shown(m->currentActiveHair));
    for (auto* pack : m->jetPacks)
        EXPECT_FALSE(PlayerModel::Shown(pack));
    EXPECT_TRUE(f.world.Logged("item of rarity 9 ignored", platform::LogLevel::Warning));
    EXPECT_TRUE(f.world.Logged("item of rarity 0 ignored", platform::LogLevel::Warning));
    // A player without items must clear those of the player before, as the model and its item
    // objects are reused.
    m->SetPlayer(ModelFixture::MakePlayer(6), PlayerModelViewModes::FULL);
    EXPECT_FALSE(PlayerModel::Shown(m->xenonShinguards[2]));
}

TEST(PlayerModelTest, RandomPoseNeverPlaysPoseEleven) {
    ModelFixture f;
    std::set<std::string> seen;
    // The poses are drawn at random, so many draws are needed before a missing name means more
    // than bad luck.
    for (int i = 0; i < 400; ++i) {
        f.model->RandomPose();
        seen.insert(f.State());
    }
    EXPECT_FALSE(seen.count("FP_Pose_11"));
    EXPECT_TRUE(seen.count("FP_Pose_02")); // through the second draw only
    EXPECT_TRUE(seen.count("FP_Pose_20"));
}

// Both models use the same head type but different skin colours. If they wrote to one shared
// material, dressing the second would recolour the first.
TEST(PlayerModelTest, EachModelOwnsItsHeadMaterialsAndReleasesReplacedCopies) {
    ModelFixture f;
    auto* other = PlayerModelTemplate::Build(nullptr)->GetComponent<PlayerModel>();
    auto first = ModelFixture::MakePlayer(7);
    first->appearance->skin_color = 0;
    auto second = ModelFixture::MakePlayer(7);
    second->appearance->skin_color = 5;
    f.model->SetPlayer(first, PlayerModelViewModes::FULL);
    other->SetPlayer(second, PlayerModelViewModes::FULL);
    auto headA = PlayerModel::MaterialOf(f.model->currentActiveHead);
    auto headB = PlayerModel::MaterialOf(other->currentActiveHead);
    ASSERT_TRUE(headA && headB);
    EXPECT_NE(headA->GetColor("_ColorMult"), headB->GetColor("_ColorMult"));
    const auto& shared = PlayerModelAssets::Instance().headTypeMaterials[7];
    // The material in the shared assets is only the source; the skin colour goes into the model's
    // own copy.
    EXPECT_NE(headA, shared);
    // A weak pointer watches the material without keeping it alive. It expires only if dressing
    // again leaves nobody holding the replaced copy.
    std::weak_ptr<platform::Material> oldShirt = PlayerModel::MaterialOf(f.model->shirt);
    f.model->SetPlayer(first, PlayerModelViewModes::FULL);
    EXPECT_TRUE(oldShirt.expired());
}

TEST(PlayerModelTest, EmptyBotsAndModes) {
    ModelFixture f;
    auto player = ModelFixture::MakePlayer(3);
    player->isEmptyBot = true;
    f.model->SetPlayer(player, PlayerModelViewModes::SHIRT);
    EXPECT_TRUE(f.model->isEmptyBot);
    EXPECT_TRUE(PlayerModel::Shown(f.model->emptyRobotObj));
    // The record is still marked as an empty bot, yet a full-body dressing shows the normal body.
    // The model's flag depends on the view mode as well as on the record.
    f.model->SetPlayer(player, PlayerModelViewModes::FULL);
    EXPECT_FALSE(f.model->isEmptyBot);
    EXPECT_TRUE(PlayerModel::Shown(f.model->shirt));
    EXPECT_EQ(f.State(), "FP_Pose_04"); // rarity 3's still pose
    // A mode given as the bare number 7 is dressed with shorts, which an upper-body look would
    // hide.
    f.model->SetPlayer(ModelFixture::MakePlayer(3), static_cast<PlayerModelViewModes>(7));
    EXPECT_TRUE(PlayerModel::Shown(f.model->shorts));
}

TEST(PlayerModelTest, TheAnimatorHoldsEveryPoseTheGamePlaysAndTheirStartsFitTheClips) {
    ModelFixture f;
    std::vector<std::string> names;
    char name[32];
    for (int i = 0; i <= 31; ++i) {
        // The number is padded to two digits, as in the state names: 0 gives FP_Pose_00.
        std::snprintf(name, sizeof name, "FP_Pose_%02d", i);
        names.push_back(name);
    }
    for (const char* extra :
         {"FP_GK_Pose_23", "FP_GK_Pose_24", "empty_robot_standing", "empty_robot_floating",
          "FP_idle_standing_01", "FP_tactics_01", "FP_runGoal_01", "FP_scissor_01", "GK_TakingGoalKick_01"})
        names.push_back(extra);
    const auto& layer = f.model->anim->Controller()->layers.at(0);
    for (const auto& state : names) {
        auto found = std::find_if(layer.states.begin(), layer.states.end(),
                                  [&](const auto& s) { return s.name == state; });
        // The search result is dereferenced next, so a missing state has to end the test here.
        ASSERT_NE(found, layer.states.end()) << state;
        // Freezing works by setting this parameter to 0. A state that did not use it would run on
        // through a freeze.
        EXPECT_EQ(found->speedParameter, "SpeedMultiplier") << state;
    }
    // The animations the hosts start part-way, with their start keyframes: each start lies inside its clip.
    for (auto [state, keyframe] : {std::pair{"FP_celebration_06", 35},
                                   {"FP_celebration_03", 15},
                                   {"new_Celebrations_b01", 18},
                                   {"new_Celebrations_b03", 9},
                                   {"new_Celebrations_b04", 85},
                                   {"new_Celebrations_b06", 75},
                                   {"new_Dissapointments_b01", 6},
                                   {"FP_dissapointment_01", 18},
                                   {"FP_dissapointment_03", 135},
                                   {"FP_dissapointment_04", 75},
                                   {"new_Dissapointments_b03", 44},
                                   {"FP_dissapointment_02", 88},
                                   {"FP_celebration_04", 45},
                                   {"FP_celebration_01", 0},
                                   {"FP_celebration_05", 0}}) {
        f.model->PlayAnimationStateFromKeyFrame(state, keyframe);
        EXPECT_EQ(f.State(), state);
        // At 30 keyframes a second, the start at 135 lies 4.5 s in, so FP_dissapointment_03 must
        // be longer than that. A start at or past the end would give 1 or more.
        EXPECT_LT(f.model->anim->NormalizedTime(0), 1.0f) << state;
    }
    // The ball's clips run on two layers.
    auto* ball = PlayerModelTemplate::BuildBall(nullptr)->GetComponent<platform::Animator>();
    ASSERT_EQ(ball->LayerCount(), 2);
    // The pose's ball clip must also be playable on the second layer, not just on the first, where
    // PlayerPose starts it.
    EXPECT_TRUE(ball->Play("FP_Pose_13_ball", 1, 0.5f));
}

// The operation names and the animator's states differ in prefix and sometimes in case, as in
// facialAround01 and around01, so the table pins down each pair exactly as spelled.
TEST(PlayerModelTest, EachFacialTriggerPlaysItsExpressionOnceAndTheFaceRestsAgain) {
    ModelFixture f;
    auto* head = f.root->Find("Rig/Head");
    ASSERT_TRUE(head);
    auto* face = head->GetComponent<FacialAnim>();
    ASSERT_TRUE(face && face->facialAnim);
    for (auto [operation, state] : {std::pair{"facialEyeBlink", "eyeBlink"},
                                    {"facialFocus", "Focus"},
                                    {"facialLaugh", "Laugh"},
                                    {"facialRage", "Rage"},
                                    {"facialSad", "Sad"},
                                    {"facialSurpise", "Surpise"},
                                    {"facialAround01", "around01"},
                                    {"facialAround02", "around02"},
                                    {"facialAround03", "around03"},
                                    {"facialAround04", "around04"},
                                    {"facialAround05", "around05"},
                                    {"facialOu", "Ou"}}) {
        EXPECT_TRUE(face->Trigger(operation));
        // The trigger is taken up by the animator in the next frame, not by the call itself.
        f.world.Step();
        EXPECT_EQ(face->facialAnim->CurrentState(0), state) << operation;
        // 1.5 s outlasts each expression. The return to Neutral also gives the next row a face at
        // rest to start from.
        f.world.Advance(1.5);
        EXPECT_EQ(face->facialAnim->CurrentState(0), "Neutral") << operation;
    }
    // An unknown operation is reported by the return value.
    EXPECT_FALSE(face->Trigger("facialYawn"));
}

// Marks its object's end.
class DestroyProbe : public platform::Component {
public:
    // Points to a variable of the test, because the probe cannot be asked once its object is gone.
    // It must be set before the object ends, as OnDestroy writes through it.
    bool* destroyed = nullptr;

protected:
    void OnDestroy() override { *destroyed = true; }
};

// The light is not a child of the model, so destroying the root does not take it along through the
// hierarchy; the model has to end it itself.
TEST(PlayerModelTest, TheSpotLightStandsApartInTheSceneAndGoesWithTheModel) {
    ModelFixture f;
    auto* light = f.model->playerModelSpotLight;
    ASSERT_TRUE(light);
    EXPECT_FALSE(light->IsChildOf(f.root));
    EXPECT_TRUE(light->ActiveSelf());
    bool destroyed = false;
    light->AddComponent<DestroyProbe>()->destroyed = &destroyed;
    f.root->Destroy();
    // Destroying takes effect with the frames that follow, and two of them leave room for the
    // light's end to come after the model's.
    f.world.Step(2);
    EXPECT_TRUE(destroyed);
}

TEST(PlayerModelTest, ABallFollowsThePoseAndStandsStillWhenTheFreezeComes) {
    ModelFixture f;
    auto* m = f.model;
    m->playerBall = PlayerModelTemplate::BuildBall(f.root);
    // The template's model comes without a ball. After one is attached by hand, this call finds
    // its animator, which the poses below drive.
    m->UpdateAnimBall();
    ASSERT_TRUE(m->animBall);
    m->PlayerPose("FP_Pose_13");
    EXPECT_TRUE(PlayerModel::Shown(m->playerBall));
    // The ball's state is the body's state name with "_ball" added.
    EXPECT_EQ(m->animBall->CurrentState(0), "FP_Pose_13_ball");
    EXPECT_FLOAT_EQ(m->animBall->GetFloat("SpeedMultiplier"), 1);
    m->PlayerAnimPoseShifted("FP_scissor_01", 0.25f);
    // This clip runs on the ball's second layer, while the pose before it ran on the first. The
    // shift of 0.25 must reach the ball too, or it would run out of step with the body.
    EXPECT_EQ(m->animBall->CurrentState(1), "FP_scissor_01_ball");
    EXPECT_NEAR(m->animBall->NormalizedTime(1), 0.25f, 1e-4f);
    // No ball clip for this pose: hidden while it plays, shown standing still at the freeze.
    m->FreezePose("FP_Pose_00", 1);
    EXPECT_FALSE(PlayerModel::Shown(m->playerBall));
    f.world.Advance(1.1);
    EXPECT_TRUE(PlayerModel::Shown(m->playerBall));
    EXPECT_FLOAT_EQ(m->animBall->GetFloat("SpeedMultiplier"), 0);
    // Resetting hides the ball, while stopping shows it again, standing still with the body.
    m->ResetPose();
    EXPECT_FALSE(PlayerModel::Shown(m->playerBall));
    m->StopPose();
    EXPECT_TRUE(PlayerModel::Shown(m->playerBall));
    EXPECT_FLOAT_EQ(f.Speed(), 0);
}

TEST(PlayerModelTest, AKitWithoutShortsKeepsTheirMaterialAndAPoloCollarTakesTheShorts) {
    ModelFixture f;
    auto* m = f.model;
    auto player = ModelFixture::MakePlayer(6);
    m->SetPlayer(player, PlayerModelViewModes::FULL);
    auto shorts = PlayerModel::MaterialOf(m->shorts);
    auto socks = PlayerModel::MaterialOf(m->socks);
    // A copy, so that the changes below do not reach the kit in the player's record.
    auto kit = std::make_shared<ClubKit>(*player->appearance->kit);
    // An empty pattern means that the kit says nothing about the shorts, so they keep their
    // material; the socks do have a pattern and get a new one.
    kit->shorts_pattern.clear();
    kit->socks_pattern = "FPlayer_Color_PT09";
    m->SetKit(*kit, false, false, nullptr);
    EXPECT_EQ(PlayerModel::MaterialOf(m->shorts), shorts);
    EXPECT_NE(PlayerModel::MaterialOf(m->socks), socks);
    kit->shorts_pattern = "FPlayer_Color_PT05";
    kit->shorts_color_1 = "#102030";
    kit->shorts_color_2 = "#405060";
    kit->shorts_color_3 = "#708090";
    kit->polo_collar = true;
    m->SetKit(*kit, false, false, nullptr);
    ASSERT_TRUE(PlayerModel::Shown(m->poloNeck));
    auto polo = PlayerModel::MaterialOf(m->poloNeck);
    ASSERT_TRUE(polo && polo->GetTexture("_MainTexture"));
    EXPECT_EQ(polo->GetTexture("_MainTexture")->Name(), "FPlayer_Color_PT05");
    // The collar uses the shorts' pattern and colours in the same channel order as the shirt: the
    // second colour in R, the first in B.
    EXPECT_EQ(polo->GetColor("_ColorR"), Color::FromBytes(0x40, 0x50, 0x60));
    EXPECT_EQ(polo->GetColor("_ColorB"), Color::FromBytes(0x10, 0x20, 0x30));
}

TEST(PlayerModelTest, APresetBodyWithoutABeardHidesTheBeardOfTheDressingBefore) {
    ModelFixture f;
    auto* m = f.model;
    m->SetPlayer(ModelFixture::MakePlayer(6), PlayerModelViewModes::FULL);
    auto* beard = m->currentActiveFacialHair;
    // The beard must be showing first, otherwise its absence after the preset would prove nothing.
    ASSERT_TRUE(PlayerModel::Shown(beard));
    // The distinct numbers can be followed into the checks below: 6 is the robot type, 2 the head
    // and 4 the hair style.
    PlayerModelData preset(6, 0, 2, 4, 0, 0, 0, 1, true, false);
    m->RandomizeModel(false, &preset);
    EXPECT_FALSE(PlayerModel::Shown(m->currentActiveFacialHair));
    EXPECT_EQ(m->currentActiveHair, m->hairStyles[4]);
    EXPECT_TRUE(PlayerModel::Shown(m->hairStyles[4]));
    // The preset's hair wears the shared asset itself, not a copy like the heads in SetPlayer, so
    // changing its colour here would change it for every user.
    EXPECT_EQ(PlayerModel::MaterialOf(m->hairStyles[4]), PlayerModelAssets::Instance().hairTypeMaterials[1]);
    EXPECT_EQ(m->currentActiveHead, m->heads[2]);
    EXPECT_EQ(m->currentRobotType, RobotType::ROBOT_TIER_SIX);
}

} // namespace
} // namespace Quorvela
