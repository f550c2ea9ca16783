// The photo studio on the test world's fake clock, without a renderer: the pictures are blank targets,
// which is enough to follow the queue, the pool and the clears.
#include "presentation/model/PhotoShoot.h"

#include "model/ClubKit.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "tests/core/DebugSwitch.h"
#include "tests/support/TestWorld.h"
#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quorvela {
namespace {

using Mode = PlayerModelViewModes;

class PhotoShootTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerModelTemplate::Register();
        PhotoShoot::RegisterTemplate();
        studio = PhotoShoot::Instance();
        ASSERT_NE(studio, nullptr);
        world.Step(); // the studio starts
    }

    PhotoShootRequester* Requester(const std::string& name, Mode type) {
        auto* object = platform::SceneObject::Create(name);
        object->AddComponent<platform::RectTransform>();
        object->AddComponent<platform::RawImage>();
        auto* requester = object->AddComponent<PhotoShootRequester>();
        requester->photoType = type;
        return requester;
    }
    static std::shared_ptr<Player> Robot(bool emptyBot = false) {
        auto player = std::make_shared<Player>();
        player->appearance = PlayerAppearance::CreateRandomAppearance();
        player->isEmptyBot = emptyBot;
        return player;
    }
    // Steps frame by frame and notes each requester the first frame it holds a picture.
    std::vector<PhotoShootRequester*> DeliveryOrder(std::vector<PhotoShootRequester*> watched, int frames) {
        std::vector<PhotoShootRequester*> order;
        for (int i = 0; i < frames; ++i) {
            world.Step();
            for (auto* r : watched)
                if (r->RenderTexture() && std::find(order.begin(), order.end(), r) == order.end())
                    order.push_back(r);
        }
        return order;
    }
    void RunUntilIdle() {
        for (int i = 0; i < 30 && (studio->photoShootIsRunning || !studio->photoTasksQueue.empty()); ++i)
            world.Step();
    }

    testing_support::TestWorld world;
    PhotoShoot* studio = nullptr;
};

TEST(PhotoShootCreationTest, TheFirstUseIsLoggedInDebugBuildsAndMakesOneStudio) {
    testing_support::TestWorld world;
    core_test::SetDebug(true);
    PlayerModelTemplate::Register();
    PhotoShoot::RegisterTemplate();
    auto* studio = PhotoShootService::Instance();
    EXPECT_EQ(PhotoShootService::Instance(), studio);
    ASSERT_EQ(world.Logs().size(), 1u);
    EXPECT_EQ(world.Logs()[0].text, "<color=green>******************** This is the first time PhotoShoot is "
                                    "instantiated ********************</color> ");
    core_test::SetDebug(false);
}

// Leaving full-body pictures resets the model's pose before the first other picture is dressed.
TEST_F(PhotoShootTest, LeavingFullBodyPicturesResetsThePose) {
    auto* requester = Requester("Any", Mode::FULL);
    requester->SetAnimationFreezePose("FP_Pose_10", 0.5f);
    requester->SetTexture(Robot(), true);
    RunUntilIdle();
    auto* model = studio->playerModel;
    // The template's model carries no ball; one is handed to it, as a ball pose would show it.
    model->playerBall = platform::SceneObject::Create("Ball", &model->GetSceneObject());
    model->animBall = model->playerBall->AddComponent<platform::Animator>();
    requester->photoType = Mode::FACE;
    requester->SetTexture(Robot(), true);
    EXPECT_FALSE(model->playerBall->ActiveSelf()) << "the ball goes with the pose";
}

TEST_F(PhotoShootTest, TheStudioIsOneObjectWithItsModelTurnedToFiveIdleCameras) {
    EXPECT_EQ(PhotoShoot::Instance(), studio);
    EXPECT_EQ(PhotoShootService::Instance(), studio);
    EXPECT_EQ(studio->playerModel, nullptr) << "the model waits for the first picture";
    Requester("R", Mode::FACE)->SetTexture(Robot(), true);
    RunUntilIdle();
    ASSERT_NE(studio->playerModel, nullptr);
    auto& model = studio->playerModel->GetSceneObject();
    EXPECT_EQ(model.Parent(), &studio->GetSceneObject());
    EXPECT_FLOAT_EQ(model.GetTransform().LocalEulerAngles().y, 180);
    for (auto* cam : {studio->cameraShirt, studio->cameraUpperBody, studio->cameraFace,
                      studio->cameraFullBody, studio->cameraFaceDNA}) {
        ASSERT_NE(cam, nullptr);
        EXPECT_FALSE(cam->Enabled());
    }
    EXPECT_FALSE(studio->cacheIsClear);
}

