#include "DevServerProcess.h"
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

constexpr std::int64_t kSampleClub = 5001;
constexpr char kRobot[] = "910002";

class PlayerCardIntegrationTest : public PlayerCardScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.StartError();
        PlayerCardScene::SetUp();
        ConfigOverrides overrides;
        overrides.api = server.HttpBase();
        overrides.debug = false;
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(curl);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-000000000001";
        DataManager::Instance().Club()->ID = kSampleClub;
        modals->modalConfig.modals.push_back({ModalType::PLAYER_ITEM, "PlayerItem_Modal"});
    }

    // Runs frames until nothing is in flight and the card has settled (false after a generous time-out).
    bool Settle(std::chrono::seconds timeout = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        world.Step();
        while (curl->InFlight() > 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            curl->WaitForActivity(std::chrono::milliseconds(10));
            world.Step();
        }
        world.Advance(1);
        return true;
    }

    integration::DevServerProcess server;
    std::shared_ptr<platform::CurlHttpClient> curl = std::make_shared<platform::CurlHttpClient>();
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
