/*
 * Tests how a card's face shows its state and what a click on it does. Each test gives one widget
 * a card through Setup and then reads the sprites, labels, colours and alpha. The upgrade effect
 * runs over time, so those tests advance the world to chosen moments of it. Clicks are followed
 * through to the recording viewer, which keeps the card and the data it was opened with.
 */
#include "presentation/matchcards/MatchCard2D.h"
#include "tests/presentation/matchcards/MatchCardFacesSupport.h"

#include "presentation/matchcards/MatchCard3DFront.h"
#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/scene3d/GraphicMaterial.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_matchcards {
namespace {

using testing_overlays::Click;

// Gives null both when the image has no material holder and when the holder is empty, so either
// state counts as not grey.
platform::MaterialPtr MaterialOf(platform::Image* image) {
    auto* holder = image->GetSceneObject().GetComponent<platform::GraphicMaterial>();
    return holder ? holder->material : nullptr;
}

class MatchCardFacesTest : public testing_overlays::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        RecordingMatchCardViewer::Register();
        face = MatchCard2D::Build(root, "Face");
        world.Step();
    }
    const MatchCardConfig& config = MatchCardConfig::Instance();
    MatchCard2D* face = nullptr;
};

// An amount of 0 is what makes the card undiscovered. Its rarity of 4 and the request to show the
// amount must not come through.
TEST_F(MatchCardFacesTest, AnUndiscoveredCardIsFaintNeutralNamelessAndDoesNotOpen) {
    auto card = Card(MatchCardType::INFERNO, 4, 0);
    face->Setup(card, true);
    EXPECT_FLOAT_EQ(face->fadeGroup->Alpha(), MatchCard2D::UNDISCOVERED_ALPHA);
    EXPECT_EQ(face->imageFrame->GetSprite(), config.frameUndiscovered);
    EXPECT_EQ(face->imageCover->GetSprite(), config.coverUndiscovered);
    EXPECT_FALSE(Shown(face->imageFrameTop));
    EXPECT_FALSE(Shown(face->labelAmount));
    EXPECT_EQ(face->labelType->GetText(), "Undiscovered");
    EXPECT_FALSE(Shown(face->labelName));
    Click(face->clickBehaviour);
    // Checks both the manager and the record, so neither an active card nor an opening without one
    // can slip by.
    EXPECT_FALSE(GameCardManager::MatchCardIsActive());
    EXPECT_TRUE(RecordingMatchCardViewer::openings.empty());
}

// The top frame carries the count, so the two appear together, and only if amount and rarity are
// both asked for. With the amount but no rarity, both stay hidden.
TEST_F(MatchCardFacesTest, WhatTheFlagsShow) {
    struct Case {
        const char* what;
        bool showAmount, showRarity;
        platform::SpritePtr frame;
        // Also the expected visibility of the amount label.
        bool topFrame;
    };
    const Case cases[] = {
        {.what = "rarity and count",
         .showAmount = true,
         .showRarity = true,
         .frame = config.frameRare,
         .topFrame = true},
        {.what = "rarity only",
         .showAmount = false,
         .showRarity = true,
         .frame = config.frameRare,
         .topFrame = false},
        {.what = "no rarity",
         .showAmount = true,
         .showRarity = false,
         .frame = config.frameUndiscovered,
         .topFrame = false},
    };
    // The same widget goes through all the cases, so each Setup also has to undo what the one
    // before it showed or hid.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        face->Setup(Card(MatchCardType::SAFE_ZONE, 3, 75), k.showAmount, k.showRarity);
        EXPECT_EQ(face->imageFrame->GetSprite(), k.frame);
        EXPECT_EQ(Shown(face->imageFrameTop), k.topFrame);
        EXPECT_EQ(Shown(face->labelAmount), k.topFrame);
        if (k.topFrame) {
            EXPECT_EQ(face->imageFrameTop->GetSprite(), config.frameTopRare);
        }
        // The text is set even when its label is hidden.
        EXPECT_EQ(face->labelAmount->GetText(), "75");
        EXPECT_EQ(face->imageCover->GetSprite(), config.covers[7]);
        // Not translated, in every language.
        EXPECT_EQ(face->labelType->GetText(), "Match Card");
        EXPECT_TRUE(Shown(face->labelName));
        EXPECT_EQ(face->labelName->GetText(), "Safe Zone");
        EXPECT_FLOAT_EQ(face->fadeGroup->Alpha(), 1);
    }
}

