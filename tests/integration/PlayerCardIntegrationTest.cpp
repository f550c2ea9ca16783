#include "CardIntegrationFixture.h"
#include "core/Config.h"
#include "model/PlayerItem.h"
#include "squad/card/PlayerCard3DFrontCover.h"
#include "squad/items/PlayerItem_Modal.h"
#include "tests/squad/card/PlayerCardTestSupport.h"
#include "ui/items/PlayerItemButtonDetailed.h"
#include "ui/modals/ModalManager.h"

#include "platform/net/CurlHttpClient.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>

// The 3D card loads a squad robot by id over libcurl from the local game server; an item fitted from the
// item modal reaches the server and comes back on the card.
namespace Quorvela::testing_card {
namespace {

constexpr char kRobot[] = "910002";

class PlayerCardIntegrationTest : public CardIntegrationFixture<PlayerCardScene> {
protected:
    void SetUp() override {
        CardIntegrationFixture::SetUp();
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM, "PlayerItem_Modal"});
    }
};

TEST_F(PlayerCardIntegrationTest, ACardByIdTakesAnItemAndShowsIt) {
    GameCardManager::ShowPlayerCard(kRobot, false, nullptr);
    ASSERT_TRUE(Settle());
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->playerData);
    EXPECT_EQ(card->playerData->id, 910002);
    EXPECT_TRUE(card->CardOwnedByPlayer());
    EXPECT_EQ(card->frontCover->labelName->GetText(), "Bela Brask");
    EXPECT_EQ(card->playerData->EquippedItemsCount(), 0);
    std::shared_ptr<Player> updated;
    auto follow =
        GameCardManager::OnPlayerCardUpdate().Subscribe([&](std::shared_ptr<Player> p) { updated = p; });

    auto* modal = dynamic_cast<PlayerItem_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM));
    ASSERT_NE(modal, nullptr);
    auto player = card->playerData;
    modals->OnBeforeShow = [modal, player] {
        modal->Setup(player, PlayerItemButton::State::PLAYER_CARD_OPEN, 0);
    };
    modals->Show();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::SELECT_ITEM);
    // The first kind is in stock in the sample world.
    Click(modal->buttonsPlayerItemDetailed[0]->button->clickBehaviour);
    world.Step();
    ASSERT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::DETAILS_EQUIP);
    Click(modal->buttonDetailsEquip);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(updated);
    ASSERT_EQ(updated->EquippedItemsCount(), 1);
    EXPECT_EQ(updated->EquippedPlayerItems[0]->ItemType, PlayerItem::PlayerItemType::JET_PACK);
    EXPECT_EQ(card->playerData, updated);
    EXPECT_FALSE(modals->ModalIsVisible());

    // The server kept it: the next card of the robot shows the item.
    card->ClosePlayerCard();
    world.Advance(1);
    GameCardManager::ShowPlayerCard(kRobot, false, nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Card()->playerData);
    EXPECT_EQ(Card()->playerData->EquippedItemsCount(), 1);
}

} // namespace
} // namespace Quorvela::testing_card
