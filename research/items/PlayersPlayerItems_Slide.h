#pragma once
#include "research/items/PlayerItemOffers.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Countdown;
class MagicScroll;
class Player;
class PlayerItem;
class PlayerItemButton;
class PlayerItemOffer;
class PlayersPlayerItemsOverview_ScrollerController;
class PlayersPlayerItems_ScrollerController;

// The club's item stock (each type opens the buy modal), up to three discounted offers with their
// countdown, and the squad ordered by who can upgrade an item. Opened with UPGRADE_LIST set, it shows
// the item upgrade list in place of the squad.
class PlayersPlayerItems_Slide : public Slide {
public:
    static constexpr char ITEMS_CALL[] = "club/get-items";
    static constexpr float TOP_PADDING_OFFERS = 800, CONTENT_OFFSET_OFFERS = -540;
    static constexpr float TOP_PADDING_NO_OFFERS = 380, CONTENT_OFFSET_NO_OFFERS = -130;
    static constexpr float ITEM_ROW_Y_NO_OFFERS = 30;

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
    std::int64_t offerItemCost = 0;
    float offsetValue_ScrollerTopPadding = 0;
    float offsetValue_MagicScrollContentOffset = 0;
    float timeLeft = 0;

    // Scene.
    platform::FadeGroup* overviewCanvasGroup = nullptr;
    PlayersPlayerItemsOverview_ScrollerController* overviewScroller = nullptr;
    std::array<platform::Text*, 3> headerLabels{};
    MagicScroll* magicScrollTop = nullptr;
    MagicScroll* magicScrollContent = nullptr;
    platform::SceneObject* contentOffsetter = nullptr;
    std::vector<PlayerItemButton*> itemButtons;
    platform::SceneObject* itemButtonLayoutGroup = nullptr;
    platform::SceneObject* offerHolder = nullptr;
    platform::SceneObject* offerLayoutGroup = nullptr;
    // The cards made for this visit's offers, in the reply's order.
    std::vector<PlayerItemOffer*> offers;
    platform::Text* expiryLabel = nullptr;
    Countdown* countdown = nullptr;
    platform::SceneObject* upgradeListHolder = nullptr;
    PlayersPlayerItems_ScrollerController* upgradeScroller = nullptr;

    std::string GetSlideName() override;
    void LoadData();
    void OnGetDataSuccess(const platform::Json& reply);
    void SetTimerSeconds(float seconds);
    void SetupPageElements(const platform::Json& data);
    void OpenPlayerItemModal(std::shared_ptr<PlayerItem> item);
    void ReloadPage();
    void ToggleOverviewView(bool toggle);
    int GetUpgradeCost(int rarity) const { return PlayerItemOffers::GetUpgradeCost(upgradeCosts, rarity); }

    static constexpr float FADE_SECONDS = 0.25f;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // A reply replaces the offers of the one before: their cards go, and their countdown ends nothing.
    void ClearOffers();
    void FirstVisit();
    void SetupItemButtons();
    void RelayDrags(ButtonClickBehaviour* behaviour);
    bool ShowsUpgradeList() const;

    platform::ScopedSubscription countdownEnd_;
    platform::ScopedSubscription countdownTick_;
};

} // namespace Quorvela
