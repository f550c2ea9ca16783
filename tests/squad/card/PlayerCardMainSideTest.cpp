/*
 * Drives the main side of the 3D player card, the one held in backSides[0], inside a running scene
 * with a fake game server. A test opens a card on a built player, turns it once, presses buttons
 * or calls the side's handlers directly, moves simulated time on and then reads labels, popups and
 * events. Server replies have to be routed before the action that posts, and timed effects show up
 * only after world.Advance or world.Step. The fixture shares the current card and the list of
 * players reported as sold, so tests that open several cards reassign the first and count on in
 * the second.
 */
#include "tests/squad/card/PlayerCardTestSupport.h"

#include "club/training/StatOverlayScript.h"
#include "club/training/TrainingFlex.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "research/modals/DismantleConfirm_Modal.h"
#include "session/TutorialManager.h"
#include "squad/card/PlayerCard3DMiddle.h"
#include "squad/card/PlayerCardSkillUpdateEffect.h"
#include "squad/items/PlayerItem_Modal.h"
#include "ui/buttons/CustomButtonDivided.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/EffectCreditsParticle.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/helpers/UtilityFunctions.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_card {
namespace {

using Event = PlayerPrefsEvent;
using State = PlayerItemButton::State;
// Used both for the route that AnswerSale installs and for looking up the posted requests, so the
// two cannot drift apart.
constexpr char kSellPlayer[] = "/api/v1/player/sell-player";

// Extends the card scene with what a dismantle and an item slot reach: credit effects, two modals,
// an item reply and a listener for sold players.
class PlayerCardMainSideTest : public PlayerCardScene {
protected:
    // The base set-up has to run first, since it puts http in place as the game server and
    // registers the card's own templates.
    void SetUp() override {
        PlayerCardScene::SetUp();
        // The main side hides its sell button and slots until this step is complete, so tests
        // start with it done; the visibility test undoes it for one row.
        TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
        // RegisterEffect calls the wiring while the new object is inactive, so the counter has its
        // fade group and label before it is switched on.
        RegisterEffect<EffectCreditsCounter>(
            "Effects/EffectCreditsCounter", [](EffectCreditsCounter* counter, SceneObject* object) {
                counter->canvasGroup = object->AddComponent<platform::FadeGroup>();
                counter->labelCredits = MakeText("LabelCredits", object);
            });
        // The burst works on the icons listed in obj; one is enough here, and it starts at alpha 0
        // so that it is invisible until the effect raises it.
        RegisterEffect<EffectCreditsParticle>("Effects/EffectCreditsParticle",
                                              [](EffectCreditsParticle* burst, SceneObject* object) {
                                                  auto* icon = SceneObject::Create("Icon", object);
                                                  icon->AddComponent<platform::FadeGroup>()->SetAlpha(0);
                                                  burst->obj.push_back(icon);
                                              });
        // The sell button leads to the first of these modals and an open slot to the second; tests
        // check the modal manager for both.
        modals->modalConfig.modals.push_back({ModalType::DISMANTLE_CONFIRM, "DismantleConfirm_Modal"});
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM, "PlayerItem_Modal"});
        // An empty list is a valid answer, so a get-items request succeeds without giving the
        // player something to equip.
        http->Route(platform::HttpMethod::Post, "/api/v1/club/get-items",
                    FakeHttpClient::Reply::With(200, R"({"data":{"items":[]},"error":null})"));
        // Needed by the visibility test, which shows this page to prove that the buttons disappear
        // there.
        RegisterPageTemplate("MatchCentre", PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
        ServePage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, "MatchCentre", true);
        // The callback keeps the shared pointer itself, so a test can compare identity with the
        // player the card was opened on.
        sold_ = GameCardManager::OnPlayerSold().Subscribe(
            [this](std::shared_ptr<Player> p) { soldPlayers.push_back(p); });
    }
    // The card on a player, turned to its main side.
    PlayerCard3DMiddle* OpenMain(const Json& changes = Json::object(),
                                 std::shared_ptr<PlayerCardAdditionalData> extra = nullptr) {
        // The changes are laid over the sample robot, which belongs to the logged-in club unless
        // club_id is overridden.
        card = Open(Robot(changes), std::move(extra));
        card->CardTurn(+1);
        // A turn takes time and a second request during it is ignored, so the wait lets it finish
        // before the test acts on the side.
        world.Advance(1.2);
        return Main();
    }
    // Side index 0 is the cover, so backSides[0] is side 1. The cast gives null if another type
    // sits there, and callers use the result unchecked.
    PlayerCard3DMiddle* Main() const { return dynamic_cast<PlayerCard3DMiddle*>(card->backSides[0]); }
    // Refusals go out with status 200 as well, because the sale's outcome is read from the error
    // and data fields of the body.
    void AnswerSale(const Json& reply) {
        http->Route(platform::HttpMethod::Post, kSellPlayer, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // Counts what hangs under the effects root at this moment instead of keeping pointers, so a
    // counter that has gone is simply no longer counted.
    int CountersShown() const {
        std::vector<EffectCreditsCounter*> counters;
        effects->GetSceneObject().GetComponentsInChildren(counters, true);
        return static_cast<int>(counters.size());
    }
    // Reads the label whether or not the modal is up, so a test that cares about visibility has to
    // check ModalIsVisible too.
    std::string StaffText() const { return feedback->labelStaffText->GetText(); }

    // Null until a test opens a card. Closing does not reset it, so it has to be assigned again
    // from the next Open.
    PlayerCard3DController* card = nullptr;
    // Grows by one entry per sold event and is not cleared between two sales of the same test.
    std::vector<std::shared_ptr<Player>> soldPlayers;
    // Declared after soldPlayers so that it is destroyed first; the callback can then not write
    // into a vector that is already gone.
    platform::ScopedSubscription sold_;
};

// Each later row changes one condition of the first row, so a failing row names the rule that
// broke.
TEST_F(PlayerCardMainSideTest, TheSellButtonAndSlotsNeedAnOwnSettledPlayerOutsideTheMatchCentre) {
    struct Case {
        const char* name;
        PageState page;
        // Compared with the id of the logged-in club, which the scene sets to kOwnClub.
        std::int64_t club;
        bool stepDone;
        bool scouted;
        bool training;
        // One expectation serves the sell button and the item slots, because they appear and
        // disappear together.
        bool shown;
    };
    const Case cases[] = {
        {"own player", PageState::CLUB, kOwnClub, true, false, false, true},
        {"next-match centre", PageState::MATCHES_NEXTMATCH_MATCH_CENTER, kOwnClub, true, false, false, false},
        {"another club's player", PageState::CLUB, 77, true, false, false, false},
        {"preset step not done", PageState::CLUB, kOwnClub, false, false, false, false},
        {"scouted", PageState::CLUB, kOwnClub, true, true, false, false},
        {"training", PageState::CLUB, kOwnClub, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pages->ShowPage(c.page);
        world.Advance(1);
        // Progress carries over from row to row, so it is set both ways: the fourth row takes the
        // step back and the fifth has to restore it.
        if (c.stepDone)
            TutorialManager::MarkComplete(TutorialState::TACTICS_PRESET_SAVED);
        else
            TutorialManager::Initialize(TutorialState::TACTICS_PRESET_SAVED);
        auto extra = std::make_shared<PlayerCardAdditionalData>();
        extra->IsScoutedPlayer = c.scouted;
        extra->IsTrainingDribblePlayer = c.training;
        // A training card carries a record from before and one from after; two plain robots do, as
        // this row looks at visibility alone.
        if (c.training) {
            extra->TrainingDriblleDataBefore = Robot();
            extra->TrainingDriblleDataAfter = Robot();
        }
        // The card stays on its cover here. That is enough, because Shown reads an object's own
        // active flag and not whether its side is facing the viewer.
        card = Open(Robot({{"club_id", c.club}, {"item_slots", 2}}), extra);
        auto* main = Main();
        EXPECT_EQ(main->ShowSellButton(), c.shown);
        EXPECT_EQ(main->ShowItemButtons(), c.shown);
        EXPECT_EQ(Shown(main->sellButton), c.shown);
        for (auto* slot : main->buttonsPlayerItem)
            EXPECT_EQ(Shown(slot), c.shown);
        // The buy button depends on the scouted flag alone in these rows; a player of another club
        // without that flag gets neither button.
        EXPECT_EQ(Shown(main->buyButton), c.scouted);
        // A card that blocks closing ignores ClosePlayerCard and would still be open in the next
        // row, so the block is lifted first.
        card->BlockCloseCard = false;
        card->ClosePlayerCard();
        world.Advance(1);
    }
}

// SlotState is static and takes the player, the slot index and a lock flag, so the rule can be
// checked without opening a card.
TEST_F(PlayerCardMainSideTest, SlotStatesFollowTheSlotsTheItemsAndTheTutorial) {
    Json items = Json::array();
    items.push_back({{"item_id", 2}, {"amount", 1}, {"rarity", 2}});
    items.push_back({{"item_id", 5}, {"amount", 1}, {"rarity", 1}});
    auto player = Robot({{"item_slots", 4}, {"items", items}});
    // Stops here if the items were not parsed, since the next line indexes the first equipped one.
    ASSERT_EQ(player->EquippedItemsCount(), 2);
    player->EquippedPlayerItems[0]->CanUpgrade = true;
    // With four slots and two items, slot 0 is filled and upgradeable, slot 1 filled, slots 2 and
    // 3 open, and slots 4 and 5 lie beyond the unlocked four.
    const State expected[] = {State::PLAYER_CARD_FILLED_AND_UPGRADEABLE,
                              State::PLAYER_CARD_FILLED,
                              State::PLAYER_CARD_OPEN,
                              State::PLAYER_CARD_OPEN,
                              State::PLAYER_CARD_LOCKED,
                              State::PLAYER_CARD_LOCKED};
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(PlayerCard3DMiddle::SlotState(*player, slot, false), expected[slot]) << slot;
        // The lock flag outranks everything else: even the filled slots 0 and 1 report locked.
        EXPECT_EQ(PlayerCard3DMiddle::SlotState(*player, slot, true), State::PLAYER_CARD_LOCKED) << slot;
    }
}

TEST_F(PlayerCardMainSideTest, TheSideShowsSkillsAiAndTheDismantlePrice) {
    // Whole-number labels drop the decimals, so 14.3 reads 14, while the AI share keeps one
    // decimal and a percent sign.
    auto* main = OpenMain(
        {{"skills", {14.3, 12, 15, 11, 13, 10, 12, 9}}, {"ai", 42.5}, {"sell_value", 640}, {"id", 4711}});
    EXPECT_EQ(main->skillValues[0]->GetText(), "14");
    EXPECT_EQ(main->skillValues[7]->GetText(), "9");
    EXPECT_EQ(main->aiProgressLabel->GetText(), "42.5%");
    EXPECT_EQ(main->playerID->GetText(), "ID: 4711");
    EXPECT_EQ(main->sellButton->buttonLabelLeft->GetText(), LocalizeHelper::Get("Players/Dismantle"));
    // rfind with start 0 can match only at the very beginning, so this asks for a text that starts
    // with 640 and accepts whatever follows the figure.
    EXPECT_EQ(main->sellButton->buttonLabelRight->GetText().rfind("640", 0), 0u);
    EXPECT_EQ(main->skillNames[0]->GetText(), LocalizeHelper::Skills(PlayerSkills::TACKLING, false));
}

// Three presses cover the order of the checks: a locked slot, an unlocked slot on a player without
// charge, and the same slot on a charged player.
TEST_F(PlayerCardMainSideTest, LockedAndUnchargedSlotsExplainThemselvesAndAnOpenSlotOpensTheItemModal) {
    // One unlocked slot makes index 0 usable and index 1 locked. The names object replaces the
    // sample's whole, and last_name is there because the refusal text contains it.
    auto* main = OpenMain({{"item_slots", 1},
                           {"status", {{"charge", 0}}},
                           {"names", {{"full_name", "Ada Gearwright"}, {"last_name", "Gearwright"}}}});
    Click(main->buttonsPlayerItem[1]->clickBehaviour);
    world.Advance(1);
    EXPECT_EQ(StaffText(), LocalizeHelper::Get("Staff/Staff_modals/itemslots_locked"));
    feedback->Hide();
    world.Advance(1);
    Click(main->buttonsPlayerItem[0]->clickBehaviour);
    world.Advance(1);
    EXPECT_NE(StaffText().find("Gearwright"), std::string::npos) << StaffText();
    // Without charge the press ends in the staff message and must not open the item modal as well.
    EXPECT_FALSE(modals->ModalIsVisible());
    feedback->Hide();
    world.Advance(1);
    card->ClosePlayerCard();
    world.Advance(1);
    // No status is passed this time, so the sample's charge of 80 applies and the same slot gets
    // through.
    main = OpenMain({{"item_slots", 1}});
    Click(main->buttonsPlayerItem[0]->clickBehaviour);
    world.Advance(1);
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::PLAYER_ITEM);
    // The side remembers which slot led to the modal, so this has to be the slot that was pressed
    // and not just any slot.
    EXPECT_EQ(main->buttonPlayerItemLastPressed, main->buttonsPlayerItem[0]);
}

