#pragma once
#include "model/PlayerItem.h"
#include "squad/items/PlayerItemStockTable.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PlayerItemLargeIcon;
class PPFormButtonRadio;
class PPFormButtonRadioController;
class PPMainButton;
class PPMainButtonDivided;

// Sells items of one kind from the club's stock for credits (ModalType PLAYER_ITEM_SELL): one, or the
// whole stock (a stock above TRIGGER_CONFIRM_AMOUNT asks first). The modal keeps the item it was given
// and lowers its stock after each sale, so it can sell again while open; OnItemSold gets the item with
// the stock already lowered.
class PlayerItemSell_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/PlayerItemSell_Modal";
    static constexpr char SELL_CALL[] = "club/sell-item";
    static constexpr int TRIGGER_CONFIRM_AMOUNT = 4;
    // Where the coins burst from, in the effect layer's coordinates.
    static constexpr float SINGLE_BURST_X = -0.346f, ALL_BURST_X = 1.02f, BURST_Y = -0.196f;
    static constexpr float CREDITS_COUNTER_DELAY = 0.9f;

    std::function<void(std::shared_ptr<PlayerItem>)> OnItemSold;
    bool isShowingGK = false;

    // Layout.
    platform::SceneObject* holderMainView = nullptr;
    platform::SceneObject* holderConfirm = nullptr;
    platform::FadeGroup* canvasGroupConfirm = nullptr;
    platform::Text* labelOwned = nullptr;
    platform::Text* labelOwnedAmount = nullptr;
    PPMainButtonDivided* buttonSellSingle = nullptr;
    PPMainButtonDivided* buttonSellAll = nullptr;
    PlayerItemStockTable::Rows rarityItems{};
    PlayerItemLargeIcon* itemIcon = nullptr;
    PPFormButtonRadio* radioButtonOutfielder = nullptr;
    PPFormButtonRadio* radioButtonGoalkeeper = nullptr;
    std::shared_ptr<PPFormButtonRadioController> radioButtonsController;
    platform::FadeGroup* canvasGroupStats = nullptr;
    platform::Text* labelConfirmHeader = nullptr;
    PPMainButtonDivided* buttonConfirmYes = nullptr;
    PPMainButton* buttonConfirmNo = nullptr;

    static void RegisterTemplate();

    void Setup(std::shared_ptr<PlayerItem> item);
    void SetupMainView(const PlayerItem& item);
    void SetupConfirmView(const PlayerItem& item);
    void UpdateMainViewContent(const PlayerItem& item);
    void DrawRarityColumns(const PlayerItem& item, bool isGK);
    void ShowConfirmView(bool shown);
    const std::shared_ptr<PlayerItem>& Item() const { return item_; }

protected:
    void OnEnable() override;

private:
    void Sell(bool all);
    void OnSellReply(const platform::Json& reply, bool all);
    void OnSellFailed();
    void ShowCreditsEffect(float x, float y, std::int64_t credits);
    std::string StockPrice(const PlayerItem& item) const;

    std::shared_ptr<PlayerItem> item_;
};

} // namespace Quorvela
