#pragma once
#include "ui/items/PlayerItemButton.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Player;
class PlayerItem;
class PlayerItemButtonDetailed;
class PlayerItemLargeIcon;
class PlayerItemRarityHighlighterItem;
class PPMainButton;
class PPMainButtonDivided;
class PPProgressBar;

// The item modal of a 3D card's item slot (ModalType PLAYER_ITEM): for an open slot the club's item
// kinds to choose from and fit, for a filled one the fitted item with its bonuses per rarity, its upgrade
// (buying the missing items when the stock is short) and its destruction. The server makes every change
// and answers with the changed player, which goes to the card through GameCardManager::OnPlayerCardUpdate.
class PlayerItem_Modal : public Modal {
public:
    enum class ViewMode : int {
        NO_ITEMS = 0,
        SELECT_ITEM = 1,
        DETAILS_EQUIP = 2,
        DETAILS_UPGRADE = 3,
        DESTROY = 4
    };
    static constexpr char PREFAB[] = "Modals/PlayerItem_Modal";
    static constexpr float RARITY_Y_EQUIP = 6.0f;
    static constexpr float RARITY_Y_UPGRADE = -125.0f;

    std::shared_ptr<Player> playerData;
    std::array<int, 7> upgradeCosts{};
    // Whether a reply gave the table; without one the upgrade view shows no progress or buttons.
    bool upgradeCostsReceived = false;
    int itemCost = 0;
    std::function<void()> OnItemEquip, OnItemUpgrade, OnItemDestroy;

    // Layout.
    platform::SceneObject* holderNoItems = nullptr;
    platform::SceneObject* holderSelectItem = nullptr;
    platform::SceneObject* holderDetails = nullptr;
    platform::SceneObject* holderDetailsEquip = nullptr;
    platform::SceneObject* holderDetailsUpgrade = nullptr;
    platform::SceneObject* holderDestroy = nullptr;
    platform::SceneObject* currentViewHolder = nullptr;
    std::vector<PlayerItemButtonDetailed*> buttonsPlayerItemDetailed;
    std::array<PlayerItemRarityHighlighterItem*, 7> rarityItems{};
    platform::SceneObject* rarityItemsHolder = nullptr;
    PlayerItemLargeIcon* itemIcon = nullptr;
    platform::Text *labelGoToFactory = nullptr, *labelSelectHeader = nullptr, *labelEquipItemName = nullptr,
                   *itemName = nullptr, *labelUpgradeAmount = nullptr, *labelUpgradeMoreItemsNeeded = nullptr,
                   *labelDestroyHeader = nullptr, *labelDestroyDescription = nullptr;
    PPMainButton *buttonGoTofactory = nullptr, *buttonDetailsEquip = nullptr, *buttonDetailsUpgrade = nullptr,
                 *buttonDetailsDestroy = nullptr, *buttonDestroyConfirm = nullptr,
                 *buttonDestroyCancel = nullptr;
    PPMainButtonDivided* buttonBuyRemaining = nullptr;
    PPProgressBar* upgradeProgressBar = nullptr;
    ButtonClickBehaviour* buttonBack = nullptr;

    static void RegisterTemplate();

    // state: the tapped slot's state; buttonIndexClicked: its index among the player's fitted items.
    void Setup(std::shared_ptr<Player> player, PlayerItemButton::State state, int buttonIndexClicked);
    void SetViewMode(ViewMode mode);
    ViewMode CurrentViewMode() const { return viewMode_; }

    // Whether the club has an item the player can use: kinds 1 to 8, then the outfielders' or the
    // goalkeepers' own kind, in the list's kind order.
    static bool HasUsableItems(const std::vector<std::shared_ptr<PlayerItem>>& items, bool isGoalkeeper);
    // The seven costs of "upgrade_costs" (key i+1 into element i; a missing key leaves 0).
    static std::array<int, 7> ReadUpgradeCosts(const platform::Json& costs);
    // What the upgrade bar shows for a stock and a target.
    struct UpgradeProgress {
        int have = 0;
        int target = 0;
        float fillPercent = 0;
        bool reached = false;
    };
    static UpgradeProgress Progress(int stock, int target);

    void DrawRarityColumns(const PlayerItem& item, bool isGK, int currentRarity);

protected:
    void OnEnable() override;

private:
    void OnItemReply(const platform::Json& reply);
    void OnItemsReply(const platform::Json& reply, PlayerItemButton::State state);
    void ReadCosts(const platform::Json& data);
    void SetupNoItems();
    void SetupSelectItem();
    void SetupDetailsEquip(std::shared_ptr<PlayerItem> item);
    void SetupDetailsUpgrade(std::shared_ptr<PlayerItem> item, bool isGK, int rarity);
    void SetupDestroy();
    // Posts a change; on success the modal closes, runs the callback and hands the player on.
    void ServerAction(const std::string& endpoint, std::vector<std::pair<std::string, std::string>> form,
                      std::function<void()>* callback, bool buying);

    std::vector<std::shared_ptr<PlayerItem>> items_;
    std::shared_ptr<PlayerItem> item_;
    int equippedRarity_ = 0;
    ViewMode viewMode_ = ViewMode::NO_ITEMS;
};

} // namespace Quorvela