// Follows one sale through its timeline: request, empty robot at about 0.6 s, sold event at about
// 2 s, then the card closes.
TEST_F(PlayerCardMainSideTest, ADismantleCountsDownBecomesTheEmptyRobotAndClosesAfterTwoSeconds) {
    // The reply names 10640 as the balance after a sale worth 640, which puts the balance before
    // it at 10640 - 640 = 10000.
    DataManager::Instance().Credits = 10640;
    AnswerSale({{"data", {{"value", 640}}}, {"error", nullptr}, {"user", {{"credits", 10640}}}});
    auto* main = OpenMain({{"sell_value", 640}, {"id", 4711}});
    // Kept because the card turns into an empty robot during the sale, while the event at the end
    // must still deliver the original player.
    const auto shown = card->playerData;
    Click(main->sellButton->clickBehaviour);
    world.Advance(1);
    // The cast yields null when no modal or a different one is current, and the assertion then
    // stops the test before it is used.
    auto* confirm = dynamic_cast<DismantleConfirm_Modal*>(modals->CurrentModal());
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->mainLabel->GetText().find("640"), std::string::npos);
    // The click has to go to the placed instance, since dismantleButton is a holder that puts the
    // real button in the scene.
    Click(confirm->dismantleButton->PlacedPrefab()->clickBehaviour);
    // Two steps instead of a longer wait: request and reply are through, while the timed part
    // checked below has hardly begun.
    world.Step(2);
    const auto posted = http->RequestsTo(kSellPlayer);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(posted[0].request, "player_id"), "4711");
    // A successful sale also settles the swipe hint, so a player who has already dismantled is not
    // shown how to get there.
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_FIRST_DISMANTLE));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_FIRST_DISMANTLE_SWIPE_ON_CARD));
    EXPECT_EQ(CountersShown(), 1);
    world.Advance(0.6);
    // The model and the figures change together: an empty robot with skills at 0, well before the
    // card goes away.
    EXPECT_TRUE(card->playerModel->isEmptyBot);
    EXPECT_EQ(main->skillValues[0]->GetText(), "0");
    // The counter starts from the balance before the sale.
    world.Advance(0.3);
    auto* counter = effects->GetSceneObject().GetComponentInChildren<EffectCreditsCounter>(true);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->labelCredits->GetText().find("10"), 0u) << counter->labelCredits->GetText();
    // About 0.9 s have passed here. The next wait of 1.2 s crosses the two-second mark at which
    // the event comes.
    EXPECT_TRUE(soldPlayers.empty());
    world.Advance(1.2);
    ASSERT_EQ(soldPlayers.size(), 1u);
    EXPECT_EQ(soldPlayers[0], shown);
    world.Advance(1);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
}

