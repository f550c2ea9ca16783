/*
 * Tests the modal that presents a new or upgraded card and then hands it on to the viewer. Reveal
 * opens it through the modal manager and supplies the card just before it is shown. The tests then
 * follow the header, the face and the confetti over time, and leave either by the modal's button,
 * which opens the viewer, or by closing it, which must not.
 */
#include "presentation/matchcards/MatchCardReveal_Modal.h"
#include "tests/presentation/matchcards/MatchCardFacesSupport.h"

#include "presentation/matchcards/MatchCard2D.h"
#include "ui/visuals/ConfettiController.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_matchcards {
namespace {

using testing_overlays::Click;

class MatchCardRevealModalTest : public testing_overlays::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        RecordingMatchCardViewer::Register();
        MatchCardReveal_Modal::RegisterTemplate();
    }

    // Returns the modal after its first step, at the very beginning of its animation. The result
    // is null if the manager gives no modal of this type, so callers check it first.
    MatchCardReveal_Modal* Reveal(std::shared_ptr<MatchCard> card) {
        auto* modal = dynamic_cast<MatchCardReveal_Modal*>(modals->SetModal(ModalType::NEW_MATCH_CARD));
        // An ASSERT cannot be used in a function that returns a value, hence the EXPECT followed
        // by an explicit return.
        EXPECT_NE(modal, nullptr);
        if (!modal)
            return nullptr;
        // The card is handed over in the hook that belongs to showing the modal. The lambda keeps
        // its own shared pointer, so the card outlives this function's argument.
        modals->OnBeforeShow = [modal, card] { modal->SetData(card); };
        modals->Show();
        world.Step();
        return modal;
    }

    const MatchCardConfig& config = MatchCardConfig::Instance();
};

// Follows a new card from its first frame to the viewer. The face in the modal is not clickable,
// so the modal's button is the way on.
TEST_F(MatchCardRevealModalTest, ANewCardGrowsInWithConfettiAndOpensTheViewerWithoutTheUpgrade) {
    auto card = Card(MatchCardType::GAMMATORNADO, 1, 1, 1, 18);
    card->IsNew = true;
    auto* modal = Reveal(card);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->header->GetText(), "New match card discovered!");
    EXPECT_TRUE(modal->confettiController->isEmitting);
    // The card starts at scale 0 and has reached its full size by 0.7 s.
    EXPECT_FLOAT_EQ(modal->matchCard->GetSceneObject().GetTransform().LocalScale().x, 0);
    EXPECT_EQ(modal->matchCard->imageFrame->GetSprite(), config.frameCommon);
    EXPECT_FALSE(modal->matchCard->clickBehaviour->isInteractable);
    world.Advance(0.7);
    EXPECT_NEAR(modal->matchCard->GetSceneObject().GetTransform().LocalScale().x, 1, 1e-4);

    // The confetti comes back every 6.5 s.
    modal->confettiController->ClearEmission();
    // Comes to 6.2 s, still short of the repeat; the next 0.5 s leads past 6.5 s.
    world.Advance(5.5);
    EXPECT_FALSE(modal->confettiController->isEmitting);
    world.Advance(0.5);
    EXPECT_TRUE(modal->confettiController->isEmitting);

    Click(modal->button);
    // The button also has to end the confetti, which would otherwise go on behind the viewer.
    EXPECT_FALSE(modal->confettiController->isEmitting);
    ASSERT_EQ(RecordingMatchCardViewer::openings.size(), 1u);
    EXPECT_EQ(RecordingMatchCardViewer::openings[0].card, card);
    EXPECT_TRUE(RecordingMatchCardViewer::openings[0].data.AutoSwipe);
    EXPECT_FALSE(RecordingMatchCardViewer::openings[0].data.ShowUpgradeEffect);
    world.Advance(1);
    EXPECT_FALSE(modals->ModalIsVisible());
}

// The two flags drive different things. The face plays the effect if the card is upgraded, the
// viewer shows it if the card is not new, and new takes precedence in the header. A card with both
// flags therefore upgrades in the modal but not again in the viewer.
TEST_F(MatchCardRevealModalTest, HeaderFaceAndViewerFollowTheFlags) {
    struct Case {
        const char* what;
        bool isNew, isUpgraded;
        const char* header;
        bool faceUpgrades, viewerUpgrades;
    };
    const Case cases[] = {
        {.what = "upgraded",
         .isNew = false,
         .isUpgraded = true,
         .header = "Match card upgraded to the next level!",
         .faceUpgrades = true,
         .viewerUpgrades = true},
        {.what = "new and upgraded",
         .isNew = true,
         .isUpgraded = true,
         .header = "New match card discovered!",
         .faceUpgrades = true,
         .viewerUpgrades = false},
        // No reply sets the upgrade flag, so a card that is not new shows plainly.
        {.what = "neither",
         .isNew = false,
         .isUpgraded = false,
         .header = "Match card upgraded to the next level!",
         .faceUpgrades = false,
         .viewerUpgrades = true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Lets each case find its own opening at index 0.
        RecordingMatchCardViewer::openings.clear();
        auto card = Card(MatchCardType::ION_CANNON, 3, 70, 70, 250);
        card->IsNew = k.isNew;
        card->IsUpgraded = k.isUpgraded;
        auto* modal = Reveal(card);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->header->GetText(), k.header);
        // The card is of rarity 3: with the effect the face begins as uncommon, without it the
        // rare frame is there from the first step.
        EXPECT_EQ(modal->matchCard->imageFrame->GetSprite(),
                  k.faceUpgrades ? config.frameUncommon : config.frameRare);
        // Past the swap at about 2 s, so both ways have arrived at the same frame.
        world.Advance(2.1);
        EXPECT_EQ(modal->matchCard->imageFrame->GetSprite(), config.frameRare);
        Click(modal->button);
        ASSERT_EQ(RecordingMatchCardViewer::openings.size(), 1u);
        EXPECT_EQ(RecordingMatchCardViewer::openings[0].data.ShowUpgradeEffect, k.viewerUpgrades);
        world.Advance(1);
        // The viewer must be closed before the next case opens its modal.
        GameCardManager::Hide();
    }
}

// Leaves by the close button instead of the modal's own. The repeat is a running tween and would
// outlive the modal unless closing cancels it.
TEST_F(MatchCardRevealModalTest, TheRepeatingConfettiEndsWhenTheModalClosesAnotherWay) {
    auto card = Card(MatchCardType::CROSSHAIR, 1, 1, 1, 18);
    card->IsNew = true;
    auto* modal = Reveal(card);
    ASSERT_NE(modal, nullptr);
    // Later than 6.5 s, so the first repeat has taken place and the ids are those of a cycle
    // already under way.
    world.Advance(7);
    // A copy, because the modal may no longer be read after it has closed.
    const auto ids = modal->tweenIDs;
    ASSERT_FALSE(ids.empty());
    modals->CloseButtonClicked();
    world.Advance(1);
    EXPECT_FALSE(modals->ModalIsVisible());
    for (auto id : ids)
        EXPECT_FALSE(platform::Tweens::IsTweening(id));
    // More than two further periods, in which a surviving repeat would have fired on the closed
    // modal.
    world.Advance(14);
    EXPECT_TRUE(RecordingMatchCardViewer::openings.empty());
}

} // namespace
} // namespace Quorvela::testing_matchcards
