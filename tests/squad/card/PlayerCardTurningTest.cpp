/*
 * Tests how the card moves between its three sides (0 the cover, 1 the main side, 2 the DNA side)
 * and what the sides show on arrival. The first fixture opens a card, counts the swipe events it
 * reports and turns it with a wait long enough for the animation. The second starts from the squad
 * page, because the intro flows are chosen there and continue on the card. Closing a card is
 * followed by a wait before the next one opens, so that the old one is gone.
 */
#include "tests/squad/card/PlayerCardTestSupport.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "squad/PlayersSquad_Page.h"
#include "squad/PlayersSquad_Slide.h"
#include "squad/card/PlayerCard3DBack.h"
#include "squad/card/PlayerCard3DFrontCover.h"
#include "squad/card/PlayerCard3DMiddle.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/cards/CardTemplates.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_card {
namespace {

// Adds a counter of OnCardSwipe events, which tells a request that was reported without a turn
// from one that was ignored.
class PlayerCardTurningTest : public PlayerCardScene {
protected:
    PlayerCard3DController* OpenOwn(const Json& changes = Json::object()) {
        card = Open(Robot(changes));
        // Reset after opening, and the listener is replaced along with it, so the count starts at
        // 0 for each card and an earlier card no longer adds to it.
        swipes = 0;
        counting = card->OnCardSwipe.Subscribe([this] { ++swipes; });
        return card;
    }
    // +1 goes forward and -1 back. The wait outlasts the animation; a request made before its end
    // would be ignored.
    void Turn(int direction) {
        card->CardTurn(direction);
        world.Advance(1.2);
    }
    // A glow has no flag of its own to ask here, so it counts as lit when its colour is the
    // important preset.
    bool Glowing(platform::Image* glow) const {
        return glow->GetColor() ==
               MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::ORANGE_IMPORTANT);
    }

    PlayerCard3DController* card = nullptr;
    int swipes = 0;
    platform::ScopedSubscription counting;
};

TEST_F(PlayerCardTurningTest, TurnsGoOneSideAtATimeWithTheirCameraAndArrows) {
    OpenOwn();
    EXPECT_FALSE(Shown(card->navigationArrowPreviousRect));
    EXPECT_TRUE(Shown(card->navigationArrowNextRect));
    // Back on the cover: no turn, but the request is still reported.
    Turn(-1);
    EXPECT_EQ(card->currentCardSideIndex, 0);
    EXPECT_EQ(swipes, 1);
    // A swipe to the right goes forward, from side 0 to 1, and a swipe to the left further down
    // goes back.
    card->customSwipe->OnSwipeRight.Invoke();
    world.Advance(1.2);
    EXPECT_EQ(card->currentCardSideIndex, 1);
    EXPECT_FALSE(Shown(card->frontCover));
    EXPECT_TRUE(Shown(card->backSides[0]));
    EXPECT_TRUE(card->playerModelCameraLandscape->Enabled());
    EXPECT_FALSE(card->playerModelCameraPortrait->Enabled());
    // The back sides are read in landscape: another scale, the landscape camera and a holder
    // turned by -90 degrees around z.
    EXPECT_NEAR(card->cardHolderAnchor->GetTransform().LocalScale().x, card->cardLandScapeSize, 1e-3);
    auto e = card->cardHolder->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(e.x, 0, 0.01);
    EXPECT_NEAR(e.z, -90, 0.01);
    EXPECT_TRUE(Shown(card->navigationArrowPreviousRect));
    // Shown looks at the arrow rect's own flag; this also covers the parents, since a hidden one
    // would leave nothing to tap.
    EXPECT_TRUE(card->navigationArrowPrevious->GetSceneObject().ActiveInHierarchy()) << "a player can tap it";
    Turn(+1);
    EXPECT_EQ(card->currentCardSideIndex, 2);
    EXPECT_TRUE(Shown(card->backSides[1]));
    EXPECT_FALSE(Shown(card->backSides[0]));
    EXPECT_FALSE(Shown(card->navigationArrowNextRect));
    // Forward on the DNA side: no turn.
    Turn(+1);
    EXPECT_EQ(card->currentCardSideIndex, 2);
    // Four reports for two turns: back on the cover, the swipe, the turn to side 2 and the refused
    // turn beyond it.
    EXPECT_EQ(swipes, 4);
    // Two steps lead back from side 2 to the cover, one by swipe and one by call, and portrait
    // scale and camera must be restored.
    card->customSwipe->OnSwipeLeft.Invoke();
    world.Advance(1.2);
    Turn(-1);
    EXPECT_EQ(card->currentCardSideIndex, 0);
    EXPECT_TRUE(Shown(card->frontCover));
    EXPECT_TRUE(card->playerModelCameraPortrait->Enabled());
    EXPECT_NEAR(card->cardHolderAnchor->GetTransform().LocalScale().x, card->cardPortraitSize, 1e-3);
}

