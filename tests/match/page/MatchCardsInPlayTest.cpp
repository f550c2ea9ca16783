// Match cards in a live match: the order, the pending card and its use, refusal and failure, the cases
// of a reported card, the timers, the chooser's layouts and the tutorial's made-up use.
#include "MatchPageFixture.h"

#include "client/AppManager.h"
#include "match/page/LiveOrderForm.h"
#include "match/page/MatchBar.h"
#include "match/page/MatchCardsLiveMatch_Modal.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "presentation/matchcards/MatchCardEffectTemplates.h"
#include "presentation/matchcards/MatchSlideMatchCard.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "ui/sound/SoundManager.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::match_page_test {
namespace {

using Skip = MatchControllerData::MatchSkip;

// An order contributes only the parameters it sets: the second one gives par1 and par3, so the
// form has orders[1][par1] and orders[1][par3] but no par2 entry. A match card order needs just
// its number, which travels as par1.
TEST(LiveOrderFormTest, OrdersAreNumberedFromZeroWithTheirParametersWhenGiven) {
    const auto form = LiveOrderForm::Build(
        700007, 31, {LiveOrderForm::MatchCard(6), {.command = "pos", .par1 = "9001", .par3 = "FCR"}});
    const platform::HttpFields expected = {{"match_id", "700007"},
                                           {"min", "31"},
                                           {"orders[0][command]", "match_card"},
                                           {"orders[0][par1]", "6"},
                                           {"orders[1][command]", "pos"},
                                           {"orders[1][par1]", "9001"},
                                           {"orders[1][par3]", "FCR"}};
    EXPECT_EQ(form, expected);
    // With no orders the match id and minute are still written, and nothing else.
    EXPECT_EQ(LiveOrderForm::Build(1, 2, {}), (platform::HttpFields{{"match_id", "1"}, {"min", "2"}}));
}

// Drives a match slide, its bar and the controller through a card's life without a real server.
// SetUp makes only the page and controller, so a test calls Start before it touches slide. The
// helpers then act as the two outside parties: Activate as the user playing a card, ReportCard as
// the feed confirming one.
class MatchCardsInPlayTest : public MatchPageScene {
protected:
    void SetUp() override {
        MatchPageScene::SetUp();
        // The application-wide failure handling: the error popup, then the call's failure callback.
        AppManager::Instance();
        page = platform::SceneObject::Create("MatchPage", root);
        page->AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
        controller = page->AddComponent<MatchController>();
    }
    // Can run several times in one test. Each call builds a new slide and bar on the same page and
    // controller, so a looping caller must first destroy the old pair and clear OnLiveActionError.
    void Start(RunType type, int minute = 30) {
        match_test::Prepare(*controller, type, Json{{"half1", match_test::Period(1, 45)}});
        controller->matchId = 700007;
        controller->matchActive = true;
        controller->currentMinute = minute;
        slide = Match_Slide::Build(page);
        // The bar is assigned to the slide first, because the calls after the step reach it
        // through slide->matchbar.
        slide->matchbar = MatchBar::Build(page);
        world.Step();
        slide->matchbar->SetMatchBar(controller);
        slide->OnData(controller);
        // Collects the skip reasons raised by the controller. Start does not empty the list, so a
        // test that starts more than once clears errors itself.
        controller->OnLiveActionError.Add([this](Skip reason) { errors.push_back(reason); });
        slide->SetupMatchCards();
    }
    // Returns the first home club card of the type in list order, or null when the club has none.
    // Most callers dereference the result directly, so they must ask for a type that the prepared
    // club holds.
    std::shared_ptr<MatchCard> OwnCard(MatchCardType type) const {
        for (const auto& card : controller->HomeClub()->availableMatchCards)
            if (card->Type == type)
                return card;
        return nullptr;
    }
    // The 3D viewer's activate button: activation, then the end of its 0.4 s animation.
    void Activate(MatchCard& card) {
        slide->OnMatchCardActivation(card);
        world.Advance(0.4);
        slide->OnMatchCardAnimationDone(card);
    }
    // The minute's event in which the server reports a card played by this club.
    void ReportCard(std::int64_t club, int type, int minute, int mins = 10) {
        // The type is given as the card type's number, for example 6 for CRYO_CUBE. The
        // controller's current minute and the reported minute are kept equal, and with the default
        // of 10 minutes a report at 31 gives a timer ending at 41.
        const Json events = Json::array({match_test::Event(
            club, "A match card comes into play!", "boost",
            Json::array(
                {Json{{"matchcard", {{"team", club}, {"min", mins}, {"id", type}, {"anim", 2500}}}}}))});
        controller->currentMinute = minute;
        controller->UpdateMatchMin(MatchReport::MakeMinuteEventList(events), minute);
    }

