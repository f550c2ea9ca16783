/*
 * Drives the 3D card viewer on a simulated clock and checks which side is current, what is visible
 * and when input is taken. Cards go in through the card manager, which holds the current card in
 * shared static state and raises the hide event that the fixture counts. Taps and swipes arrive
 * through the viewer's swipe events, arrow and activation clicks through the buttons, and Back
 * through BackLogic. The sampling times are chosen around the viewer's animation lengths, so a
 * change to those lengths can move a check to the wrong side of a boundary.
 */
#include "presentation/matchcards/MatchCard3DController.h"
#include "tests/presentation/matchcards/MatchCardFacesSupport.h"

#include "presentation/matchcards/MatchCard3DBack.h"
#include "presentation/matchcards/MatchCard3DFront.h"
#include "presentation/matchcards/MatchCard3DTemplate.h"
#include "session/TutorialManager.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/navigation/BackLogic.h"
#include "ui/overlays/CameraDepthAssigner.h"
#include "ui/overlays/CameraManager.h"
#include "ui/scroll/CustomSwipe.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_matchcards {
namespace {

using platform::Vec3;
using testing_overlays::Click;

class MatchCard3DControllerTest : public testing_overlays::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        // Counts hides through the manager's own event, so a test can tell a single close from a
        // repeated one.
        GameCardManager::OnMatchCardHide().Add([this] { ++hidden; });
    }

    // Opens the card through the card manager, with a viewer of this many back sides.
    MatchCard3DController* Open(std::shared_ptr<MatchCard> card, MatchCardAdditionalData data = {},
                                int backSides = 1) {
        // The count is captured by value because the builder is stored and runs later, when the
        // viewer is built.
        platform::Resources::Register(MatchCard3DTemplate::PATH, [backSides](SceneObject* parent) {
            return MatchCard3DTemplate::Build(parent, backSides);
        });
        GameCardManager::ShowMatchCard(std::move(card), std::make_shared<MatchCardAdditionalData>(data));
        world.Step();
        // Null when no card is current or the current one is of another kind, so callers assert on
        // the pointer before using it.
        return dynamic_cast<MatchCard3DController*>(GameCardManager::CurrentMatchCard());
    }

    // With upgrade set the viewer waits AUTO_SWIPE_TIMER_UPGRADE before its first turn, otherwise
    // AUTO_SWIPE_TIMER_DEFAULT.
    static MatchCardAdditionalData AutoSwipe(bool upgrade = false) {
        MatchCardAdditionalData data;
        data.AutoSwipe = true;
        data.ShowUpgradeEffect = upgrade;
        return data;
    }

    // Local, so a parent's scale is left out: the growing cardHolder and the cardHolderAnchor that
    // activation scales can be checked apart.
    static Vec3 Scale(platform::SceneObject* object) { return object->GetTransform().LocalScale(); }

    // The live flag makes the viewer open on side 1 and go without arrows, swipes and sway.
    static std::shared_ptr<MatchCard> LiveCard() {
        auto card = Card(MatchCardType::CROSSHAIR, 2, 1, 1, 18);
        card->IsLiveMatch = true;
        return card;
    }

    int hidden = 0;
};

TEST_F(MatchCard3DControllerTest, ACardGrowsFromTheCentreSwaysAndShrinksBackWhenTapped) {
    auto* viewer = Open(Card(MatchCardType::INFERNO, 3, 75, 70, 250));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(GameCardManager::MatchCardIsActive());
    EXPECT_TRUE(Shown(viewer->frontCover));
    EXPECT_FALSE(Shown(viewer->backSides[0]));
    EXPECT_EQ(viewer->frontCover->labelAmount->GetText(), "75");
    world.Advance(1.0);
    // Growth is read from cardHolder and sway from cardHolderAnchor, so both can be checked at the
    // same moment.
    EXPECT_NEAR(Scale(viewer->cardHolder).x, viewer->cardPortraitSize, 1e-3);
    EXPECT_NE(viewer->cardHolderAnchor->GetTransform().LocalEulerAngles().y, 0);
    // Above the modal layer, which the live match opens it from; below the staff messages.
    auto* depth = viewer->GetSceneObject().GetComponentInChildren<CameraDepthAssigner>(true);
    ASSERT_NE(depth, nullptr);
    EXPECT_TRUE(depth->IsAssigned());
    // The range is half open: a depth equal to the modal zone passes, one equal to the feedback
    // zone fails.
    EXPECT_GE(depth->AssignedDepth(), CameraManager::ZONE_MODAL_DEPTH);
    EXPECT_LT(depth->AssignedDepth(), CameraManager::ZONE_FEEDBACK_DEPTH);

    viewer->customSwipe->OnClick.Invoke();
    world.Advance(0.3);
    EXPECT_NEAR(Scale(viewer->cardHolder).x, 0, 1e-4);
    EXPECT_FALSE(GameCardManager::MatchCardIsActive());
    EXPECT_EQ(hidden, 1);
}

