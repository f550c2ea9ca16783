/*
 * Runs the player items page against canned replies: the offer cards with their countdown, the
 * squad overview and the item upgrade list. Open queues a reply, shows the page and returns the
 * slide; OpenList reaches the upgrade list through the developer test page instead. Card updates
 * and sales are raised through GameCardManager's events, and the tests then read the lists' data,
 * the row views and the number of requests. Since a reload may replace what is shown, slides and
 * rows are looked up again after one. Replies have to be queued before the step that makes the
 * page ask for them.
 */
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "research/items/ItemUpgradeDevActions.h"
#include "research/items/PlayerItemOffer.h"
#include "research/items/PlayersPlayerItemsOverview_ScrollerController.h"
#include "research/items/PlayersPlayerItemsPlayerCell.h"
#include "research/items/PlayersPlayerItems_Page.h"
#include "research/items/PlayersPlayerItems_ScrollerController.h"
#include "research/items/PlayersPlayerItems_Slide.h"

#include "model/Player.h"
#include "shop/rewards/Reward_Modal.h"
#include "squad/items/PlayerItemSell_Modal.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/devpages/DevPages.h"
#include "ui/devpages/Test_Slide.h"
#include "ui/items/PlayerItemButton.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela::testing_research {
namespace {

using platform::Json;
using SlotLook = PlayerItemButton::State;

constexpr char kItems[] = "/api/v1/club/get-items";

Json Item(int kind, int amount) {
    return {{"item_id", kind}, {"rarity", 1}, {"amount", amount}, {"can_upgrade", false}};
}

// A robot of the squad: best skill (attack), item slots and fitted items (kind, rarity, upgradable).
Json FittedRobot(int id, int skill, int slots, std::vector<std::tuple<int, int, bool>> fitted = {}) {
    // Each tuple becomes one fitted item, in slot order: the first fills slot 0, the next slot 1.
    // Slots beyond the tuples stay open up to the given slot count.
    Json items = Json::array();
    for (auto [kind, rarity, upgradable] : fitted)
        items.push_back({{"item_id", kind}, {"rarity", rarity}, {"amount", 1}, {"can_upgrade", upgradable}});
    return {{"id", id},
            {"name", "Robot " + std::to_string(id)},
            {"skill_sum", {{"a", skill}, {"m", 1}, {"d", 1}}},
            {"item_slots", slots},
            {"items", items}};
}

// The item cost is the price of a single item: ten at 100 make 1000, and 25 % off leaves 750. The
// upgrade costs are keyed by rarity, so "3" with value 3 means that reaching rarity 3 takes three
// items. Without offers the "offers" key is left out altogether instead of being sent as an empty
// array.
Json Items(bool withOffers, Json players = Json::array(), int itemCost = 100) {
    Json data{{"item_cost", itemCost},
              {"upgrade_costs", {{"1", 2}, {"3", 3}}},
              {"items", Json::array({Item(1, 3), Item(2, 20)})},
              {"players", players},
              {"sell_value", 40}};
    if (withOffers) {
        Json first = Item(2, 10);
        // The two countdowns differ, 30 and 90 seconds, so a reload at about 30 seconds shows that
        // the earliest end counts.
        first.update({{"expires_in", 30}, {"discount", 25}, {"offer_id", 7}});
        // The server's rarity is not the card's: 5 items make an uncommon stack.
        Json second = Item(5, 5);
        second.update({{"rarity", 6}, {"expires_in", 90}, {"discount", 40}, {"offer_id", 8}});
        data["offers"] = Json::array({first, second});
    }
    return {{"data", data}, {"error", nullptr}};
}

// Upgradable, two open slots, all slots filled, in the server's order.
Json ItemSquad() {
    // Expected on screen as 3, 4, 5, 2, 1. Robots 3 and 4 have upgradable items and tie at skill
    // 60, so they keep the server's order. Robots 5 and 2 have open slots and go by skill, 80
    // before 50. Robot 1 comes last despite its 90, because both its slots are filled.
    return Json::array({FittedRobot(1, 90, 2, {{1, 1, false}, {2, 1, false}}), FittedRobot(2, 50, 3),
                        FittedRobot(3, 60, 3, {{1, 3, true}}),
                        FittedRobot(4, 60, 2, {{2, 1, false}, {1, 2, true}}),
                        FittedRobot(5, 80, 3, {{2, 1, false}})});
}

class PlayersPlayerItemsTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        PlayersPlayerItems_Page::RegisterTemplate();
        ServePage(PageState::PLAYERS_PLAYER_ITEMS, PlayersPlayerItems_Page::LOAD_PATH, true);
        Reward_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::REWARD_CHESTS, "RewardChests_Modal"});
        // The lists lay out rows only in a screen of the game's size.
        DrawPages(pages);
    }
    PlayersPlayerItems_Slide* Open(bool withOffers, Json players = ItemSquad(),
                                   PageOptionsPtr options = nullptr, int itemCost = 100) {
        // The reply goes in before ShowPage, since showing the page triggers the request. The one
        // second after it lets the reply arrive and the rows be laid out.
        Answer(kItems, Items(withOffers, std::move(players), itemCost));
        pages->ShowPage(PageState::PLAYERS_PLAYER_ITEMS, options ? options : PageOptions::GetInstance(),
                        false);
        world.Advance(1);
        return ShownSlide<PlayersPlayerItems_Slide>();
    }
    std::size_t Calls() const { return http->RequestsTo(kItems).size(); }
    // Reads the ids from the list's data and not from its views, so rows scrolled out of sight
    // count too.
    static std::vector<std::int64_t> Rows(const PlayersPlayerItemsOverview_ScrollerController& list) {
        std::vector<std::int64_t> ids;
        for (const auto& player : list.listData)
            ids.push_back(player->id);
        return ids;
    }
    // Gives null while the button has no placed prefab, which is why the first use of it is
    // asserted before its text is read.
    static platform::Text* PriceLabel(PlayerItemOffer* card, bool previous) {
        auto* placed = card->button->PlacedPrefab();
        return placed ? (previous ? placed->buttonLabelPreviousPrice : placed->buttonLabelRight) : nullptr;
    }
};