// Only a requester's newest request counts, in its own place; one already dressed is still delivered.
TEST_F(PhotoShootTest, ANewerRequestReplacesTheWaitingOneInItsPlace) {
    auto* x = Requester("X", Mode::FACE);
    auto* a = Requester("A", Mode::FACE);
    auto* b = Requester("B", Mode::FACE);
    x->SetTexture(Robot(), true); // dressed at once
    a->SetTexture(Robot(), true);
    b->SetTexture(Robot(), true);
    a->SetTexture(Robot(), true);
    x->SetTexture(Robot(), true);
    ASSERT_EQ(studio->photoTasksQueue.size(), 5u);
    world.Step();
    // The dressed request of X was captured and delivered; X keeps it until its newer one is served.
    auto firstOfX = x->RenderTexture();
    ASSERT_NE(firstOfX, nullptr);
    EXPECT_EQ(studio->photoTasksQueue.size(), 3u) << "the older request of A is gone, B is dressed";
    auto order = DeliveryOrder({a, b}, 6);
    EXPECT_EQ(order, (std::vector<PhotoShootRequester*>{b, a}));
    EXPECT_NE(x->RenderTexture(), nullptr);
    EXPECT_TRUE(studio->photoTasksQueue.empty());
    EXPECT_FALSE(studio->photoShootIsRunning);
}

TEST_F(PhotoShootTest, TwoRequestersOfOnePlayerGetTwoPictures) {
    auto player = Robot();
    auto* first = Requester("First", Mode::UPPER_BODY);
    auto* second = Requester("Second", Mode::UPPER_BODY);
    first->SetTexture(player, true);
    second->SetTexture(player, true);
    RunUntilIdle();
    ASSERT_NE(first->RenderTexture(), nullptr);
    ASSERT_NE(second->RenderTexture(), nullptr);
    EXPECT_NE(first->RenderTexture(), second->RenderTexture());
}

TEST_F(PhotoShootTest, SizesComeFromTheKindOrTheRequesterAndArePooledApart) {
    auto* big = Requester("Big", Mode::FACE);
    big->SetCustomRenderSize(512);
    auto* small = Requester("Small", Mode::FACE);
    auto* full = Requester("Full", Mode::FULL);
    big->SetTexture(Robot(), true);
    small->SetTexture(Robot(), true);
    full->SetTexture(Robot(), true);
    RunUntilIdle();
    EXPECT_EQ(big->RenderTexture()->Width(), 512);
    EXPECT_EQ(small->RenderTexture()->Width(), 128);
    EXPECT_EQ(full->RenderTexture()->Width(), 512);
    big->ReleaseRenderTexture();
    small->ReleaseRenderTexture();
    EXPECT_EQ(studio->renderTexturePool[512].size(), 1u);
    EXPECT_EQ(studio->renderTexturePool[128].size(), 1u);
    // A pooled target is used again instead of a new one.
    auto pooled = studio->renderTexturePool[128].front();
    small->SetTexture(Robot(), true);
    RunUntilIdle();
    EXPECT_EQ(small->RenderTexture(), pooled);
    EXPECT_EQ(studio->allRenderedTextures.size(), 3u);
}

