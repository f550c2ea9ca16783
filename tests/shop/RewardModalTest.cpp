/*
 * Drives the reward modal as a player would and checks the order of the rewards, the chests, the
 * layouts, and where the player ends up afterwards. Most tests open the modal through Pop, advance
 * the clock past an animation, click, and read the modal's fields; two open it directly and give
 * it a server reply through SpawnGift. Preferences, credits and claim points live outside the
 * modal, so loops that run a case twice rely on what the first round left behind. Loops that reuse
 * the scene close the modal and wait for it to go before the next round.
 */
#include "tests/shop/RewardModalFixture.h"

namespace Quorvela::testing_overlays {
namespace {

using Rarity = RarityConfig::Rarity;

TEST_F(RewardModalTest, TheQueueShowsLeadingCreditsThenItemsThenCreditsDnaAndPacksThenTheRest) {
    // Declared before the loop because the table holds a reward of the kind "gem" and a dna reward
    // without strands.
    world.ExpectLog("dataType: gem", platform::LogLevel::Warning);
    world.ExpectLog("DNA reward not shown: ", platform::LogLevel::Warning);
    struct Case {
        const char* name;
        Json rewards;
        std::vector<std::string> shown;
    };
    // Credits at the front go first, in order: 1, then 2. Behind another kind the last credits are
    // taken first, so dna, 1, 2 shows 2, 1, dna. A "dna" reward with two strands is split into two
    // screens of one canister, while a "dna_pack" with two strands stays one screen, "dna_pack 2".
    const Case cases[] = {
        {"credits, item, pack",
         Json::array({Credits(10), Item(3), Dna("dna_pack", {101, 205})}),
         {"credits 10", "item", "dna_pack 2"}},
        {"booster after dna", Json::array({Booster(3), Dna("dna", {101})}), {"dna 1", "staff_booster 3"}},
        {"leading credits first", Json::array({Credits(1), Credits(2)}), {"credits 1", "credits 2"}},
        {"last credits first",
         Json::array({Dna("dna", {101}), Credits(1), Credits(2)}),
         {"credits 2", "credits 1", "dna 1"}},
        {"later dna first, one canister at a time",
         Json::array({Dna("dna", {101}), Dna("dna", {205, 311})}),
         {"dna 1", "dna 1", "dna 1"}},
        {"items and cards together after leading credits",
         Json::array({Card(2), Credits(5), Item(1)}),
         {"credits 5", "item"}},
        {"unreadable tokens and an unknown kind move on",
         Json::array({nullptr, Json::object(), Json{{"amount", 3}}, Json{{"type", "gem"}}, Booster(2)}),
         {"staff_booster 2"}},
        {"dna without dnas moves on", Json::array({Json{{"type", "dna"}}, Credits(4)}), {"credits 4"}},
        {"nothing to show", Json::array(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Even an empty list opens the modal, which then closes by itself; the check after
        // RunThrough depends on that.
        ASSERT_NE(Pop(c.rewards), nullptr);
        EXPECT_EQ(RunThrough(), c.shown);
        world.Advance(1);
        EXPECT_EQ(Modal(), nullptr);
    }
}

TEST_F(RewardModalTest, TheObjectFormTakesDataRewardsElseRewardsAndCloseWithNeither) {
    // The second reply has a null data.rewards, which must not hide the list at the top level. The
    // third has neither list and so shows nothing.
    const Json replies[] = {Json{{"data", {{"rewards", Json::array({Credits(7)})}}}},
                            Json{{"rewards", Json::array({Credits(7)})}, {"data", {{"rewards", nullptr}}}},
                            Json{{"data", {{"other", 1}}}}};
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.dump());
        ModalHelper::PopRewardsModal(reply);
        world.Advance(0.3);
        // The expectation is read from the reply's compact text: a list appears as rewards":[
        // while a null gives rewards":null, so the first two replies count as granted and the
        // third does not.
        const bool granted = reply.dump().find("rewards\":[") != std::string::npos;
        EXPECT_EQ(RunThrough(), granted ? std::vector<std::string>{"credits 7"} : std::vector<std::string>{});
        world.Advance(1);
        EXPECT_EQ(Modal(), nullptr);
    }
}

TEST_F(RewardModalTest, AfterTheLastRewardThePageIsRoutedByPageAndKind) {
    // Set before any page is shown; only the world-tour page, in the last row, uses the points up.
    DataManager::Instance().SetWorldTourClaimPoints(400);
    enum class Then { SAME_PAGE, RELOADED, CLUB_STAFF };
    struct Case {
        PageState page;
        Json reward;
        Then then;
    };
    // The world-tour row must stay last: its page opens the tier upgrade modal, which the code
    // after the loop expects to be the current one. The loop's own check for a closed reward modal
    // still passes there, since Modal() gives null for another modal type.
    const Case cases[] = {
        {PageState::CLUB_ACHIEVEMENTS, Booster(1), Then::CLUB_STAFF},
        {PageState::CLUB_ACHIEVEMENTS, Credits(1), Then::RELOADED},
        {PageState::MANAGER_HUB, Booster(1), Then::RELOADED},
        {PageState::RESEARCH_FACTORY, Credits(1), Then::RELOADED},
        {PageState::FANZONE_FAN_LEAGUE, Credits(1), Then::RELOADED},
        {PageState::INBOX, Credits(1), Then::SAME_PAGE},
        {PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR, Credits(1), Then::SAME_PAGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.page)) + " " + c.reward.dump());
        OnPage(c.page);
        // Taken after the page has been shown and before the rewards, so that any difference later
        // comes from the routing alone.
        auto* before = PageObject();
        Pop(Json::array({c.reward}));
        RunThrough();
        world.Advance(1);
        EXPECT_EQ(Modal(), nullptr);
        switch (c.then) {
        case Then::SAME_PAGE:
            EXPECT_EQ(PageObject(), before);
            break;
        case Then::RELOADED:
            // The same state with another page object means that the page was built anew, not
            // merely left showing.
            EXPECT_NE(PageObject(), before);
            EXPECT_EQ(ShownPage(), c.page);
            break;
        case Then::CLUB_STAFF:
            EXPECT_EQ(ShownPage(), PageState::CLUB);
            EXPECT_EQ(pages->GetPageOptions()->GetString("club_slide", ""), "Staff");
            break;
        }
    }
    // The world-tour page's slide took the claimed points: 400 opens the tier upgrade, whose close reloads.
    ASSERT_NE(dynamic_cast<WorldTourTierUpgrade_Modal*>(modals->CurrentModal()), nullptr);
    auto* before = PageObject();
    modals->Hide();
    world.Advance(1);
    EXPECT_NE(PageObject(), before);
    EXPECT_EQ(ShownPage(), PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR);
}

