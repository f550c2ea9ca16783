/*
 * Drives the item modal of the player card from click to request: a test registers canned replies,
 * opens the modal for a player and a slot state, clicks its buttons and checks the view mode, the
 * posted fields and the card. The reply for the item data has to be registered before the modal
 * opens, because opening already advances the fake clock by a second. The modal manager, HTTP
 * client and clock come from the base scene, and the helpers of the fixture work on them. The
 * first two tests open nothing and call static functions of the modal with plain values.
 */
#include "tests/squad/card/PlayerCardTestSupport.h"

#include "core/localization/LocalizeHelper.h"
#include "model/PlayerItem.h"
#include "squad/items/PlayerItemRarityHighlighterItem.h"
#include "squad/items/PlayerItem_Modal.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/items/PlayerItemButtonDetailed.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/BackLogic.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_card {
namespace {

constexpr char kGetItems[] = "/api/v1/club/get-items";
constexpr char kGetItem[] = "/api/v1/club/get-item";
constexpr char kAddItem[] = "/api/v1/player/add-item";
constexpr char kUpgradeItem[] = "/api/v1/player/upgrade-item";
constexpr char kDestroyItem[] = "/api/v1/player/destroy-item";

// One item kind as "club/get-items" lists it.
Json ItemRecord(int kind, int amount, int rarity = 1) {
    Json values = Json::object();
    // Rarity r gives the bonuses r, 2r and 3r, so rarity 3 gives 3, 6 and 9. The three differ
    // within a rarity, so a label that reads the wrong bonus of its row shows up.
    for (int r = 1; r <= 7; ++r)
        values[std::to_string(r)] = {r, 2 * r, 3 * r};
    // The outfielder skills 1 to 3 and the keeper skills 4 to 6 do not overlap, so a test can tell
    // which of the two lists a label was built from.
    return {{"item_id", kind},     {"amount", amount},       {"rarity", rarity},
            {"skills", {1, 2, 3}}, {"gk_skills", {4, 5, 6}}, {"values", values}};
}
// The ten kinds in kind order with the given stock.
Json Stock(std::array<int, 10> amounts) {
    Json items = Json::array();
    // Kinds count from 1 and the array from 0: kind 9 takes its stock from amounts[8].
    for (int kind = 1; kind <= 10; ++kind)
        items.push_back(ItemRecord(kind, amounts[static_cast<std::size_t>(kind - 1)]));
    return items;
}
// The keys are rarities, and the cost of a step stands under the rarity it leads to: the upgrade
// test fits an item of rarity 3 and expects 47, the entry of 4, not the 12 under 3.
const Json kCosts{{"1", 1}, {"2", 4}, {"3", 12}, {"4", 47}, {"5", 90}, {"6", 200}, {"7", 0}};

class PlayerItemModalTest : public PlayerCardScene {
protected:
    // The base has to run first because it provides the modal manager. The modal is then added to
    // its config, so that SetModal can find it by type.
    void SetUp() override {
        PlayerCardScene::SetUp();
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM, "PlayerItem_Modal"});
    }
    // Returns null after a recorded failure when the manager gives no modal of this type. EXPECT
    // is used here because the ASSERT macros return without a value and would not compile in a
    // function that returns a pointer.
    PlayerItem_Modal* OpenModal(std::shared_ptr<Player> player, PlayerItemButton::State state,
                                int index = 0) {
        auto* modal = dynamic_cast<PlayerItem_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM));
        EXPECT_NE(modal, nullptr);
        if (!modal)
            return nullptr;
        // The manager keeps this hook after OpenModal has returned, so everything is captured by
        // value; the copied shared_ptr also keeps the player alive until Setup has run.
        modals->OnBeforeShow = [modal, player, state, index] { modal->Setup(player, state, index); };
        modals->Show();
        // A second of fake time lets the modal open and handle the reply to its first request, so
        // callers can check the loaded view at once.
        world.Advance(1);
        return modal;
    }
    // Failures are sent with status 200 as well and differ only in the "error" field of the body.
    // A second call for the same path replaces the reply, which the last test relies on when it
    // opens the modal three times.
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    static Json ItemsReply(const Json& items) {
        return {{"data", {{"items", items}, {"upgrade_costs", kCosts}, {"item_cost", 250}}},
                {"error", nullptr}};
    }
    // A player with one item and two slots. The item's own amount is 1, so any other stock that a
    // label shows must come from the reply to the item request.
    std::shared_ptr<Player> Fitted(int kind, int rarity) {
        return Robot({{"items", {ItemRecord(kind, 1, rarity)}}, {"item_slots", 2}});
    }
};