TEST_F(PlayersPlayerItemsTest, OfferCardsShowTheirRarityAndPrices) {
    auto* slide = Open(true);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->offerHolder->ActiveSelf());
    EXPECT_EQ(slide->offerID[0], 7);
    // Reads the "1" entry of the upgrade costs, whose value is 2; the number passed in is the
    // rarity key, not a position.
    EXPECT_EQ(slide->GetUpgradeCost(1), 2);
    ASSERT_EQ(slide->offers.size(), 2u) << "two offers, two cards";
    EXPECT_EQ(slide->offers[0]->saleLabel->GetText(), "-25%");
    ASSERT_NE(PriceLabel(slide->offers[0], true), nullptr);
    EXPECT_NE(PriceLabel(slide->offers[0], true)->GetText().find("1000"), std::string::npos);
    EXPECT_NE(PriceLabel(slide->offers[0], false)->GetText().find("750"), std::string::npos);
    // A search from the end limited to position 0 succeeds only if the label starts with the word.
    EXPECT_EQ(slide->offers[1]->label->GetText().rfind("Uncommon", 0), 0u)
        << slide->offers[1]->label->GetText();
    EXPECT_FALSE(slide->offers[0]->button->PlacedPrefab()->useConfirm) << "750 credits buy at one tap";
    EXPECT_FLOAT_EQ(slide->overviewScroller->listView->GetPadding().top,
                    PlayersPlayerItems_Slide::TOP_PADDING_OFFERS);
    // One tap buys the cheap offer by its type and id.
    Answer("/api/v1/club/buy-items",
           {{"data", {{"rewards", Json::array({{{"type", "item"}, {"amount", 10}, {"item", Item(2, 10)}}})}}},
            {"error", nullptr}});
    // A single click has to be enough here, because the button was just seen to need no
    // confirmation.
    Click(slide->offers[0]->button->PlacedPrefab()->clickBehaviour);
    world.Advance(1);
    const auto buys = http->RequestsTo("/api/v1/club/buy-items");
    ASSERT_EQ(buys.size(), 1u);
    // The 2 is the item's kind and the 7 the offer's own id; both fields are checked because they
    // come from different keys of the reply.
    EXPECT_EQ(FakeHttpClient::Field(buys[0].request, "item_id"), "2");
    EXPECT_EQ(FakeHttpClient::Field(buys[0].request, "offer_id"), "7");
    EXPECT_NE(dynamic_cast<Reward_Modal*>(modals->CurrentModal()), nullptr);
}