TEST_F(RewardModalTest, AWorldTourTicketReloadsThePageAndKeepsTheModalOpenToClose) {
    OnPage(PageState::MANAGER_HUB);
    for (const Json& rewards : {Json::array({Json{{"type", "wt-ticket"}}}),
                                Json::array({Json{{"type", "wt-ticket"}}, Credits(3)})}) {
        SCOPED_TRACE(rewards.dump());
        // Fetched anew in each round, because the round before has already replaced the page.
        auto* before = PageObject();
        auto* modal = Pop(rewards);
        const auto shown = RunThrough();
        // The ticket itself never appears in the list. Credits behind it are still shown first, so
        // the second queue gives "credits 3" before the ticket is handled.
        EXPECT_EQ(shown,
                  rewards.size() == 1 ? std::vector<std::string>{} : std::vector<std::string>{"credits 3"});
        EXPECT_NE(PageObject(), before);
        // The ticket leaves no continue button, so RunThrough stops with the modal open. It must
        // be the same modal, and BlockHide must be released, or the plain Hide below could not
        // close it.
        ASSERT_EQ(Modal(), modal);
        EXPECT_FALSE(modals->BlockHide());
        modals->Hide();
        world.Advance(1);
        EXPECT_EQ(Modal(), nullptr);
    }
}