TEST_F(PlayerItemModalTest, TheUsableItemTestLooksAtTheKindsThePlayerCanWear) {
    struct Case {
        const char* name;
        std::vector<int> amounts;
        bool keeper;
        bool usable;
    };
    // Kind 9 (index 8) counts for outfielders only and kind 10 (index 9) for keepers only. The
    // lists with three and nine entries check that a missing kind counts as out of stock instead
    // of being read past the end.
    const Case cases[] = {
        {"a common kind", {0, 0, 3, 0, 0, 0, 0, 0, 0, 0}, false, true},
        {"gloves for an outfielder", {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, false, false},
        {"gloves for a keeper", {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, true, true},
        {"cluster mate for a keeper", {0, 0, 0, 0, 0, 0, 0, 0, 5, 0}, true, false},
        {"cluster mate for an outfielder", {0, 0, 0, 0, 0, 0, 0, 0, 5}, false, true},
        {"a list that ends early", {0, 0, 0}, false, false},
        {"a list without the keeper's kind", {0, 0, 0, 0, 0, 0, 0, 0, 5}, true, false},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<PlayerItem>> items;
        for (std::size_t i = 0; i < c.amounts.size(); ++i)
            items.push_back(
                PlayerItem::PlayerItemFromToken(ItemRecord(static_cast<int>(i) + 1, c.amounts[i])));
        EXPECT_EQ(PlayerItem_Modal::HasUsableItems(items, c.keeper), c.usable) << c.name;
    }
}

TEST_F(PlayerItemModalTest, CostsAndProgress) {
    // Key k lands at index k - 1, so "4" fills index 3 and the absent "3" leaves a 0 at index 2. A
    // reply with an array in place of the object gives all zeros.
    auto costs = PlayerItem_Modal::ReadUpgradeCosts(Json{{"1", 1}, {"2", 4}, {"4", 47}});
    EXPECT_EQ(costs, (std::array<int, 7>{1, 4, 0, 47, 0, 0, 0}));
    EXPECT_EQ(PlayerItem_Modal::ReadUpgradeCosts(Json::array()), (std::array<int, 7>{}));
    struct Case {
        int stock, target, have;
        float fill;
        bool reached;
    };
    // The stock is capped at the target: 60 of 47 shows as 47 and 100 percent, while 12 of 48 is
    // 25 percent. A target of 0 counts as reached with nothing held, which also avoids a division
    // by zero.
    const Case cases[] = {
        {47, 47, 47, 100, true}, {60, 47, 47, 100, true}, {12, 48, 12, 25, false}, {3, 0, 0, 100, true}};
    for (const auto& c : cases) {
        auto p = PlayerItem_Modal::Progress(c.stock, c.target);
        EXPECT_EQ(p.have, c.have) << c.stock << "/" << c.target;
        EXPECT_FLOAT_EQ(p.fillPercent, c.fill) << c.stock << "/" << c.target;
        EXPECT_EQ(p.reached, c.reached) << c.stock << "/" << c.target;
    }
}

TEST_F(PlayerItemModalTest, AnOpenSlotListsTheKindsWithTheKeepersGlovesInTheNinthPlace) {
    // The different amounts of kinds 9 and 10, 4 and 6, reveal which of them fills the ninth
    // place. Kind 2 is the one out of stock.
    Answer(kGetItems, ItemsReply(Stock({2, 0, 1, 1, 1, 1, 1, 1, 4, 6})));
    for (bool keeper : {false, true}) {
        auto player = Robot({{"is_gk", keeper}, {"items", {ItemRecord(1, 1)}}, {"item_slots", 2}});
        auto* modal = OpenModal(player, PlayerItemButton::State::PLAYER_CARD_OPEN);
        ASSERT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::SELECT_ITEM) << keeper;
        // Requests pile up over both rounds of the loop, so back() picks the one sent by the modal
        // just opened.
        EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kGetItems).back().request, "all"), "1");
        auto* ninth = modal->buttonsPlayerItemDetailed[8];
        EXPECT_EQ(ninth->labelAmount->GetText(), keeper ? "x6" : "x4") << keeper;
        // The fitted kind has its check mark and cannot be chosen again; a kind out of stock neither.
        auto* first = modal->buttonsPlayerItemDetailed[0];
        EXPECT_TRUE(first->checkMark->ActiveSelf());
        EXPECT_FALSE(first->button->clickBehaviour->isInteractable);
        EXPECT_FALSE(modal->buttonsPlayerItemDetailed[1]->button->clickBehaviour->isInteractable);
        EXPECT_TRUE(modal->buttonsPlayerItemDetailed[2]->button->clickBehaviour->isInteractable);
        // The modal must be gone before the next round opens it again for the keeper.
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(PlayerItemModalTest, WithoutUsableItemsTheFactoryIsOffered) {
    // The only stock is nine of kind 10, which this player cannot wear, so a full shelf still
    // leads to the view without items.
    Answer(kGetItems, ItemsReply(Stock({0, 0, 0, 0, 0, 0, 0, 0, 0, 9})));
    auto* card = Open(Robot());
    ASSERT_NE(card, nullptr);
    auto* modal = OpenModal(card->playerData, PlayerItemButton::State::PLAYER_CARD_OPEN);
    ASSERT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::NO_ITEMS);
    EXPECT_TRUE(modal->holderNoItems->ActiveSelf());
    EXPECT_EQ(modal->labelGoToFactory->GetText(), LocalizeHelper::Get("Players/Items/no items txt"));
    Click(modal->buttonGoTofactory);
    world.Advance(1);
    // Going to the factory has to close the card too, not only the modal, or it would stay on top
    // of the new page.
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(ShownPage(), PageState::RESEARCH_FACTORY);
}