// A value of 0 still counts as a successful sale: no credit counter, but the event and the closing
// happen as usual.
TEST_F(PlayerCardMainSideTest, AFreeDismantlePaysNothingButStillClosesAndAnotherOpenedCardStays) {
    AnswerSale({{"data", {{"value", 0}}}, {"error", nullptr}});
    auto* main = OpenMain({{"sell_value", 0}});
    // Calls the confirmed step directly, which leaves out the confirm modal tested above.
    main->DismantlePlayerConfirmed();
    world.Advance(0.9);
    EXPECT_EQ(CountersShown(), 0);
    world.Advance(1.5);
    EXPECT_EQ(soldPlayers.size(), 1u);
    world.Advance(1);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());

    // The manager closes the card and opens another robot while the sale's hand-over runs: the event
    // comes, the new card stays.
    main = OpenMain({{"sell_value", 0}, {"id", 1}});
    main->DismantlePlayerConfirmed();
    world.Advance(0.2);
    card->ClosePlayerCard();
    world.Advance(0.5);
    // Open itself waits a second, so 0.2 + 0.5 + 1 = 1.7 s have passed and the second event is
    // still due.
    card = Open(Robot({{"id", 2}}));
    EXPECT_TRUE(soldPlayers.size() == 1u);
    world.Advance(1);
    EXPECT_EQ(soldPlayers.size(), 2u);
    // The event must carry robot 1, whose sale was running, and not robot 2, whose card is on
    // screen by now.
    EXPECT_EQ(soldPlayers[1]->id, 1);
    // The closing at the end of a sale applies to the card it began on; without that link it would
    // shut the new one.
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
}