TEST_F(PlayersPlayerItemsTest, AnExpensiveOfferShowsExactPricesAndAsksForASecondTap) {
    // 10 × 33 554 433 at 25 % off: beyond what single precision holds, and above the confirmation line.
    auto* slide = Open(true, ItemSquad(), nullptr, 33554433);
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->offers.size(), 2u);
    EXPECT_EQ(PriceLabel(slide->offers[0], true)->GetText().find("335544330"), 0u)
        << PriceLabel(slide->offers[0], true)->GetText();
    EXPECT_NE(PriceLabel(slide->offers[0], false)->GetText().find("251658247.5"), std::string::npos)
        << PriceLabel(slide->offers[0], false)->GetText();
    auto* expensive = slide->offers[0]->button->PlacedPrefab();
    EXPECT_TRUE(expensive->useConfirm);
    // Counted before the click, so the check is that the first tap adds no request. The confirmOn
    // check after it shows that the tap was noticed and not lost.
    const auto buys = http->RequestsTo("/api/v1/club/buy-items").size();
    Click(expensive->clickBehaviour);
    world.Advance(1);
    EXPECT_EQ(http->RequestsTo("/api/v1/club/buy-items").size(), buys) << "the first tap only asks";
    EXPECT_TRUE(expensive->confirmOn());
}

