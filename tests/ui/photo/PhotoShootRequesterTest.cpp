/*
 * Follows a picture from the request to its release, using a fake photo service that records each
 * request and answers when the test tells it to. SetTexture sends a request built from the
 * widget's settings and leaves the image transparent; Answer delivers the picture, which then
 * fades in as time advances. The picture goes back to the service on an explicit release, on
 * quitting, or on disabling if that was asked for in SetTexture. A last test uses the same fixture
 * for the text and colour of skill labels.
 */
#include "ui/photo/PhotoShootRequester.h"
#include "ui/photo/PhotoShootService.h"

#include "model/ClubKit.h"
#include "model/Player.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/cards/FakePhotoShoot.h"
#include "ui/cards/SkillCircleDefinitions.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

class PhotoShootRequesterTest : public ::testing::Test {
protected:
    void SetUp() override {
        photos = FakePhotoShoot::Install();
        requester = MakeRequester("Portrait", &image);
    }
    // The image is added before the requester, so it is already on the object when the requester
    // is created. The caller gets it back through picture, since the tests read colour and texture
    // from the image itself.
    PhotoShootRequester* MakeRequester(const char* name, platform::RawImage** picture) {
        auto* object = platform::SceneObject::Create(name);
        object->AddComponent<platform::RectTransform>();
        *picture = object->AddComponent<platform::RawImage>();
        return object->AddComponent<PhotoShootRequester>();
    }
    float Alpha() const { return image->GetColor().a; }

    // Declared first, so it is created before the other members and destroyed after them.
    testing_support::TestWorld world;
    std::shared_ptr<FakePhotoShoot> photos;
    platform::RawImage* image = nullptr;
    PhotoShootRequester* requester = nullptr;
};

TEST_F(PhotoShootRequesterTest, ThePictureFadesInOverATenthOfASecond) {
    // Has to be set before SetTexture, which copies it into the request as the view mode.
    requester->photoType = PlayerModelViewModes::UPPER_BODY;
    requester->SetTexture(std::make_shared<const Player>(), false);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(photos->Last().request.viewMode, PlayerModelViewModes::UPPER_BODY);
    photos->Answer(photos->next);
    EXPECT_EQ(image->GetTexture(), requester->RenderTexture());
    // The texture is in place at once, but the alpha still starts from 0: the fade needs time to
    // pass.
    EXPECT_FLOAT_EQ(Alpha(), 0);
    world.Advance(0.05);
    // Half of the tenth of a second has gone by. The wide range leaves room for the length of
    // single frames; at 0.15 seconds the fade is over and the value is exact.
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 0.8f);
    world.Advance(0.1);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(PhotoShootRequesterTest, AReleaseDuringTheFadeLeavesTheWidgetTransparent) {
    requester->SetTexture(std::make_shared<const Player>(), true);
    photos->Answer(photos->next);
    world.Advance(0.05);
    // Released halfway through the fade. A fade that kept running would bring the alpha to 1
    // within the 0.2 seconds below and show a widget without a picture.
    requester->ReleaseRenderTexture();
    world.Advance(0.2);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_EQ(requester->RenderTexture(), nullptr);
    EXPECT_TRUE(photos->Last().released);
}

// The kind of picture decides the request; a shirt takes the player's kit before the one given.
TEST_F(PhotoShootRequesterTest, EachKindAsksForItsPicture) {
    struct Row {
        PlayerModelViewModes type;
        bool player, kit;
        int requests;
        PlayerModelViewModes asked;
    };
    // Two rows without a player differ: FULL still sends a request with a null player, whereas
    // SHIRT with neither player nor kit sends none.
    for (const Row& row :
         {Row{PlayerModelViewModes::FULL, true, false, 1, PlayerModelViewModes::FULL},
          Row{PlayerModelViewModes::FULL, false, false, 1, PlayerModelViewModes::FULL},
          Row{PlayerModelViewModes::FACE, true, false, 1, PlayerModelViewModes::FACE},
          Row{PlayerModelViewModes::FACE_DNA, true, false, 1, PlayerModelViewModes::FACE_DNA},
          Row{PlayerModelViewModes::SHIRT, false, true, 1, PlayerModelViewModes::SHIRT},
          Row{PlayerModelViewModes::SHIRT, false, false, 0, PlayerModelViewModes::SHIRT}}) {
        // The fake collects calls across rows, so they are cleared for the count to belong to this
        // row.
        photos->calls.clear();
        requester->photoType = row.type;
        if (row.kit)
            requester->SetTexture(std::shared_ptr<const ClubKit>(ClubKit::CreateRandom(false)), true);
        else
            requester->SetTexture(
                row.player ? std::make_shared<const Player>() : std::shared_ptr<const Player>(), true);
        // Stops the test on a wrong count, before Last is used on a list that might be empty. The
        // number of the type in the message tells which row failed.
        ASSERT_EQ(photos->Count(), static_cast<std::size_t>(row.requests)) << static_cast<int>(row.type);
        if (row.requests) {
            EXPECT_EQ(photos->Last().request.viewMode, row.asked);
            EXPECT_EQ(photos->Last().request.player != nullptr, row.player);
            EXPECT_EQ(photos->Last().request.kit != nullptr, row.kit);
        }
    }
    // A shirt of a player ignores the kit.
    photos->calls.clear();
    requester->photoType = PlayerModelViewModes::SHIRT;
    requester->SetTexture(std::make_shared<const Player>(), true);
    EXPECT_NE(photos->Last().request.player, nullptr);
    EXPECT_EQ(photos->Last().request.kit, nullptr);
}