TEST_F(PlayerCardTurningTest, ARequestDuringATurnOrWhileTurningIsOffIsIgnoredUnlessForced) {
    OpenOwn();
    card->CardTurn(+1);
    // One step leaves the first turn under way, so the second request falls into it and is neither
    // carried out nor counted.
    world.Step();
    card->CardTurn(+1);
    world.Advance(1.2);
    EXPECT_EQ(card->currentCardSideIndex, 1);
    EXPECT_EQ(swipes, 1);
    card->cardTurnDisabled = true;
    Turn(+1);
    EXPECT_EQ(card->currentCardSideIndex, 1);
    EXPECT_EQ(swipes, 1);
    // The second argument forces the turn past cardTurnDisabled, and it is reported like an
    // ordinary one.
    card->CardTurn(+1, true);
    world.Advance(1.2);
    EXPECT_EQ(card->currentCardSideIndex, 2);
    EXPECT_EQ(swipes, 2);
}

TEST_F(PlayerCardTurningTest, TheAutomaticTurnReachesTheMainSide) {
    // No CardTurn is called; the second that Open waits is enough for the side index to read 1.
    card = Open(Robot(), nullptr, true);
    EXPECT_EQ(card->currentCardSideIndex, 1);
}

TEST_F(PlayerCardTurningTest, ArrowGlowsPointAtItemsAndUpgrades) {
    struct Case {
        const char* name;
        Json changes;
        // Both arrays are indexed by side, from 0 for the cover to 2 for the DNA side.
        bool next[3];
        bool previous[3];
    };
    // Two unlocked slots, nothing equipped and three items in stock: the main side has something
    // to do.
    const Json freeSlot{{"item_slots", 2}, {"items_available", 3}, {"items", Json::array()}};
    // A free slot is handled on side 1, so the next arrow glows on side 0 and the previous arrow
    // on side 2. An upgrade lights the next arrow on each side, and a player with a transfer price
    // gets no glow at all.
    const Case cases[] = {
        {"free slot with items", freeSlot, {true, false, false}, {false, false, true}},
        {"upgradeable", {{"can_upgrade", true}}, {true, true, true}, {false, false, false}},
        {"nothing to do", Json::object(), {false, false, false}, {false, false, false}},
        {"offered",
         {{"can_upgrade", true}, {"item_slots", 2}, {"items_available", 3}, {"transfer", {{"price", 5}}}},
         {false, false, false},
         {false, false, false}},
    };
    for (const auto& c : cases) {
        OpenOwn(c.changes);
        for (int side = 0; side < 3; ++side) {
            EXPECT_EQ(Glowing(card->nextArrowGlow), c.next[side]) << c.name << " side " << side;
            EXPECT_EQ(Glowing(card->previousArrowGlow), c.previous[side]) << c.name << " side " << side;
            // On side 2 there is no further side, so the last turn of each row changes nothing and
            // the card can be closed from there.
            Turn(+1);
        }
        card->ClosePlayerCard();
        world.Advance(1);
    }
}

TEST_F(PlayerCardTurningTest, TheDnaSideModeFollowsTheStrandsAndTheOwner) {
    struct Case {
        bool buy;
        std::size_t count;
        bool own;
        PlayerCard3DBack::DnaMode mode;
    };
    using M = PlayerCard3DBack::DnaMode;
    // Buying gives LOCKED whatever else holds, and a player of another club is COMPLETED. For an
    // own player up to 7 strands mean UPGRADE, 8 to 11 OVERCLOCK and 12 COMPLETED.
    const Case cases[] = {{false, 7, true, M::UPGRADE},    {false, 8, true, M::OVERCLOCK},
                          {false, 11, true, M::OVERCLOCK}, {false, 12, true, M::COMPLETED},
                          {false, 3, false, M::COMPLETED}, {true, 3, false, M::LOCKED},
                          {true, 12, true, M::LOCKED}};
    for (const auto& c : cases)
        EXPECT_EQ(PlayerCard3DBack::ModeFor(c.buy, c.count, c.own), c.mode) << c.count << c.own << c.buy;
}

