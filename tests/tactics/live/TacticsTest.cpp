/*
 * Drives the live-match tactics editor from opening to submit and checks the slots, the
 * controller's budgets and the form fields that go out. One table test calls the form building
 * directly; the others work through Open, simulated drags or clicks and Settle, then read
 * Occupant, Text and Sent. Two budgets run through the cases: movesLeft, which a listed order
 * lowers, and tempSubs, which is taken from subs and restored when the modal hides. Match type,
 * minute, interview answers and player positions have to be set before Open. Requests are read
 * after Settle.
 */
#include "tests/tactics/live/LiveEditorFixture.h"

#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "tactics/pitch/SliderEvents.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/audio/AudioClip.h"
#include "platform/ui/Input.h"
#include "platform/ui/RecyclingListView.h"

namespace Quorvela::testing_overlays {
namespace {

using Type = LiveTacticsList::LiveOrderType;
using Order = LiveOrderForm::Order;
using PlayerPtr = std::shared_ptr<MatchPlayer>;

// Carries an id and nothing else, which is enough because the expected order rows are made of ids,
// slot names and control values.
PlayerPtr Id(std::int64_t id) {
    auto player = std::make_shared<MatchPlayer>();
    player->id = id;
    return player;
}

// Folds the builder's key and value pairs into one keyed set for match 700001 at minute 30, so the
// sequence in which fields are written does not matter. The order of the rows is still checked,
// because the row number is part of each key. The one-element vector has the shape of a list of
// sent requests.
std::vector<Fields> FormOf(const std::vector<Order>& orders) {
    Fields fields;
    for (const auto& [key, value] : LiveOrderForm::Build(700001, 30, orders))
        fields[key] = value;
    return {fields};
}

// Row numbers run on from the listed orders into the controls: after a swap and a move, a style of
// 3 against the match's 2 lands in orders[2].
TEST(LiveOrdersTest, TheFormListsTheOrdersThenTheChangedControls) {
    MatchClub::MatchData match;
    // Three different values, so a control compared with the wrong one of them would be sent in
    // the case that sets 2, 3 and 4 back.
    match.attackingStyle = 2;
    match.focus = 3;
    match.mentality = 4;
    const LiveTacticsList::LiveOrder swap{
        .type = Type::POSITION_CHANGE, .player1 = Id(9007), .player2 = Id(9011)};
    // With a target slot in place of a second player the row carries par3 with the slot name, here
    // FCR, and has no par2.
    const LiveTacticsList::LiveOrder toEmpty{
        .type = Type::POSITION_CHANGE, .player1 = Id(9010), .position1 = P::FCR};
    const LiveTacticsList::LiveOrder subOn{
        .type = Type::SUBSTITUTION, .player1 = Id(9008), .player2 = Id(9012)};
    // Without player2 the row ends after par1: the player goes off and nobody comes on.
    const LiveTacticsList::LiveOrder offOnly{.type = Type::SUBSTITUTION, .player1 = Id(9008)};
    struct Case {
        const char* what;
        std::vector<LiveTacticsList::LiveOrder> list;
        // Zero stands for a control that was not touched. It differs from the match's value too,
        // so it has to be left out by a check of its own.
        int attack, focus, mentality;
        Fields form;
    };
    const Fields base{{"match_id", "700001"}, {"min", "30"}};
    // Adds match_id and min to a case's own rows, since both are expected even when no order is.
    auto with = [&](Fields more) {
        more.insert(base.begin(), base.end());
        return more;
    };
    const Case cases[] = {
        {"a swap, a move to an empty slot, then a style",
         {swap, toEmpty},
         3,
         0,
         0,
         with({{"orders[0][command]", "pos"},
               {"orders[0][par1]", "9007"},
               {"orders[0][par2]", "9011"},
               {"orders[1][command]", "pos"},
               {"orders[1][par1]", "9010"},
               {"orders[1][par3]", "FCR"},
               {"orders[2][command]", "att"},
               {"orders[2][par1]", "3"}})},
        {"a substitution with and without a player coming on",
         {subOn, offOnly},
         0,
         0,
         0,
         with({{"orders[0][command]", "sub"},
               {"orders[0][par1]", "9008"},
               {"orders[0][par2]", "9012"},
               {"orders[1][command]", "sub"},
               {"orders[1][par1]", "9008"}})},
        {"style, focus and mentality in that order, without any listed order",
         {},
         5,
         2,
         6,
         with({{"orders[0][command]", "att"},
               {"orders[0][par1]", "5"},
               {"orders[1][command]", "foc"},
               {"orders[1][par1]", "2"},
               {"orders[2][command]", "men"},
               {"orders[2][par1]", "6"}})},
        {"controls set back to the match's values are not sent", {}, 2, 3, 4, base},
        {"controls never touched are not sent", {}, 0, 0, 0, base},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormOf(Tactics::OrdersOf(c.list, c.attack, c.focus, c.mentality, &match)),
                  std::vector<Fields>{c.form});
    }
}

class TacticsTest : public LiveEditorFixture {};

TEST_F(TacticsTest, OpeningShowsTheBudgetsAndTheOwnClubOnCopies) {
    // Set before opening, because tempSubs is expected to take this value when the modal opens.
    controller->subs = 2;
    auto* tactics = Open();
    ASSERT_NE(tactics, nullptr);
    EXPECT_TRUE(controller->tacticsModalOpen) << "a reported change of the own club brings the modal back";
    EXPECT_EQ(Text(tactics->movementsLeftText), "5/5");
    EXPECT_EQ(controller->tempSubs, 2);
    EXPECT_NE(Text(tactics->subsLeft).find("2"), std::string::npos);
    EXPECT_EQ(Occupant(P::GK), 9001);
    EXPECT_EQ(Occupant(P::OMCL), 9009) << "omc stands on the pitch's OMCL slot";
    EXPECT_EQ(Occupant(P::SUB3), 9014);
    EXPECT_FLOAT_EQ(tactics->currentTeamStrength, kStartersStrength);
    // Compares the two pointers, not the players' contents, so an equal copy passes and the
    // match's own object on the slot would fail.
    EXPECT_NE(Slot(P::GK)->Player(), controller->match->clubs->home->players[0]) << "the pitch shows copies";
}

TEST_F(TacticsTest, FiveOrdersUseUpTheMovesUntilTheModalOpensAgain) {
    Open();
    // The last pair takes DL and DCL again after both have already changed hands. It still counts
    // as a fifth order, so swaps that touch the same slots are not merged.
    const std::pair<P, P> moves[] = {
        {P::DL, P::DR}, {P::DCL, P::DCR}, {P::MCL, P::MCR}, {P::FCL, P::FCR}, {P::DL, P::DCL}};
    for (const auto& [from, to] : moves)
        Move(from, to);
    EXPECT_EQ(editor()->liveTacticList->listData.size(), 5u);
    EXPECT_EQ(Text(editor()->movementsLeftText), "0/5");
    EXPECT_EQ(editor()->movementsLeftText->GetColor(), UIColorPresets::GetColorF(ColorPresets::RED));
    EXPECT_TRUE(controller->movesDepleted);
    // The bench token is dimmed as well although no substitution was made: both kinds of order
    // draw on the same budget of moves.
    for (P position : {P::GK, P::FCR, P::SUB1})
        EXPECT_FLOAT_EQ(TokenAlpha(position), Tactics::DIMMED) << static_cast<int>(position);
    const auto before = Occupant(P::GK);
    Move(P::GK, P::DC);
    EXPECT_EQ(Occupant(P::GK), before) << "nothing can be picked";
    EXPECT_EQ(editor()->liveTacticList->listData.size(), 5u);

    // Hiding without a submit already refills the moves and clears both flags, before the next
    // opening. The order list is checked after that opening.
    modals->ForceHide();
    Settle();
    EXPECT_EQ(controller->movesLeft, 5);
    EXPECT_FALSE(controller->movesDepleted);
    EXPECT_FALSE(controller->tacticsModalOpen);
    Open();
    EXPECT_EQ(Text(editor()->movementsLeftText), "5/5");
    EXPECT_TRUE(editor()->liveTacticList->listData.empty()) << "orders of the last opening are dropped";
}

// 9012 comes on for 9007, which takes tempSubs from 1 to 0 while four moves are still left, so
// what blocks the bench here is the substitution budget alone.
TEST_F(TacticsTest, WithOneSubstitutionLeftTheBenchClosesAfterIt) {
    controller->subs = 1;
    Open();
    Move(P::SUB1, P::MCL);
    EXPECT_EQ(Occupant(P::MCL), 9012);
    EXPECT_EQ(Occupant(P::SUB1), 9007);
    EXPECT_EQ(controller->tempSubs, 0);
    EXPECT_TRUE(controller->subsDisabled);
    // Looks for the digit between two tags, so a 0 inside the label's markup cannot satisfy the
    // check.
    EXPECT_NE(Text(editor()->subsLeft).find(">0<"), std::string::npos) << Text(editor()->subsLeft);
    for (P bench : {P::SUB1, P::SUB2, P::SUB3})
        EXPECT_FLOAT_EQ(TokenAlpha(bench), Tactics::DIMMED);
    // Tries the closed bench from both sides, first a forward onto a bench slot and then a
    // substitute onto the pitch. The list staying at one order shows that neither was taken.
    Move(P::FCR, P::SUB2);
    Move(P::SUB2, P::FCL);
    EXPECT_EQ(Occupant(P::SUB2), 9013) << "no bench slot takes a player and no bench player is picked";
    EXPECT_EQ(editor()->liveTacticList->listData.size(), 1u);

    modals->ForceHide();
    Settle();
    // Hiding puts tempSubs back to subs, which the move itself never lowered.
    EXPECT_EQ(controller->tempSubs, 1);
    EXPECT_FALSE(controller->subsDisabled) << "subs is still 1: the feed lowers it when the order lands";
}

// Of the four moves only the second, MCL to SUB1, is accepted. That is why one order is listed at
// the end and movesLeft has gone from 5 to 4.
TEST_F(TacticsTest, RefusedMovesChangeAndSpendNothing) {
    Open();
    Move(P::SUB1, P::SUB2);
    EXPECT_EQ(Occupant(P::SUB1), 9012) << "a substitute onto another substitute";
    EXPECT_EQ(Occupant(P::SUB2), 9013);
    Move(P::MCL, P::SUB1);
    // Stops the test if the substitution failed, because the next two refusals mean something only
    // while 9007 sits on SUB1.
    ASSERT_EQ(Occupant(P::SUB1), 9007);
    Move(P::MCR, P::SUB1);
    EXPECT_EQ(Occupant(P::SUB1), 9007) << "a field player onto the slot of one subbed out";
    Move(P::SUB1, P::FCR);
    EXPECT_EQ(Occupant(P::SUB1), 9007) << "the subbed-out player cannot be picked";
    EXPECT_EQ(editor()->liveTacticList->listData.size(), 1u);
    EXPECT_EQ(controller->movesLeft, 4);
    EXPECT_EQ(controller->tempSubs, 2);
}

TEST_F(TacticsTest, ASubmitSendsTheOrdersAndLocksTheMatchButtons) {
    Open();
    Move(P::DL, P::DR);
    // SUB5 has no player on it, so this becomes a substitution without anyone coming on, and its
    // row below has no par2.
    Move(P::MCL, P::SUB5);
    editor()->liveTacticList->SubmitChangeTutorialMatch();
    // The lock and the refilled moves are read before Settle, so they must hold as soon as the
    // submit call returns. Hiding the modal is checked after it.
    EXPECT_TRUE(controller->MatchButtonsLocked());
    EXPECT_EQ(controller->movesLeft, 5);
    Settle();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (Fields{{"match_id", "700001"},
                                 {"min", "30"},
                                 {"orders[0][command]", "pos"},
                                 {"orders[0][par1]", "9002"},
                                 {"orders[0][par2]", "9005"},
                                 {"orders[1][command]", "sub"},
                                 {"orders[1][par1]", "9007"}}));
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(controller->tacticsModalOpen);
}