TEST_F(PlayersPlayerItemsTest, WithoutOffersTheHolderIsHidden) {
    auto* slide = Open(false);
    ASSERT_NE(slide, nullptr);
    EXPECT_FALSE(slide->offerHolder->ActiveSelf());
    // The stock in the reply has two entries, so the buttons at 0 and 1 are used and the one at 2
    // is switched off.
    EXPECT_TRUE(slide->itemButtons[1]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(slide->itemButtons[2]->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(slide->overviewScroller->listView->GetPadding().top,
                    PlayersPlayerItems_Slide::TOP_PADDING_NO_OFFERS);
    // With no offers above it, the item row takes a different height, and the list's top padding
    // changes along with it. The two constants belong together.
    EXPECT_FLOAT_EQ(slide->itemButtonLayoutGroup->GetTransform().LocalPosition().y,
                    PlayersPlayerItems_Slide::ITEM_ROW_Y_NO_OFFERS);
}

// A slide that reads its reply again shows that reply's offers only: none stacked on the last ones, and
// none kept from a reply that had offers when the next has none.
TEST_F(PlayersPlayerItemsTest, ASecondReplyReplacesTheOffers) {
    auto* slide = Open(true);
    ASSERT_NE(slide, nullptr);
    // Counts the cards under the layout group in the scene instead of trusting the offers vector.
    // A card dropped from the vector but left in the scene would show up here.
    const auto cardsShown = [&] {
        std::vector<PlayerItemOffer*> cards;
        slide->offerLayoutGroup->GetComponentsInChildren(cards, true);
        return cards.size();
    };
    ASSERT_EQ(cardsShown(), 2u);
    // Loads the same reply a second time on the same slide; if old cards were kept, there would be
    // four.
    slide->LoadData();
    world.Advance(1);
    EXPECT_EQ(slide->offers.size(), 2u);
    EXPECT_EQ(cardsShown(), 2u);

    Answer(kItems, Items(false));
    slide->LoadData();
    world.Advance(1);
    EXPECT_TRUE(slide->offers.empty());
    EXPECT_EQ(cardsShown(), 0u);
    EXPECT_FALSE(slide->offerHolder->ActiveSelf());
    // The countdown of the offers that are gone asks for nothing.
    const auto calls = Calls();
    // A hundred seconds outlast both earlier countdowns of 30 and 90, so a timer left over from
    // either would have fired.
    world.Advance(100);
    EXPECT_EQ(Calls(), calls);
}

TEST_F(PlayersPlayerItemsTest, TheCountdownsEndReloadsTheOffers) {
    ASSERT_NE(Open(true), nullptr);
    const auto calls = Calls();
    // Open has already used one second, so this stands at about 21 of the first offer's 30
    // seconds. The next step reaches 36, past the first end but well short of the second at 90,
    // hence exactly one reload.
    world.Advance(20);
    EXPECT_EQ(Calls(), calls);
    world.Advance(15);
    EXPECT_EQ(Calls(), calls + 1);
}

// An offer the server sends as run out is asked for again ever more rarely, not every second for good.
TEST_F(PlayersPlayerItemsTest, AnOfferWithNoTimeLeftReloadsWithGrowingWaits) {
    // Zero, a negative number and null must all be treated as time run out. Null matters because
    // it is present in the reply but holds no number.
    for (const Json& left : {Json(0), Json(-5), Json(nullptr)}) {
        SCOPED_TRACE(left.dump());
        Json reply = Items(true, ItemSquad());
        for (auto& offer : reply["data"]["offers"])
            offer["expires_in"] = left;
        Answer(kItems, reply);
        pages->ShowPage(PageState::PLAYERS_PLAYER_ITEMS, PageOptions::GetInstance(), false);
        world.Advance(1);
        // The baseline is taken one second after opening, when the first retry may already be out,
        // so the count from here on can be one lower. The first five waits add up to 31 seconds,
        // and a sixth of 32 would end after the window.
        const auto before = Calls();
        // Waits of 1, 2, 4, 8 and 16 seconds (then longer): at most six reloads in 40 seconds, not forty.
        world.Advance(40);
        EXPECT_GE(Calls() - before, 1u);
        EXPECT_LE(Calls() - before, 6u);
    }
}

TEST_F(PlayersPlayerItemsTest, TheSquadListsUpgradablePlayersFirstWithTheirSlots) {
    auto* slide = Open(false);
    ASSERT_NE(slide, nullptr);
    auto& list = *slide->overviewScroller;
    // Robot 1 has the best skill of all and still comes last, so the grouping by slots outranks
    // skill.
    EXPECT_EQ(Rows(list), (std::vector<std::int64_t>{3, 4, 5, 2, 1}));
    // Robot 3: three slots, one fitted upgradable item; the fourth and fifth slots are locked.
    auto* row = dynamic_cast<PlayersPlayerItemsPlayerCell*>(list.listView->GetCellViewAtDataIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->playerData->id, 3);
    EXPECT_FALSE(row->buttonItems[0]->holderLocked->ActiveSelf());
    EXPECT_TRUE(row->buttonItems[1]->labelAddItem->GetSceneObject().ActiveSelf()) << "an open slot";
    EXPECT_TRUE(row->buttonItems[3]->holderLocked->ActiveSelf()) << "beyond the robot's slots";
    // SlotState needs only a player and a slot index, so the states can be checked without a row
    // view. Robot 3 shows three of them: slot 0 filled and upgradable, 1 and 2 open, and 3 beyond
    // its three slots.
    const Player robot = *list.listData[0];
    const std::pair<int, SlotLook> slots[] = {{0, SlotLook::PLAYER_CARD_FILLED_AND_UPGRADEABLE},
                                              {1, SlotLook::PLAYER_CARD_OPEN},
                                              {2, SlotLook::PLAYER_CARD_OPEN},
                                              {3, SlotLook::PLAYER_CARD_LOCKED}};
    for (const auto& [k, state] : slots)
        EXPECT_EQ(PlayersPlayerItemsPlayerCell::SlotState(robot, k), state) << k;
    // The fifth entry is robot 1, whose second slot holds an item that cannot be upgraded; it
    // covers the plain filled state that robot 3 lacks.
    EXPECT_EQ(PlayersPlayerItemsPlayerCell::SlotState(*list.listData[4], 1), SlotLook::PLAYER_CARD_FILLED);
}

TEST_F(PlayersPlayerItemsTest, TheSquadFollowsTheCardOnlyWhileShown) {
    auto* slide = Open(false);
    ASSERT_NE(slide, nullptr);
    auto& list = *slide->overviewScroller;
    // Robot 4. The copied shared pointer keeps it alive while the event takes it out of the list.
    auto sold = list.listData[1];
    GameCardManager::OnPlayerSold().Invoke(sold);
    EXPECT_EQ(Rows(list), (std::vector<std::int64_t>{3, 5, 2, 1}));

    // A changed player reloads the page at its slide.
    const auto calls = Calls();
    // A new object with the same id. Comparing pointers right after the event, before time moves
    // on, shows that the list swaps the entry itself and does not wait for the reload.
    auto changed = std::make_shared<Player>(*list.listData[0]);
    GameCardManager::OnPlayerCardUpdate().Invoke(changed);
    EXPECT_EQ(list.listData[0], changed);
    world.Advance(1);
    EXPECT_EQ(Calls(), calls + 1);

    slide = ShownSlide<PlayersPlayerItems_Slide>();
    ASSERT_NE(slide, nullptr);
    // Deactivating the list has to stop it from reacting to both events.
    slide->overviewScroller->GetSceneObject().SetActive(false);
    GameCardManager::OnPlayerCardUpdate().Invoke(changed);
    GameCardManager::OnPlayerSold().Invoke(changed);
    world.Advance(1);
    EXPECT_EQ(Calls(), calls + 1) << "a hidden list reloads nothing";
    // Five again: the reload brought robot 4 back from the unchanged reply, and the sale raised
    // while the list was hidden removed nobody.
    EXPECT_EQ(slide->overviewScroller->listData.size(), 5u);
}

// --- The item upgrade list ---

// Five robots with upgradable jet packs: two reach EPIC, three RARE; robot 6's pack is locked.
Json UpgradeSquad() {
    // The rarity given is the fitted one, and an upgrade raises it by one: 2 leads to RARE and 4
    // to EPIC. Robot 6 has the best skill, 99, so it would stand out if the list ignored the
    // upgradable flag.
    return Json::array({FittedRobot(1, 70, 3, {{1, 2, true}}), FittedRobot(2, 95, 3, {{1, 2, true}}),
                        FittedRobot(3, 40, 3, {{1, 4, true}}), FittedRobot(4, 60, 3, {{1, 4, true}}),
                        FittedRobot(5, 80, 3, {{1, 2, true}}), FittedRobot(6, 99, 3, {{1, 5, false}})});
}

class ItemUpgradeListTest : public PlayersPlayerItemsTest {
protected:
    // The base SetUp runs first because it builds the scene and the modal configuration that this
    // one adds to.
    void SetUp() override {
        PlayersPlayerItemsTest::SetUp();
        PlayerItemSell_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM_SELL, "PlayerItemSell_Modal"});
    }
    // Through the developer test page, its only way in.
    PlayersPlayerItems_ScrollerController* OpenList() {
        Answer(kItems, Items(false, UpgradeSquad()));
        ItemUpgradeDevActions::Install();
        EXPECT_TRUE(DevPages::Install(*pages, true));
        pages->ShowPage(PageState::DEVELOPER_TEST_PAGE);
        world.Advance(1);
        auto* testPage = ShownSlide<Test_Slide>();
        EXPECT_NE(testPage, nullptr);
        // Exactly one action is expected, so the click below cannot land on another one.
        if (!testPage || testPage->actionButtons.size() != 1)
            return nullptr;
        Click(testPage->actionButtons[0]);
        world.Advance(1);
        auto* slide = ShownSlide<PlayersPlayerItems_Slide>();
        EXPECT_NE(slide, nullptr);
        if (!slide)
            return nullptr;
        EXPECT_TRUE(slide->upgradeListHolder->ActiveSelf());
        EXPECT_FALSE(slide->overviewCanvasGroup->GetSceneObject().ActiveSelf());
        return slide->upgradeScroller;
    }
    static PlayersPlayerItems_CellView* RowView(PlayersPlayerItems_ScrollerController& list, int row) {
        return dynamic_cast<PlayersPlayerItems_CellView*>(list.listView->GetCellViewAtDataIndex(row));
    }
    // Asks the controller for the row's size directly, which works whether or not the row has a
    // view at the moment.
    static float Height(PlayersPlayerItems_ScrollerController& list, int row) {
        return list.GetCellViewSize(*list.listView, row);
    }
};