// The effect has two halves of about 2 s. The frame of the rarity below fades out, the sprite is
// swapped while it is nearly invisible, and the card's own frame fades in. A card of rarity 5 thus
// begins as super rare and ends as epic.
TEST_F(MatchCardFacesTest, TheUpgradeEffectFadesTheRarityBelowIntoTheCardsOwn) {
    face->Setup(Card(MatchCardType::CRYO_CUBE, 5, 760), true, true, true);
    EXPECT_EQ(face->imageFrame->GetSprite(), config.frameSuperRare);
    EXPECT_EQ(face->imageFrameTop->GetSprite(), config.frameTopSuperRare);
    // The middle of the first half, so the alpha lies strictly between 0 and 1.
    world.Advance(1.0);
    EXPECT_GT(face->imageFrame->GetColor().a, 0.0f);
    EXPECT_LT(face->imageFrame->GetColor().a, 1.0f);
    // At 2.05 s in total the swap has just happened: the new sprites are in place but hardly
    // visible yet.
    world.Advance(1.05);
    EXPECT_EQ(face->imageFrame->GetSprite(), config.frameEpic);
    EXPECT_EQ(face->imageFrameTop->GetSprite(), config.frameTopEpic);
    EXPECT_LT(face->imageFrame->GetColor().a, 0.1f);
    // At 4.1 s the second half is over as well.
    world.Advance(2.05);
    EXPECT_FLOAT_EQ(face->imageFrame->GetColor().a, 1);
    EXPECT_FLOAT_EQ(face->imageFrameTop->GetColor().a, 1);
}

// Without the rarity the effect does not begin with the frame one step below but with the
// undiscovered one. It still ends on the card's own rarity, here uncommon.
TEST_F(MatchCardFacesTest, AnUpgradeWithoutRarityStartsNeutralWithoutTopFrame) {
    face->Setup(Card(MatchCardType::CRYO_CUBE, 2, 20), false, false, true);
    EXPECT_EQ(face->imageFrame->GetSprite(), config.frameUndiscovered);
    EXPECT_FALSE(Shown(face->imageFrameTop));
    world.Advance(2.05);
    EXPECT_EQ(face->imageFrame->GetSprite(), config.frameUncommon);
    // The swap must not bring the top frame back, since the flags keep it hidden throughout.
    EXPECT_FALSE(Shown(face->imageFrameTop));
    world.Advance(2.05);
    EXPECT_FLOAT_EQ(face->imageFrame->GetColor().a, 1);
}

// A widget can get a new card while the old one's effect is still running. If that effect went on,
// it would later put epic frames on an uncommon card or leave the frame half transparent.
TEST_F(MatchCardFacesTest, ACardSetUpDuringAnUpgradeKeepsItsOwnFrames) {
    face->Setup(Card(MatchCardType::CRYO_CUBE, 5, 760), true, true, true);
    // Stops in the first fade, when the alpha is already below 1 and the swap is still to come.
    world.Advance(1.0);
    face->Setup(Card(MatchCardType::INFERNO, 2, 20), true);
    // At 4.5 s after the first Setup the old effect would have gone through both halves.
    world.Advance(3.5);
    EXPECT_EQ(face->imageFrame->GetSprite(), config.frameUncommon);
    EXPECT_EQ(face->imageFrameTop->GetSprite(), config.frameTopUncommon);
    EXPECT_FLOAT_EQ(face->imageFrame->GetColor().a, 1);
}

