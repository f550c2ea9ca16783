/*
 * Sells stock of one item kind through a main view and a confirm view that swap places in the same
 * modal. Setup stores the shared item and fills both views; the sell buttons lead to Sell, which
 * posts the order and changes nothing locally. The stock count drops when OnSellReply accepts the
 * answer, and the listener, the labels and the credit effect follow from there. If the reply is
 * lost, OnSellFailed reloads the item and adopts the server's count. Both views take their prices
 * from the shared item, so its count must be updated before they are redrawn.
 */
#include "squad/items/PlayerItemSell_Modal.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "squad/items/PlayerItemReload.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Json;
using P = TemplateBlocks;

void Write(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}
std::string Coins(long long amount) {
    return std::to_string(amount) + SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE);
}

} // namespace

// --- Template ---

void PlayerItemSell_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "PlayerItemSell_Modal", {900, 1500});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 1500}, ShapeSprites::RoundedRect(900, 1500, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<PlayerItemSell_Modal>();
        modal->modalType = ModalType::PLAYER_ITEM_SELL;
        auto* main = &P::Child(object, "HolderMainView", {900, 1500})->GetSceneObject();
        modal->holderMainView = main;
        modal->itemIcon = PlayerItemStockTable::BuildLargeIcon(main, {0, 500});
        modal->labelOwned = P::Caption(main, "LabelOwned", {300, 40}, 26, {-120, 300});
        modal->labelOwnedAmount = P::Caption(main, "LabelOwnedAmount", {200, 40}, 30, {120, 300});
        modal->radioButtonOutfielder = P::Child(main, "RadioButtonOutfielder", {400, 100}, {-210, 220})
                                           ->GetSceneObject()
                                           .AddComponent<PPFormButtonRadio>();
        modal->radioButtonGoalkeeper = P::Child(main, "RadioButtonGoalkeeper", {400, 100}, {210, 220})
                                           ->GetSceneObject()
                                           .AddComponent<PPFormButtonRadio>();
        // The seven rows start at 110 and step down by 66, so the last sits at 110 - 6 * 66 =
        // -286, above the sell buttons at -560.
        auto* stats = PlayerItemStockTable::BuildRows(main, "CanvasGroupStats", 110, modal->rarityItems);
        modal->canvasGroupStats = stats->AddComponent<platform::FadeGroup>();
        auto divided = [](platform::SceneObject* parent, const char* name, platform::Vec2 at) {
            return P::Child(parent, name, {400, 110}, at)
                ->GetSceneObject()
                .AddComponent<PPMainButtonDivided>();
        };
        modal->buttonSellSingle = divided(main, "ButtonSellSingle", {-215, -560});
        modal->buttonSellAll = divided(main, "ButtonSellAll", {215, -560});
        // The confirm view is a sibling of the main view, not a child, because ShowConfirmView
        // switches one off while the other is on.
        auto* confirm = &P::Child(object, "HolderConfirm", {900, 1500})->GetSceneObject();
        modal->holderConfirm = confirm;
        modal->canvasGroupConfirm = confirm->AddComponent<platform::FadeGroup>();
        modal->labelConfirmHeader = P::Caption(confirm, "LabelConfirmHeader", {760, 200}, 34, {0, 200});
        modal->buttonConfirmYes = divided(confirm, "ButtonConfirmYes", {0, -100});
        modal->buttonConfirmNo = P::Child(confirm, "ButtonConfirmNo", {400, 110}, {0, -240})
                                     ->GetSceneObject()
                                     .AddComponent<PPMainButton>();
        confirm->SetActive(false);
        object->SetActive(true);
        return object;
    });
}

// --- Views ---

void PlayerItemSell_Modal::OnEnable() {
    if (holderConfirm)
        holderConfirm->SetActive(false);
}

void PlayerItemSell_Modal::Setup(std::shared_ptr<PlayerItem> item) {
    item_ = std::move(item);
    if (!item_) {
        platform::Log::Warning("item sell modal: opened without an item");
        return;
    }
    SetupMainView(*item_);
    SetupConfirmView(*item_);
}

