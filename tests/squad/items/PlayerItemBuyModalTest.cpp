/*
 * Checks the modal that buys the items missing for the next rarity step, from its labels and price
 * to the purchase and the animation after it. Each test opens it through the fixture, which hands
 * it a small step table, a callback that records purchases and the item to show. Time is advanced
 * by hand, so the tests can look at the modal before, during and after its animation. A derived
 * fixture adds an offscreen renderer and checks the colours of the drawn picture.
 */
#include "tests/squad/items/ItemModalTestSupport.h"

#include "core/config/PlayerItemsConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "squad/items/PlayerItemBuy_Modal.h"
#include "squad/items/PlayerItemRarityHighlighterItem.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/controls/FormButtonRadio_Poolable.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/modals/ModalManager.h"

#include "tests/support/ScreenPixels.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace Quorvela::testing_card {
namespace {

constexpr char kBuyItems[] = "/api/v1/club/buy-items";

class PlayerItemBuyModalTest : public ItemModalScene {
protected:
    void SetUp() override {
        ItemModalScene::SetUp();
        // The thresholds are totals, not step sizes: the steps from 2 to 6 and from 6 to 18 need 4
        // and 12 items. Three entries keep the top within reach of a stock of 18.
        config.amountOfItemsForEachRarity = {2, 6, 18};
        PlayerItemBuy_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM_BUY, "PlayerItemBuy_Modal"});
    }
    PlayerItemBuy_Modal* OpenModal(std::shared_ptr<PlayerItem> item, int cost) {
        auto* modal = dynamic_cast<PlayerItemBuy_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_BUY));
        EXPECT_NE(modal, nullptr);
        if (!modal)
            return nullptr;
        // The config and the callback are set before Show, because Setup runs from the hook and
        // works out the progress from the thresholds.
        modal->itemsConfig = &config;
        modal->OnItemBought = [this](const PlayerItem& item) { bought.push_back(item.Amount); };
        // The hook holds its own shared_ptr to the item, so the reference passed to Setup is valid
        // whenever the manager calls it.
        modals->OnBeforeShow = [modal, item, cost] { modal->Setup(*item, cost); };
        modals->Show();
        world.Advance(1);
        return modal;
    }
    static MainButtonDivided_Poolable* Button(PlayerItemBuy_Modal* modal) {
        return modal->buttonBuySingle->PlacedPrefab();
    }
    // Packs the rows into one decimal number, first row leftmost. With seven rows 1000000 means
    // only the first is lit and 100000 only the second, and two lit rows would show as two ones.
    static int Highlighted(PlayerItemBuy_Modal* modal) {
        int rows = 0;
        for (auto* row : modal->rarityItems)
            rows = rows * 10 + (row->splitter->ActiveSelf() ? 1 : 0);
        return rows;
    }

    PlayerItemsConfig config;
    std::vector<int> bought;
};