    platform::SceneObject* page = nullptr;
    MatchController* controller = nullptr;
    // Null until Start, and replaced by each further Start.
    Match_Slide* slide = nullptr;
    std::vector<Skip> errors;
};

TEST_F(MatchCardsInPlayTest, AnOwnCardIsOrderedWaitsAndIsPlayedWhenTheNextMinuteReportsIt) {
    // The reply is routed before the card is activated, since activation is what leads to the
    // request.
    Answer("match/run-live-orders", Json{{"data", {{"success", true}}}, {"error", nullptr}});
    Start(RunType::LIVEMATCH);
    const auto card = OwnCard(MatchCardType::CRYO_CUBE);
    ASSERT_NE(card, nullptr);
    Activate(*card);
    // The pending state shows in four places at once: the slide's flag, the controller's button
    // lock, the player widget and the label. All are set before the order's outcome is looked at.
    EXPECT_TRUE(slide->matchCardIsPending);
    EXPECT_TRUE(controller->MatchButtonsLocked());
    EXPECT_TRUE(slide->matchSlideMatchCardPlayer->cardIsPending);
    EXPECT_TRUE(slide->labelCardPending->GetSceneObject().ActiveSelf());
    world.Advance(0.2);

    const auto orders = Calls("match/run-live-orders");
    ASSERT_EQ(orders.size(), 1u);
    // The minute is the 30 that Start uses by default, and par1 is the number of CRYO_CUBE, the
    // same 6 that the report below carries.
    EXPECT_EQ(Field(orders[0], "match_id"), "700007");
    EXPECT_EQ(Field(orders[0], "min"), "30");
    EXPECT_EQ(Field(orders[0], "orders[0][command]"), "match_card");
    EXPECT_EQ(Field(orders[0], "orders[0][par1]"), "6");
    // Accepted: the card still waits for the next stoppage.
    EXPECT_TRUE(slide->matchCardIsPending);
    EXPECT_TRUE(errors.empty());

    ReportCard(5001, 6, 31);
    // In a live match the report does the counting. The total is 1 after both an activation and a
    // report, so the activation itself added nothing.
    EXPECT_EQ(controller->matchCardUsed, 1);
    EXPECT_TRUE(card->UsedInMatch);
    ASSERT_TRUE(slide->activeCardInfoHome.has_value());
    EXPECT_EQ(slide->activeCardInfoHome->TimerEnd, 41);
    EXPECT_TRUE(slide->activeCardInfoHome->OwnCard);
    // The user's info is a pointer into the home side's optional, not a second copy, which is why
    // addresses are compared. It has to become null when that optional is emptied, as checked at
    // the end of this test.
    EXPECT_EQ(slide->activeCardInfoUser, &*slide->activeCardInfoHome);
    EXPECT_TRUE(slide->OwnBoosterActive());
    EXPECT_FALSE(slide->labelCardPending->GetSceneObject().ActiveSelf());
    // The flight takes 2.4 s; then the card has landed and shows on the bar.
    EXPECT_TRUE(slide->matchCardIsPending);
    world.Advance(2.5);
    EXPECT_FALSE(slide->matchCardIsPending);
    EXPECT_FALSE(slide->matchSlideMatchCardPlayer->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(slide->matchbar->matchCardHolderHome->ActiveSelf());
    EXPECT_FALSE(swipe->blockSlideMovement);

    // A card for 10 minutes from minute 31 ends at the first new minute at or past 41.
    controller->currentMinute = 40;
    // Expiry is driven by the new-minute event, so the test sets the minute and raises the event
    // by hand. At 40 the end of 41 is not reached and the card stays; at 41 it goes, along with
    // the user pointer and the bar's holder.
    controller->OnNewMinute.Invoke(40);
    EXPECT_TRUE(slide->activeCardInfoHome.has_value());
    controller->currentMinute = 41;
    controller->OnNewMinute.Invoke(41);
    EXPECT_FALSE(slide->activeCardInfoHome.has_value());
    EXPECT_FALSE(slide->OwnBoosterActive());
    EXPECT_EQ(slide->activeCardInfoUser, nullptr);
    EXPECT_FALSE(slide->matchbar->matchCardHolderHome->ActiveSelf());
}

// Both outcomes must undo everything the activation set: the slide's flag and card, the widget's
// flag, the label and the swipe block. They differ only in what reaches OnLiveActionError.
TEST_F(MatchCardsInPlayTest, ARefusedOrFailedOrderWithdrawsThePendingCard) {
    struct Case {
        const char* name;
        FakeHttpClient::Reply reply;
        bool refusal;
    };
    const Case cases[] = {
        {"refused", FakeHttpClient::Reply::With(200, R"({"data":{"success":false},"error":null})"), true},
        {"failed", FakeHttpClient::Reply::With(500, "down"), false},
    };
    for (const auto& c : cases) {
        http->Route(platform::HttpMethod::Post, "/api/v1/match/run-live-orders", c.reply);
        errors.clear();
        Start(RunType::LIVEMATCH);
        const auto card = OwnCard(MatchCardType::CROSSHAIR);
        Activate(*card);
        // Swiping is blocked from the activation on, before the reply has been dealt with.
        EXPECT_TRUE(swipe->blockSlideMovement) << c.name;
        world.Advance(1);
        EXPECT_FALSE(slide->matchCardIsPending) << c.name;
        EXPECT_EQ(slide->pendingMatchCard, nullptr) << c.name;
        EXPECT_FALSE(slide->matchSlideMatchCardPlayer->cardIsPending) << c.name;
        EXPECT_FALSE(slide->labelCardPending->GetSceneObject().ActiveSelf()) << c.name;
        EXPECT_FALSE(swipe->blockSlideMovement) << c.name;
        // A refusal is a 200 reply whose success is false, and it raises ORDERINPROGRESS exactly
        // once. A 500 withdraws the card too but adds no skip reason.
        EXPECT_EQ(errors, c.refusal ? std::vector<Skip>{Skip::ORDERINPROGRESS} : std::vector<Skip>{})
            << c.name;
        slide->GetSceneObject().Destroy();
        slide->matchbar->GetSceneObject().Destroy();
        // The controller outlives the case. If the listener stayed, the next Start would add a
        // second one and a single refusal would be recorded twice.
        controller->OnLiveActionError.Clear();
        world.Step();
    }
}

// For a card that is not caught up, the replay widget takes the own club's card in a replay, the
// player widget the own pending card in a live match, and the opponent widget the other club's
// card in either. A live card that is caught up uses the player widget, whichever club played it.
TEST_F(MatchCardsInPlayTest, AReportedCardPlaysOnTheWidgetOfItsCase) {
    struct Case {
        const char* name;
        RunType type;
        std::int64_t club;
        bool catchup;
        bool pending;
        // Index into the widgets array built in the loop, so the two orders must stay the same.
        int widget; // 0 player, 1 replay, 2 opponent
    };
    const Case cases[] = {
        {"own replay", RunType::RELIVE, 5001, false, false, 1},
        {"own live", RunType::LIVEMATCH, 5001, false, true, 0},
        {"own caught up", RunType::LIVEMATCH, 5001, true, false, 0},
        {"other live", RunType::LIVEMATCH, 5002, false, false, 2},
        {"other replay", RunType::RELIVE, 5002, false, false, 2},
        {"other caught up", RunType::LIVEMATCH, 5002, true, false, 0},
    };
    for (const auto& c : cases) {
        Start(c.type);
        if (c.pending)
            slide->matchSlideMatchCardPlayer->Setup(OwnCard(MatchCardType::CRYO_CUBE), controller, true);
        // The use is handed to the slide directly, without the controller's event handling, so the
        // catch-up flag can be chosen per case.
        auto params = std::make_shared<MatchReport::MatchCardParams>();
        params->team = c.club;
        params->type = MatchCardType::CRYO_CUBE;
        params->mins = 5;
        slide->OnBoostUsed(30, params, c.catchup);
        MatchSlideMatchCard* widgets[] = {slide->matchSlideMatchCardPlayer,
                                          slide->matchSlideMatchCardPlayerRelive,
                                          slide->matchSlideMatchCardOpponent};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(widgets[i]->GetSceneObject().ActiveSelf(), i == c.widget) << c.name << " widget " << i;
        const auto& side = c.club == 5001 ? slide->activeCardInfoHome : slide->activeCardInfoAway;
        ASSERT_TRUE(side.has_value()) << c.name;
        // Minute 30 plus 5 minutes gives 35, on the home side for club 5001 and the away side for
        // 5002.
        EXPECT_EQ(side->TimerEnd, 35) << c.name;
        auto* holder =
            c.club == 5001 ? slide->matchbar->matchCardHolderHome : slide->matchbar->matchCardHolderAway;
        // A caught-up card shows on the bar at once, the others once they have landed.
        EXPECT_EQ(holder->ActiveSelf(), c.catchup) << c.name;
        world.Advance(2.5);
        EXPECT_TRUE(holder->ActiveSelf()) << c.name;
        // The opponent's card face takes the rarity of that club's own card of the type.
        const auto* face = widgets[c.widget]->thisMatchCard.get();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->Rarity, RarityConfig::Rarity::RARE) << c.name;
        slide->GetSceneObject().Destroy();
        slide->matchbar->GetSceneObject().Destroy();
        controller->OnLiveActionError.Clear();
        world.Step();
    }
}

// Zero minutes means there is nothing to count down: no info is stored for the side, and the bar's
// holder stays hidden even after the card has landed.
TEST_F(MatchCardsInPlayTest, AnInstantCardLeavesNoTimerAndAMissingTypeShowsCommon) {
    Start(RunType::LIVEMATCH);
    auto params = std::make_shared<MatchReport::MatchCardParams>();
    params->team = 5002;
    params->type = MatchCardType::ION_CANNON;
    params->mins = 0;
    slide->OnBoostUsed(30, params, false);
    EXPECT_FALSE(slide->activeCardInfoAway.has_value());
    EXPECT_EQ(slide->matchSlideMatchCardOpponent->thisMatchCard->Rarity, RarityConfig::Rarity::COMMON);
    world.Advance(2.5);
    EXPECT_FALSE(slide->matchbar->matchCardHolderAway->ActiveSelf());
}

TEST_F(MatchCardsInPlayTest, AReportedOwnCardMarksTheFirstCardOfItsType) {
    Start(RunType::LIVEMATCH);
    auto& cards = controller->HomeClub()->availableMatchCards;
    const auto first = OwnCard(MatchCardType::CRYO_CUBE);
    ASSERT_NE(first, nullptr);
    const auto second =
        MatchCard::CreateMatchCardTemplate(MatchCardType::CRYO_CUBE, RarityConfig::Rarity::RARE);
    // The list is held by reference, so this changes the club's own cards. Appending keeps the new
    // card behind the existing one of the same type.
    cards.push_back(second);
    ReportCard(5001, 6, 31);
    ReportCard(5001, 6, 45);
    // The second report still counts as a use, although it finds no other card to mark.
    EXPECT_EQ(controller->matchCardUsed, 2);
    EXPECT_TRUE(first->UsedInMatch);
    EXPECT_FALSE(second->UsedInMatch) << "the feed names the type: its first card is the one marked";
}

TEST_F(MatchCardsInPlayTest, TheButtonAllowsTwoOwnCardsAndNoneInAReplay) {
    Start(RunType::LIVEMATCH);
    auto* button = slide->cardsModalButton->PlacedPrefab();
    ASSERT_NE(button, nullptr);
    // The lock is released first, so that the button's state depends on the cards used and the run
    // type.
    controller->SetMatchButtonsLocked(false);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(slide->labelCardsLeft->GetText(), "2 left");
    controller->matchCardUsed = 2;
    // Writing the count does not refresh the button or its label; this call does. Two uses leave 2
    // - 2 = 0.
    slide->UpdateMatchButtons();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(slide->labelCardsLeft->GetText(), "0 left");
    EXPECT_EQ(slide->imageCardsLeft->GetColor(), (platform::Color{0.33f, 0.33f, 0.33f, 1}));
    // Back to zero uses, so that the replay is the only remaining reason for the button to be
    // disabled.
    controller->matchCardUsed = 0;
    controller->matchRunningType = RunType::RELIVE;
    slide->UpdateMatchButtons();
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(MatchCardsInPlayTest, TheTutorialPlaysItsOwnUseAndGoesOn) {
    Start(RunType::TUTORIALMATCH, 24);
    int continued = 0;
    controller->OnContinue.Add([&] { ++continued; });
    Activate(*OwnCard(MatchCardType::CROSSHAIR));
    // Unlike in a live match, the use is counted without any report, and no order is sent. The
    // timer info follows only later.
    EXPECT_EQ(controller->matchCardUsed, 1);
    EXPECT_TRUE(Calls("match/run-live-orders").empty());
    EXPECT_FALSE(slide->activeCardInfoHome.has_value());
    world.Advance(1.05);
    ASSERT_TRUE(slide->activeCardInfoHome.has_value());
    // It lasts as many minutes as the minute it was played in.
    EXPECT_EQ(slide->activeCardInfoHome->TimerEnd, 48);
    EXPECT_EQ(continued, 0);
    world.Advance(2);
    EXPECT_EQ(continued, 1);
}

class MatchCardChooserTest : public MatchPageScene {
protected:
    // Creates the modal from its template under the fixture's root; the tests step the world once
    // before calling Setup.
    MatchCardsLiveMatch_Modal* Chooser() {
        auto* object = platform::Resources::Instantiate("Modals/MatchCardsLiveMatch_Modal", root);
        return object->GetComponent<MatchCardsLiveMatch_Modal>();
    }
    // Makes one separate RARE card per number, in the given order. A repeated number gives two
    // distinct cards.
    static std::vector<std::shared_ptr<MatchCard>> Cards(std::initializer_list<int> types) {
        std::vector<std::shared_ptr<MatchCard>> cards;
        for (int type : types)
            cards.push_back(MatchCard::CreateMatchCardTemplate(static_cast<MatchCardType>(type),
                                                               RarityConfig::Rarity::RARE));
        return cards;
    }
};

TEST_F(MatchCardChooserTest, SixCardsTakeTwoRowsOfFiveAndThreeCardsOneRowWithTheHeading) {
    auto* chooser = Chooser();
    world.Step();
    // The types are unsorted and 2 appears twice, so the order check below covers both sorting and
    // duplicates.
    chooser->Setup(Cards({9, 2, 14, 1, 2, 5}));
    auto& grid = chooser->fadeGroup->GetSceneObject().GetTransform();
    EXPECT_FLOAT_EQ(grid.LocalPosition().y, 100);
    EXPECT_FLOAT_EQ(grid.LocalScale().x, 1.35f);
    EXPECT_FALSE(chooser->labelSelectCard->GetSceneObject().ActiveSelf());
    const int order[] = {1, 2, 2, 5, 9, 14};
    // All 15 slots exist whatever the hand. Six cards fill slots 0 to 5 by ascending type, slots 6
    // to 9 complete the second row as faded empties, and the last five are inactive.
    for (int i = 0; i < 15; ++i) {
        auto* slot = chooser->cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(slot->GetSceneObject().ActiveSelf(), i < 10) << i;
        if (i < 6)
            EXPECT_EQ(static_cast<int>(slot->thisCard->Type), order[i]) << i;
        else if (i < 10) {
            EXPECT_FLOAT_EQ(slot->fadeGroup->Alpha(), 0.2f) << i;
        }
    }
    // The same chooser is set up again, so the two-row position, the hidden heading and the extra
    // slots must all be undone.
    chooser->Setup(Cards({3, 1, 2}));
    EXPECT_FLOAT_EQ(grid.LocalPosition().y, 0);
    EXPECT_TRUE(chooser->labelSelectCard->GetSceneObject().ActiveSelf());
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(chooser->cards[static_cast<std::size_t>(i)]->GetSceneObject().ActiveSelf(), i < 5) << i;
    // The amount is rounded up to full rows of five: 3 gives 5, 6 gives 10 and 11 gives 15.
    EXPECT_EQ(MatchCardsLiveMatch_Modal::GetAmountToDraw(11), 15);
}

TEST_F(MatchCardChooserTest, AUsedCardIsGreyAndCannotBeTappedAndASlotOpensItsCardIn3D) {
    auto* chooser = Chooser();
    world.Step();
    // Already in ascending order, so the chooser's sorting leaves each card in the slot of the
    // same index.
    auto cards = Cards({4, 7});
    // Marked before Setup, which is where the slot takes its state from.
    cards[0]->UsedInMatch = true;
    chooser->Setup(cards);
    EXPECT_FALSE(chooser->cards[0]->clickBehaviour->isInteractable);
    EXPECT_TRUE(chooser->cards[1]->clickBehaviour->isInteractable);
    const auto at = chooser->cards[1]->GetSceneObject().GetTransform().LocalPosition();
    const auto start = chooser->GetStartPosition3D(at.x, at.y);
    // Slot positions are scaled to the 3D scene by 33 / 170, so a slot at x = 170 would start at
    // 33.
    EXPECT_FLOAT_EQ(start.x, at.x / 170 * 33);
    EXPECT_FLOAT_EQ(start.y, (at.y + 0) / 170 * 33);
    // The 3D card viewer is not built here, which the card manager reports; the chooser's part is the
    // same either way.
    world.ExpectLog("MatchCard/MatchCard3D");
    chooser->cards[1]->clickBehaviour->OnButtonClick();
    // The chooser remembers the slot's object and hides it while its card is open. Hiding the card
    // shows the slot again but keeps the pointer, which the last check relies on.
    EXPECT_EQ(chooser->openedCard, &chooser->cards[1]->GetSceneObject());
    EXPECT_FALSE(chooser->openedCard->ActiveSelf());
    chooser->OnMatchCardHide();
    EXPECT_TRUE(chooser->openedCard->ActiveSelf());
}

} // namespace
} // namespace Quorvela::match_page_test