TEST_F(PhotoShootTest, AShirtTakesThePlayersKitAndAnEmptyRequestQueuesNothing) {
    auto* shirt = Requester("Shirt", Mode::SHIRT);
    shirt->SetTexture(Robot(), true);
    ASSERT_EQ(studio->photoTasksQueue.size(), 1u);
    EXPECT_NE(studio->photoTasksQueue.front().playerData, nullptr);
    EXPECT_EQ(studio->photoTasksQueue.front().clubData, nullptr);
    EXPECT_EQ(studio->photoTasksQueue.front().cam, studio->cameraShirt);
    RunUntilIdle();
    auto* kitOnly = Requester("Kit", Mode::SHIRT);
    kitOnly->SetTexture(std::shared_ptr<const ClubKit>(ClubKit::CreateRandom(false)), true);
    ASSERT_EQ(studio->photoTasksQueue.size(), 1u);
    EXPECT_EQ(studio->photoTasksQueue.front().playerData, nullptr);
    EXPECT_NE(studio->photoTasksQueue.front().clubData, nullptr);
    RunUntilIdle();
    EXPECT_NE(kitOnly->RenderTexture(), nullptr);
    auto* neither = Requester("Neither", Mode::SHIRT);
    neither->SetTexture(std::shared_ptr<const Player>(), true);
    EXPECT_TRUE(studio->photoTasksQueue.empty());
}

// A change of kind or of empty-bot state is noted so that its capture waits for the end of the frame.
TEST_F(PhotoShootTest, KindAndEmptyBotChangesAreNoted) {
    struct Row {
        Mode type;
        bool emptyBot;
        bool changed;
    };
    auto* requester = Requester("Any", Mode::FULL);
    for (const Row& row :
         {Row{Mode::FULL, false, true}, Row{Mode::FULL, false, true}, Row{Mode::FACE, false, true},
          Row{Mode::FACE, false, false}, Row{Mode::FACE, true, true}, Row{Mode::FACE, true, false},
          Row{Mode::UPPER_BODY, false, true}}) {
        requester->photoType = row.type;
        requester->SetTexture(Robot(row.emptyBot), true);
        EXPECT_EQ(studio->modelHasChangedViewMode, row.changed)
            << static_cast<int>(row.type) << " empty " << row.emptyBot;
        RunUntilIdle();
        EXPECT_NE(requester->RenderTexture(), nullptr);
    }
}

// Notes, after the frame's updates and tasks, whether the requester holds a picture yet.
class DeliveryProbe : public platform::Component {
public:
    PhotoShootRequester* watched = nullptr;
    bool seenInLateUpdate = false;

protected:
    void LateUpdate() override { seenInLateUpdate = watched && watched->RenderTexture(); }
};

// Without a change the picture is taken in the frame's task step; a change of kind waits for the end of
// that frame, after the model has been animated.
TEST_F(PhotoShootTest, AChangeOfKindTakesThePictureOnlyAtTheEndOfTheFrame) {
    auto* requester = Requester("Any", Mode::FACE);
    auto* probe = platform::SceneObject::Create("Probe")->AddComponent<DeliveryProbe>();
    probe->watched = requester;
    requester->SetTexture(Robot(), true);
    RunUntilIdle();
    requester->ReleaseRenderTexture();
    requester->SetTexture(Robot(), true); // the same kind again
    world.Step();
    EXPECT_TRUE(probe->seenInLateUpdate);
    requester->ReleaseRenderTexture();
    requester->photoType = Mode::UPPER_BODY;
    requester->SetTexture(Robot(), true);
    world.Step();
    EXPECT_FALSE(probe->seenInLateUpdate);
    EXPECT_NE(requester->RenderTexture(), nullptr) << "taken at the end of that frame";
}

TEST_F(PhotoShootTest, APageChangeWithoutPicturesDoesNothing) {
    studio->ClearCache();
    world.Step();
    EXPECT_FALSE(studio->cacheIsClear);
    EXPECT_EQ(studio->playerModel, nullptr) << "nor does it make the model";
}

// A requester destroyed while it waits gets nothing and holds up nobody.
TEST_F(PhotoShootTest, ARequesterThatIsGoneIsDroppedFromTheQueue) {
    auto* first = Requester("First", Mode::FACE);
    auto* second = Requester("Second", Mode::FACE);
    auto* third = Requester("Third", Mode::FACE);
    first->SetTexture(Robot(), true); // dressed
    second->SetTexture(Robot(), true);
    third->SetTexture(Robot(), true);
    first->GetSceneObject().Destroy();
    second->GetSceneObject().Destroy();
    world.Step(); // both go at the end of this frame
    RunUntilIdle();
    EXPECT_NE(third->RenderTexture(), nullptr);
    EXPECT_TRUE(studio->photoTasksQueue.empty());
    EXPECT_FALSE(studio->photoShootIsRunning);
}