std::string PlayerItemSell_Modal::StockPrice(const PlayerItem& item) const {
    // The sell value is widened before the multiplication, so the product is computed in long long
    // and not in int. A sell value of 150 with 4 in stock gives 600.
    return Coins(static_cast<long long>(item.SellValue) * item.Amount);
}

void PlayerItemSell_Modal::SetupMainView(const PlayerItem& item) {
    if (itemIcon)
        itemIcon->Setup(item.ItemType, RarityConfig::Rarity::COMMON);
    Write(labelOwned, LocalizeHelper::Get("Players/Owned"));
    if (buttonSellSingle)
        buttonSellSingle->Setup(LocalizeHelper::Get("Players/Transfer/Sell") + " 1x", Coins(item.SellValue),
                                [this] { Sell(false); });
    // The count is read at the click, not at set-up, so earlier single sales are taken into
    // account: a stock of 5 asks first, a stock of 4 is sold at once.
    if (buttonSellAll)
        buttonSellAll->Setup(LocalizeHelper::Get("Misc/Sell All"), StockPrice(item), [this] {
            if (item_ && item_->Amount > TRIGGER_CONFIRM_AMOUNT)
                ShowConfirmView(true);
            else
                Sell(true);
        });
    // The callbacks read isShowingGK and item_ when a side is chosen, so the table is drawn from
    // the current state. For a kind with a single side the result is null.
    radioButtonsController = PlayerItemStockTable::SetupSides(
        item.ItemType, radioButtonOutfielder, radioButtonGoalkeeper, canvasGroupStats,
        [this] { return isShowingGK; },
        [this](bool isGK) {
            if (item_)
                DrawRarityColumns(*item_, isGK);
        });
    DrawRarityColumns(item, PlayerItemStockTable::StartsOnGoalkeeper(item.ItemType));
    // Comes after both buttons are set up: for an empty stock it disables them and blanks the
    // prices that the set-up has just written.
    UpdateMainViewContent(item);
}

void PlayerItemSell_Modal::DrawRarityColumns(const PlayerItem& item, bool isGK) {
    // Recorded with each draw, because the radio buttons compare against it to ignore a choice of
    // the side already on show.
    isShowingGK = isGK;
    PlayerItemStockTable::Draw(rarityItems, item, isGK, [](int) { return true; });
}

void PlayerItemSell_Modal::UpdateMainViewContent(const PlayerItem& item) {
    Write(labelOwnedAmount, std::to_string(item.Amount));
    auto* single = buttonSellSingle ? buttonSellSingle->PlacedPrefab() : nullptr;
    auto* all = buttonSellAll ? buttonSellAll->PlacedPrefab() : nullptr;
    if (item.Amount > 0) {
        if (all)
            all->UpdateLabelRight(StockPrice(item));
        return;
    }
    for (auto* button : {single, all})
        if (button) {
            button->SetIsInteractable(false);
            button->UpdateLabelRight("");
        }
}

void PlayerItemSell_Modal::SetupConfirmView(const PlayerItem& item) {
    Write(labelConfirmHeader, LocalizeHelper::Get("Players/items_sellalltxt"));
    if (buttonConfirmNo)
        buttonConfirmNo->Setup(LocalizeHelper::Get("Misc/Buttons/Cancel"),
                               [this] { ShowConfirmView(false); });
    // Sells without the amount check, as the question has been answered by then. The view stays
    // open until OnSellReply accepts the sale and closes it.
    if (buttonConfirmYes)
        buttonConfirmYes->Setup(LocalizeHelper::Get("Misc/Sell All"), StockPrice(item),
                                [this] { Sell(true); });
}