// Covers both sides of the comparison with an empty order list: equal strengths close the modal
// silently, different ones send a form.
TEST_F(TacticsTest, ASubmitWithoutChangesGoesOutOnlyWhenTheStrengthDiffers) {
    Open();
    editor()->liveTacticList->SubmitChangeTutorialMatch();
    Settle();
    EXPECT_TRUE(Sent().empty()) << "the editor's strength equals the club's total";
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(controller->tacticsModalOpen);

    // Changes the club's stored strength and not the line-up, so the two totals differ while there
    // is still nothing to list. The form then holds match_id and min alone. It is also the single
    // request in Sent, so the first submit added none.
    DataManager::Instance().Club()->Strengths->Attacking = 70;
    Open();
    editor()->liveTacticList->SubmitChangeTutorialMatch();
    Settle();
    EXPECT_EQ(Sent(), (std::vector<Fields>{{{"match_id", "700001"}, {"min", "30"}}}));
}

TEST_F(TacticsTest, AnOrderNotSaidToSucceedRaisesTheOrderInProgressErrorAndTheModalStillHides) {
    using Skip = MatchController::MatchSkip;
    // The failure handler's part: it calls the caller's failure callback.
    const auto handler = APICallManager::OnApiError.Add(
        [](APICallManager::ErrorType, std::shared_ptr<APICallManager::Request> request) {
            request->CallOnFail(request->error);
        });
    // A reply of success false and one with no success field count alike as an order not taken. A
    // reply lost in transport is expected to raise no such error, and the modal hides in each
    // case.
    const struct {
        const char* name;
        platform::FakeHttpClient::Reply reply;
        std::vector<Skip> errors;
    } cases[] = {
        {"refused",
         platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":false},"error":null})"),
         {Skip::ORDERINPROGRESS}},
        {"no success",
         platform::FakeHttpClient::Reply::With(200, R"({"data":{},"error":null})"),
         {Skip::ORDERINPROGRESS}},
        {"taken",
         platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"),
         {}},
        {"reply lost", platform::FakeHttpClient::Reply::Failure(platform::HttpTransportError::Truncated), {}},
    };
    for (const auto& c : cases) {
        http->Route(platform::HttpMethod::Post, kOrders, c.reply);
        std::vector<Skip> errors;
        // Declared after the vector its callback writes to, so it is destroyed first at the end of
        // each pass. Both are made anew per case, which keeps one case's errors out of the next.
        auto subscription =
            controller->OnLiveActionError.Subscribe([&](auto skip) { errors.push_back(skip); });
        Open(true);
        Move(P::DL, P::DR);
        editor()->liveTacticList->SubmitChangeTutorialMatch();
        Settle();
        EXPECT_EQ(errors, c.errors) << c.name;
        EXPECT_FALSE(modals->ModalIsVisible()) << c.name;
        EXPECT_FALSE(controller->tacticsModalOpen) << c.name;
    }
    // The event is static and outlives the test, so the handler has to be taken off again. The
    // loop uses EXPECT, which carries on after a failure; a failing ASSERT there would return and
    // leave the handler registered.
    APICallManager::OnApiError.Remove(handler);
}