TEST_F(MatchCard3DControllerTest, DuringTheAutoSwipeWaitTapAndBackAreRefused) {
    struct Case {
        bool upgrade;
        float wait;
    };
    for (const auto& k : {Case{false, MatchCard3DController::AUTO_SWIPE_TIMER_DEFAULT},
                          Case{true, MatchCard3DController::AUTO_SWIPE_TIMER_UPGRADE}}) {
        SCOPED_TRACE(k.upgrade ? "upgrade" : "plain");
        // The fixture lives through both cases, so the count from the first must not leak into the
        // second.
        hidden = 0;
        auto* viewer = Open(Card(MatchCardType::INFERNO, 3, 75, 70, 250), AutoSwipe(k.upgrade));
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->interactionBlocked);
        // Stops 0.1 s short of the end of the wait, so the attempts below fall inside it. The 0.15
        // s that follows then passes the end by about 0.05 s.
        world.Advance(k.wait - 0.1);
        BackLogic::GoBack();
        // Closing and turning are called directly here, so the refusal has to sit in these methods
        // and not only in the wiring of the input.
        viewer->CloseMatchCard();
        viewer->CardTurn(+1);
        EXPECT_EQ(viewer->currentCardSideIndex, 0);
        EXPECT_TRUE(GameCardManager::MatchCardIsActive());
        world.Advance(0.15);
        EXPECT_FALSE(viewer->interactionBlocked);
        // The index moves as soon as the turn starts; the faces are checked a second later, when
        // the turn is over.
        EXPECT_EQ(viewer->currentCardSideIndex, 1);
        world.Advance(1.0);
        EXPECT_TRUE(Shown(viewer->backSides[0]));
        EXPECT_FALSE(Shown(viewer->frontCover));
        EXPECT_EQ(viewer->backSides[0]->labelLevelUpIn->GetText(), "Next level in");
        BackLogic::GoBack();
        world.Advance(0.3);
        EXPECT_FALSE(GameCardManager::MatchCardIsActive());
        EXPECT_EQ(hidden, 1);
    }
}

// The samples at 0, 2.4 and 3.1 s after opening enclose the whole fade: the bar is fully
// transparent up to the second and fully opaque by the third.
TEST_F(MatchCard3DControllerTest, AfterAnUpgradeTheProgressFadesInOnTheBack) {
    auto* viewer = Open(Card(MatchCardType::INFERNO, 3, 75, 70, 250), AutoSwipe(true));
    ASSERT_NE(viewer, nullptr);
    auto* back = viewer->backSides[0];
    EXPECT_FLOAT_EQ(back->progressBarHolder->Alpha(), 0);
    world.Advance(2.4);
    EXPECT_FLOAT_EQ(back->progressBarHolder->Alpha(), 0);
    world.Advance(0.7);
    EXPECT_FLOAT_EQ(back->progressBarHolder->Alpha(), 1);
    EXPECT_EQ(back->labelProgressBar->GetText(), "75/250");
}