void PlayerItemSell_Modal::ShowConfirmView(bool shown) {
    if (holderMainView)
        holderMainView->SetActive(!shown);
    if (holderConfirm)
        holderConfirm->SetActive(shown);
    if (!shown)
        return;
    // Priced from the stock as it is now: single sales since the set-up have lowered it.
    if (item_ && buttonConfirmYes)
        if (auto* yes = buttonConfirmYes->PlacedPrefab())
            yes->UpdateLabelRight(StockPrice(*item_));
    if (canvasGroupConfirm) {
        // Made invisible before the fade starts, so the view does not flash up at full strength
        // for a moment.
        canvasGroupConfirm->SetAlpha(0);
        LeanTweenHelper::FadeInContent(canvasGroupConfirm);
    }
}

// --- Sale ---

void PlayerItemSell_Modal::Sell(bool all) {
    if (!item_)
        return;
    // The kind's enum value is the id the server receives. The stock is not lowered here, so a
    // refused order leaves the count as it was.
    platform::HttpFields form{{"item_id", std::to_string(static_cast<int>(item_->ItemType))},
                              {"all", all ? "1" : ""}};
    APICallManager::Instance()
        .AfterLostReply({WeakThis<PlayerItemSell_Modal>(), [this] { OnSellFailed(); }})
        .Post(std::move(form), SELL_CALL,
              {WeakThis<PlayerItemSell_Modal>(), [this, all](const Json& reply) { OnSellReply(reply, all); }},
              nullptr);
}

void PlayerItemSell_Modal::OnSellFailed() {
    // The reply may have been lost after the server made the sale: show the stock it holds now.
    if (!item_)
        return;
    ReloadPlayerItem(item_->ItemType,
                     {WeakThis<PlayerItemSell_Modal>(), [this](std::shared_ptr<PlayerItem> fresh) {
                          // An unchanged count means there is nothing to correct. With 5 shown
                          // here and 4 on the server, the count becomes 4. No credit effect is
                          // played on this path, as the amount paid would have been in the lost
                          // reply.
                          if (!fresh || !item_ || fresh->Amount == item_->Amount)
                              return;
                          item_->Amount = fresh->Amount;
                          if (OnItemSold)
                              OnItemSold(item_);
                          UpdateMainViewContent(*item_);
                      }});
}

void PlayerItemSell_Modal::OnSellReply(const Json& reply, bool all) {
    // A refused or malformed reply leaves the stock, the labels and the open view as they are.
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return;
    const Json* data = JsonRead::Present(reply, "data");
    if (!data)
        return;
    // Stays 0 when the amount is absent or unreadable. The sale still counts in that case, as the
    // reply carried no error, so the stock is lowered all the same.
    std::int64_t credits = 0;
    if (const Json* paid = data->is_object() ? JsonRead::Present(*data, "credits") : nullptr)
        try {
            credits = JsonRead::As<std::int64_t>(*paid, "credits");
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("item sell modal: ") + failure.what());
        }
    if (all) {
        // The count is set before OnItemSold runs, since the listener gets this same object and
        // must find the new stock in it.
        item_->Amount = 0;
        if (OnItemSold)
            OnItemSold(item_);
        ShowCreditsEffect(ALL_BURST_X, BURST_Y, credits);
        UpdateMainViewContent(*item_);
        // Also reached when a small stock was sold straight from the main view; the call then
        // leaves the main view showing.
        ShowConfirmView(false);
    } else {
        // Clamped at zero: 3 becomes 2, 1 becomes 0, and a count that is already 0 stays there.
        item_->Amount = std::max(0, item_->Amount - 1);
        if (OnItemSold)
            OnItemSold(item_);
        ShowCreditsEffect(SINGLE_BURST_X, BURST_Y, credits);
        UpdateMainViewContent(*item_);
    }
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalCreditsGet.Play();
}

void PlayerItemSell_Modal::ShowCreditsEffect(float x, float y, std::int64_t credits) {
    if (auto* effects = EffectManager::Instance())
        effects->ShowCreditsGain(credits, CREDITS_COUNTER_DELAY, {x, y});
}

} // namespace Quorvela