TEST_F(TacticsTest, TheSubmitButtonActsOnlyWhileItCanBeUsed) {
    Open();
    Move(P::DL, P::DR);
    // The submit member is a placeholder, and the button whose state is read and changed here is
    // the one placed in it.
    auto* button = editor()->liveTacticList->submit->PlacedPrefab();
    ASSERT_NE(button, nullptr);
    button->SetIsInteractable(false);
    Click(editor()->liveTacticList->submit);
    Settle();
    EXPECT_TRUE(Sent().empty());
    button->SetIsInteractable(true);
    // Two quick taps send the swap once: a second one would carry it out again and undo it.
    Click(editor()->liveTacticList->submit);
    // Read before Settle: the first click must grey the button at once, not when the reply
    // arrives.
    EXPECT_FALSE(button->IsInteractable());
    Click(editor()->liveTacticList->submit);
    // Calls the submit directly, past the button. The expected single request therefore needs a
    // guard in the submit itself as well as the grey button.
    editor()->liveTacticList->SubmitChangeTutorialMatch();
    Settle();
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(TacticsTest, ATutorialMatchSendsNothingAndKeepsTheSubmitGreyUntilItsStep) {
    // Type, minute and answers come before Open because the grey button and the hidden move
    // counter are checked straight after it.
    controller->matchRunningType = MatchController::MatchRunningType::TUTORIALMATCH;
    controller->currentMinute = 24;
    DataManager::Instance().SetInterviewAnswers("aba");
    Open();
    auto* button = editor()->liveTacticList->submit->PlacedPrefab();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(editor()->movementsLeftText->GetSceneObject().ActiveSelf());
    // Any change of the slider is not enough. With the answers "aba" the target is 2, so 6 leaves
    // the button grey and 2 frees it.
    editor()->tacticsSlider->OnChange(6);
    EXPECT_FALSE(button->IsInteractable()) << "the target is 2 when the second letter is not 'a'";
    editor()->tacticsSlider->OnChange(2);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(editor()->mentalityValue, 2);
    Click(editor()->liveTacticList->submit);
    Settle();
    // The submit ends the tutorial step and hides the modal without a request, although the
    // mentality was changed.
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED));
}

