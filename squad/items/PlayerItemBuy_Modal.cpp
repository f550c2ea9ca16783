/*
 * Shows one kind of item with its progress towards the next rarity, and buys the missing amount in
 * a single request. SetupMainView copies the item into item_, wires the button and the side
 * switch, and lets UpdateMainViewContent derive the amounts that Purchase and the animation use
 * later. A good reply runs BuyItemAnimation4, then RarityUpEffect if the rarity rises, then
 * FinishAnimation, which calls OnItemBought. A failed request reloads the item instead, and either
 * reports the purchase or redraws the view. Requests and delayed steps are tied to the modal
 * through weak owners.
 */
#include "squad/items/PlayerItemBuy_Modal.h"

#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/config/PlayerItemsConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "squad/items/PlayerItemRarityHighlighterItem.h"
#include "squad/items/PlayerItemReload.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {
namespace {

using platform::Json;
using P = TemplateBlocks;
using Rarity = RarityConfig::Rarity;

// A label that is not set is skipped, so callers need no check of their own.
void Write(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

// --- Template ---

void PlayerItemBuy_Modal::RegisterTemplate() {
    // The factory builds the tree in code and fills the modal's layout fields as it goes, so
    // SetupMainView finds its widgets there without searching by name.
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "PlayerItemBuy_Modal", {900, 1500});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 1500}, ShapeSprites::RoundedRect(900, 1500, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<PlayerItemBuy_Modal>();
        modal->modalType = ModalType::PLAYER_ITEM_BUY;
        auto* main = &P::Child(object, "HolderMainView", {900, 1500})->GetSceneObject();
        modal->holderMainView = main;
        modal->itemName = P::Caption(main, "ItemName", {760, 56}, 38, {0, 680});
        modal->itemIcon = PlayerItemStockTable::BuildLargeIcon(main, {0, 470});
        modal->radioButtonOutfielder = P::Child(main, "RadioButtonOutfielder", {400, 100}, {-210, 250})
                                           ->GetSceneObject()
                                           .AddComponent<PPFormButtonRadio>();
        modal->radioButtonGoalkeeper = P::Child(main, "RadioButtonGoalkeeper", {400, 100}, {210, 250})
                                           ->GetSceneObject()
                                           .AddComponent<PPFormButtonRadio>();
        // BuildRows also fills rarityItems; its returned holder gets the fade group that
        // SetupSides receives later.
        auto* stats = PlayerItemStockTable::BuildRows(main, "CanvasGroupStats", 150, modal->rarityItems);
        modal->canvasGroupStats = stats->AddComponent<platform::FadeGroup>();
        modal->progressText = P::Caption(main, "ProgressText", {300, 40}, 28, {0, -330});
        modal->progressBar = P::Child(main, "ProgressBar", {600, 40}, {0, -380})
                                 ->GetSceneObject()
                                 .AddComponent<PPProgressBar>();
        modal->itemsNeededForUpgradeLabel =
            P::Caption(main, "ItemsNeededForUpgradeLabel", {760, 80}, 24, {0, -450});
        modal->buttonBuySingle = P::Child(main, "ButtonBuySingle", {520, 110}, {0, -600})
                                     ->GetSceneObject()
                                     .AddComponent<PPMainButtonDivided>();
        auto* confirm = &P::Child(object, "HolderConfirm", {900, 1500})->GetSceneObject();
        modal->holderConfirm = confirm;
        modal->canvasGroupConfirm = confirm->AddComponent<platform::FadeGroup>();
        confirm->SetActive(false);
        object->SetActive(true);
        return object;
    });
}

// --- Values ---

int PlayerItemBuy_Modal::CounterValue(float value) {
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(value));
}

const PlayerItemsConfig& PlayerItemBuy_Modal::Config() const {
    // The pointer is not owned; whoever sets itemsConfig must keep the table alive as long as the
    // modal uses it.
    return itemsConfig ? *itemsConfig : PlayerItemsConfig::Instance();
}

// --- Views ---