// A refusal leaves credits, intro progress and the sold list untouched, and the three replies
// share one staff message.
TEST_F(PlayerCardMainSideTest, ARefusedDismantleSpeaksOnceAndClosesOnlyForTooFewOutfielders) {
    struct Case {
        Json reply;
        bool closes;
    };
    // The last reply has no error but also no value, and is handled like a refusal. Of the three,
    // the outfielder error alone closes the card.
    const Case cases[] = {
        {{{"data", nullptr}, {"error", "not_enough_outfielders"}}, true},
        {{{"data", nullptr}, {"error", "player_in_lineup"}}, false},
        {{{"data", {{"ok", true}}}, {"error", nullptr}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        // Each refusal logs a warning that names the endpoint, and the expectation has to be in
        // place before the request is made.
        world.ExpectLog("player/sell-player", platform::LogLevel::Warning);
        DataManager::Instance().Credits = 500;
        AnswerSale(c.reply);
        // Set back in each row so that the check below starts from a known state and not from what
        // an earlier sale left.
        PlayerPrefsHelper::MarkAsIncomplete(Event::INTRO_FLOW_FIRST_DISMANTLE);
        auto* main = OpenMain({{"sell_value", 640}});
        main->DismantlePlayerConfirmed();
        world.Advance(0.5);
        EXPECT_TRUE(feedback->ModalIsVisible());
        EXPECT_EQ(StaffText(), LocalizeHelper::Get("Staff/Staff_modals/squad_too_small"));
        EXPECT_FALSE(PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_FIRST_DISMANTLE));
        EXPECT_EQ(CountersShown(), 0);
        world.Advance(2.5);
        EXPECT_TRUE(soldPlayers.empty());
        // Three seconds after the call a successful sale would have closed the card, so a card
        // that is still open here was left open on purpose.
        EXPECT_EQ(GameCardManager::PlayerCardIsActive(), !c.closes);
        EXPECT_EQ(DataManager::Instance().Credits, 500);
        feedback->Hide();
        // In the first row the card has already closed itself, so closing is left to the rows that
        // kept it.
        if (GameCardManager::PlayerCardIsActive())
            card->ClosePlayerCard();
        world.Advance(1);
    }
}

// Popups come from a pool, appear one after another beside the label that changed, and go back
// when they have faded.
TEST_F(PlayerCardMainSideTest, GainsPlacePopupsBesideTheLabelsAndReturnThemToThePool) {
    auto* main = OpenMain(
        {{"skills", {10, 10, 10, 10, 10, 10, 10, 10}}, {"skill_sum", {{"a", 30}, {"m", 20}, {"d", 10}}}});
    auto before = card->playerData;
    // Compared with the first record, skill 0 gains 12 - 10 = 2, skill 5 gains 1 and the attack
    // sum gains 3; unchanged values get no popup.
    auto after = Robot(
        {{"skills", {12, 10, 10, 10, 10, 11, 10, 10}}, {"skill_sum", {{"a", 33}, {"m", 20}, {"d", 10}}}});
    main->ItemEquipAnimation(before, after, false);
    // Two skill popups and the attack circle's.
    EXPECT_EQ(main->skillEffectsInUse.size(), 3u);
    world.Advance(0.1);
    auto* first = main->skillEffectsInUse[0];
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
    auto label = main->skillValues[0]->GetSceneObject().GetTransform().Position();
    // Skill 0 has its popup to the left of the label and skill 5 to the right, hence an offset of
    // -1.2 here and +0.9 below.
    EXPECT_NEAR(first->PlacedAt().x, label.x - 1.2f, 1e-3);
    EXPECT_EQ(first->label->GetText(), "+2");
    // The second waits its half second.
    auto* second = main->skillEffectsInUse[1];
    EXPECT_FALSE(second->GetSceneObject().ActiveSelf());
    // Together with the 0.1 s above this makes 0.6 s, just past the second popup's delay.
    world.Advance(0.5);
    EXPECT_TRUE(second->GetSceneObject().ActiveSelf());
    auto right = main->skillValues[5]->GetSceneObject().GetTransform().Position();
    EXPECT_NEAR(second->PlacedAt().x, right.x + 0.9f, 1e-3);
    EXPECT_EQ(main->skillValues[0]->GetText(), "12");
    // After their four seconds and the fade they are back in the pool.
    world.Advance(6);
    EXPECT_TRUE(main->skillEffectsInUse.empty());

    // A turn clears popups still on their way.
    main->ItemEquipAnimation(before, after, false);
    // Popups are taken from the pool at once and merely appear later, so the list is filled before
    // any time passes.
    EXPECT_FALSE(main->skillEffectsInUse.empty());
    card->CardTurn(+1);
    // Checked without moving time on: the clearing belongs to the start of the turn, not to its
    // end.
    EXPECT_TRUE(main->skillEffectsInUse.empty());
}

// The pool is handed out in list order. When nothing is free it reuses the first popup instead of
// returning null or growing.
TEST_F(PlayerCardMainSideTest, AFullPoolHandsOutItsFirstPopupAgain) {
    auto* main = OpenMain();
    std::vector<PlayerCardSkillUpdateEffect*> taken;
    for (std::size_t i = 0; i < main->skillUpdateEffects.size(); ++i)
        taken.push_back(main->GetSkillEffect());
    EXPECT_EQ(taken, main->skillUpdateEffects);
    EXPECT_EQ(main->GetSkillEffect(), main->skillUpdateEffects.front());
    // A release makes exactly this popup available, so the next request gets it even though the
    // first one was reused a moment ago.
    main->ReleaseSkillEffect(taken[3]);
    EXPECT_EQ(main->GetSkillEffect(), taken[3]);
}

TEST_F(PlayerCardMainSideTest, ASumTheCardShowsNoCircleForGetsNoCirclePopup) {
    auto* main = OpenMain({{"skill_sum", {{"a", 30}, {"m", 20}, {"d", 10}}}});
    auto before = card->playerData;
    // The goalkeeper sum rises from nothing to 7, but an outfielder's card has no circle for it,
    // so the gain is dropped instead of being placed beside a missing label.
    auto after = Robot({{"skill_sum", {{"a", 30}, {"m", 20}, {"d", 10}, {"g", 7}}}});
    main->ItemEquipAnimation(before, after, false);
    EXPECT_TRUE(main->skillEffectsInUse.empty());
}

// A goalkeeper has one sum, shown on a centre circle, so its popup is anchored to skillCircleLogic
// and not to one of the outfield circles.
TEST_F(PlayerCardMainSideTest, AGoalkeepersGainPopsUpAndRollsOnTheCentreCircle) {
    auto* main = OpenMain({{"is_gk", true}, {"skill_sum", {{"g", 40}}}});
    auto before = card->playerData;
    auto after = Robot({{"is_gk", true}, {"skill_sum", {{"g", 44}}}});
    main->ItemEquipAnimation(before, after, false);
    ASSERT_EQ(main->skillEffectsInUse.size(), 1u);
    world.Advance(0.1);
    auto* centre = main->skillCircleLogic->textLabel;
    auto at = centre->GetSceneObject().GetTransform().Position();
    auto* popup = main->skillEffectsInUse[0];
    EXPECT_TRUE(popup->IsCirclePopup());
    EXPECT_NEAR(popup->PlacedAt().x, at.x + 0.9f, 1e-3);
    EXPECT_NEAR(popup->PlacedAt().y, at.y + 0.5f, 1e-3);
    // Looks through the parents too, since a centre label under a hidden holder would otherwise
    // pass.
    EXPECT_TRUE(centre->GetSceneObject().ActiveInHierarchy());
    world.Advance(2.5);
    // The label rolls up to its new value; after about 2.6 s it has to stand on the final 44.
    EXPECT_EQ(centre->GetText(), "44");
}

TEST_F(PlayerCardMainSideTest, AnUpgradeShowsTheChargeOnlyWhenItChanged) {
    auto* main = OpenMain({{"skills", {12, 10, 10, 10, 10, 10, 10, 10}}, {"status", {{"charge", 80}}}});
    // The argument holds the values from before the upgrade, while the card already holds the new
    // ones. The charge is 80 on both sides, so the skill alone gets a popup.
    main->UpdatePlayerStats({{"skills", {10.6, 10, 10, 10, 10, 10, 10, 10}}, {"charge", 80}});
    EXPECT_EQ(main->skillEffectsInUse.size(), 1u);
    // Values are cut to whole numbers and not rounded: 10.6 becomes 10, so the gain shown is 12 -
    // 10.
    EXPECT_EQ(main->origValue[0], 10);
    EXPECT_EQ(main->newValue[0], 12);
    // Puts the first popup back so that the next count of one belongs to the second update.
    main->ClearUpdateEffects();
    // Goes through the card this time, which passes the values on to the side. Skills are equal
    // and the charge went from 60 to 80, so the single popup reads +20.
    card->UpdatePlayerStatsPriorToUgrade({{"skills", {12, 10, 10, 10, 10, 10, 10, 10}}, {"charge", 60}});
    EXPECT_EQ(main->skillEffectsInUse.size(), 1u);
    world.Advance(0.6);
    EXPECT_EQ(main->skillEffectsInUse[0]->label->GetText(), "+20");
}

TEST_F(PlayerCardMainSideTest, AScoutedDiscountStrikesTheOldPriceAndTheNextPlayerShowsNone) {
    auto scouted = std::make_shared<PlayerCardAdditionalData>();
    scouted->IsScoutedPlayer = true;
    // Club 0 makes it a player of no own club. The figures agree with each other: 800 is 20
    // percent below 1000.
    auto* main = OpenMain(
        {{"club_id", 0}, {"transfer", {{"price", 800}, {"price_before", 1000}, {"discount", 20}}}}, scouted);
    EXPECT_TRUE(Shown(main->buyButton));
    EXPECT_TRUE(main->stickerObj->ActiveSelf());
    EXPECT_EQ(main->labelStickerDiscount->GetText(), "-20%");
    EXPECT_EQ(main->labelPreviousPrice->GetText().rfind("1000", 0), 0u);
    // With an old price above it the price label sits lower, at -5.3; without one it returns to
    // 6.8, as checked at the end.
    EXPECT_NEAR(main->buyButton->buttonLabelRight->GetSceneObject().GetTransform().LocalPosition().y, -5.3f,
                1e-4);
    EXPECT_TRUE(main->strikeOut->GetSceneObject().ActiveSelf());
    // The line follows the rendered width of the old price plus 10, so it reaches a little beyond
    // the text whatever its length.
    EXPECT_NEAR(main->strikeOut->GetRectTransform()->SizeDelta().x,
                main->labelPreviousPrice->RenderedWidth() + 10, 1e-3);
    card->ClosePlayerCard();
    world.Advance(1);
    // Opened without a discount right after a discounted player: sticker, old price and label
    // position must all be reset, not carried over.
    main = OpenMain({{"club_id", 0}, {"transfer", {{"price", 12500}}}}, scouted);
    // The price reads as cash text, as every other price does.
    const std::string cash = UtilityFunctions::CashToString(12500, false);
    // Makes sure the formatting really changes this number; otherwise the next check could not
    // tell cash text from the bare figure.
    EXPECT_NE(cash, "12500");
    EXPECT_EQ(main->buyButton->buttonLabelRight->GetText().rfind(cash, 0), 0u);
    EXPECT_FALSE(main->stickerObj->ActiveSelf());
    EXPECT_FALSE(main->labelPreviousPrice->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(main->buyButton->buttonLabelRight->GetSceneObject().GetTransform().LocalPosition().y, 6.8f,
                1e-4);
}

TEST_F(PlayerCardMainSideTest, TextsOfDecimalSkillsAndPopups) {
    // The digits after the separator are cut to one, so 14.37 gives 3. A comma counts as a
    // separator too, and a whole number gets a 0.
    EXPECT_EQ(PlayerCard3DMiddle::SplitDecimalText("14.37"), "14.<size=18>3");
    EXPECT_EQ(PlayerCard3DMiddle::SplitDecimalText("14,9"), "14.<size=18>9");
    EXPECT_EQ(PlayerCard3DMiddle::SplitDecimalText("14"), "14.<size=18>0");
    // One digit even just below the next whole number.
    EXPECT_EQ(PlayerCard3DMiddle::DecimalSkillText(14.97f), "14.<size=18>9");
    EXPECT_EQ(PlayerCardSkillUpdateEffect::AmountText(2, false), "+2");
    EXPECT_EQ(PlayerCardSkillUpdateEffect::AmountText(0.44f, true), "+0.4");
    // Zero takes a plus sign, while a negative amount brings its own minus and gets no plus.
    EXPECT_EQ(PlayerCardSkillUpdateEffect::AmountText(0, false), "+0");
    EXPECT_EQ(PlayerCardSkillUpdateEffect::AmountText(-3, false), "-3");
}

} // namespace
} // namespace Quorvela::testing_card