TEST_F(TacticsTest, ThePressBecomesADragOnlyAfterItsHoldTimeAndNearItsStart) {
    Open();
    auto centre = [](FieldPositionBox* slot) {
        const auto box = platform::RectTransform::Of(&slot->GetSceneObject())->WorldRect();
        return platform::Vec2{box.x + box.width / 2, box.y + box.height / 2};
    };
    const auto sub = centre(Slot(P::SUB1));
    const auto target = centre(Slot(P::MCL));
    // Held less than 0.3 s: no drag.
    platform::Input::TouchDown(sub);
    // Lets the press be seen before the clock moves on, so the hold time counts from here.
    world.Step();
    world.Advance(0.2);
    platform::Input::TouchUp(target);
    world.Step(3);
    EXPECT_EQ(Occupant(P::MCL), 9007);
    // Held long, but away from the press: pending until the pointer comes back.
    platform::Input::TouchDown(sub);
    world.Step();
    platform::Input::TouchMove({sub.x + 40, sub.y});
    // Half a second is past the 0.3 s hold, but at 40 pixels from the press the drag must not have
    // started yet.
    world.Advance(0.5);
    EXPECT_EQ(editor()->_draggedObject, nullptr);
    // Ten pixels from the press is within the limit of 20. The time held so far still counts, so
    // the drag starts without a new press.
    platform::Input::TouchMove({sub.x + 10, sub.y});
    world.Step(2);
    EXPECT_NE(editor()->_draggedObject, nullptr) << "back within 20 pixels";
    platform::Input::TouchMove(target);
    world.Step();
    platform::Input::TouchUp(target);
    world.Step(3);
    EXPECT_EQ(Occupant(P::MCL), 9012);
    // One order in total, so the quick release at the start of the test listed nothing.
    EXPECT_EQ(editor()->liveTacticList->listData.size(), 1u);
}