TEST_F(PlayerItemModalTest, EquippingHoldsTheModalOpenThenUpdatesTheCard) {
    // Kind 1 has stock and the player wears nothing, so its button can be chosen, unlike in the
    // slot test above.
    Answer(kGetItems, ItemsReply(Stock({2, 0, 1, 1, 1, 1, 1, 1, 4, 6})));
    auto* card = Open(Robot({{"items", Json::array()}, {"item_slots", 2}}));
    std::shared_ptr<Player> updated;
    auto follow =
        GameCardManager::OnPlayerCardUpdate().Subscribe([&](std::shared_ptr<Player> p) { updated = p; });
    auto* modal = OpenModal(card->playerData, PlayerItemButton::State::PLAYER_CARD_OPEN);
    int equipped = 0;
    modal->OnItemEquip = [&] { ++equipped; };
    Click(modal->buttonsPlayerItemDetailed[0]->button->clickBehaviour);
    world.Step();
    ASSERT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::DETAILS_EQUIP);
    // While the details are open the manager refuses to hide the modal, so that going back leads
    // to the list instead of closing everything.
    EXPECT_TRUE(modals->BlockHide());
    // COMMON is highlighted; each row reads its bonuses and the outfielder's skill names.
    EXPECT_EQ(modal->rarityItems[0]->splitter->ActiveSelf(), true);
    EXPECT_EQ(modal->rarityItems[1]->splitter->ActiveSelf(), false);
    const auto kind = PlayerItem::PlayerItemFromToken(ItemRecord(1, 1));
    // Row 2 is rarity 3 and label 1 the second bonus, so the number is 2 * 3 = 6.
    EXPECT_EQ(modal->rarityItems[2]->labelsSkill[1]->GetText(),
              "6 " + LocalizeHelper::Skills(kind->SkillsOutfielder[1], false));
    EXPECT_EQ(modal->rarityItems[1]->labelRarity->GetColor(), UIColorPresets::GetColorF(ColorPresets::GREY));
    // Back returns to the list and lets the modal close again.
    BackLogic::GoBack();
    world.Step();
    EXPECT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::SELECT_ITEM);
    EXPECT_FALSE(modals->BlockHide());

    // The card takes the player from the server's reply and not from the choice made in the modal,
    // so the reply has to carry the fitted item.
    Json newPlayer = RobotRecord({{"items", {ItemRecord(1, 1)}}, {"item_slots", 2}});
    Answer(kAddItem, {{"data", {{"player", newPlayer}}}, {"error", nullptr}});
    Click(modal->buttonsPlayerItemDetailed[0]->button->clickBehaviour);
    world.Step();
    Click(modal->buttonDetailsEquip);
    world.Advance(1);
    const auto posted = http->RequestsTo(kAddItem);
    // Stops the test here when nothing was posted, since the next checks index the first request.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(posted[0].request, "player_id"), "1000001");
    EXPECT_EQ(FakeHttpClient::Field(posted[0].request, "item_id"), "1");
    EXPECT_EQ(equipped, 1);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->EquippedItemsCount(), 1);
    EXPECT_FALSE(modals->ModalIsVisible());
    // The card shows the new player.
    EXPECT_EQ(card->playerData, updated);
}