// Goes through the same thresholds on a real card, where the mode decides the button, its label
// and the overclock strand.
TEST_F(PlayerCardTurningTest, TheDnaSideShowsStrandsAndTheRightButton) {
    TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
    struct Case {
        int strands;
        bool upgradeButton;
        const char* label;
        bool overclockShown;
        // The overclock strand normally lies at -13.2; with all twelve strands it moves to -24.2,
        // in the row that also shows the header.
        float overclockY;
        bool header;
    };
    const Case cases[] = {{7, true, "Misc/Upgrade", false, -13.2f, false},
                          {8, true, "Players/Overclock", true, -13.2f, false},
                          {12, false, "", true, -24.2f, true}};
    for (const auto& c : cases) {
        OpenOwn({{"dna", Strands(c.strands)}});
        // The DNA side is filled when the card opens, so it can be checked while the cover is
        // still in front.
        auto* dna = dynamic_cast<PlayerCard3DBack*>(card->backSides[1]);
        ASSERT_NE(dna, nullptr);
        EXPECT_EQ(Shown(dna->buttonForUpgradeAndOverClock), c.upgradeButton) << c.strands;
        // The twelve-strand row has no button, so its empty label is not compared.
        if (c.upgradeButton) {
            EXPECT_EQ(dna->buttonForUpgradeAndOverClock->buttonLabel->GetText(),
                      LocalizeHelper::Get(c.label));
        }
        EXPECT_FALSE(Shown(dna->buttonBuy));
        EXPECT_EQ(dna->overClockStrandObj->ActiveSelf(), c.overclockShown) << c.strands;
        EXPECT_NEAR(dna->overClockStrandObj->GetTransform().LocalPosition().y, c.overclockY, 1e-4);
        EXPECT_EQ(Shown(dna->labelOverclockHeader), c.header) << c.strands;
        for (std::size_t i = 0; i < dna->dnaStrands.size(); ++i) {
            // Strands fill from the front: with 7, indices 0 to 6 have their rarity image on and
            // the rest read Empty.
            const bool filled = static_cast<int>(i) < c.strands;
            EXPECT_EQ(dna->dnaStrandsRarity[i]->Enabled(), filled) << c.strands << " strand " << i;
            if (!filled) {
                EXPECT_EQ(dna->dnaStrands[i]->GetText(), LocalizeHelper::Get("Players/Empty"));
            }
        }
        card->ClosePlayerCard();
        world.Advance(1);
    }
    // A scouted player is locked: the buy button and its ID hidden, no overclock strand.
    auto scouted = std::make_shared<PlayerCardAdditionalData>();
    scouted->IsScoutedPlayer = true;
    card = Open(Robot({{"club_id", 0},
                       {"dna", Strands(9)},
                       {"transfer", {{"price", 800}, {"price_before", 1000}, {"discount", 20}}}}),
                scouted);
    auto* dna = dynamic_cast<PlayerCard3DBack*>(card->backSides[1]);
    EXPECT_EQ(dna->currentDnaMode, PlayerCard3DBack::DnaMode::LOCKED);
    EXPECT_TRUE(Shown(dna->buttonBuy));
    EXPECT_FALSE(Shown(dna->buttonForUpgradeAndOverClock));
    EXPECT_FALSE(Shown(dna->playerID));
    EXPECT_FALSE(dna->overClockStrandObj->ActiveSelf());
    // The flag is already set on the cover; the sticker itself is checked once two turns have
    // brought the DNA side up.
    EXPECT_TRUE(dna->showDiscountedObjectsOnBuyButton);
    Turn(+1);
    Turn(+1);
    EXPECT_TRUE(dna->stickerObj->ActiveSelf());
    EXPECT_EQ(dna->labelStickerDiscount->GetText(), "-20%");
    // The discounted price sits at the same lower position as on the main side.
    EXPECT_NEAR(dna->buttonBuy->buttonLabelRight->GetSceneObject().GetTransform().LocalPosition().y, -5.3f,
                1e-4);
}