void PlayerItemBuy_Modal::OnEnable() {
    // Each enabling starts from the main view, whatever was visible when the modal was last
    // switched off.
    if (holderConfirm)
        holderConfirm->SetActive(false);
    if (holderMainView)
        holderMainView->SetActive(true);
}

void PlayerItemBuy_Modal::Setup(const PlayerItem& item, int cost) {
    // The cost must be stored first, since UpdateMainViewContent multiplies by it further down the
    // call. OnBuyFailed calls SetupMainView directly and so keeps this cost.
    itemCost = cost;
    SetupMainView(item);
}

void PlayerItemBuy_Modal::SetupMainView(const PlayerItem& item) {
    // The modal works on its own copy, because the button and side callbacks run long after the
    // caller's reference may have ended.
    item_ = item;
    Write(itemName, LocalizeHelper::GetItemName(item.ItemType));
    if (itemIcon)
        itemIcon->Setup(item.ItemType, item.Rarity);
    // The labels are left to UpdateMainViewContent, which has to run after this call to write the
    // amount and price.
    if (buttonBuySingle)
        buttonBuySingle->Setup("", "", [this] {
            // The button is blocked before the request goes out, so a second tap cannot buy the
            // same amount twice. OnBuyFailed unblocks it once a reload shows that the stock has
            // not grown.
            if (auto* button = buttonBuySingle->PlacedPrefab())
                button->SetIsInteractable(false);
            Purchase();
        });
    // The redraw callback reads item_ and not the parameter, so switching sides later draws the
    // item currently held.
    radioButtonsController = PlayerItemStockTable::SetupSides(
        item.ItemType, radioButtonOutfielder, radioButtonGoalkeeper, canvasGroupStats,
        [this] { return isShowingGK; }, [this](bool isGK) { DrawRarityColumns(item_, isGK); });
    DrawRarityColumns(item, PlayerItemStockTable::StartsOnGoalkeeper(item.ItemType));
    UpdateMainViewContent(item);
}

void PlayerItemBuy_Modal::DrawRarityColumns(const PlayerItem& item, bool isGK) {
    isShowingGK = isGK;
    const int rarity = static_cast<int>(item.Rarity);
    const bool empty = item.Amount == 0;
    // The row of the item's own rarity is highlighted; with an amount of 0 the common row is
    // highlighted too.
    PlayerItemStockTable::Draw(rarityItems, item, isGK, [rarity, empty](int row) {
        return row == rarity || (empty && row == static_cast<int>(Rarity::COMMON));
    });
}

void PlayerItemBuy_Modal::UpdateMainViewContent(const PlayerItem& item) {
    // The call also writes totalToNextRarity and maxReached_, so the lines below depend on it
    // running first. With 3 of 10 items in the step, 7 are still needed, the text reads "3 / 10"
    // and the bar stands at 30.
    amountToNextRarity =
        Config().CurrentAmountToAmountForNextRarity(item.Amount, totalToNextRarity, maxReached_);
    amountNeededToUpgrade = totalToNextRarity - amountToNextRarity;
    Write(progressText, std::to_string(amountToNextRarity) + " / " + std::to_string(totalToNextRarity));
    if (progressBar) {
        // A step size of 0 would divide by zero, so the bar is shown full in that case.
        const float percent = totalToNextRarity > 0 ? 100.0f * static_cast<float>(amountToNextRarity) /
                                                          static_cast<float>(totalToNextRarity)
                                                    : 100.0f;
        progressBar->Setup(percent,
                           UIColorPresets::GetColor(maxReached_ ? ColorPresets::PROGRESS_BAR_FULL
                                                                : ColorPresets::PROGRESS_BAR_SEMI_FULL));
    }
    // The text names the rarity one above the item's own, which does not exist at the maximum. An
    // empty stock gets no text either; BuyItemAnimation4 likewise shows no rarity rise for it.
    if (!maxReached_ && item.Amount != 0) {
        std::string text = LocalizeHelper::Get("Players/Items/needed to upgrade");
        text = Extensions::ReplaceAll(text, "[amount]", std::to_string(amountNeededToUpgrade));
        text = Extensions::ReplaceAll(text, "[item]", LocalizeHelper::GetItemName(item.ItemType));
        text = Extensions::ReplaceAll(text, "[rarity]",
                                      "<lowercase>" +
                                          LocalizeHelper::GetRarityName(static_cast<int>(item.Rarity) + 1));
        Write(itemsNeededForUpgradeLabel, text + "</lowercase>");
    } else {
        Write(itemsNeededForUpgradeLabel, "");
    }
    if (!buttonBuySingle)
        return;
    // The product is formed in 64 bits because two large int values could overflow. Seven items at
    // a cost of 50 give 350.
    const long long price = static_cast<long long>(amountNeededToUpgrade) * itemCost;
    if (auto* button = buttonBuySingle->PlacedPrefab()) {
        button->UpdateLabelLeft(LocalizeHelper::Get("Game/Shop/Buy") +
                                (maxReached_ ? std::string() : " " + std::to_string(amountNeededToUpgrade)));
        button->UpdateLabelRight(maxReached_
                                     ? std::string("0")
                                     : std::to_string(price) +
                                           SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL));
        // The confirm step takes an int, so a price of 3000000000 is passed as 2147483647 while
        // the label keeps the full number.
        button->UseConfirm(static_cast<int>(std::min<long long>(price, INT32_MAX)));
    }
    // At the maximum there is nothing left to buy, so the whole button disappears and Purchase
    // can't be started from it.
    buttonBuySingle->GetSceneObject().SetActive(!maxReached_);
}

