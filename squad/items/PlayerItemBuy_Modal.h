#pragma once
#include "model/PlayerItem.h"
#include "squad/items/PlayerItemStockTable.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PlayerItemLargeIcon;
class PlayerItemsConfig;
class PPFormButtonRadio;
class PPFormButtonRadioController;
class PPMainButtonDivided;
class PPProgressBar;

// The item shop of one kind (ModalType PLAYER_ITEM_BUY): the kind's bonuses at every rarity, how far the
// club's stock has come in its rarity step, and one button that buys exactly the items still missing for
// the next rarity. A purchase fills the bar and lifts the icon to its new rarity; then OnItemBought runs,
// and the opener closes the modal and reloads. The modal never changes the item it was given.
class PlayerItemBuy_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/PlayerItemBuy_Modal";
    static constexpr char BUY_CALL[] = "club/buy-items";

    std::function<void(const PlayerItem&)> OnItemBought;
    // The shared table when not set.
    const PlayerItemsConfig* itemsConfig = nullptr;
    int itemCost = 0;
    int amountToNextRarity = 0;
    int totalToNextRarity = 0;
    int amountNeededToUpgrade = 0;
    bool isShowingGK = false;

    // Layout.
    platform::SceneObject* holderMainView = nullptr;
    platform::SceneObject* holderConfirm = nullptr;
    platform::FadeGroup* canvasGroupConfirm = nullptr;
    platform::Text* itemName = nullptr;
    PlayerItemLargeIcon* itemIcon = nullptr;
    PlayerItemStockTable::Rows rarityItems{};
    platform::FadeGroup* canvasGroupStats = nullptr;
    PPFormButtonRadio* radioButtonOutfielder = nullptr;
    PPFormButtonRadio* radioButtonGoalkeeper = nullptr;
    std::shared_ptr<PPFormButtonRadioController> radioButtonsController;
    PPProgressBar* progressBar = nullptr;
    platform::Text* progressText = nullptr;
    platform::Text* itemsNeededForUpgradeLabel = nullptr;
    PPMainButtonDivided* buttonBuySingle = nullptr;

    // Animation settings.
    float whiteningDuration = 0.4f;
    float barAnimationTime = 1;
    float canvasFadeTime = 0.5f;
    float effectExtraDelay = 0.1f;
    float finalDelayTime = 1.5f;
    float effectScaleDelay = 0.6f;
    platform::Ease barEase = platform::Ease::OutCubic;
    platform::Ease itemCounterEase = platform::Ease::OutCubic;

    static void RegisterTemplate();

    void Setup(const PlayerItem& item, int itemCost);
    void SetupMainView(const PlayerItem& item);
    void DrawRarityColumns(const PlayerItem& item, bool isGK);
    void UpdateMainViewContent(const PlayerItem& item);
    // Whether the purchase animation is running.
    bool Animating() const { return animating_; }

    // The counter's value as written: the nearest whole number, halves to the even one.
    static int CounterValue(float value);

protected:
    void OnEnable() override;

private:
    const PlayerItemsConfig& Config() const;
    void Purchase();
    void OnBuyReply(const platform::Json& reply);
    void OnBuyFailed();
    void BuyItemAnimation4(bool callbackOnFinish);
    void RarityUpEffect();
    void FinishAnimation(bool callbackOnFinish);

    PlayerItem item_;
    bool maxReached_ = false;
    bool animating_ = false;
};

} // namespace Quorvela