// Setup alone does not turn a used card grey; the separate check does. That check also has to take
// the grey away again, since a widget may go from a used card to an unused one.
TEST_F(MatchCardFacesTest, ACardUsedInTheMatchTurnsGreyAndAReusedWidgetLosesTheGrey) {
    auto used = Card(MatchCardType::BLITZ_ATTACK, 2, 20);
    used->UsedInMatch = true;
    face->Setup(used, false);
    EXPECT_FALSE(MaterialOf(face->imageCover));
    face->CheckForAlreadyUsedInMatch();
    EXPECT_EQ(MaterialOf(face->imageCover), config.grayscale);
    EXPECT_EQ(MaterialOf(face->imageFrame), config.grayscale);
    EXPECT_FLOAT_EQ(face->fadeGroup->Alpha(), MatchCard2D::USED_IN_MATCH_ALPHA);

    face->Setup(Card(MatchCardType::IRON_FIST, 2, 20), false);
    face->CheckForAlreadyUsedInMatch();
    EXPECT_FALSE(MaterialOf(face->imageCover));
    EXPECT_FALSE(MaterialOf(face->imageFrame));
    EXPECT_FLOAT_EQ(face->fadeGroup->Alpha(), 1);
}

TEST_F(MatchCardFacesTest, AClickOpensTheViewerWithAutoSwipeOnlyOnTheMatchCardsPage) {
    auto card = Card(MatchCardType::ION_CANNON, 3, 71);
    face->Setup(card, true);
    // The page is read at the click, not at Setup: the same face opens with AutoSwipe here and
    // without it after the page changes below.
    pages->MutableCurrentPageInfo().PageState = PageState::MATCHES_MATCH_CARDS;
    Click(face->clickBehaviour);
    ASSERT_EQ(RecordingMatchCardViewer::openings.size(), 1u);
    EXPECT_EQ(RecordingMatchCardViewer::openings[0].card, card);
    EXPECT_TRUE(RecordingMatchCardViewer::openings[0].data.AutoSwipe);
    EXPECT_FALSE(RecordingMatchCardViewer::openings[0].data.ShowUpgradeEffect);
    GameCardManager::Hide();

    pages->MutableCurrentPageInfo().PageState = PageState::MANAGER_HUB;
    world.Advance(0.2);
    Click(face->clickBehaviour);
    ASSERT_EQ(RecordingMatchCardViewer::openings.size(), 2u);
    EXPECT_FALSE(RecordingMatchCardViewer::openings[1].data.AutoSwipe);
    EXPECT_EQ(RecordingMatchCardViewer::openings[1].data.StartScale, platform::Vec3{});

    // Switched off, a click does nothing.
    GameCardManager::Hide();
    // Blocks the click itself; the card and its look stay as they were.
    face->ToggleInteractivity(false);
    world.Advance(0.2);
    Click(face->clickBehaviour);
    // Still the two openings from before.
    EXPECT_EQ(RecordingMatchCardViewer::openings.size(), 2u);
}

// The arguments are the same as in the 2D upgrade test, where the face would start as super rare.
// Here the epic frames are present at once.
TEST_F(MatchCardFacesTest, The3DFrontNeverRunsTheUpgradeEffect) {
    auto* object = &platform::RectTransform::Create("Front", root)->GetSceneObject();
    auto* front = object->AddComponent<MatchCard3DFront>();
    // Has to come before Setup, which writes to the images and labels created here.
    MatchCardFrontBase::BuildParts(*front, object, 1);
    front->Setup(Card(MatchCardType::CRYO_CUBE, 5, 760), true, true, true);
    EXPECT_EQ(front->imageFrame->GetSprite(), config.frameEpic);
    EXPECT_EQ(front->imageFrameTop->GetSprite(), config.frameTopEpic);
    // The 2D face is half faded at this moment; the front must be fully opaque.
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(front->imageFrame->GetColor().a, 1);
}

} // namespace
} // namespace Quorvela::testing_matchcards