namespace Quorvela::testing_card {
namespace {

// During this intro the card can neither be closed nor turned, and the arrow points at the slots;
// pressing one is the way out.
TEST_F(PlayerCardMainSideTest, TheFactoryIntroHoldsTheCardOnItsSlotsUntilOneIsPressed) {
    // Both flags and the factory page are in place before the card opens, because the hold is
    // already active when the main side has come up.
    PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
    PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED);
    pages->ShowPage(PageState::RESEARCH_FACTORY);
    world.Advance(1);
    auto* main = OpenMain({{"item_slots", 1}});
    EXPECT_TRUE(card->BlockCloseCard);
    EXPECT_TRUE(card->cardTurnDisabled);
    EXPECT_TRUE(main->tutorialArrow.Get());
    EXPECT_FALSE(card->navigationArrowNextRect->GetSceneObject().ActiveSelf());
    // This request has to be ignored while BlockCloseCard is set, so the card is still there a
    // second later.
    card->ClosePlayerCard();
    world.Advance(1);
    EXPECT_TRUE(GameCardManager::PlayerCardIsActive());
    Click(main->buttonsPlayerItem[0]->clickBehaviour);
    world.Advance(1);
    // The press lifts the close block, the turn block and the arrow together; leaving one behind
    // would trap the player on the card.
    EXPECT_FALSE(card->BlockCloseCard);
    EXPECT_FALSE(card->cardTurnDisabled);
    EXPECT_FALSE(main->tutorialArrow.Get());
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::PLAYER_ITEM);
}