// --- Purchase ---

void PlayerItemBuy_Modal::Purchase() {
    // Only the kind and the amount are sent, not the price shown. The amount is the one last
    // computed by UpdateMainViewContent, so it matches the button's label.
    platform::HttpFields form{{"item_id", std::to_string(static_cast<int>(item_.ItemType))},
                              {"amount", std::to_string(amountNeededToUpgrade)}};
    APICallManager::Instance().Post(
        std::move(form), BUY_CALL,
        {WeakThis<PlayerItemBuy_Modal>(), [this](const Json& reply) { OnBuyReply(reply); }},
        {WeakThis<PlayerItemBuy_Modal>(), [this](const std::string&) { OnBuyFailed(); }});
}

void PlayerItemBuy_Modal::OnBuyFailed() {
    // The reply may have been lost after the server made the purchase: show the stock it holds now.
    const int before = item_.Amount;
    ReloadPlayerItem(item_.ItemType,
                     {WeakThis<PlayerItemBuy_Modal>(), [this, before](std::shared_ptr<PlayerItem> fresh) {
                          if (!fresh)
                              return;
                          // If the stock was 3 and is now 10, the purchase did go through: the
                          // fresh item is reported at once, without the animation.
                          if (fresh->Amount > before && OnItemBought) {
                              OnItemBought(*fresh);
                              return;
                          }
                          // The stock has not grown, so the view is redrawn from the fresh item,
                          // and only then may the player try again.
                          SetupMainView(*fresh);
                          if (auto* button = buttonBuySingle ? buttonBuySingle->PlacedPrefab() : nullptr)
                              button->SetIsInteractable(true);
                      }});
}

void PlayerItemBuy_Modal::OnBuyReply(const Json& reply) {
    // Anything short of a complete answer leaves the modal to be closed; the reply checks report errors.
    if (!reply.is_object() || JsonRead::Present(reply, "error") || !JsonRead::Present(reply, "data"))
        return;
    const Json* user = JsonRead::Present(reply, "user");
    if (!user || !user->is_object() || !JsonRead::Present(*user, "credits"))
        return;
    // The animation runs on the amounts computed before the purchase; the reply is checked for its
    // parts but its values are not used here.
    BuyItemAnimation4(true);
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalCreditsGet.Play();
}

