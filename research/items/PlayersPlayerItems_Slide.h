#pragma once
#include "research/items/PlayerItemOffers.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Countdown;
class Player;
class PlayerItem;

// The club's item stock (each type opens the buy modal), up to three discounted offers with their
// countdown, and the squad ordered by who can upgrade an item.
class PlayersPlayerItems_Slide : public Slide {
public:
    static constexpr char ITEMS_CALL[] = "club/get-items";
    static constexpr char BUY_CALL[] = "club/buy-items";

    int itemCost = 0;
    std::array<int, PlayerItemOffers::UPGRADE_LEVELS> upgradeCosts{};
    std::vector<std::shared_ptr<Player>> allPlayers;
    std::vector<std::shared_ptr<PlayerItem>> playerItems;
    bool showOffer = false;
    std::vector<std::shared_ptr<PlayerItem>> playerItemsOffers;
    std::array<float, PlayerItemOffers::MAX_OFFERS> offerExpiry{};
    std::array<float, PlayerItemOffers::MAX_OFFERS> offerDiscountAmount{};
    std::array<int, PlayerItemOffers::MAX_OFFERS> offerItemID{};
    std::array<int, PlayerItemOffers::MAX_OFFERS> offerID{};
    float offerItemCost = 0;
    float timeLeft = 0;
    // The overview rows, in the order shown.
    std::vector<std::shared_ptr<Player>> listData;

    // Scene: one button per item type, three offer cards (label, sale label, buy button), the expiry
    // label with its countdown, the offer holder and the overview rows' labels.
    std::vector<ButtonClickBehaviour*> itemButtons;
    std::vector<platform::Text*> itemLabels;
    platform::SceneObject* offerHolder = nullptr;
    std::array<platform::Text*, PlayerItemOffers::MAX_OFFERS> offerLabels{};
    std::array<platform::Text*, PlayerItemOffers::MAX_OFFERS> offerSaleLabels{};
    std::array<platform::Text*, PlayerItemOffers::MAX_OFFERS> offerPriceLabels{};
    std::array<ButtonClickBehaviour*, PlayerItemOffers::MAX_OFFERS> offerButtons{};
    platform::Text* expiryLabel = nullptr;
    Countdown* countdown = nullptr;
    std::vector<platform::Text*> overviewRows;

    std::string GetSlideName() override;
    void LoadData();
    void OnGetDataSuccess(const platform::Json& reply);
    void SetTimerSeconds(float seconds);
    void SetupPageElements();
    void OpenPlayerItemModal(std::shared_ptr<PlayerItem> item);
    void BuyOffer(int itemID, int offerID);
    void ReloadPage();
    int GetUpgradeCost(int rarity) const { return PlayerItemOffers::GetUpgradeCost(upgradeCosts, rarity); }

protected:
    void OnEnable() override;

private:
    void FirstVisit();
    void SetupOffer(std::size_t i);

    platform::ScopedSubscription countdownEnd_;
    platform::ScopedSubscription countdownTick_;
};

} // namespace Quorvela