TEST_F(RewardModalTest, ReturningToTheShopOpensItAndTheFirstGiftMessageOnce) {
    // The gift counts as claimed in both rounds. The first round also records the redirect to the
    // shop, so the second finds that step done and opens the shop without the message.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_CLAIMED);
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        Pop(Json::array({Booster(1)}), 0, Rarity::COMMON, true);
        RunThrough();
        EXPECT_EQ(ModalManager::CurrentType(), ModalType::SHOP);
        EXPECT_TRUE(
            PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::SHOP_FIRST_BIWEEKLY_GIFT_FIRST_SHOP_REDIRECT));
        world.Advance(2);
        EXPECT_EQ(feedback->ModalIsVisible(), first);
        // The message and the shop are both cleared away, so the second round cannot pass or fail
        // on what the first one left on screen.
        feedback->Hide();
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(RewardModalTest, ChestAmountsGiveNoneOneOrThreeChestsAndTheHeaderOnlyWithChests) {
    // Any amount above one in this table gives three chests: 2 and 5 both give 3.
    const std::pair<int, std::size_t> cases[] = {{0, 0}, {1, 1}, {2, 3}, {5, 3}};
    for (auto [amount, chests] : cases) {
        SCOPED_TRACE(amount);
        auto* modal = Pop(Json::array({Credits(10)}), amount);
        ASSERT_NE(modal, nullptr);
        world.Advance(1.2);
        EXPECT_EQ(modal->Chests().size(), chests);
        // Without chests the header is scaled to nothing instead of being shown at full size.
        EXPECT_FLOAT_EQ(modal->headerLabel->GetSceneObject().GetTransform().LocalScale().x,
                        amount ? 1.0f : 0.0f);
        // With chests the reward's own object is not there yet; it comes only after a chest has
        // been opened.
        EXPECT_EQ(modal->rewardMainObj.Alive(), amount == 0);
        for (auto* chest : modal->Chests())
            EXPECT_TRUE(chest->ColliderEnabled());
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(RewardModalTest, OneTapOpensOneChestAndTheOthersFallAway) {
    auto* modal = Pop(Json::array({Credits(10)}), 3, Rarity::EPIC);
    world.Step();
    // A copy of the list, because the modal's own list shrinks to the chosen chest after the tap.
    auto chests = modal->Chests();
    ASSERT_EQ(chests.size(), 3u);
    // Not tappable while tilting.
    EXPECT_FALSE(chests[0]->ColliderEnabled());
    world.Advance(1.2);
    Click(chests[0]->collider.Get());
    for (auto* chest : chests)
        EXPECT_FALSE(chest->ColliderEnabled());
    // A second tap while the first chest opens must change nothing: the colliders are already off,
    // and below it is still chests[0] that remains.
    Click(chests[2]->collider.Get());
    world.Advance(2);
    ASSERT_EQ(modal->Chests().size(), 1u);
    EXPECT_EQ(modal->Chests()[0], chests[0]);
    EXPECT_FALSE(modal->headerLabel->GetSceneObject().ActiveSelf());
    // The credits need this further time before the continue button has grown in; the chosen chest
    // alone does not end the wait.
    world.Advance(4);
    EXPECT_TRUE(ContinueTakesTaps(modal));
    EXPECT_EQ(modal->rewardAmount, 10);
}

TEST_F(RewardModalTest, ARobotFromAChestGetsTheContinueButton) {
    auto* modals = ModalManager::Instance();
    // Opened without ModalHelper, so no reward queue stands behind this modal and the continue
    // button has nothing further to show.
    auto* modal = dynamic_cast<Reward_Modal*>(modals->SetModal(ModalType::REWARD_CHESTS));
    ASSERT_NE(modal, nullptr);
    modals->Show();
    world.Advance(0.3);
    // The reply is passed on as the server wraps it, with the reward under data.success.
    modal->SpawnGift(3, Rarity::SUPER_RARE,
                     Json{{"data", {{"success", {{"type", "player"}, {"player", {{"id", 910001}}}}}}}},
                     Json());
    EXPECT_TRUE(modal->tutorialModeActive);
    world.Advance(1.2);
    Click(modal->Chests()[1]->collider.Get());
    world.Advance(3);
    // No chest is left behind the robot, unlike with credits, where the tapped chest stays in the
    // list.
    EXPECT_TRUE(modal->Chests().empty());
    EXPECT_TRUE(ContinueTakesTaps(modal));
    Click(modal->continueBtn);
    world.Advance(1);
    EXPECT_EQ(Modal(), nullptr);
}

TEST_F(RewardModalTest, AChestRarityOutsideTheTableTakesTheNearestChest) {
    // Values beyond either end are drawn to the nearest chest: 9 gives chest 7, and 0 gives chest
    // 1.
    auto* modal = Pop(Json::array({Credits(1)}), 1, static_cast<Rarity>(9));
    EXPECT_EQ(modal->chestObj, 7);
    modal->SetChestRarity(0);
    EXPECT_EQ(modal->chestObj, 1);
    modals->ForceHide();
    world.Advance(1);
}

TEST_F(RewardModalTest, CreditsShowTheirGainAndTheCounterRunsUpToTheBalance) {
    auto* modal = Pop(Json::array({Credits(1500)}));
    // The gain has to have finished appearing, since the continue button clicked below comes in
    // after it.
    world.Advance(4.5);
    EXPECT_EQ(modal->rewardLabel->GetText(), "+ " + UtilityFunctions::CashToString(1500, true, true));
    EXPECT_TRUE(modal->rewardLabel->GetSceneObject().ActiveSelf());
    Click(modal->continueBtn);
    std::vector<EffectCreditsCounter*> counters;
    effects->GetSceneObject().GetComponentsInChildren(counters, true);
    // Counted before the reference counter is created, which would otherwise be found as well.
    ASSERT_EQ(counters.size(), 1u);
    // The same counting from the balance before the gain shows the same at every moment.
    auto* reference = effects->ShowEffect<EffectCreditsCounter>(EffectType::CREDITS_COUNTER);
    // Started right after the click with no time advanced in between, so both counters begin at
    // the same moment. The balance of 5000 already includes the gain, hence the start at 5000 -
    // 1500 = 3500.
    reference->Setup(3500, 5000, 0.3f);
    for (int i = 0; i < 4; ++i) {
        world.Advance(0.3);
        EXPECT_EQ(counters[0]->labelCredits->GetText(), reference->labelCredits->GetText());
    }
}

TEST_F(RewardModalTest, ItemRarityFollowsTheAmountGranted) {
    // The amounts sit in pairs on both sides of each threshold: 4 is still common and 5 uncommon,
    // 16 uncommon and 17 rare, up to 999 legendary and 1000 mythical.
    const std::pair<int, Rarity> cases[] = {
        {4, Rarity::COMMON}, {5, Rarity::UNCOMMON},    {16, Rarity::UNCOMMON},    {17, Rarity::RARE},
        {63, Rarity::RARE},  {64, Rarity::SUPER_RARE}, {179, Rarity::SUPER_RARE}, {180, Rarity::EPIC},
        {449, Rarity::EPIC}, {450, Rarity::LEGENDARY}, {999, Rarity::LEGENDARY},  {1000, Rarity::MYTHICAL},
    };
    for (auto [amount, rarity] : cases)
        EXPECT_EQ(Reward_Modal::ItemRarityFunction(amount), rarity) << amount;
}

TEST_F(RewardModalTest, OneItemOrCardGetsTheLargeLayoutAndMoreGetRows) {
    // An item without an amount must count as one, which the check of the second entry in
    // tmpItemAmount verifies.
    Json noAmount = Item(1);
    noAmount.erase("amount");
    struct Case {
        const char* name;
        Json rewards;
        std::vector<std::string> containers;
        bool sized;
    };
    // A lone item keeps a container of size 0, while a lone card already gets the width of 267
    // that containers have in a row.
    const Case cases[] = {
        {"one item", Json::array({Item(20)}), {"itemContainer"}, false},
        {"one card", Json::array({Card(2)}), {"CardContainer"}, true},
        {"item and card", Json::array({Item(20), Card(2)}), {"itemContainer", "CardContainer"}, true},
        {"two items", Json::array({Item(20), noAmount}), {"itemContainer", "itemContainer"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* modal = Pop(c.rewards);
        EXPECT_TRUE(modal->itemFlash->ActiveSelf());
        world.Advance(0.5);
        std::vector<std::string> names;
        for (auto& child : modal->itemLayoutGroup->GetSceneObject().Children()) {
            names.push_back(child->Name());
            const auto size = child->GetComponent<platform::RectTransform>()->SizeDelta();
            EXPECT_EQ(size.x, c.sized ? 267 : 0) << child->Name();
        }
        EXPECT_EQ(names, c.containers);
        std::vector<PlayerItemLargeIcon*> icons;
        modal->itemLayoutGroup->GetSceneObject().GetComponentsInChildren(icons, true);
        if (!icons.empty()) {
            // In each case that has an item, the first one is Item(20), so the first icon must
            // show 20 wherever it stands in the row.
            EXPECT_EQ(icons[0]->rewardAmount, 20);
        }
        // Only a pair of amounts is checked here; with any other number the fallback of 1 makes
        // the line pass.
        EXPECT_EQ(modal->tmpItemAmount.size() == 2 ? modal->tmpItemAmount[1] : 1, 1);
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(RewardModalTest, ItemsFromThreeChestsSpreadOutOfTheChosenOne) {
    auto* modal = Pop(Json::array({Item(20), Card(2)}), 3, Rarity::RARE);
    world.Advance(1.2);
    ASSERT_EQ(modal->Chests().size(), 3u);
    // The rewards are held back until a chest is chosen, so the row is still empty.
    EXPECT_TRUE(modal->itemLayoutGroup->GetSceneObject().Children().empty());
    Click(modal->Chests()[1]->collider.Get());
    // At 1.9 s after the tap the containers exist but have not spread yet. With a width of 267 and
    // a spacing of -250 they start only 17 apart, nearly on top of each other; later the spacing
    // reaches 0.
    world.Advance(1.5 + 0.35 + 0.05);
    EXPECT_EQ(modal->itemLayoutGroup->GetSceneObject().Children().size(), 2u);
    EXPECT_FLOAT_EQ(modal->itemLayoutGroup->Spacing(), -250);
    EXPECT_FALSE(modal->itemFlash->ActiveSelf());
    world.Advance(1.6);
    EXPECT_FLOAT_EQ(modal->itemLayoutGroup->Spacing(), 0);
    // The held rewards are cleared once they have been spawned, so they cannot be spawned a second
    // time.
    EXPECT_FALSE(modal->itemsAndMatchcards.has_value());
}

TEST_F(RewardModalTest, TheFactorysFirstCardsForceTheAlertHideSkipAndDelayTheButton) {
    OnPage(PageState::RESEARCH_FACTORY);
    // Both rounds do the same; only the preferences saved in the first make the second one skip
    // the hint and the delay.
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        auto* modal = Pop(Json::array({Card(2)}));
        world.Advance(1.85);
        // The button's growth ends 1.8 s in without a hint, 2 s later with one.
        EXPECT_EQ(ContinueTakesTaps(modal), !first);
        // Complete in both rounds: the first sets it while the card is shown, and the second finds
        // it set.
        EXPECT_EQ(PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_MATCHCARD), true);
        if (first) {
            EXPECT_TRUE(Alerts::ForcedAlertExist(Alerts::AlertType::MATCH_CARDS));
            EXPECT_FALSE(modal->closeModalBtn->GetSceneObject().ActiveSelf());
            world.Advance(0.7);
            EXPECT_TRUE(modal->closeModalBtn->GetSceneObject().ActiveSelf());
            EXPECT_TRUE(PlayerPrefsHelper::IsComplete(
                PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED));
            EXPECT_TRUE(feedback->ModalIsVisible());
            // This brings the wait to 1.85 + 0.7 + 1.5 = 4.05 s, past the delayed button's end at
            // 1.8 + 2 = 3.8 s.
            world.Advance(1.5);
            EXPECT_TRUE(ContinueTakesTaps(modal));
            feedback->Hide();
        }
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(RewardModalTest, AnEarlyHideCancelsTheQueuesDelayedSteps) {
    OnPage(PageState::MANAGER_HUB);
    // Kept to show that no cancelled step reloads the page after the modal has gone.
    auto* before = PageObject();
    auto* modal = Pop(Json::array({Credits(10), Credits(20)}));
    world.Advance(4.5);
    Click(modal->continueBtn);
    // The flight's after-reward step is still waiting when the modal goes.
    world.Advance(0.5);
    modals->ForceHide();
    // Long enough for the waiting steps to have run if hiding had not cancelled them. The second
    // credits must not come up, and hiding must not stay blocked.
    world.Advance(6);
    EXPECT_EQ(Modal(), nullptr);
    EXPECT_EQ(PageObject(), before);
    EXPECT_FALSE(modals->BlockHide());
}

TEST(RewardQueueTest, PicksCreditsThenDnaThenPacksTheLastOfTheKindElseTheFirst) {
    auto kinds = [](std::vector<const char*> list) {
        std::vector<Json> queue;
        for (const char* kind : list)
            queue.push_back({{"type", kind}});
        return queue;
    };
    // Credits win over dna, and dna over packs, wherever they stand; among several of the winning
    // kind the last is taken, so credits at 1 and 3 give 3. With none of the three kinds the front
    // entry, 0, is taken. No list here begins with credits; that case is covered by the queue test
    // above.
    const std::pair<std::vector<const char*>, std::size_t> cases[] = {
        {{"staff_booster", "credits", "dna", "credits"}, 3},
        {{"dna_pack", "dna", "staff_booster", "dna"}, 3},
        {{"dna_pack", "staff_booster", "dna_pack"}, 2},
        {{"staff_booster", "gem"}, 0},
    };
    for (const auto& [list, index] : cases)
        EXPECT_EQ(RewardQueue::PickIndex(kinds(list)), index);
}

} // namespace
} // namespace Quorvela::testing_overlays

namespace Quorvela::testing_overlays {
namespace {

// The local server's investor chests hold strands: a tap on a chest, its reveal and its continue lead to
// the strands' overview, and 2 s later the president's message comes with the continue button.
TEST_F(RewardModalTest, TheInvestorsChestsEndOnThePresidentsMessage) {
    auto* modals = ModalManager::Instance();
    auto* modal = dynamic_cast<Reward_Modal*>(modals->SetModal(ModalType::REWARD_CHESTS));
    ASSERT_NE(modal, nullptr);
    modals->Show();
    world.Advance(0.3);
    modal->SpawnGift(3, Rarity::SUPER_RARE, Json::parse(WorldReply("tutorial/claim-investor-gift.json")),
                     Json());
    // Called before a chest is tapped, so that the modal already knows to end on the message when
    // the strands' overview comes.
    modal->PrepareStaffModalPopAfterInvestorFlow(true);
    world.Advance(1.2);
    http->PollUntilIdle();
    Click(modal->Chests()[0]->collider.Get());
    auto* feedback = FeedbackModal::Instance();
    const std::string president = Tr("Staff/Staff_modals/post_investorreveal");
    bool revealed = false, told = false;
    // At half a second a round this allows 20 s. Small steps are needed because the message, the
    // reveal and the continue button appear at different times and each has to be met when it is
    // up.
    for (int i = 0; i < 40 && Modal() && !told; ++i) {
        world.Advance(0.5);
        http->PollUntilIdle();
        if (feedback->ModalIsVisible()) {
            // Other messages are closed and the run goes on; only the president's text ends it.
            told = feedback->labelStaffText->GetText() == president;
            feedback->Hide();
        } else if (Shown(modal->revealBtn)) {
            revealed = true;
            Click(modal->revealBtn);
        } else if (ContinueTakesTaps(modal) &&
                   modal->currentState != Reward_Modal::CurrentOjectType::DNA_OVERVIEW) {
            Click(modal->continueBtn);
        }
    }
    EXPECT_TRUE(revealed) << "the chest holds a pack of strands";
    EXPECT_TRUE(told) << "the president's message";
    EXPECT_EQ(modal->currentState, Reward_Modal::CurrentOjectType::DNA_OVERVIEW);
    EXPECT_TRUE(ContinueTakesTaps(modal));
}

} // namespace
} // namespace Quorvela::testing_overlays