TEST_F(ItemUpgradeListTest, ARowListsThreeCandidatesThenAllAfterShowMore) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cellDataList.size(), 2u);
    // Three player lines make 485 and five make 655, so a line adds 85. The boots row has no lines
    // and stays at 200.
    EXPECT_FLOAT_EQ(Height(*list, 0), 485);
    EXPECT_FLOAT_EQ(Height(*list, 1), 200) << "nobody can upgrade boots";
    auto* row = RowView(*list, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->labelAmount->GetText(), "x3");
    EXPECT_FALSE(row->seperatorLine->ActiveSelf());
    // Five candidates do not fit into three lines, so the third line becomes the show-more line
    // and two robots remain visible.
    ASSERT_EQ(row->playerCells.size(), 3u);
    // EPIC before RARE whatever the best skill; a locked pack is no candidate.
    EXPECT_EQ(row->playerCells[0]->playerData->id, 4);
    EXPECT_EQ(row->playerCells[1]->playerData->id, 3);
    EXPECT_TRUE(row->playerCells[2]->isShowMore);

    Click(row->playerCells[2]->clickBehaviour);
    world.Advance(1);
    EXPECT_FLOAT_EQ(Height(*list, 0), 655);
    // The row is fetched again because growing it may have given it another view.
    row = RowView(*list, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->playerCells.size(), 5u);
    for (auto* line : row->playerCells)
        EXPECT_FALSE(line->isShowMore);
    // The full order is 4 and 3 for EPIC, then 2, 5 and 1 for RARE by falling skill 95, 80, 70, so
    // robot 1 ends the row.
    EXPECT_EQ(row->playerCells[4]->playerData->id, 1);

    // The item button sells from the stock.
    Click(row->buttonPlayerItem->clickBehaviour);
    world.Advance(1);
    EXPECT_EQ(ModalManager::CurrentType(), ModalType::PLAYER_ITEM_SELL);
    modals->Hide();
    world.Advance(1);

    // Reloading hands the lines back and takes them out again instead of making new ones.
    const auto made = list->GetSceneObject().Children().size();
    list->RefreshScroller();
    list->RefreshScroller();
    EXPECT_EQ(list->GetSceneObject().Children().size(), made);
}