TEST_F(TacticsTest, AtMinute78OfTheTutorialOnlyTheSubstituteOnSub5IsDraggedAndOnlyOntoFcr) {
    controller->matchRunningType = MatchController::MatchRunningType::TUTORIALMATCH;
    controller->currentMinute = 78;
    DataManager::Instance().SetInterviewAnswers("aaa");
    // Moves 9014 from SUB3 to SUB5 before the editor copies the squad, since this step lets just
    // the player on SUB5 be picked.
    controller->match->clubs->home->players[13]->matchPositionEnum = P::SUB5;
    Open();
    auto centre = [](FieldPositionBox* slot) {
        const auto box = platform::RectTransform::Of(&slot->GetSceneObject())->WorldRect();
        return platform::Vec2{box.x + box.width / 2, box.y + box.height / 2};
    };
    // Waits half a second over the starting slot before moving. Leaving it earlier would keep the
    // press pending, because a drag begins only near its start and after the hold time.
    auto drag = [&](P from, P to) {
        platform::Input::TouchDown(centre(Slot(from)));
        world.Step();
        world.Advance(0.5);
        platform::Input::TouchMove(centre(Slot(to)));
        world.Step();
        platform::Input::TouchUp(centre(Slot(to)));
        world.Step(3);
    };
    // Everything but the tutorial's two slots is dimmed; the slider is off.
    auto alpha = [&](P position) {
        // A slot without a FadeGroup has never been faded, so it counts as fully opaque.
        auto* group = Slot(position)->GetSceneObject().GetComponent<platform::FadeGroup>();
        return group ? group->Alpha() : 1.f;
    };
    EXPECT_FLOAT_EQ(alpha(P::GK), Tactics::TUTORIAL_DIMMED);
    EXPECT_FLOAT_EQ(alpha(P::OML), 1);
    EXPECT_FLOAT_EQ(alpha(P::SUB4), 1);
    // Three tries narrow the rule down: the wrong player onto the right slot, the right player
    // onto the wrong slot, then both right. Until the third, FCR keeps 9011.
    drag(P::SUB1, P::FCR);
    EXPECT_EQ(Occupant(P::FCR), 9011) << "only the player on sub5 can be picked";
    drag(P::SUB5, P::FCL);
    EXPECT_EQ(Occupant(P::FCL), 9010) << "the drop must land on the player on fcr";
    drag(P::SUB5, P::FCR);
    EXPECT_EQ(Occupant(P::FCR), 9014);
    EXPECT_EQ(editor()->liveTacticList->listData.size(), 1u);
    // The accepted drop ends the step: further substitutions and moves are blocked and the submit
    // is freed.
    EXPECT_TRUE(controller->TutorialSubsDisabled);
    EXPECT_TRUE(controller->movesDepleted);
    EXPECT_TRUE(editor()->liveTacticList->submit->PlacedPrefab()->IsInteractable());
    drag(P::SUB5, P::FCR);
    EXPECT_EQ(editor()->liveTacticList->listData.size(), 1u) << "the step is done";

    int continued = 0;
    auto subscription = controller->OnContinue.Subscribe([&] { ++continued; });
    Click(editor()->liveTacticList->submit);
    Settle();
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_EQ(continued, 1) << "the scripted match goes on";
    EXPECT_TRUE(TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION));
}