TEST_F(PlayerItemModalTest, AFilledSlotShowsItsUpgradeAndBuysWhatIsMissing) {
    Json item = ItemRecord(4, 12, 3);
    // The reply gives the stock of 12 and the rarity 3 that the labels are worked out from.
    Answer(kGetItem,
           {{"data", {{"item", item}, {"upgrade_costs", kCosts}, {"item_cost", 250}}}, {"error", nullptr}});
    Answer(kUpgradeItem, {{"data", nullptr}, {"error", "not_enough_credits"}});
    auto* card = Open(Fitted(4, 3));
    auto* modal = OpenModal(card->playerData, PlayerItemButton::State::PLAYER_CARD_FILLED_AND_UPGRADEABLE);
    ASSERT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::DETAILS_UPGRADE);
    EXPECT_EQ(FakeHttpClient::Field(http->RequestsTo(kGetItem).back().request, "item_id"), "4");
    EXPECT_NEAR(modal->rarityItemsHolder->GetTransform().LocalPosition().y,
                PlayerItem_Modal::RARITY_Y_UPGRADE, 1e-4);
    EXPECT_TRUE(modal->rarityItems[2]->splitter->ActiveSelf());
    // Raising RARE needs 47; 12 in stock leaves 35 to buy at 250 each.
    EXPECT_EQ(modal->labelUpgradeAmount->GetText(), "12 / 47");
    // With 12 of 47 the plain upgrade button makes way for the text about missing items and the
    // button that buys them.
    EXPECT_FALSE(Shown(modal->buttonDetailsUpgrade));
    EXPECT_TRUE(Shown(modal->labelUpgradeMoreItemsNeeded));
    auto* buy = modal->buttonBuyRemaining->PlacedPrefab();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->buttonLabelLeft->GetText(), LocalizeHelper::Get("Game/Shop/Buy") + " 35");
    // The price is 35 * 250 = 8750. The check searches for the number within the label because the
    // label may hold more than the digits.
    EXPECT_NE(buy->buttonLabelRight->GetText().find("8750"), std::string::npos);
    Click(buy->clickBehaviour);
    world.Advance(1);
    const auto posted = http->RequestsTo(kUpgradeItem);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(posted[0].request, "buy_items"), "35");
    // Short of credits: the card goes, the modal stays in its view.
    EXPECT_FALSE(GameCardManager::PlayerCardIsActive());
    EXPECT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::DETAILS_UPGRADE);
}

TEST_F(PlayerItemModalTest, ABuyAbove19000CreditsTakesASecondTap) {
    // The 35 missing items at 600 each cost 21000, which lies above the limit of 19000.
    Answer(kGetItem,
           {{"data", {{"item", ItemRecord(4, 12, 3)}, {"upgrade_costs", kCosts}, {"item_cost", 600}}},
            {"error", nullptr}});
    Answer(kUpgradeItem, {{"data", {{"player", RobotRecord()}}}, {"error", nullptr}});
    auto* modal = OpenModal(Fitted(4, 3), PlayerItemButton::State::PLAYER_CARD_FILLED);
    auto* buy = modal->buttonBuyRemaining->PlacedPrefab();
    ASSERT_NE(buy, nullptr);
    EXPECT_NE(buy->buttonLabelRight->GetText().find("21000"), std::string::npos);
    Click(buy->clickBehaviour);
    world.Advance(0.5);
    // The first tap may only ask for confirmation; nothing is posted before the second.
    EXPECT_TRUE(http->RequestsTo(kUpgradeItem).empty());
    Click(buy->clickBehaviour);
    world.Advance(0.5);
    EXPECT_EQ(http->RequestsTo(kUpgradeItem).size(), 1u);
}