TEST_F(PhotoShootRequesterTest, TheCustomSizeAndThePoseStayForLaterRequests) {
    requester->SetCustomRenderSize(256);
    // Setting a size also switches its use on, with no separate call.
    EXPECT_TRUE(requester->useCustomRenderSize);
    requester->SetAnimationFreezePose("FP_Pose_10", 0.4f);
    requester->SetTexture(std::make_shared<const Player>(), true);
    // The second request is the one examined: size and pose must still apply after an earlier
    // request has used them.
    requester->SetTexture(std::make_shared<const Player>(), true);
    EXPECT_EQ(photos->Last().request.renderSize, 256);
    EXPECT_EQ(photos->Last().request.pose, "FP_Pose_10");
    EXPECT_FLOAT_EQ(photos->Last().request.poseTime, 0.4f);
}

TEST_F(PhotoShootRequesterTest, DisablingGivesThePictureBackOnlyWhenAsked) {
    // The second argument decides what disabling does: true gives the picture back and clears the
    // image, false keeps it.
    requester->SetTexture(std::make_shared<const Player>(), true);
    photos->Answer(photos->next);
    requester->GetSceneObject().SetActive(false);
    EXPECT_TRUE(photos->Last().released);
    EXPECT_EQ(image->GetTexture(), nullptr);

    requester->GetSceneObject().SetActive(true);
    requester->SetTexture(std::make_shared<const Player>(), false);
    photos->Answer(photos->next);
    // Taken before the object is switched off and on, so an equal count afterwards means that the
    // kept picture was not requested again.
    const auto count = photos->Count();
    requester->GetSceneObject().SetActive(false);
    requester->GetSceneObject().SetActive(true);
    EXPECT_FALSE(photos->Last().released);
    EXPECT_EQ(image->GetTexture(), photos->Last().picture);
    EXPECT_EQ(photos->Count(), count);
}

TEST_F(PhotoShootRequesterTest, SubscribersShowTheSamePictureAndKeepItAfterARelease) {
    platform::RawImage* otherImage = nullptr;
    auto* other = MakeRequester("Copy", &otherImage);
    // The subscriber gets the picture without sending a request of its own. The release empties
    // the list but leaves the subscriber's image alone, so the copy still has its texture although
    // the service has its picture back.
    requester->AddRenderTextureSubscriber(other);
    requester->SetTexture(std::make_shared<const Player>(), true);
    photos->Answer(photos->next);
    EXPECT_EQ(otherImage->GetTexture(), requester->RenderTexture());
    requester->ReleaseRenderTexture();
    EXPECT_TRUE(requester->subscribedRequesters.empty());
    EXPECT_NE(otherImage->GetTexture(), nullptr);
    EXPECT_TRUE(photos->Last().released);
}

TEST_F(PhotoShootRequesterTest, QuittingGivesThePictureBack) {
    // Asked not to release on disabling, yet quitting still has to give the picture back.
    requester->SetTexture(std::make_shared<const Player>(), false);
    photos->Answer(photos->next);
    world.Engine().SendApplicationQuit();
    EXPECT_TRUE(photos->Last().released);
}

TEST_F(PhotoShootRequesterTest, WithoutARenderServiceNothingIsRequested) {
    // The fake stays alive through photos after being uninstalled, so its count can still be read.
    // The image remains transparent, as no answer will come.
    PhotoShootService::Install(nullptr);
    requester->SetTexture(std::make_shared<const Player>(), true);
    EXPECT_EQ(photos->Count(), 0u);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

using SkillLabelTest = PhotoShootRequesterTest;

// The alias gives this test a suite name of its own while it runs with the same fixture, whose
// world is needed to create the label.
TEST_F(SkillLabelTest, PlayerSkillLabelsTakeTheShortNameAndColour) {
    auto* text = platform::SceneObject::Create("Label")->AddComponent<platform::Text>();
    // A known text shows whether a label is touched: the club skill leaves it as it is, the player
    // skill replaces it.
    text->SetText("keep");
    SkillCircleDefinitions::ColorAndTranslateSkillLabel(text, SkillCircleType::CLUB_DEFENSE);
    EXPECT_EQ(text->GetText(), "keep");
    SkillCircleDefinitions::ColorAndTranslateSkillLabel(text, SkillCircleType::PLAYER_DEFENSE);
    EXPECT_EQ(text->GetText(),
              platform::Localization::Instance().TranslateOrEmpty("Players/Defense.shortened"));
    // The comparison above would also hold if both texts were empty, so the translation is checked
    // to exist.
    EXPECT_NE(text->GetText(), "");
    EXPECT_EQ(text->GetColor(), platform::Color::FromBytes(0, 0x80, 0xFF));
}

} // namespace
} // namespace Quorvela