// The clear drops what was asked before it; what the new page asks in the same frame is kept and
// delivered, with the model shown.
TEST_F(PhotoShootTest, TheClearingFrameKeepsTheNewPagesRequests) {
    auto* old = Requester("Old", Mode::FACE);
    old->SetTexture(Robot(), true);
    RunUntilIdle();
    auto oldPicture = old->RenderTexture();
    ASSERT_NE(oldPicture, nullptr);
    const auto generation = oldPicture->GpuGeneration();

    auto* dropped = Requester("Dropped", Mode::FACE);
    auto* fresh = Requester("Fresh", Mode::FACE);
    // All three within one frame, as a page change does it.
    platform::Tweens::DelayedCall(0, [&] {
        dropped->SetTexture(Robot(), true);
        studio->ClearCache();
        fresh->SetTexture(Robot(), true);
    });
    world.Step();
    EXPECT_NE(oldPicture->GpuGeneration(), generation) << "released at the end of the frame";
    EXPECT_TRUE(studio->cacheIsClear || fresh->RenderTexture());
    EXPECT_TRUE(studio->playerModel->GetSceneObject().ActiveSelf());
    RunUntilIdle();
    EXPECT_EQ(dropped->RenderTexture(), nullptr);
    EXPECT_FLOAT_EQ(dropped->GetSceneObject().GetComponent<platform::RawImage>()->GetColor().a, 0);
    EXPECT_NE(fresh->RenderTexture(), nullptr);
}

TEST_F(PhotoShootTest, AClearWithNothingQueuedHidesTheModelUntilTheNextRequest) {
    auto* requester = Requester("R", Mode::FACE);
    requester->SetTexture(Robot(), true);
    RunUntilIdle();
    studio->ClearCache();
    world.Step();
    EXPECT_TRUE(studio->cacheIsClear);
    EXPECT_TRUE(studio->allRenderedTextures.empty());
    EXPECT_FALSE(studio->playerModel->GetSceneObject().ActiveSelf());
    // A second page change without pictures clears nothing more.
    studio->ClearCache();
    world.Step();
    requester->SetTexture(Robot(), true);
    EXPECT_TRUE(studio->playerModel->GetSceneObject().ActiveSelf());
}

// A target released by a clear comes back through its requester's next request; the next clear must
// release it again.
TEST_F(PhotoShootTest, ATargetReusedAfterAClearIsReleasedByTheNextClear) {
    auto* requester = Requester("R", Mode::FACE);
    requester->SetTexture(Robot(), true);
    RunUntilIdle();
    auto picture = requester->RenderTexture();
    studio->ClearCache();
    world.Step();
    requester->SetTexture(Robot(), true);
    RunUntilIdle();
    ASSERT_EQ(requester->RenderTexture(), picture);
    ASSERT_EQ(studio->allRenderedTextures.size(), 1u);
    const auto generation = picture->GpuGeneration();
    studio->ClearCache();
    world.Step();
    EXPECT_NE(picture->GpuGeneration(), generation);
}

TEST_F(PhotoShootTest, ClearQueueStopsAtOnceAndReleasesEverything) {
    auto* first = Requester("First", Mode::FACE);
    auto* second = Requester("Second", Mode::FACE);
    first->SetTexture(Robot(), true);
    RunUntilIdle();
    second->SetTexture(Robot(), true);
    EXPECT_TRUE(studio->ClearQueue());
    EXPECT_TRUE(studio->photoTasksQueue.empty());
    EXPECT_FALSE(studio->photoShootIsRunning);
    EXPECT_TRUE(studio->allRenderedTextures.empty());
    world.Step(3);
    EXPECT_EQ(second->RenderTexture(), nullptr);
    EXPECT_TRUE(studio->playerModel->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(studio->cacheIsClear);
}

} // namespace
} // namespace Quorvela