TEST_F(PlayerItemModalTest, AMythicalItemShowsNoProgressButCanBeDestroyed) {
    // Rarity 7 is the highest, so there is no next step to show. The reply also leaves out the
    // item cost, and the details still have to open.
    Answer(kGetItem,
           {{"data", {{"item", ItemRecord(2, 3, 7)}, {"upgrade_costs", kCosts}}}, {"error", nullptr}});
    Json stripped = RobotRecord({{"items", Json::array()}, {"item_slots", 2}});
    Answer(kDestroyItem, {{"data", {{"player", stripped}}}, {"error", nullptr}});
    auto* card = Open(Fitted(2, 7));
    auto* modal = OpenModal(card->playerData, PlayerItemButton::State::PLAYER_CARD_FILLED);
    ASSERT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::DETAILS_UPGRADE);
    EXPECT_FALSE(Shown(modal->labelUpgradeAmount));
    EXPECT_FALSE(Shown(modal->labelUpgradeMoreItemsNeeded));
    Click(modal->buttonDetailsDestroy);
    world.Step();
    ASSERT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::DESTROY);
    // Cancelling has to return to the details without a request; the single request counted
    // further down belongs to the second attempt.
    Click(modal->buttonDestroyCancel);
    world.Step();
    EXPECT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::DETAILS_UPGRADE);
    Click(modal->buttonDetailsDestroy);
    world.Step();
    Click(modal->buttonDestroyConfirm);
    world.Advance(1);
    ASSERT_EQ(http->RequestsTo(kDestroyItem).size(), 1u);
    // The empty slots come from the stripped player in the reply, which the card has taken over.
    EXPECT_EQ(card->playerData->EquippedItemsCount(), 0);
    EXPECT_FALSE(modals->ModalIsVisible());
}

TEST_F(PlayerItemModalTest, ATargetOfNothingIsAFullBarAndMissingCostsShowOnlyTheTable) {
    // The costs hold only the entry of rarity 1, so the step from 2 to 3 reads as 0. The bar then
    // shows "0 / 0" and the upgrade is offered although the stock is 2.
    Answer(kGetItem,
           {{"data", {{"item", ItemRecord(5, 2, 2)}, {"upgrade_costs", {{"1", 1}}}}}, {"error", nullptr}});
    auto* modal = OpenModal(Fitted(5, 2), PlayerItemButton::State::PLAYER_CARD_FILLED);
    EXPECT_EQ(modal->labelUpgradeAmount->GetText(), "0 / 0");
    EXPECT_TRUE(Shown(modal->buttonDetailsUpgrade));
    modals->ForceHide();
    world.Advance(1);
    // Without any costs the view still opens for its rarity table, but the amount stays empty and
    // no destroy button is placed.
    Answer(kGetItem, {{"data", {{"item", ItemRecord(5, 2, 2)}}}, {"error", nullptr}});
    modal = OpenModal(Fitted(5, 2), PlayerItemButton::State::PLAYER_CARD_FILLED);
    EXPECT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::DETAILS_UPGRADE);
    EXPECT_EQ(modal->labelUpgradeAmount->GetText(), "");
    EXPECT_FALSE(modal->buttonDetailsDestroy->PlacedPrefab());
    modals->ForceHide();
    world.Advance(1);
    // A failed load shows nothing at all.
    Answer(kGetItem, {{"data", nullptr}, {"error", "item_not_found"}});
    // Setup has run, but without an item no view may be switched on, so all four holders have to
    // be inactive.
    modal = OpenModal(Fitted(5, 2), PlayerItemButton::State::PLAYER_CARD_FILLED);
    for (auto* holder :
         {modal->holderNoItems, modal->holderSelectItem, modal->holderDetails, modal->holderDestroy})
        EXPECT_FALSE(holder->ActiveSelf());
}

} // namespace
} // namespace Quorvela::testing_card