TEST_F(MatchCard3DControllerTest, ATurnTakesNoNewTurnUntilHalfWayThroughItsSecondHalf) {
    // Two backs give three sides: index 0 is the front and index n shows backSides[n - 1].
    auto* viewer = Open(Card(MatchCardType::INFERNO, 3, 75, 70, 250), {}, 2);
    ASSERT_NE(viewer, nullptr);
    world.Advance(1.0);
    viewer->customSwipe->OnSwipeRight.Invoke();
    EXPECT_EQ(viewer->currentCardSideIndex, 1);
    // First half 0.3 s, second half 0.4 s: a new turn from 0.5 s.
    world.Advance(0.4);
    // At 0.4 s the turn is only 0.1 s into its second half, so this swipe is dropped, not queued:
    // the index is still 1 afterwards.
    viewer->customSwipe->OnSwipeRight.Invoke();
    EXPECT_EQ(viewer->currentCardSideIndex, 1);
    // Now at 0.55 s, past 0.3 + 0.4 / 2 = 0.5, so the same swipe is accepted although the first
    // turn has not finished.
    world.Advance(0.15);
    viewer->customSwipe->OnSwipeRight.Invoke();
    EXPECT_EQ(viewer->currentCardSideIndex, 2);
    world.Advance(1.0);
    EXPECT_TRUE(Shown(viewer->backSides[1]));
    EXPECT_FALSE(Shown(viewer->backSides[0]));
    // No side after the last.
    viewer->CardTurn(+1);
    EXPECT_EQ(viewer->currentCardSideIndex, 2);
    viewer->customSwipe->OnSwipeLeft.Invoke();
    world.Advance(1.0);
    EXPECT_EQ(viewer->currentCardSideIndex, 1);
    EXPECT_TRUE(Shown(viewer->backSides[0]));
    EXPECT_FALSE(Shown(viewer->backSides[1]));
    viewer->customSwipe->OnSwipeLeft.Invoke();
    world.Advance(1.0);
    EXPECT_EQ(viewer->currentCardSideIndex, 0);
    EXPECT_TRUE(Shown(viewer->frontCover));
    // The sides do not wrap round: a step before the front leaves the index at 0.
    viewer->CardTurn(-1);
    EXPECT_EQ(viewer->currentCardSideIndex, 0);
}

TEST_F(MatchCard3DControllerTest, ArrowsSlideAwayAtBothEnds) {
    auto* viewer = Open(Card(MatchCardType::INFERNO, 3, 75, 70, 250));
    ASSERT_NE(viewer, nullptr);
    auto* next = &viewer->navigationArrowNextRect->GetSceneObject();
    auto* previous = &viewer->navigationArrowPreviousRect->GetSceneObject();
    world.Advance(1.0);
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_FALSE(previous->ActiveSelf());
    EXPECT_FLOAT_EQ(viewer->navigationArrowNextRect->AnchoredPosition().x, 0);
    // With a single back, side 1 is already the last, so one click swaps the arrows: next slides
    // out to the right and is switched off once gone, while previous comes to rest at x = 0.
    Click(viewer->navigationArrowNext);
    EXPECT_EQ(viewer->currentCardSideIndex, 1);
    world.Advance(0.1);
    EXPECT_GT(viewer->navigationArrowNextRect->AnchoredPosition().x, 0);
    world.Advance(0.2);
    EXPECT_FALSE(next->ActiveSelf());
    EXPECT_TRUE(previous->ActiveSelf());
    EXPECT_FLOAT_EQ(viewer->navigationArrowPreviousRect->AnchoredPosition().x, 0);
    // Lets the running turn finish, since a click too early in it would not start a new one.
    world.Advance(1.0);
    Click(viewer->navigationArrowPrevious);
    EXPECT_EQ(viewer->currentCardSideIndex, 0);
    world.Advance(0.3);
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_FALSE(previous->ActiveSelf());
}

