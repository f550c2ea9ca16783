#include "CardIntegrationFixture.h"
#include "core/Config.h"
#include "model/PlayerItem.h"
#include "squad/card/PlayerCard3DFrontCover.h"
#include "squad/card/PlayerCard3DMiddle.h"
#include "squad/items/PlayerItem_Modal.h"
#include "tests/squad/card/PlayerCardTestSupport.h"
#include "ui/items/PlayerItemButtonDetailed.h"
#include "ui/modals/ModalManager.h"

#include "platform/net/CurlHttpClient.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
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

    // Where the middle of an object on the card's faces shows on the screen: the card's camera draws its
    // picture over the whole screen.
    static platform::Vec2 OnScreen(platform::SceneObject& object) {
        platform::Camera* camera = nullptr;
        for (auto* c : platform::Camera::All())
            if (c->Name() == "CardCamera")
                camera = c;
        EXPECT_NE(camera, nullptr);
        if (!camera)
            return {};
        const platform::Rect r = object.GetComponent<platform::RectTransform>()->GetRect();
        const platform::Vec3 at =
            platform::Transform3D(object).TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        const platform::Vec3 pixel = camera->WorldToViewportPixel(at);
        return {pixel.x, pixel.y};
    }
};

TEST_F(PlayerCardIntegrationTest, ATapOnTheTurnedCardsItemSlotOpensTheItemModal) {
    GameCardManager::ShowPlayerCard(kRobot, false, nullptr);
    ASSERT_TRUE(Settle());
    auto* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->playerData);
    // To the main side, by its arrow on the screen canvas over the card.
    ASSERT_TRUE(card->navigationArrowNext);
    const platform::Rect arrow =
        card->navigationArrowNext->GetSceneObject().GetComponent<platform::RectTransform>()->WorldRect();
    platform::Input::Tap({arrow.x + arrow.width / 2, arrow.y + arrow.height / 2});
    ASSERT_TRUE(Settle());
    auto* side = dynamic_cast<PlayerCard3DMiddle*>(card->backSides[0]);
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(side->GetSceneObject().ActiveInHierarchy());
    ASSERT_FALSE(side->buttonsPlayerItem.empty());
    auto& slot = side->buttonsPlayerItem[0]->GetSceneObject();
    ASSERT_TRUE(slot.ActiveInHierarchy());

    platform::Input::Tap(OnScreen(slot));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(modals->ModalIsVisible());
    auto* modal = dynamic_cast<PlayerItem_Modal*>(modals->CurrentModal());
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->CurrentViewMode(), PlayerItem_Modal::ViewMode::SELECT_ITEM);
    EXPECT_EQ(Card(), card); // the tap did not close the card
}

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