TEST_F(PlayerCardMainSideTest, ATrainingShowsDecimalsCountsTheAiAndEndsWithTheReport) {
    // Cleared first so that finding it complete later proves this training set it.
    PlayerPrefsHelper::MarkAsIncomplete(Event::TRAINING_MINIGAME_DONE_FIRST_TIME);
    RegisterPageTemplate("TrainingReport", PageState::TRAINING_REPORT);
    ServePage(PageState::TRAINING_REPORT, "TrainingReport", true);
    http->Route(platform::HttpMethod::Post, "/api/v1/training/get-training",
                FakeHttpClient::Reply::With(200, R"({"data":{"training":{}},"error":null})"));
    auto* overlayObject = SceneObject::Create("StatOverlay");
    auto* overlay = overlayObject->AddComponent<StatOverlayScript>();
    // A weak handle, so the test can ask at the end whether the object still exists without
    // keeping it alive.
    const auto overlayAlive = overlayObject->WeakThis();
    auto extra = std::make_shared<PlayerCardAdditionalData>();
    extra->IsTrainingDribblePlayer = true;
    // The two records differ in skill 0 (14.3 to 14.8), skill 6 (12 to 12.6) and AI (40 to 42.5);
    // these are the gains the side has to present.
    extra->TrainingDriblleDataBefore = Robot({{"skills", {14.3, 12, 15, 11, 13, 10, 12, 9}}, {"ai", 40}});
    extra->TrainingDriblleDataAfter = Robot({{"skills", {14.8, 12, 15, 11, 13, 10, 12.6, 9}}, {"ai", 42.5}});
    extra->statoverlayScript = overlay->WeakThis<StatOverlayScript>();
    // The last argument makes the card turn by itself, so no CardTurn is needed to reach the main
    // side.
    card = Open(Robot({{"skills", {14.3, 12, 15, 11, 13, 10, 12, 9}}, {"ai", 42.5}}), extra, true);
    world.Advance(1.2);
    auto* main = Main();
    ASSERT_EQ(card->currentCardSideIndex, 1);
    EXPECT_FALSE(Shown(main->sellButton));
    // The display starts from the before record, although the card's own player already has 42.5.
    EXPECT_EQ(main->aiProgressLabel->GetText(), "40.0%");
    EXPECT_EQ(main->skillValues[0]->GetText(), "14.<size=18>3");
    // The gains start 1.5 s after the set-up: no skill popups in training, the figure at once, the AI
    // count after 2 s and a quarter.
    world.Advance(1);
    EXPECT_EQ(main->flexManHolder->ChildCount(), 1u);
    auto* flex = main->flexManHolder->GetComponentInChildren<TrainingFlex>(true);
    ASSERT_NE(flex, nullptr);
    EXPECT_TRUE(flex->Started());
    // The figure carries the AI gain: 42.5 - 40 = 2.5.
    EXPECT_EQ(flex->trainingLabel->GetText(), "2.5% AI");
    EXPECT_TRUE(main->skillEffectsInUse.empty());
    // The end button stays away until the counting is over, so the player cannot leave in the
    // middle of it.
    EXPECT_FALSE(Shown(main->dribbleTrainigModeHolder));
    world.Advance(5);
    EXPECT_EQ(main->aiProgressLabel->GetText(), "42.5%");
    EXPECT_EQ(main->skillValues[6]->GetText(), "12.<size=18>6");
    ASSERT_TRUE(Shown(main->dribbleTrainigModeHolder));
    EXPECT_TRUE(PlayerPrefsHelper::IsComplete(Event::TRAINING_MINIGAME_DONE_FIRST_TIME));
    // Still blocked after the animation: the ordinary close stays off, and the end button closes
    // the card in spite of the block.
    EXPECT_TRUE(card->BlockCloseCard);
    Click(main->endDribbleModeButton);
    world.Advance(1);
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(http->RequestsTo("/api/v1/training/get-training").size(), 1u);
    // The report opens and the overlay goes.
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::TRAINING_REPORT);
    EXPECT_FALSE(overlayAlive) << "the overlay is removed";
}

} // namespace
} // namespace Quorvela::testing_card
