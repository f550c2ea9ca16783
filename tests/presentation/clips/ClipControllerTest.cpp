// The clip controller on the fake clock: dressing and plates, the longest state, the speed curve, camera
// clips, the start delay and sign props.
#include "presentation/clips/ClipController.h"

#include "presentation/clips/SetDisplay.h"
#include "presentation/model/NamePlateRotation.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/presentation/clips/ClipTestSupport.h"
#include "tests/support/TestWorld.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quorvela {
namespace {

using clip_test::Named;
using clip_test::Walk;
using Target = ClipController::TargetType;
using platform::SceneObject;

// Plays short hand-built clips on a ClipController in a stepped test world and checks when
// playback starts and ends, and what actors, name plates and props look like on the way. The
// fixture hangs the controller and the actors under one root and notes the clock at the started
// and completed events, so a clip's real length is the difference of the two. A test fills the
// clip's fields first, then calls Initialize, then Play, and then steps the world. The closing
// test needs no world and checks which sign texture paths load.
class ClipControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests call SetUp again in their body, so the old times must go: a leftover
        // completion would make RunToEnd return at once and spoil the size checks.
        startedAt.clear();
        completedAt.clear();
        root = SceneObject::Create("Viewer");
        clip = SceneObject::Create("clip", root)->AddComponent<ClipController>();
        clip->_videoName = "test_clip";
        clip->OnPlaybackStarted.Add([this](const std::string&) { startedAt.push_back(Now()); });
        clip->OnPlaybackCompleted.Add([this](const std::string&) { completedAt.push_back(Now()); });
        world.Step();
        // Read after the first step, so delays are measured from the moment the test body begins.
        start = Now();
    }
    double Now() const { return platform::Time::TimeSinceStart(); }
    double Since() const { return Now() - start; }

    // An actor on an object of its own (a model when wanted) with an animation player.
    ClipController::PlayerSetup Actor(Target target, std::shared_ptr<const Player> player = nullptr,
                                      bool model = false, bool fallback = false) {
        SceneObject* object = model ? PlayerModelTemplate::Build(root) : SceneObject::Create("actor", root);
        // Actors begin hidden, so finding one active later shows that the controller switched it
        // on.
        object->SetActive(false);
        ClipController::PlayerSetup actor;
        actor.anim = object->AddComponent<platform::Animation>()->WeakThis<platform::Animation>();
        actor.target = target;
        actor.player = std::move(player);
        actor.lookAtTarget = root;
        actor.fallbackPlayer = fallback;
        return actor;
    }
    // Meant for actors built with model set to true; the plain actor object is created without a
    // PlayerModel.
    static PlayerModel* ModelOf(const ClipController::PlayerSetup& actor) {
        return actor.anim.Get()->GetSceneObject().GetComponent<PlayerModel>();
    }
    // Runs until the clip completes or the time is up.
    void RunToEnd(double limit) {
        // The limit becomes a step count at 30 steps a second, so 1.5 allows 45 steps. Running out
        // of steps is not reported here, which is why callers check completedAt afterwards.
        for (int i = 0; i < static_cast<int>(limit * 30) && completedAt.empty(); ++i)
            world.Step();
    }

    testing_support::TestWorld world;
    SceneObject* root = nullptr;
    ClipController* clip = nullptr;
    std::vector<double> startedAt, completedAt;
    double start = 0;
};

TEST_F(ClipControllerTest, TheFirstOfTheLongestStatesDecidesTheEnd) {
    // Two states tie at 3 seconds, so the test can tell whether the first or the last of them sets
    // the end.
    clip->_clips = {{Target::att1, Walk("a", 2)}, {Target::att2, Walk("b", 3)}, {Target::att3, Walk("c", 3)}};
    const std::vector actors{Actor(Target::att1), Actor(Target::att2), Actor(Target::att3)};
    clip->Initialize(actors, {}, 0, root);
    ASSERT_EQ(clip->ActiveStates(), (std::vector<std::string>{"a", "b", "c"}));
    clip->Play(0, false);
    world.Step();
    ASSERT_EQ(startedAt.size(), 1u);
    // The third state is stopped early: the end still waits for the second.
    actors[2].anim.Get()->Stop();
    // About 2.5 seconds in, the 2 second state is over and the third was stopped, yet the second
    // still has roughly half a second to run.
    world.Advance(2.5);
    EXPECT_TRUE(completedAt.empty());
    RunToEnd(1.5);
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_NEAR(completedAt[0] - startedAt[0], 3, 0.1);
    // The actors stay shown; the viewer hides them.
    EXPECT_TRUE(actors[0].anim.Get()->GetSceneObject().ActiveSelf());
}