TEST_F(TacticsTest, AnUnchangedStrengthSoundsAsARiseAndALowerOneDoesNot) {
    // Clips of their own, so no other sound of the screen is counted with them.
    const auto beep = platform::AudioClip::Load("test/beep_250ms.wav");
    ASSERT_TRUE(beep);
    const platform::AudioFileInfo info{beep->Frequency(), beep->Channels(), beep->Frames()};
    // Two clip objects over one file, told apart by their names and map keys, so Playing can count
    // each by itself.
    clips["Rise"] = std::make_shared<platform::AudioClip>("rise", beep->Path(), info);
    clips["NotBetter"] = std::make_shared<platform::AudioClip>("not-better", beep->Path(), info);
    sound->soundConfig.tacticsPlayerLineupStrengthIncreased.clip = clips["Rise"];
    sound->soundConfig.tacticsPresetTacticsClickedNotBetter.clip = clips["NotBetter"];
    Open();
    EXPECT_EQ(Playing("Rise") + Playing("NotBetter"), 0) << "the first strength only records";
    // Swapping the two full-backs leaves the total as it was, and an equal strength still plays
    // the rise clip.
    Move(P::DL, P::DR);
    EXPECT_FLOAT_EQ(editor()->currentTeamStrength, kStartersStrength) << "both count their defence";
    EXPECT_EQ(Playing("Rise"), 1);
    EXPECT_EQ(Playing("NotBetter"), 0);
    // Puts a second between the two moves, well past the 250 ms in the clip's name.
    world.Advance(1);
    // The forward 9011 (attack 35) to the keeper's slot counts his goalkeeping, 0, and the keeper on fcr
    // his attack, 0.
    Move(P::FCR, P::GK);
    EXPECT_LT(editor()->currentTeamStrength, kStartersStrength);
    EXPECT_EQ(Playing("NotBetter"), 1);
}