namespace Quorvela::match_page_test {
namespace {

// With the pitch effects in place: the own card's effect holds swiping until it lets go, and a card
// whose effect cannot be made releases it at its landing even while the side's earlier effect lasts.
TEST_F(MatchCardsInPlayTest, SwipingStaysBlockedUntilTheOwnCardsEffectOrItsMissingTemplateLetsGo) {
    // The templates are registered before the match starts, so that the reported cards below can
    // create their effects.
    PlayerModelTemplate::Register();
    MatchCardEffectTemplates::Register();
    Answer("match/run-live-orders", Json{{"data", {{"success", true}}}, {"error", nullptr}});
    Start(RunType::LIVEMATCH);
    // The crosshair's field object stays; it lets go as it starts.
    Activate(*OwnCard(MatchCardType::CROSSHAIR));
    world.Advance(0.2);
    ReportCard(5001, 1, 31);
    world.Advance(2.5);
    ASSERT_TRUE(slide->activeCardInfoHome.has_value());
    // An effect that is still present need not hold swiping, as the next check shows.
    ASSERT_NE(slide->activeCardInfoHome->ActiveEffect.Get(), nullptr);
    EXPECT_FALSE(swipe->blockSlideMovement);

    // The healer's player card holds swiping past the card's landing and parking, until it stops.
    Activate(*OwnCard(MatchCardType::ACHILLES_HEALER));
    ASSERT_TRUE(slide->matchCardIsPending);
    world.Advance(0.2);
    ReportCard(5001, 7, 32);
    // Steps frame by frame to stop right when the pending flag clears, while the effect is still
    // running. The limit of 200 frames ends the loop if the flag never clears, and the assertion
    // after it then fails.
    for (int frame = 0; frame < 200 && slide->matchCardIsPending; ++frame)
        world.Step();
    ASSERT_FALSE(slide->matchCardIsPending) << "the card has landed and parked";
    EXPECT_TRUE(swipe->blockSlideMovement) << "its effect still runs";
    world.Advance(3.5);
    EXPECT_FALSE(swipe->blockSlideMovement);

    // The cryo cube's template is gone: nothing can release the block but the landing itself.
    platform::Resources::ClearTemplates();
    // Clearing removes every template, so the sound manager's is put back and only the effects
    // stay unavailable.
    SoundManager::RegisterTemplate();
    // A third own card in one match: Activate calls the slide directly, so the button's limit of
    // two does not apply.
    Activate(*OwnCard(MatchCardType::CRYO_CUBE));
    EXPECT_TRUE(swipe->blockSlideMovement);
    world.Advance(0.2);
    ReportCard(5001, 6, 33);
    world.Advance(2.5);
    EXPECT_FALSE(slide->matchCardIsPending);
    EXPECT_FALSE(swipe->blockSlideMovement);
}

} // namespace
} // namespace Quorvela::match_page_test