TEST_F(ClipControllerTest, SpeedCurvesStretchTheClipAndNeverHangIt) {
    struct Case {
        const char* what;
        platform::AnimationCurve speed;
        double length;
    };
    // Keys are placed by share of the clip, not by seconds. For the 2 second walk, the first 0.4
    // takes 0.8 s, the middle 0.2 is 0.4 s of clip at speed 0.3 and takes 1.33 s, and the rest
    // takes 0.8 s, about 2.93 s in all. Keys 0.001 apart make the linear curve jump almost like a
    // step. A speed of 0 is raised to 0.1, giving 2 / 0.1 = 20 s.
    const Case cases[] = {
        {"a 0.3 stretch from 0.4 to 0.6",
         platform::AnimationCurve::Linear(
             {{0, 1}, {0.4f, 1}, {0.401f, 0.3f}, {0.6f, 0.3f}, {0.601f, 1}, {1, 1}}),
         0.8 + 0.4 / 0.3 + 0.8},
        {"no keys plays at normal speed", platform::AnimationCurve(), 2},
        {"a curve at 0 plays at a tenth", platform::AnimationCurve::Linear({{0, 0}, {1, 0}}), 20},
    };
    for (const auto& c : cases) {
        SetUp();
        clip->_clips = {{Target::att1, Walk("walk", 2)}};
        clip->_speed = c.speed;
        const auto actor = Actor(Target::att1);
        clip->Initialize({actor}, {}, 0, root);
        clip->Play(0, false);
        // The extra second leaves room for a late end, so a wrong length fails on the measured
        // time and not on a missing event.
        RunToEnd(c.length + 1);
        ASSERT_EQ(completedAt.size(), 1u) << c.what;
        EXPECT_NEAR(completedAt[0] - startedAt[0], c.length, 0.12) << c.what;
        // Destroyed before the next SetUp overwrites the pointer, so the finished case's
        // controller and actors do not play on beside the new ones.
        root->Destroy();
        world.Step();
    }
}