TEST_F(PlayerCardTurningTest, TheUpgradeEntryRefusesAnEmptyOrChargingPlayer) {
    TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
    struct Case {
        Json changes;
        bool refused;
    };
    // A charge of 0 is refused, and so is a player being charged even at the sample's 80; a charge
    // of 1 is enough to go on.
    const Case cases[] = {{{{"status", {{"charge", 0}}}}, true},
                          {{{"is_charging", true}}, true},
                          {{{"status", {{"charge", 1}}}}, false}};
    for (const auto& c : cases) {
        OpenOwn(c.changes);
        auto* dna = dynamic_cast<PlayerCard3DBack*>(card->backSides[1]);
        Turn(+1);
        Turn(+1);
        Click(dna->buttonForUpgradeAndOverClock);
        world.Advance(2);
        EXPECT_EQ(feedback->ModalIsVisible(), c.refused);
        // Refusal and closing exclude each other: either the message appears and the card stays,
        // or the card goes and the upgrade page opens.
        EXPECT_EQ(GameCardManager::PlayerCardIsActive(), c.refused);
        if (c.refused) {
            EXPECT_EQ(feedback->labelStaffText->GetText(),
                      LocalizeHelper::Get("Staff/Staff_modals/upgradeblock"));
            feedback->Hide();
            world.Advance(1);
            card->ClosePlayerCard();
            world.Advance(1);
        } else {
            EXPECT_EQ(ShownPage(), PageState::RESEARCH_BUILD_CHAMBER);
            // The page learns which robot to upgrade from this option, here the sample robot's id.
            EXPECT_EQ(pages->GetPageOptions()->GetObject<std::int64_t>("player_id"), 1000001);
        }
    }
    // Nothing of that close reaches the next card.
    card = Open(Robot());
    // With the second inside Open this makes three seconds, time enough for a late closing step to
    // hit the new card if one were still pending.
    world.Advance(2);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    EXPECT_NEAR(card->cardHolderAnchor->GetTransform().LocalScale().x, card->cardPortraitSize, 1e-3);
}

// While the recharge is counting, requests to close or turn the card are dropped, not kept for
// later.
TEST_F(PlayerCardTurningTest, TheRechargeEffectCountsUpAndHoldsTheCard) {
    auto recharge = std::make_shared<PlayerCardAdditionalData>();
    recharge->ShowEffectRecharged = true;
    recharge->EffectRechargeAmount = 30;
    card = Open(Robot({{"status", {{"charge", 40}}}}), recharge);
    auto* cover = card->frontCover;
    // The display starts below the real charge by the recharged amount, 40 - 30 = 10, and climbs
    // to 40.
    EXPECT_EQ(cover->tempCharge, 10);
    EXPECT_TRUE(card->BlockCloseCard);
    card->ClosePlayerCard();
    card->CardTurn(+1);
    // About four seconds after opening the effect still holds the card; after 3.5 more it has
    // reached 40 and released it.
    world.Advance(3);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(card->currentCardSideIndex, 0);
    world.Advance(3.5);
    EXPECT_EQ(cover->labelCharge->GetText(), "40");
    EXPECT_FALSE(card->BlockCloseCard);
    // A recharge larger than the charge starts at 0.
    card->ClosePlayerCard();
    world.Advance(1);
    // The same data object is used again with 90. As 40 - 90 would be negative, the start is held
    // at 0.
    recharge->EffectRechargeAmount = 90;
    card = Open(Robot({{"status", {{"charge", 40}}}}), recharge);
    EXPECT_EQ(card->frontCover->tempCharge, 0);
    EXPECT_EQ(card->frontCover->labelCharge->GetText(), "0");
}

} // namespace
} // namespace Quorvela::testing_card

