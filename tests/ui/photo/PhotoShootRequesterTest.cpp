#include "ui/photo/PhotoShootRequester.h"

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
        photos = std::make_shared<FakePhotoShoot>();
        PhotoShoot::Install(photos);
        object = platform::SceneObject::Create("Portrait");
        object->AddComponent<platform::RectTransform>();
        image = object->AddComponent<platform::RawImage>();
        requester = object->AddComponent<PhotoShootRequester>();
    }
    void TearDown() override { PhotoShoot::Install(nullptr); }

    testing_support::TestWorld world;
    std::shared_ptr<FakePhotoShoot> photos;
    platform::SceneObject* object = nullptr;
    platform::RawImage* image = nullptr;
    PhotoShootRequester* requester = nullptr;
};

TEST_F(PhotoShootRequesterTest, OnlyTheLatestAnswerIsShown) {
    requester->photoType = PlayerModelViewModes::UPPER_BODY;
    requester->SetTexture(std::make_shared<const Player>(), false);
    auto first = photos->next;
    requester->SetTexture(std::make_shared<const Player>(), false);
    EXPECT_TRUE(photos->calls[first].released);
    photos->Answer(first);
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_FALSE(image->Enabled());
    photos->Answer(photos->next);
    EXPECT_NE(image->GetTexture(), nullptr);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(photos->Last().request.viewMode, PlayerModelViewModes::UPPER_BODY);
    EXPECT_EQ(photos->Last().request.renderSize, PhotoShootRequester::DEFAULT_RENDER_SIZE);
}

TEST_F(PhotoShootRequesterTest, DisablingGivesThePictureBackOnlyWhenAsked) {
    requester->SetCustomRenderSize(128);
    requester->SetTexture(ClubKit::CreateRandom(false), true);
    EXPECT_EQ(photos->Last().request.viewMode, PlayerModelViewModes::SHIRT);
    EXPECT_EQ(photos->Last().request.renderSize, 128);
    photos->Answer(photos->next);
    object->SetActive(false);
    EXPECT_TRUE(photos->Last().released);
    EXPECT_EQ(image->GetTexture(), nullptr);

    object->SetActive(true);
    requester->SetTexture(std::make_shared<const Player>(), false);
    photos->Answer(photos->next);
    object->SetActive(false);
    EXPECT_FALSE(photos->Last().released);
    EXPECT_NE(image->GetTexture(), nullptr);
}

TEST_F(PhotoShootRequesterTest, DestroyedRequesterGivesItsPictureBackAndIgnoresLateAnswers) {
    requester->SetTexture(std::make_shared<const Player>(), false);
    auto ticket = photos->next;
    object->Destroy();
    world.Step();
    EXPECT_TRUE(photos->calls[ticket].released);
    photos->Answer(ticket);
}

TEST_F(PhotoShootRequesterTest, WithoutARenderServiceNothingIsRequested) {
    PhotoShoot::Install(nullptr);
    requester->SetTexture(std::make_shared<const Player>(), true);
    EXPECT_EQ(requester->CurrentTicket(), 0u);
    EXPECT_EQ(photos->Count(), 0u);
    requester->SetTexture(std::shared_ptr<const Player>(), true);
}

using SkillLabelTest = PhotoShootRequesterTest;

TEST_F(SkillLabelTest, PlayerSkillLabelsTakeTheShortNameAndColour) {
    auto* text = platform::SceneObject::Create("Label")->AddComponent<platform::Text>();
    text->SetText("keep");
    SkillCircleDefinitions::ColorAndTranslateSkillLabel(text, SkillCircleType::CLUB_DEFENSE);
    EXPECT_EQ(text->GetText(), "keep");
    SkillCircleDefinitions::ColorAndTranslateSkillLabel(text, SkillCircleType::PLAYER_DEFENSE);
    EXPECT_EQ(text->GetText(),
              platform::Localization::Instance().TranslateOrEmpty("Players/Defense.shortened"));
    EXPECT_NE(text->GetText(), "");
    EXPECT_EQ(text->GetColor(), platform::Color::FromBytes(0, 0x80, 0xFF));
}

} // namespace
} // namespace Quorvela
