/*
 * Draws the player items page with an offscreen renderer and looks for expected colours inside the
 * screen areas of its widgets. The fixture serves one fixed reply with two offers and one robot.
 * The test opens the page, waits for it to settle, takes a single picture and runs its colour
 * checks on that picture. The last check compares layout rectangles instead of pixels.
 */
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "research/items/PlayerItemOffer.h"
#include "research/items/PlayersPlayerItemsOverview_ScrollerController.h"
#include "research/items/PlayersPlayerItems_Page.h"
#include "research/items/PlayersPlayerItems_Slide.h"

#include "core/PlayerPrefsHelper.h"
#include "core/RarityConfig.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingListView.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_research {
namespace {

using platform::Json;

// Two offers (10 nitro boots, a rare stack; 5 shinguards, an uncommon one) over a squad of two.
Json OffersReply() {
    // Both offers are sent with rarity 1, yet the test expects a rare and an uncommon card. The
    // colours can therefore only come out right if the card works out its rarity from the amount,
    // 10 or 5.
    auto item = [](int kind, int amount) {
        return Json{{"item_id", kind}, {"rarity", 1}, {"amount", amount}, {"can_upgrade", false}};
    };
    Json first = item(2, 10);
    first.update({{"expires_in", 600}, {"discount", 25}, {"offer_id", 1}});
    Json second = item(5, 5);
    second.update({{"expires_in", 600}, {"discount", 40}, {"offer_id", 2}});
    Json robot = {{"id", 1},
                  {"name", "Robot"},
                  {"skill_sum", {{"a", 70}}},
                  {"item_slots", 2},
                  {"items", Json::array()}};
    return {{"data",
             {{"item_cost", 250},
              {"upgrade_costs", {{"1", 1}}},
              {"items", Json::array({item(1, 3), item(2, 0), item(3, 7)})},
              {"players", Json::array({robot})},
              {"offers", Json::array({first, second})}}},
            {"error", nullptr}};
}

class PlayersPlayerItemsDrawingTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        PlayersPlayerItems_Page::RegisterTemplate();
        ServePage(PageState::PLAYERS_PLAYER_ITEMS, PlayersPlayerItems_Page::LOAD_PATH, true);
        Answer("/api/v1/club/get-items", OffersReply());
        // Done before a test shows the page, so that the page is laid out for drawing from its
        // first frame.
        DrawPages(pages);
        // Marked as done before the page opens, so the picture is that of a later visit and not of
        // the first one.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_PLAYER_ITEMS_FIRST_VISIT);
    }
    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(PlayersPlayerItemsDrawingTest, TheOfferCardsShowTheirStacksRarityAndBuyButtons) {
    ASSERT_TRUE(renderer);
    pages->ShowPage(PageState::PLAYERS_PLAYER_ITEMS, false);
    world.Advance(1.5);
    auto* slide = ShownSlide<PlayersPlayerItems_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->offers.size(), 2u);
    auto shot = Shoot(*renderer, world, modals, "player_item_offers");
    ASSERT_TRUE(shot);
    // Each card's picture in the colour of the rarity its amount gives.
    auto* rare = slide->offers[0]->itemImage->imageRarityBackground;
    auto* uncommon = slide->offers[1]->itemImage->imageRarityBackground;
    EXPECT_TRUE(
        Has(*shot, &rare->GetSceneObject(), RarityConfig::GetRaritySimpleColor(RarityConfig::Rarity::RARE)));
    EXPECT_TRUE(Has(*shot, &uncommon->GetSceneObject(),
                    RarityConfig::GetRaritySimpleColor(RarityConfig::Rarity::UNCOMMON)));
    // The counter-check: without it, a rare colour spilling over both cards would still pass the
    // two checks above.
    EXPECT_FALSE(Has(*shot, &uncommon->GetSceneObject(),
                     RarityConfig::GetRaritySimpleColor(RarityConfig::Rarity::RARE)));
    // The buy buttons' price half in the credits colour.
    const auto credits = MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::PURPLE_CREDITS);
    for (auto* card : slide->offers) {
        // The button's visible parts belong to a prefab placed at run time, so its presence is
        // asserted before its right half is read.
        auto* placed = card->button->PlacedPrefab();
        ASSERT_NE(placed, nullptr);
        EXPECT_TRUE(Has(*shot, &placed->buttonGraphicsRight->GetSceneObject(), credits));
    }
    // The squad's first line sits below the offers.
    auto* row = slide->overviewScroller->listView->GetCellViewAtDataIndex(0);
    ASSERT_NE(row, nullptr);
    const auto rowRect = platform::RectTransform::Of(&row->GetSceneObject())->WorldRect();
    const auto cardRect = platform::RectTransform::Of(&slide->offers[0]->GetSceneObject())->WorldRect();
    // World y grows upwards, so a rectangle's y is its lower edge and YMax its upper one. The
    // row's top may touch the card's bottom but not rise above it.
    EXPECT_LE(rowRect.YMax(), cardRect.y) << "rows start under the offer cards";
}

} // namespace
} // namespace Quorvela::testing_research