TEST_F(ItemUpgradeListTest, AnUpgradeOnTheCardTakesItsItemsOffTheStock) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->allPlayers.empty());
    // Robot 1's UNCOMMON pack becomes RARE: "upgrade_costs" "3", three items from a stock of three.
    auto previous = list->allPlayers[0];
    ASSERT_EQ(previous->id, 1);
    auto upgraded = std::make_shared<Player>(*previous);
    // The item is copied as well as the player. The list has to compare old and new rarity, and
    // changing a shared item would alter the old player too and hide the upgrade.
    auto item = std::make_shared<PlayerItem>(*previous->EquippedPlayerItems[0]);
    item->Rarity = RarityConfig::Rarity::RARE;
    item->CanUpgrade = false;
    upgraded->EquippedPlayerItems = {item};
    GameCardManager::OnPlayerCardUpdate().Invoke(upgraded);
    EXPECT_EQ(list->playerItems[0]->Amount, 0);
    // The updated player goes to the end of the list instead of keeping its place, so index 0 now
    // holds somebody else.
    EXPECT_EQ(list->allPlayers.back(), upgraded);
    // Robot 1 was one of five candidates; its pack can no longer be upgraded, which leaves four.
    EXPECT_EQ(list->cellDataList[0]->upgradeablePlayers.size(), 4u);
    auto* row = RowView(*list, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->labelAmount->GetText(), "x0");

    // Sells the robot that moved up to the front, itself a candidate, so the count falls from four
    // to three.
    GameCardManager::OnPlayerSold().Invoke(list->allPlayers[0]);
    EXPECT_EQ(list->cellDataList[0]->upgradeablePlayers.size(), 3u);
    EXPECT_FLOAT_EQ(Height(*list, 0), 485) << "three left, no show-more line";
    row = RowView(*list, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->playerCells.size(), 3u);
    for (auto* line : row->playerCells)
        EXPECT_FALSE(line->isShowMore);
}

} // namespace
} // namespace Quorvela::testing_research