namespace Quorvela::testing_card {
namespace {

// The squad page's intro flows go on on the card.
class PlayerCardIntroTest : public PlayerCardScene {
protected:
    // The squad page and its cards are registered on top of the card scene, and the replies are
    // routed before ShowSquad loads the page.
    void SetUp() override {
        PlayerCardScene::SetUp();
        PlayersSquad_Page::RegisterTemplate();
        CardTemplates::RegisterAll();
        ServePage(PageState::PLAYERS_SQUAD, PlayersSquad_Page::LOAD_PATH, true);
        // One sample robot is enough for the squad page to load with a player in it.
        http->Route(platform::HttpMethod::Post, "/api/v1/player/get-players",
                    FakeHttpClient::Reply::With(
                        200, Json{{"data", {{"players", Json::array({RobotRecord()})}, {"max_players", 12}}},
                                  {"error", nullptr}}
                                 .dump()));
        http->Route(platform::HttpMethod::Post, "/api/v1/delta-dna/request-engagement",
                    FakeHttpClient::Reply::With(200, R"({"data":{}})"));
    }
    // The flow's name goes in as a page option set to true, and the page passes it on to the squad
    // slide that the card asks.
    void ShowSquad(const char* flow) {
        pages->ShowPage(PageState::PLAYERS_SQUAD, PageOptions::GetInstance(flow, true), false);
        world.Advance(2);
        // The page may greet the player with a staff message; it is cleared so that it does not
        // lie over the card.
        if (feedback->ModalIsVisible()) {
            feedback->Hide();
            world.Advance(1);
        }
    }
    // tutHand is a handle that reads null once the hand object has been destroyed, so this also
    // notices its removal.
    static bool HandShown(PlayerCard3DController* card) { return card->tutHand.Get() != nullptr; }
};

TEST_F(PlayerCardIntroTest, TheDismantleIntroShowsTheSwipeHandOnce) {
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE);
    ShowSquad(PlayersSquad_Page::IS_DISMANTLE_INTRO_FLOW);
    // Without the flow running no hand would appear for other reasons, so the test stops here in
    // that case.
    ASSERT_TRUE(PlayersSquad_Slide::IsInDismantleIntroFlow());
    auto* card = Open(Robot());
    EXPECT_TRUE(HandShown(card));
    // Marked as soon as the hand appears and not when the player swipes, which is what limits the
    // hint to one showing.
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE_SWIPE_ON_CARD));
    // A forward turn takes the hand away.
    card->CardTurn(+1);
    world.Advance(1.2);
    EXPECT_FALSE(HandShown(card));
}

TEST_F(PlayerCardIntroTest, TheDismantleIntroPointsAtTheDismantleButtonOnceOnTheMainSide) {
    // The arrow points at the sell button, and that button is hidden until this step is complete.
    TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE);
    ShowSquad(PlayersSquad_Page::IS_DISMANTLE_INTRO_FLOW);
    auto* card = Open(Robot());
    card->CardTurn(+1);
    world.Advance(1.2);
    auto* main = dynamic_cast<PlayerCard3DMiddle*>(card->backSides[0]);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->tutorialArrow.Get());
    EXPECT_TRUE(
        PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_DISMANTLE_ARROW_SHOWED_ON_BUTTON));
    // Turning on takes it away; coming back shows it no more.
    card->CardTurn(+1);
    world.Advance(1.2);
    EXPECT_FALSE(main->tutorialArrow.Get());
    card->CardTurn(-1);
    world.Advance(1.2);
    EXPECT_FALSE(main->tutorialArrow.Get());
}

// The hints follow the sides: a hand on the cover, a second hint on the main side, then an arrow
// on the DNA side, each recorded under its own flag.
TEST_F(PlayerCardIntroTest, TheUpgradeIntroPointsAtTheDnaSideAfterTwoSwipeHints) {
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_PLAYER_UPGRADE);
    ShowSquad(PlayersSquad_Page::IS_PLAYER_UPGRADE_FLOW);
    ASSERT_TRUE(PlayersSquad_Slide::IsInPlayerUpgradeFlow());
    auto* card = Open(Robot());
    EXPECT_TRUE(HandShown(card));
    EXPECT_TRUE(
        PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_PLAYER_UPGRADE_SWIPE_ON_CARD_1));
    card->CardTurn(+1);
    world.Advance(1.2);
    EXPECT_TRUE(
        PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FIRST_PLAYER_UPGRADE_SWIPE_ON_CARD_2));
    // The arrow must wait for the DNA side; on the main side there is no upgrade button to point
    // at.
    EXPECT_FALSE(card->tutArrow.Get());
    card->CardTurn(+1);
    world.Advance(1.2);
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(
        PlayerPrefsEvent::INTRO_FLOW_FIRST_PLAYER_UPGRADE_ARROW_SHOWED_ON_BUTTON));
    // This arrow is held by the card itself, unlike the dismantle arrow, which belongs to the main
    // side.
    EXPECT_TRUE(card->tutArrow.Get());
    // Leaving the DNA side takes the arrow away.
    card->CardTurn(-1);
    world.Advance(1.2);
    EXPECT_FALSE(card->tutArrow.Get());
}

} // namespace
} // namespace Quorvela::testing_card