TEST_F(MatchCard3DControllerTest, ALiveCardOpensOnItsBackWithoutArrowsOrSwayAndTurnsBackToTheChooser) {
    MatchCardAdditionalData data;
    // The place and size of the card on the chooser. Closing brings the card back to them, as the
    // last checks of this test show.
    data.StartPosition = {-200, 150, 0};
    data.StartScale = {0.36f, 0.36f, 1};
    auto* viewer = Open(LiveCard(), data);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentCardSideIndex, 1);
    world.Advance(1.5);
    auto* back = viewer->backSides[0];
    EXPECT_TRUE(Shown(back));
    EXPECT_TRUE(Shown(back->labelName));
    EXPECT_EQ(back->labelName->GetText(), "Crosshair");
    EXPECT_TRUE(Shown(back->activateButtonHolder));
    EXPECT_FALSE(Shown(back->progressBarHolder));
    EXPECT_FALSE(Shown(viewer->navigationArrowNextRect));
    EXPECT_FALSE(Shown(viewer->navigationArrowPreviousRect));
    EXPECT_FLOAT_EQ(viewer->cardHolderAnchor->GetTransform().LocalEulerAngles().y, 0);
    // The left swipe is the telling one: with a single back there is no side after index 1, so the
    // right swipe could not move it in any case.
    viewer->customSwipe->OnSwipeLeft.Invoke();
    viewer->customSwipe->OnSwipeRight.Invoke();
    EXPECT_EQ(viewer->currentCardSideIndex, 1);

    viewer->customSwipe->OnClick.Invoke();
    world.Advance(0.3);
    EXPECT_EQ(viewer->cardHolder->GetTransform().LocalPosition(), data.StartPosition);
    EXPECT_EQ(Scale(viewer->cardHolder), data.StartScale);
    EXPECT_FALSE(GameCardManager::MatchCardIsActive());
}

TEST_F(MatchCard3DControllerTest, ActivatingPlaysTheCardOnceAndRefusesBackAndTapsOnTheWay) {
    testing_overlays::RegisterModalTemplate("MatchCardsLiveMatch_Modal", ModalType::MATCH_CARDS_LIVE_MATCH);
    modals->SetModalAndShow(ModalType::MATCH_CARDS_LIVE_MATCH);
    // Hiding is blocked beforehand, yet the modal must be gone at the end, so activation has to
    // get past this block.
    modals->SetBlockHide(true);
    world.Advance(0.5);
    auto card = LiveCard();
    int activated = 0, done = 0;
    // Both callbacks are set before the card is opened. The second closes the card through the
    // manager, as its owner would, and thus ends the showing.
    card->OnMatchActivate = [&](MatchCard&) { ++activated; };
    card->OnMatchActivationAnimationDone = [&](MatchCard&) {
        ++done;
        GameCardManager::Hide();
    };
    auto* viewer = Open(card);
    ASSERT_NE(viewer, nullptr);
    world.Advance(1.0);
    auto* activate = viewer->backSides[0]->activateButton;
    // OnMatchActivate fires within the click itself, before any time passes. The done callback
    // comes only after the animation, between 0.15 s and 0.5 s later.
    Click(activate);
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(viewer->IsActivating());
    EXPECT_FALSE(viewer->imageCloseCollider->Enabled());
    world.Advance(0.15);
    // A second click, Back and a tap while the card is on its way: none may activate it again,
    // close it or end the animation early.
    Click(activate);
    BackLogic::GoBack();
    viewer->customSwipe->OnClick.Invoke();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(done, 0);
    world.Advance(0.35);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(GameCardManager::MatchCardIsActive());
    EXPECT_FALSE(modals->ModalIsVisible());
    // The viewer outlives the hide and keeps its final pose, so its transforms can still be read
    // here.
    const Vec3 scale = Scale(viewer->cardHolderAnchor);
    EXPECT_NEAR(scale.x, MatchCard3DController::CARD_ACTIVATION_TARGET_SCALE, 1e-4);
    EXPECT_FLOAT_EQ(scale.z, 0);
    EXPECT_EQ(viewer->cardHolderAnchor->GetTransform().LocalPosition(), viewer->cardActivationMoveTarget);
    // The live card was opened on its back, so activation must have turned it to the front on the
    // way.
    EXPECT_TRUE(Shown(viewer->frontCover));

    // The next opening starts afresh.
    auto* again = Open(Card(MatchCardType::INFERNO, 3, 75, 70, 250));
    // The same viewer object is used again, so whatever activation changed has to be reset on
    // opening. Otherwise the next card would start with the anchor still flat, at z scale 0, and
    // with its close collider off.
    ASSERT_EQ(again, viewer);
    EXPECT_FALSE(viewer->IsActivating());
    EXPECT_EQ(Scale(viewer->cardHolderAnchor), (Vec3{1, 1, 1}));
    EXPECT_TRUE(viewer->imageCloseCollider->Enabled());
}