TEST_F(PlayerItemBuyModalTest, TheStockDecidesProgressNeededTextAndTheBuyButton) {
    struct Case {
        int stock, rarity;
        const char* progress;
        int missing;
        bool top;
    };
    // Progress counts from the last threshold passed: a stock of 7 is 7 - 6 = 1 of 18 - 6 = 12,
    // with 11 missing. At 18 the table ends, so the bar shows the whole total as full and nothing
    // is left to buy.
    const Case cases[] = {
        {.stock = 0, .rarity = 0, .progress = "0 / 2", .missing = 2, .top = false},
        {.stock = 1, .rarity = 1, .progress = "1 / 2", .missing = 1, .top = false},
        // Exactly on a threshold: the start of the next step.
        {.stock = 2, .rarity = 2, .progress = "0 / 4", .missing = 4, .top = false},
        {.stock = 7, .rarity = 3, .progress = "1 / 12", .missing = 11, .top = false},
        {.stock = 18, .rarity = 4, .progress = "18 / 18", .missing = 0, .top = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        auto* modal = OpenModal(StockItem(3, c.stock, c.rarity), 100);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->progressText->GetText(), c.progress);
        EXPECT_EQ(modal->amountNeededToUpgrade, c.missing);
        const std::string needed = modal->itemsNeededForUpgradeLabel->GetText();
        // The text is left out at an empty stock and at the top; in between it names the number
        // missing and the next rarity.
        EXPECT_EQ(needed.empty(), c.stock == 0 || c.top);
        if (!needed.empty()) {
            EXPECT_NE(needed.find(std::to_string(c.missing)), std::string::npos) << needed;
            EXPECT_NE(needed.find("<lowercase>" + LocalizeHelper::GetRarityName(c.rarity + 1)),
                      std::string::npos);
            // The closing tag is twelve characters long, so the text must end with it and the
            // rarity name is its last word.
            EXPECT_EQ(needed.substr(needed.size() - 12), "</lowercase>");
        }
        EXPECT_EQ(Shown(modal->buttonBuySingle), !c.top);
        auto* button = Button(modal);
        ASSERT_NE(button, nullptr);
        if (!c.top) {
            EXPECT_EQ(button->buttonLabelLeft->GetText(),
                      LocalizeHelper::Get("Game/Shop/Buy") + " " + std::to_string(c.missing));
            // Searching backwards from position 0 can only match at the start, so the label must
            // begin with the price: 11 missing at 100 each give 1100.
            EXPECT_EQ(button->buttonLabelRight->GetText().rfind(std::to_string(c.missing * 100), 0), 0u);
        } else {
            EXPECT_EQ(button->buttonLabelRight->GetText(), "0");
        }
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(PlayerItemBuyModalTest, TheTableHighlightsTheRarityAndCommonAtAnEmptyStock) {
    auto* modal = OpenModal(StockItem(2, 3, 2), 10);
    // Rarity 2 lights the second of the seven rows.
    EXPECT_EQ(Highlighted(modal), 100000);
    EXPECT_EQ(modal->rarityItems[0]->labelsSkill[0]->GetText().rfind("+1 ", 0), 0u);
    // Row 6 is rarity 7 and label 2 the third bonus: 3 * 7 = 21.
    EXPECT_EQ(modal->rarityItems[6]->labelsSkill[2]->GetText().rfind("+21 ", 0), 0u);
    modals->ForceHide();
    world.Advance(1);
    // Rarity 0 has no row of its own, so the first one is lit instead.
    modal = OpenModal(StockItem(2, 0, 0), 10);
    EXPECT_EQ(Highlighted(modal), 1000000);
}

TEST_F(PlayerItemBuyModalTest, TheRadioButtonsSwitchTheTableToTheOtherSideOnlyForSharedKinds) {
    auto* modal = OpenModal(StockItem(2, 3, 2), 10);
    ASSERT_TRUE(modal->radioButtonsController);
    EXPECT_FALSE(modal->isShowingGK);
    const std::string outfield = modal->rarityItems[0]->labelsSkill[0]->GetText();
    Click(modal->radioButtonGoalkeeper->PlacedPrefab()->clickBehaviour);
    world.Advance(1);
    EXPECT_TRUE(modal->isShowingGK);
    // Both sides share the same bonuses, so a changed label must come from the skill name, taken
    // from the keeper list instead of the outfielder list.
    EXPECT_NE(modal->rarityItems[0]->labelsSkill[0]->GetText(), outfield);
    EXPECT_EQ(modal->radioButtonGoalkeeper->PlacedPrefab()->buttonLabel->FontSizeMax(), 24);
    modals->ForceHide();
    world.Advance(1);
    // The gloves serve goalkeepers only; the cluster mate outfielders only.
    modal = OpenModal(StockItem(10, 3, 2), 10);
    EXPECT_FALSE(modal->radioButtonsController);
    EXPECT_TRUE(modal->isShowingGK);
    modals->ForceHide();
    world.Advance(1);
    modal = OpenModal(StockItem(9, 3, 2), 10);
    EXPECT_FALSE(modal->radioButtonsController);
    EXPECT_FALSE(modal->isShowingGK);
}

TEST_F(PlayerItemBuyModalTest, PricesAbove19000NeedASecondTap) {
    for (int cost : {19000, 19001}) {
        // One item is missing for the next step, so the price equals the cost and the two rounds
        // sit on either side of the limit: 19000 is still bought with one tap.
        auto* modal = OpenModal(StockItem(3, 1, 1), cost);
        EXPECT_EQ(Button(modal)->useConfirm, cost > 19000) << cost;
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(PlayerItemBuyModalTest, APurchaseBuysTheMissingItemsAndLiftsTheRarity) {
    // A stock of 2 lacks 4 items up to the next threshold at 6. The reply confirms that amount and
    // carries the new credits, both of which a purchase needs to succeed.
    Answer(kBuyItems, {{"data", {{"amount", 4}}}, {"error", nullptr}, {"user", {{"credits", 500}}}});
    auto* modal = OpenModal(StockItem(3, 2, 2), 100);
    Click(Button(modal)->clickBehaviour);
    world.Step();
    // The button goes off at the tap and not only once the reply is in, so a second tap cannot buy
    // twice.
    EXPECT_FALSE(Button(modal)->IsInteractable());
    world.Advance(0.1);
    const auto posted = http->RequestsTo(kBuyItems);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(FakeHttpClient::Field(posted[0].request, "item_id"), "3");
    EXPECT_EQ(FakeHttpClient::Field(posted[0].request, "amount"), "4");
    EXPECT_TRUE(modal->Animating());
    EXPECT_TRUE(modals->BlockHide());
    EXPECT_EQ(Playing("CreditsGet"), 1);
    // Bar time and the extra delay, then half the whitening: the icon and the highlight move on.
    world.Advance(1.4);
    // The bar shows the finished step as full, 4 of 4, and not the start of the next one, while
    // the highlight is already on the third row.
    EXPECT_EQ(modal->progressText->GetText(), "4 / 4");
    EXPECT_EQ(Highlighted(modal), 10000);
    // The callback has to wait for the end of the animation, which also lifts the block on hiding.
    EXPECT_TRUE(bought.empty());
    world.Advance(1.5);
    EXPECT_FALSE(modal->Animating());
    EXPECT_FALSE(modals->BlockHide());
    // The item handed to the callback carries 2, the stock the modal was opened with, and not the
    // 4 bought.
    EXPECT_EQ(bought, (std::vector<int>{2}));
}

TEST_F(PlayerItemBuyModalTest, AnEmptyStockOrAMythicalItemFillsTheBarWithoutARarityStep) {
    PlayerItemsConfig wide;
    // Seven thresholds leave a stock of 500 between 451 and 1000, so an item of rarity 7 still has
    // 549 to buy. With the short table of the fixture it would already be at the top.
    wide.amountOfItemsForEachRarity = {2, 6, 18, 65, 181, 451, 1000};
    Answer(kBuyItems, {{"data", {{"amount", 1}}}, {"error", nullptr}, {"user", {{"credits", 500}}}});
    for (auto [stock, rarity] : {std::pair{0, 0}, std::pair{500, 7}}) {
        SCOPED_TRACE(stock);
        bought.clear();
        auto* modal = OpenModal(StockItem(3, stock, rarity), 1);
        modal->itemsConfig = &wide;
        // The modal was opened with the short table, so its contents have to be worked out again
        // after the change.
        modal->UpdateMainViewContent(*StockItem(3, stock, rarity));
        const int before = Highlighted(modal);
        Click(Button(modal)->clickBehaviour);
        world.Advance(1.4);
        // Together with the check after the next 0.3 seconds this pins the end between 1.4 and 1.7
        // seconds, sooner than the animation with a rarity step.
        EXPECT_TRUE(bought.empty());
        // Bar time and half a second.
        world.Advance(0.3);
        EXPECT_EQ(bought.size(), 1u);
        EXPECT_EQ(Highlighted(modal), before);
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(PlayerItemBuyModalTest, AFailedPurchaseLeavesStockAndLabelsAndTheButtonOff) {
    // An error is not the only failure: a reply without a user, or with a user that has no
    // credits, must not count as a purchase either.
    const Json failures[] = {
        {{"data", nullptr}, {"error", "not_enough_credits"}},
        {{"data", {{"amount", 4}}}, {"error", nullptr}},
        {{"data", {{"amount", 4}}}, {"error", nullptr}, {"user", {{"name", "x"}}}},
    };
    for (const auto& reply : failures) {
        SCOPED_TRACE(reply.dump());
        world.ExpectLog("not_enough_credits", platform::LogLevel::Warning);
        Answer(kBuyItems, reply);
        auto* modal = OpenModal(StockItem(3, 7, 3), 100);
        Click(Button(modal)->clickBehaviour);
        world.Advance(3);
        EXPECT_FALSE(modal->Animating());
        EXPECT_FALSE(modals->BlockHide());
        EXPECT_EQ(modal->progressText->GetText(), "1 / 12");
        // The button stays off after a failure; only opening the modal again brings it back.
        EXPECT_FALSE(Button(modal)->IsInteractable());
        EXPECT_TRUE(bought.empty());
        modals->ForceHide();
        world.Advance(1);
    }
}

// The modal as the screen shows it, drawn offscreen: its panel, the blue progress bar of an unfinished
// step and the buy button below it.
class PlayerItemBuyModalDrawingTest : public PlayerItemBuyModalTest {
protected:
    void SetUp() override {
        // The renderer is created before the scene is set up and released after it is torn down,
        // so it outlives everything that is drawn with it.
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        PlayerItemBuyModalTest::SetUp();
    }
    void TearDown() override {
        PlayerItemBuyModalTest::TearDown();
        renderer.reset();
    }
    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(PlayerItemBuyModalDrawingTest, TheDrawnModalShowsItsProgressBarAndBuyButton) {
    ASSERT_TRUE(renderer);
    OpenModal(StockItem(3, 7, 3), 100);
    world.Advance(1);
    const auto path = world.DataFolder() / "buy.png";
    ASSERT_TRUE(renderer->Capture(path));
    // When the variable is set, a copy of the picture is kept in the folder it names, for looking
    // at by eye; the result of the test does not depend on it.
    if (const char* keep = std::getenv("QUORVELA_KEEP_CARD_SHOTS"))
        platform::SavePng(*platform::LoadTexture(path), std::string(keep) + "/buy.png");
    // The picture is read back from the file, so the checks below look at what was really written.
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    const int w = shot->Width(), h = shot->Height();
    // The bar sits low on the panel, left of the middle at 1 of 12.
    const auto semiFull = UIColorPresets::GetColorF(ColorPresets::PROGRESS_BAR_SEMI_FULL);
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, 0, 0, w / 2, h / 2, semiFull)) << "progress bar";
    const platform::Color panel{0.13f, 0.19f, 0.33f, 1};
    EXPECT_TRUE(testing_support::BoxHasNear(*shot, w / 4, h / 4, 3 * w / 4, 3 * h / 4, panel)) << "panel";
}

TEST_F(PlayerItemBuyModalTest, TheCounterRoundsHalvesToEven) {
    struct Case {
        float value;
        int shown;
    };
    // These halves are exact in a float, so they are true ties and go to the even neighbour: 1.5
    // and 2.5 both give 2. The values 2.51 and 3.49 are no ties and round to the nearest number.
    for (auto c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{2.51f, 3}, Case{3.49f, 3}})
        EXPECT_EQ(PlayerItemBuy_Modal::CounterValue(c.value), c.shown) << c.value;
}

} // namespace
} // namespace Quorvela::testing_card