// A changed style takes a row in the order form but does not lower the budget of moves, so
// movesLeft stays at 5.
TEST_F(TacticsTest, TheStyleChooserSetsTheValueWithoutSpendingAMove) {
    Open();
    Click(editor()->atackingStyle);
    ASSERT_TRUE(editor()->tacticsChangePanel->GetSceneObject().ActiveSelf());
    editor()->tacticsChangePanel->OnChange(4, TacticsChangeType::ATTACK);
    EXPECT_FALSE(editor()->tacticsChangePanel->GetSceneObject().ActiveSelf());
    EXPECT_EQ(editor()->attackStyleValue, 4);
    EXPECT_EQ(editor()->atackingStyle->buttonLabel->GetText(), LocalizeHelper::AttackingStyle(4));
    EXPECT_EQ(controller->movesLeft, 5);
}

TEST_F(TacticsTest, TheChooserHighlightsTheMatchValueThenTheLastPickOfThisOpening) {
    Open();
    auto* chooser = editor()->tacticsChangePanel;
    auto* view = chooser->tacticsChangeScroller;
    // A button's click runs once its press animation is over.
    auto blueRows = [&] {
        world.Advance(0.5);
        std::vector<int> blue;
        // Collects the values of the rows drawn in blue. Cells that are not a TacticsChangeRow, or
        // whose button is not placed, are skipped and not failed on.
        for (int i = 0; i < view->NumberOfCells(); ++i)
            if (auto* row = dynamic_cast<TacticsChangeRow*>(view->GetCellViewAtDataIndex(i)))
                if (auto* button = row->mainButton->PlacedPrefab();
                    button && button->holderDefault->GetColor() == MainButtonDefinitions::colorBlue)
                    blue.push_back(row->value);
        return blue;
    };
    Click(editor()->atackingStyle);
    EXPECT_EQ(blueRows(), std::vector<int>{2}) << "the match's style at the first opening";
    EXPECT_EQ(view->NumberOfCells(), 6);
    // Cells count from 0 and values from 1, so index 3 is the row with value 4.
    auto* direct = dynamic_cast<TacticsChangeRow*>(view->GetCellViewAtDataIndex(3));
    ASSERT_NE(direct, nullptr);
    Click(direct->mainButton);
    world.Advance(0.5);
    EXPECT_EQ(editor()->attackStyleValue, 4);
    Click(editor()->atackingStyle);
    EXPECT_EQ(blueRows(), std::vector<int>{4}) << "the last pick, though the match still plays style 2";
    // Goes from style to focus in the same list, which shrinks from 6 cells to 4. The highlight is
    // the match's focus, 3, and not the 4 just picked for the style: each control keeps its own
    // value.
    Click(editor()->focusSide);
    EXPECT_EQ(blueRows(), std::vector<int>{3});
    EXPECT_EQ(view->NumberOfCells(), 4);
}

} // namespace
} // namespace Quorvela::testing_overlays