// The tutorial match's card step is done once the card is activated on the chooser's back.
TEST_F(MatchCard3DControllerTest, ActivatingInTheTutorialMatchMarksItsCardStep) {
    testing_overlays::RegisterModalTemplate("MatchCardsLiveMatch_Modal", ModalType::MATCH_CARDS_LIVE_MATCH);
    TutorialManager::Initialize(TutorialState::MATCH_BOOSTER_USED);
    modals->SetModalAndShow(ModalType::MATCH_CARDS_LIVE_MATCH);
    world.Advance(0.5);
    auto card = LiveCard();
    card->OnMatchActivationAnimationDone = [](MatchCard&) { GameCardManager::Hide(); };
    auto* viewer = Open(card);
    ASSERT_NE(viewer, nullptr);
    world.Advance(1.0);
    EXPECT_FALSE(TutorialManager::IsComplete(TutorialState::MATCH_BOOSTER_USED));
    Click(viewer->backSides[0]->activateButton);
    // Marked by the click itself: no time has passed since, so the step does not wait for the
    // animation.
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_BOOSTER_USED));
    // Lets the animation reach its done callback, which hides the card before the test ends.
    world.Advance(0.5);
    // Static state that would otherwise carry over into the tests that follow.
    TutorialManager::TutorialInProgress = false;
}

TEST_F(MatchCard3DControllerTest, ASecondCardIsRefusedWhileOneIsShown) {
    auto first = Card(MatchCardType::INFERNO, 3, 75, 70, 250);
    auto* viewer = Open(first);
    ASSERT_NE(viewer, nullptr);
    world.Advance(1.0);
    GameCardManager::ShowMatchCard(Card(MatchCardType::IRON_FIST, 2, 20, 18, 70));
    world.Step();
    // Compares the card objects themselves: the viewer must still hold the very card it was opened
    // with.
    EXPECT_EQ(viewer->thisMatchCard, first);
    EXPECT_EQ(viewer->frontCover->labelName->GetText(), "Inferno");
    // Still at full size one step later, so the refused call did not restart the opening animation
    // from a small card.
    EXPECT_NEAR(Scale(viewer->cardHolder).x, viewer->cardPortraitSize, 1e-3);
}

TEST_F(MatchCard3DControllerTest, TheBackCountsEveryCopyTowardsTheNextRarity) {
    // The fill runs from 0 to 100: 30 copies of 70 give about 42.86. Without a next total there is
    // nothing to divide by, so the bar is full and its label empty. At the top rarity the bar and
    // its labels are hidden.
    struct Case {
        const char* what;
        int rarity, amount, next;
        bool progress;
        float fill;
        const char* label;
    };
    const Case cases[] = {
        {.what = "within a rarity",
         .rarity = 2,
         .amount = 30,
         .next = 70,
         .progress = true,
         .fill = 30.0f / 70 * 100,
         .label = "30/70"},
        {.what = "no next total",
         .rarity = 2,
         .amount = 30,
         .next = 0,
         .progress = true,
         .fill = 100,
         .label = ""},
        {.what = "top rarity",
         .rarity = 7,
         .amount = 5600,
         .next = 0,
         .progress = false,
         .fill = 0,
         .label = ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto* viewer = Open(Card(MatchCardType::INFERNO, k.rarity, k.amount, 18, k.next));
        ASSERT_NE(viewer, nullptr);
        // The back is filled in on opening, so its labels can be read while the card still shows
        // its front.
        auto* back = viewer->backSides[0];
        EXPECT_EQ(Shown(back->progressBarHolder), k.progress);
        EXPECT_EQ(Shown(back->labelProgressBar), k.progress);
        EXPECT_EQ(Shown(back->labelLevelUpIn), k.progress);
        EXPECT_FALSE(Shown(back->labelName));
        EXPECT_FALSE(Shown(back->activateButtonHolder));
        if (k.progress) {
            EXPECT_EQ(back->labelProgressBar->GetText(), k.label);
            ASSERT_NE(back->progressBar->PlacedPrefab(), nullptr);
            EXPECT_NEAR(MatchCard3DBack::ProgressOf(*viewer->thisMatchCard).fill, k.fill, 1e-3);
        }
        // Frees the manager for the next case, whose card would be refused while this one is
        // shown.
        GameCardManager::Hide();
    }
}

} // namespace
} // namespace Quorvela::testing_matchcards