TEST_F(ClipControllerTest, CameraClipsFollowOneAnother) {
    clip->_clips = {{Target::att1, Walk("walk", 3)}};
    // The camera clips last 1.5 seconds together against a 3 second walk, so the camera runs out
    // first and the walk decides the end.
    clip->_cameraClips = {Walk("cam1", 0.5f), Walk("cam2", 0.5f), Walk("cam3", 0.5f)};
    const auto camera = Actor(Target::camera);
    clip->Initialize({camera, Actor(Target::att1)}, {}, 0, root);
    // The camera plays its own clips and no state of the clip's roles.
    EXPECT_EQ(clip->Players().size(), 1u);
    auto* anim = camera.anim.Get();
    EXPECT_EQ(anim->ClipCount(), 3);
    clip->Play(0, false);
    world.Step();
    EXPECT_TRUE(anim->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(anim->IsPlaying("cam1"));
    // The checks fall inside the half-second slots: about 0.6 s lands in cam2, 1.1 s in cam3, and
    // 1.7 s is past the last one.
    world.Advance(0.6);
    EXPECT_TRUE(anim->IsPlaying("cam2"));
    world.Advance(0.5);
    EXPECT_TRUE(anim->IsPlaying("cam3"));
    // The last camera clip plays on by itself, to its end.
    world.Advance(0.6);
    EXPECT_FALSE(anim->IsPlaying());
    RunToEnd(2);
    EXPECT_EQ(completedAt.size(), 1u);
}

TEST_F(ClipControllerTest, ADelayDressesAtOnceAndStartsLater) {
    clip->_clips = {{Target::att1, Walk("walk", 1)}};
    const auto actor = Actor(Target::att1, Named(10, "Striker"), true);
    clip->Initialize({actor}, {}, 0, root);
    clip->Play(2, false);
    // Dressed at once: the plate is set, the model hidden again until the start.
    auto* model = ModelOf(actor);
    EXPECT_EQ(model->nameLabelPlate->nameLabel->GetText(), "Striker");
    EXPECT_FALSE(model->GetSceneObject().ActiveSelf());
    // 1.9 and then 0.2 more seconds bracket the 2 second delay from both sides.
    world.Advance(1.9);
    EXPECT_TRUE(startedAt.empty());
    world.Advance(0.2);
    ASSERT_EQ(startedAt.size(), 1u);
    // Initialize and Play do not step the clock, so the fixture's start time is also the time of
    // the Play call.
    EXPECT_NEAR(startedAt[0] - start, 2, 0.05);
    EXPECT_TRUE(model->GetSceneObject().ActiveSelf());

    // Without a delay everything starts at the end of the frame.
    SetUp();
    clip->_clips = {{Target::att1, Walk("walk", 1)}};
    clip->Initialize({Actor(Target::att1)}, {}, 0, root);
    clip->Play(0, false);
    EXPECT_TRUE(startedAt.empty());
    world.Step();
    ASSERT_EQ(startedAt.size(), 1u);
}

TEST_F(ClipControllerTest, PlatesShowTheLastNameUnlessOffFallbackOrNameless) {
    struct Case {
        const char* what;
        std::shared_ptr<MatchPlayer> player;
        bool fallback, noNames;
        bool plate;
        std::string text;
        bool ghost;
    };
    // A player record always has its names; one without them has no plain name at all.
    auto nameless = std::make_shared<MatchPlayer>();
    nameless->id = 3;
    nameless->names = nullptr;
    auto noLast = Named(4, "");
    // Named would have set "P4" here; a distinct text shows that the plate falls back to the plain
    // name when the last name is empty.
    noLast->names->name = "Plain";
    // Where no plate is expected the label text must be empty too, so a hidden plate keeps no
    // stale name. The fallback player has a last name and still gets no plate, but a ghost look
    // instead.
    const Case cases[] = {
        {"named", Named(1, "Kovac"), false, false, true, "Kovac", false},
        {"names off", Named(1, "Kovac"), false, true, false, "", false},
        {"fallback", Named(2, "Bauer"), true, false, false, "", true},
        {"no plain name", nameless, false, false, false, "", false},
        {"empty last name", noLast, false, false, true, "Plain", false},
    };
    for (const auto& c : cases) {
        SetUp();
        clip->_clips = {{Target::att1, Walk("walk", 1)}};
        const auto actor = Actor(Target::att1, c.player, true, c.fallback);
        clip->Initialize({actor}, {}, 0, root);
        clip->Play(0, c.noNames);
        world.Step();
        auto* model = ModelOf(actor);
        auto* plate = model->nameLabelPlate;
        EXPECT_EQ(plate->GetSceneObject().ActiveSelf(), c.plate) << c.what;
        EXPECT_EQ(plate->nameLabel->GetText(), c.text) << c.what;
        if (c.plate) {
            EXPECT_EQ(plate->lookAtTransform, root) << c.what;
        }
        // The model saves materials here when it turns into a ghost, so a non-empty list stands
        // for the ghost look.
        EXPECT_EQ(!model->savedGhostMaterials.empty(), c.ghost) << c.what;
        root->Destroy();
        world.Step();
    }
}

TEST_F(ClipControllerTest, SignPropsShowTheirNumberFromOne) {
    // Serves as the prop's factory: the controller calls it with the parent to build the board
    // under.
    auto sign = [](SceneObject* parent) {
        auto* board = SceneObject::Create("Sign", parent);
        auto* renderer = board->AddComponent<platform::MeshRenderer>();
        renderer->SetMesh(platform::Mesh::Box());
        auto material = platform::Material::Create("Lit");
        material->SetTexture(
            "_MainTex", std::make_shared<platform::Texture>(1, 1, std::vector<std::uint8_t>{}, "template"));
        renderer->SetSharedMaterial(material);
        board->AddComponent<SetDisplay>()->_mesh = renderer;
        return board;
    };
    // Zero means no number and leaves the template texture in place, while 12 loads the texture
    // whose path ends in 12.
    for (int property : {0, 12}) {
        SetUp();
        clip->_clips = {{Target::att1, Walk("walk", 1)}};
        clip->_props = {{sign, {}, Walk("raise", 1), {}}};
        clip->Initialize({Actor(Target::att1)}, {}, property, root);
        ASSERT_EQ(clip->PropAnimations().size(), 1u);
        auto* board = clip->PropAnimations()[0].obj.Get();
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(board->ActiveSelf());
        const auto texture = board->GetComponent<platform::MeshRenderer>()->GetMaterial()->MainTexture();
        EXPECT_EQ(texture->Name(), property == 0 ? "template" : "Sign/tex_sign_number_12") << property;
        clip->Play(0, false);
        world.Step();
        EXPECT_TRUE(board->ActiveSelf());
        RunToEnd(2);
        // The board is hidden but still exists after completion; the list of props is emptied by
        // CleanUpProps.
        EXPECT_FALSE(board->ActiveSelf()) << "props hide at the end";
        clip->CleanUpProps();
        EXPECT_TRUE(clip->PropAnimations().empty());
        root->Destroy();
        world.Step();
    }
}

TEST(SetDisplayTest, SignTexturesCoverZeroToAHundredAndThirty) {
    // Both ends of the range and one number between them.
    for (const char* path : {"Sign/tex_sign_number_0", "Sign/tex_sign_number_12", "Sign/tex_sign_number_130"})
        EXPECT_TRUE(SetDisplay::LoadTexture(path)) << path;
    // Just outside the range on either side, then a leading zero, no digits, another file name and
    // a missing folder. The path must match the one exact spelling of the number.
    for (const char* path :
         {"Sign/tex_sign_number_131", "Sign/tex_sign_number_-1", "Sign/tex_sign_number_012",
          "Sign/tex_sign_number_", "Sign/other_12", "tex_sign_number_5"})
        EXPECT_FALSE(SetDisplay::LoadTexture(path)) << path;
}

} // namespace
} // namespace Quorvela