void PlayerItemBuy_Modal::BuyItemAnimation4(bool callbackOnFinish) {
    animating_ = true;
    // Hiding stays blocked until FinishAnimation lifts it, so each path below has to end there.
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(true);
    auto owner = platform::Weak<void>(WeakThis<PlayerItemBuy_Modal>());
    // The step size and its text are captured by value, so the running counter does not depend on
    // the fields. From 3 of 10 it counts "3 / 10" up to "10 / 10".
    const int step = totalToNextRarity;
    const std::string stepText = " / " + std::to_string(step);
    auto* label = progressText;
    platform::Tweens::Value(static_cast<float>(amountToNextRarity), static_cast<float>(step),
                            barAnimationTime,
                            [label, stepText](float value) {
                                if (label)
                                    label->SetText(std::to_string(CounterValue(value)) + stepText);
                            })
        .SetEase(itemCounterEase)
        .SetDelay(2 * platform::Time::DeltaTime())
        .OnComplete([label, step, stepText] {
            if (label)
                label->SetText(std::to_string(step) + stepText);
        })
        .SetOwner(owner);
    if (progressBar)
        progressBar->AnimateLeftBar(100, barAnimationTime, ColorPresets::PROGRESS_BAR_SEMI_FULL,
                                    ColorPresets::PROGRESS_BAR_FULL, barEase);
    // A first purchase or an item already at the top rarity has no rarity rise to show, so it
    // finishes half a second after the bar.
    if (item_.Amount == 0 || item_.Rarity == Rarity::MYTHICAL) {
        platform::Tweens::DelayedCall(
            barAnimationTime + 0.5f, [this, callbackOnFinish] { FinishAnimation(callbackOnFinish); }, owner);
        return;
    }
    // With the default times the effect starts at 1.1 seconds and FinishAnimation follows at 2.6.
    // finalDelayTime has to cover the effect, because OnItemBought may close the modal.
    platform::Tweens::DelayedCall(
        barAnimationTime + effectExtraDelay,
        [this, callbackOnFinish, owner] {
            RarityUpEffect();
            platform::Tweens::DelayedCall(
                finalDelayTime, [this, callbackOnFinish] { FinishAnimation(callbackOnFinish); }, owner);
        },
        owner);
}

void PlayerItemBuy_Modal::RarityUpEffect() {
    // The overlay turns fully white in the first half and clears in the second, so the icon is
    // exchanged at the moment when it is covered.
    const float half = whiteningDuration / 2;
    if (itemIcon)
        itemIcon->AnimateWhiteOverlay(half, 0, 1, platform::Ease::Linear);
    auto owner = platform::Weak<void>(WeakThis<PlayerItemBuy_Modal>());
    platform::Tweens::DelayedCall(
        half,
        [this, half, owner] {
            // BuyItemAnimation4 does not come here for a mythical item, so the next rarity exists.
            // item_ itself keeps the old rarity.
            const int next = static_cast<int>(item_.Rarity) + 1;
            if (itemIcon) {
                itemIcon->Setup(item_.ItemType, static_cast<Rarity>(next));
                itemIcon->AnimateWhiteOverlay(half, 1, 0, platform::Ease::Linear);
                itemIcon->AnimateItemContainer();
            }
            // Index 0 holds rarity 1: when rarity 2 rises to 3, the row at index 2 is highlighted
            // and the others are not.
            for (std::size_t row = 0; row < rarityItems.size(); ++row)
                if (auto* line = rarityItems[row])
                    line->TweenHighlight(static_cast<int>(row) + 1 == next);
            platform::Tweens::DelayedCall(
                PlayerItemRarityHighlighterItem::HIGHLIGHT_TWEEN_TIME,
                [this] {
                    if (itemIcon)
                        itemIcon->AnimateDiagonalShine(0.3f, 0.8f, -0.4f, platform::Ease::Linear);
                },
                owner);
        },
        owner);
}

void PlayerItemBuy_Modal::FinishAnimation(bool callbackOnFinish) {
    animating_ = false;
    // The block must be lifted before OnItemBought, since an opener's callback may hide the modal
    // straight away, as the one in PlayerItemDevActions::OpenBuy does.
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(false);
    // This passes the item as it was before the purchase, with its old amount and rarity, so the
    // opener has to reload to get the new stock.
    if (callbackOnFinish && OnItemBought)
        OnItemBought(item_);
}

} // namespace Quorvela
