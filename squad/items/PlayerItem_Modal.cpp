/*
 * Shows a player's items in a modal made of several views, one visible at a time, and posts the
 * changes the user picks to the server. Setup chooses the request by the tapped slot: a filled
 * slot fetches its fitted item for the upgrade view, while other cases fetch the club's whole list
 * for the choosing view or the empty one. The reply handlers store the item data and costs first,
 * then fill a view, and SetViewMode makes it visible. Button handlers read item_ and playerData
 * when pressed and send their change through ServerAction.
 */
#include "squad/items/PlayerItem_Modal.h"

#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "model/PlayerItem.h"
#include "squad/items/PlayerItemRarityHighlighterItem.h"
#include "squad/items/PlayerItemStockTable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/items/PlayerItemButtonDetailed.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/BackLogic.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

using platform::Json;
using P = TemplateBlocks;

// Both overloads accept null, so views can be switched even when a layout pointer was never filled
// in, as with currentViewHolder before the first SetViewMode.
void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
void Show(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}
void Write(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}
// Returns the "data" object of a reply, or null when the reply is not an object, carries an
// "error" or has no object under "data". The result points into the reply, so it must not be kept
// after the handler returns.
const Json* DataOf(const Json& reply) {
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return nullptr;
    const Json* data = JsonRead::Present(reply, "data");
    return data && data->is_object() ? data : nullptr;
}
// The server receives an item kind as the decimal text of the enum's number, so renumbering
// ItemType would change what each request means.
std::string Kind(const PlayerItem& item) {
    return std::to_string(static_cast<int>(item.ItemType));
}

} // namespace

// --- Template ---

namespace {

PPMainButton* ButtonSlot(platform::SceneObject* parent, const char* name, platform::Vec2 at) {
    return P::Child(parent, name, {420, 110}, at)->GetSceneObject().AddComponent<PPMainButton>();
}

// Places the buttons in a grid of three columns, counted from the top left. Index 5 gives column 2
// and row 1, so x = -260 + 520 = 260 and y = 330 - 250 = 80. The integer division in index / 3 is
// what keeps three neighbours on one row.
PlayerItemButtonDetailed* DetailedRow(platform::SceneObject* parent, int index) {
    const float x = -260.0f + 260.0f * static_cast<float>(index % 3),
                y = 330.0f - 250.0f * static_cast<float>(index / 3);
    auto* object =
        &P::Child(parent, "ButtonPlayerItemDetailed" + std::to_string(index + 1), {240, 230}, {x, y})
             ->GetSceneObject();
    auto* row = object->AddComponent<PlayerItemButtonDetailed>();
    row->canvasGroup = object->AddComponent<platform::FadeGroup>();
    auto* button = PlayerItemStockTable::BuildItemButton(object, "ItemButton", 150, {0, 30});
    row->button = button;
    row->labelAmount = P::Caption(object, "LabelAmount", {100, 28}, 20, {80, 95});
    // Stat lines run downwards 22 units apart, the first at y = -65, the second at -87. The row
    // type's array size decides how many are built.
    for (std::size_t i = 0; i < row->labelsStat.size(); ++i)
        row->labelsStat[i] = P::Caption(object, "LabelStat" + std::to_string(i + 1), {230, 22}, 16,
                                        {0, -65.0f - 22.0f * static_cast<float>(i)});
    row->checkMark = &P::Picture(object, "CheckMark", {40, 40}, ShapeSprites::Circle(40, true),
                                 {0.2f, 0.8f, 0.3f, 1}, {-90, 95})
                          ->GetSceneObject();
    row->checkMark->SetActive(false);
    return row;
}

} // namespace

void PlayerItem_Modal::RegisterTemplate() {
    // The builder runs with a parent for each instance and fills the modal's layout pointers. The
    // objects belong to the scene tree, and the modal only refers to them.
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "PlayerItem_Modal", {900, 1500});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {900, 1500}, ShapeSprites::RoundedRect(900, 1500, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<PlayerItem_Modal>();
        modal->modalType = ModalType::PLAYER_ITEM;
        // Every top-level view starts inactive and has the full size of the modal, so the views
        // lie over each other and depend on SetViewMode to show just one.
        auto holder = [&](const char* name) {
            auto* h = &P::Child(object, name, {900, 1500})->GetSceneObject();
            h->SetActive(false);
            return h;
        };
        // No items.
        modal->holderNoItems = holder("HolderNoItems");
        modal->labelGoToFactory =
            P::Caption(modal->holderNoItems, "LabelGoToFactory", {760, 200}, 34, {0, 120});
        modal->buttonGoTofactory = ButtonSlot(modal->holderNoItems, "ButtonGoTofactory", {0, -120});
        // Choosing a kind.
        modal->holderSelectItem = holder("HolderSelectItem");
        modal->labelSelectHeader =
            P::Caption(modal->holderSelectItem, "LabelSelectHeader", {760, 60}, 38, {0, 640});
        // Nine buttons cover the eight kinds that every player can use plus one that depends on
        // the position. SetupSelectItem relies on this order when it maps button 8 to a list
        // entry.
        for (int i = 0; i < 9; ++i)
            modal->buttonsPlayerItemDetailed.push_back(DetailedRow(modal->holderSelectItem, i));
        // The details of one kind, with the rarity table.
        modal->holderDetails = holder("HolderDetails");
        modal->itemIcon = PlayerItemStockTable::BuildLargeIcon(modal->holderDetails, {0, 520});
        modal->rarityItemsHolder = PlayerItemStockTable::BuildRows(modal->holderDetails, "RarityItemsHolder",
                                                                   200, modal->rarityItems);
        // The equip and upgrade parts are children of the same details holder, so both share the
        // icon and the rarity table above. SetViewMode switches these two parts separately.
        modal->holderDetailsEquip =
            &P::Child(modal->holderDetails, "HolderDetailsEquip", {900, 1500})->GetSceneObject();
        modal->labelEquipItemName =
            P::Caption(modal->holderDetailsEquip, "LabelEquipItemName", {760, 50}, 34, {0, 320});
        modal->buttonDetailsEquip = ButtonSlot(modal->holderDetailsEquip, "ButtonDetailsEquip", {0, -560});
        modal->holderDetailsUpgrade =
            &P::Child(modal->holderDetails, "HolderDetailsUpgrade", {900, 1500})->GetSceneObject();
        auto* upgrade = modal->holderDetailsUpgrade;
        modal->itemName = P::Caption(upgrade, "ItemName", {760, 50}, 34, {0, 330});
        modal->labelUpgradeAmount = P::Caption(upgrade, "LabelUpgradeAmount", {300, 40}, 28, {0, 260});
        modal->upgradeProgressBar = P::Child(upgrade, "UpgradeProgressBar", {600, 40}, {0, 210})
                                        ->GetSceneObject()
                                        .AddComponent<PPProgressBar>();
        modal->labelUpgradeMoreItemsNeeded =
            P::Caption(upgrade, "LabelUpgradeMoreItemsNeeded", {760, 80}, 24, {0, -470});
        modal->buttonDetailsUpgrade = ButtonSlot(upgrade, "ButtonDetailsUpgrade", {0, -560});
        modal->buttonBuyRemaining = P::Child(upgrade, "ButtonBuyRemaining", {520, 110}, {0, -560})
                                        ->GetSceneObject()
                                        .AddComponent<PPMainButtonDivided>();
        modal->buttonDetailsDestroy = ButtonSlot(upgrade, "ButtonDetailsDestroy", {0, -680});
        // Destroying.
        modal->holderDestroy = holder("HolderDestroy");
        modal->labelDestroyHeader =
            P::Caption(modal->holderDestroy, "LabelDestroyHeader", {760, 60}, 38, {0, 200});
        modal->labelDestroyDescription =
            P::Caption(modal->holderDestroy, "LabelDestroyDescription", {760, 200}, 28, {0, 40});
        modal->buttonDestroyConfirm = ButtonSlot(modal->holderDestroy, "ButtonDestroyConfirm", {0, -200});
        modal->buttonDestroyCancel = ButtonSlot(modal->holderDestroy, "ButtonDestroyCancel", {0, -330});
        // The back button hangs on the root rather than on a view, so it stays visible whichever
        // view is showing.
        modal->buttonBack = P::Input(&P::Picture(object, "ButtonBack", {90, 90},
                                                 ShapeSprites::Circle(90, true), {1, 1, 1, 0.9f}, {-380, 680})
                                          ->GetSceneObject());
        object->SetActive(true);
        return object;
    });
}

// --- Values ---

bool PlayerItem_Modal::HasUsableItems(const std::vector<std::shared_ptr<PlayerItem>>& items,
                                      bool isGoalkeeper) {
    // An index past the end and a null entry both count as no stock, so short or sparse lists need
    // no separate check by the caller.
    auto inStock = [&](std::size_t index) {
        return index < items.size() && items[index] && items[index]->Amount > 0;
    };
    // Entries 0 to 7 are open to every player. A list that ends before entry 8 without any stock
    // gives false here: with five entries of amount 0, the loop stops at i = 5.
    for (std::size_t i = 0; i < 8; ++i) {
        if (i >= items.size())
            return false;
        if (inStock(i))
            return true;
    }
    // Only the kind that differs by position is left: entry 9 for a goalkeeper, entry 8 for an
    // outfielder. Stock in the other one does not count, so an outfielder whose club owns only
    // entry 9 gets false.
    return inStock(isGoalkeeper ? 9 : 8);
}

// Elements start at 0 and are later indexed by the item's current rarity, while the server's keys
// start at 1. The cost of upgrading from rarity 2 is therefore read from key "3".
std::array<int, 7> PlayerItem_Modal::ReadUpgradeCosts(const Json& costs) {
    std::array<int, 7> table{};
    if (!costs.is_object())
        return table;
    // The try block sits inside the loop so that one bad value does not discard the costs after
    // it.
    for (std::size_t i = 0; i < table.size(); ++i)
        try {
            JsonRead::Field(costs, std::to_string(i + 1), table[i]);
        } catch (const std::exception&) {
            // An unreadable cost counts as none, as a missing one does.
            table[i] = 0;
        }
    return table;
}

// The shown stock is capped at the target, while reached compares the uncapped stock. A stock of 3
// against 10 gives have 3 and 30 percent; a stock of 12 gives have 10, 100 percent and reached.
PlayerItem_Modal::UpgradeProgress PlayerItem_Modal::Progress(int stock, int target) {
    UpgradeProgress p;
    p.target = target;
    p.have = std::min(stock, target);
    p.reached = stock >= target;
    // A target of nothing is reached already: a full bar, never a division by zero.
    p.fillPercent = target <= 0 ? 100.0f : 100.0f * static_cast<float>(p.have) / static_cast<float>(target);
    return p;
}

// --- Opening ---

void PlayerItem_Modal::OnEnable() {
    // Hides all views whenever the modal is enabled, so nothing from an earlier use shows while
    // the new request is still running.
    for (auto* holder : {holderNoItems, holderSelectItem, holderDetails, holderDestroy})
        Show(holder, false);
    if (buttonBack)
        buttonBack->OnButtonClick = [] { BackLogic::GoBack(); };
}

void PlayerItem_Modal::Setup(std::shared_ptr<Player> player, PlayerItemButton::State state,
                             int buttonIndexClicked) {
    playerData = std::move(player);
    if (!playerData)
        return;
    // Opening this modal while the factory page is current completes a step of the intro flow,
    // whatever the request below returns.
    if (auto* pages = PageManager::Instance();
        pages && pages->CurrentPageInfo().PageState == PageState::RESEARCH_FACTORY)
        PlayerPrefsHelper::MarkAsComplete(
            PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_ITEM_PAGE_VISIT);
    const auto owner = WeakThis<PlayerItem_Modal>();
    const auto& fitted = playerData->EquippedPlayerItems;
    const bool filled = state == PlayerItemButton::State::PLAYER_CARD_FILLED ||
                        state == PlayerItemButton::State::PLAYER_CARD_FILLED_AND_UPGRADEABLE;
    // The slot's state alone is not enough, since the index may be out of range or the fitted
    // entry null. In those cases the code falls through to the full list request.
    if (filled && buttonIndexClicked >= 0 && buttonIndexClicked < static_cast<int>(fitted.size()) &&
        fitted[static_cast<std::size_t>(buttonIndexClicked)]) {
        const auto& equipped = *fitted[static_cast<std::size_t>(buttonIndexClicked)];
        // The rarity is remembered before the request because OnItemReply draws the view with the
        // fitted item's rarity, not with one from the reply.
        equippedRarity_ = static_cast<int>(equipped.Rarity);
        APICallManager::Instance().Post(platform::HttpFields{{"item_id", Kind(equipped)}}, "club/get-item",
                                        {owner, [this](const Json& reply) { OnItemReply(reply); }}, nullptr);
        return;
    }
    // The slot state is captured by value because the reply handler needs it to decide whether the
    // choosing view may open.
    APICallManager::Instance().Post(platform::HttpFields{{"all", "1"}}, "club/get-items",
                                    {owner, [this, state](const Json& reply) { OnItemsReply(reply, state); }},
                                    nullptr);
}

// Both fields are optional. A reply without "upgrade_costs" leaves the earlier table and its flag
// as they were, and an unreadable "item_cost" is logged instead of thrown, so the reply handler
// can still go on to fill its view.
void PlayerItem_Modal::ReadCosts(const Json& data) {
    if (const Json* costs = JsonRead::Present(data, "upgrade_costs")) {
        upgradeCosts = ReadUpgradeCosts(*costs);
        upgradeCostsReceived = true;
    }
    if (const Json* cost = JsonRead::Present(data, "item_cost"))
        try {
            JsonRead::Field(data, "item_cost", itemCost);
        } catch (const std::exception& failure) {
            (void)cost;
            platform::Log::Warning(std::string("item modal: \"item_cost\" is unreadable: ") + failure.what());
        }
}

void PlayerItem_Modal::OnItemReply(const Json& reply) {
    const Json* data = DataOf(reply);
    if (!data)
        return;
    const Json* item = JsonRead::Present(*data, "item");
    // A reply without "item" gets a default item, because the setup that follows dereferences
    // item_ without a null check.
    item_ = item ? PlayerItem::PlayerItemFromToken(*item) : std::make_shared<PlayerItem>();
    // Costs must be read before the view is set up, since the progress, the price and the button
    // handlers are all derived from them there.
    ReadCosts(*data);
    SetupDetailsUpgrade(item_, playerData->isGoalkeeper, equippedRarity_);
    SetViewMode(ViewMode::DETAILS_UPGRADE);
}

void PlayerItem_Modal::OnItemsReply(const Json& reply, PlayerItemButton::State state) {
    const Json* data = DataOf(reply);
    if (!data)
        return;
    // Cleared first so that a reply without "items" leaves an empty list, which then leads to the
    // view for no items, and not to entries from an earlier reply.
    items_.clear();
    // The list may come as an array or as an object, and each form has its own parser. The later
    // code indexes the result by position, so both must yield the same order of kinds.
    if (const Json* items = JsonRead::Present(*data, "items"))
        items_ = items->is_array() ? PlayerItem::PlayerItemsFromToken(*items)
                                   : PlayerItem::PlayerItemsFromObject(*items);
    ReadCosts(*data);
    if (!HasUsableItems(items_, playerData->isGoalkeeper)) {
        SetupNoItems();
        SetViewMode(ViewMode::NO_ITEMS);
    } else if (state == PlayerItemButton::State::PLAYER_CARD_OPEN) {
        SetupSelectItem();
        SetViewMode(ViewMode::SELECT_ITEM);
    }
}

// --- Views ---

void PlayerItem_Modal::SetViewMode(ViewMode mode) {
    // The old holder is hidden before the new one is shown. The order matters when both are
    // holderDetails, as on going from one details mode to the other: hiding last would leave the
    // modal blank.
    Show(currentViewHolder, false);
    viewMode_ = mode;
    // Moves the shared rarity table only vertically, keeping x and z, because the equip and
    // upgrade parts leave room for it at different heights.
    auto placeTable = [this](float y) {
        if (!rarityItemsHolder)
            return;
        auto p = rarityItemsHolder->GetTransform().LocalPosition();
        rarityItemsHolder->GetTransform().SetLocalPosition({p.x, y, p.z});
    };
    switch (mode) {
    case ViewMode::SELECT_ITEM:
        currentViewHolder = holderSelectItem;
        break;
    case ViewMode::DETAILS_EQUIP:
        currentViewHolder = holderDetails;
        Show(holderDetailsEquip, true);
        Show(holderDetailsUpgrade, false);
        placeTable(RARITY_Y_EQUIP);
        break;
    case ViewMode::DETAILS_UPGRADE:
        currentViewHolder = holderDetails;
        Show(holderDetailsEquip, false);
        Show(holderDetailsUpgrade, true);
        placeTable(RARITY_Y_UPGRADE);
        break;
    case ViewMode::DESTROY:
        currentViewHolder = holderDestroy;
        break;
    // NO_ITEMS has no case of its own and lands here, as would any value outside the enum.
    default:
        currentViewHolder = holderNoItems;
        break;
    }
    Show(currentViewHolder, true);
}

void PlayerItem_Modal::SetupNoItems() {
    Write(labelGoToFactory, LocalizeHelper::Get("Players/Items/no items txt"));
    if (buttonGoTofactory)
        buttonGoTofactory->Setup(LocalizeHelper::Get("Players/Items/Go to factory"), [] {
            // The card overlay and this modal are both closed before the page changes, as they
            // would otherwise still lie over the factory page.
            GameCardManager::Hide();
            if (auto* modals = ModalManager::Instance())
                modals->Hide();
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::RESEARCH_FACTORY, true);
        });
}

void PlayerItem_Modal::SetupSelectItem() {
    Write(labelSelectHeader, LocalizeHelper::Get("Players/Items/select item"));
    const bool isGK = playerData->isGoalkeeper;
    // Stops at the shorter of the two lists, so buttons without a matching entry are left as they
    // are.
    for (std::size_t i = 0; i < buttonsPlayerItemDetailed.size() && i < items_.size(); ++i) {
        auto* button = buttonsPlayerItemDetailed[i];
        std::size_t entry = i;
        // A goalkeeper's ninth button offers the gloves in place of the outfielders' cluster mate.
        if (isGK && i == 8)
            entry = 9;
        // The entry is checked again because the goalkeeper's swap can pass the end: with nine
        // entries, button 8 is within the loop's bound but entry 9 does not exist.
        if (!button || entry >= items_.size() || !items_[entry])
            continue;
        // The click handler keeps its own shared pointer, so the item stays valid even if items_
        // is refilled before the press.
        auto item = items_[entry];
        // An item counts as equipped by kind alone, so a fitted item of any rarity marks its kind.
        // Empty slots are skipped by the null test.
        const bool equipped =
            std::any_of(playerData->EquippedPlayerItems.begin(), playerData->EquippedPlayerItems.end(),
                        [&](const auto& fitted) { return fitted && fitted->ItemType == item->ItemType; });
        button->Setup(item, isGK, equipped, [this, item] {
            SetupDetailsEquip(item);
            SetViewMode(ViewMode::DETAILS_EQUIP);
        });
    }
}

void PlayerItem_Modal::DrawRarityColumns(const PlayerItem& item, bool isGK, int currentRarity) {
    // The predicate picks out the column whose rarity equals currentRarity. It captures the number
    // by value and so does not depend on later changes to the modal.
    PlayerItemStockTable::Draw(
        rarityItems, item, isGK, [currentRarity](int rarity) { return rarity == currentRarity; }, "");
}

void PlayerItem_Modal::SetupDetailsEquip(std::shared_ptr<PlayerItem> item) {
    item_ = std::move(item);
    // The table marks COMMON whatever the item's own rarity is, while the icon below uses the
    // item's rarity.
    DrawRarityColumns(*item_, playerData->isGoalkeeper, static_cast<int>(RarityConfig::Rarity::COMMON));
    if (itemIcon)
        itemIcon->Setup(item_->ItemType, item_->Rarity);
    Write(labelEquipItemName, LocalizeHelper::GetItemName(item_->ItemType));
    // While the equip view is open the modal refuses to hide, so that a back action can lead to
    // the choosing view instead. Both ways out, pressing equip and going back, must lift the block
    // again.
    auto* modals = ModalManager::Instance();
    if (modals)
        modals->SetBlockHide(true);
    if (buttonDetailsEquip) {
        // An earlier press hides this button, so it has to be shown again for each new choice.
        Show(buttonDetailsEquip, true);
        buttonDetailsEquip->Setup(
            LocalizeHelper::Get("Players/Items/Equip"), MainButtonColorPreset::ORANGE_IMPORTANT, [this] {
                // Hidden at once so that a second press cannot post the same item twice. The block
                // is lifted here because ServerAction closes the modal when the change succeeds.
                Show(buttonDetailsEquip, false);
                if (auto* m = ModalManager::Instance())
                    m->SetBlockHide(false);
                ServerAction("player/add-item",
                             {{"player_id", std::to_string(playerData->id)}, {"item_id", Kind(*item_)}},
                             &OnItemEquip, false);
            });
    }
    // The back action is stored outside the modal and may outlive it, so it holds a weak handle
    // and does nothing once the modal is gone.
    const auto owner = WeakThis<PlayerItem_Modal>();
    PageBackActionInterception::AddAction(
        [owner] {
            if (auto* self = owner.Get()) {
                self->SetViewMode(ViewMode::SELECT_ITEM);
                if (auto* m = ModalManager::Instance())
                    m->SetBlockHide(false);
            }
        },
        PageBackActionInterception::InterceptType::MODAL);
}

// Takes the rarity as a separate argument because the item supplies only the kind and the stock
// here. The marked column, the icon, the cost and the next rarity's name all follow from that
// argument.
void PlayerItem_Modal::SetupDetailsUpgrade(std::shared_ptr<PlayerItem> item, bool isGK, int rarity) {
    item_ = std::move(item);
    DrawRarityColumns(*item_, isGK, rarity);
    if (itemIcon)
        itemIcon->Setup(item_->ItemType, static_cast<RarityConfig::Rarity>(rarity));
    Write(itemName, LocalizeHelper::GetItemName(item_->ItemType));
    // MYTHICAL is the top rarity in this view, so it has no target to show and only the amount and
    // the hint are hidden.
    if (rarity != static_cast<int>(RarityConfig::Rarity::MYTHICAL)) {
        // The range test protects the index into the seven costs. Returning here also skips the
        // destroy button's setup at the end.
        if (!upgradeCostsReceived || rarity > 6 || rarity < 0)
            return;
        const auto progress = Progress(item_->Amount, upgradeCosts[static_cast<std::size_t>(rarity)]);
        Show(labelUpgradeAmount, true);
        Write(labelUpgradeAmount, std::to_string(progress.have) + " / " + std::to_string(progress.target));
        if (upgradeProgressBar)
            upgradeProgressBar->Setup(progress.fillPercent,
                                      UIColorPresets::GetColor(progress.reached
                                                                   ? ColorPresets::PROGRESS_BAR_FULL
                                                                   : ColorPresets::PROGRESS_BAR_SEMI_FULL));
        if (buttonDetailsUpgrade) {
            buttonDetailsUpgrade->Setup(
                LocalizeHelper::Get("Misc/Upgrade"), MainButtonColorPreset::ORANGE_IMPORTANT, [this] {
                    ServerAction("player/upgrade-item",
                                 {{"player_id", std::to_string(playerData->id)}, {"item_id", Kind(*item_)}},
                                 &OnItemUpgrade, false);
                });
            Show(buttonDetailsUpgrade, progress.reached);
        }
        Show(labelUpgradeMoreItemsNeeded, !progress.reached);
        if (!progress.reached) {
            // With a target of 10, a stock of 3 and an item cost of 50, 7 items are missing and
            // the price is 350. The product is formed as long long because two ints multiplied can
            // overflow.
            const int missing = progress.target - progress.have;
            const long long price = static_cast<long long>(missing) * itemCost;
            if (buttonBuyRemaining) {
                buttonBuyRemaining->Setup(
                    LocalizeHelper::Get("Game/Shop/Buy") + " " + std::to_string(missing),
                    std::to_string(price) + SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL),
                    [this, missing] {
                        ServerAction("player/upgrade-item",
                                     {{"player_id", std::to_string(playerData->id)},
                                      {"item_id", Kind(*item_)},
                                      {"buy_items", std::to_string(missing)}},
                                     &OnItemUpgrade, true);
                    });
                // The confirmation takes an int, so a larger price is capped at INT32_MAX instead
                // of wrapping to a wrong or negative sum.
                if (auto* placed = buttonBuyRemaining->PlacedPrefab())
                    placed->UseConfirm(static_cast<int>(std::min<long long>(price, INT32_MAX)));
            }
            std::string text = LocalizeHelper::Get("Players/Items/needed to upgrade");
            text = Extensions::ReplaceAll(text, "[amount]", std::to_string(missing));
            text = Extensions::ReplaceAll(text, "[item]", LocalizeHelper::GetItemName(item_->ItemType));
            // The name used is that of the rarity being upgraded to, one above the current one.
            // The lowercase tag opened here is closed when the label is written, so the rest of
            // the sentence after the name is in lower case too.
            text = Extensions::ReplaceAll(text, "[rarity]",
                                          "<lowercase>" + LocalizeHelper::GetRarityName(rarity + 1));
            Write(labelUpgradeMoreItemsNeeded, text + "</lowercase>");
        }
    } else {
        Show(labelUpgradeAmount, false);
        Show(labelUpgradeMoreItemsNeeded, false);
    }
    if (buttonDetailsDestroy)
        buttonDetailsDestroy->Setup(LocalizeHelper::Get("Players/Items/Destroy item"), [this] {
            SetupDestroy();
            SetViewMode(ViewMode::DESTROY);
        });
}

void PlayerItem_Modal::SetupDestroy() {
    Write(labelDestroyHeader, LocalizeHelper::Get("Players/Items/Destroy item text1"));
    Write(labelDestroyDescription, LocalizeHelper::Get("Players/Items/Destroy item text2"));
    // Cancelling only switches the view back, as the upgrade view keeps its contents while hidden
    // and needs no new setup.
    if (buttonDestroyCancel)
        buttonDestroyCancel->Setup(LocalizeHelper::Get("Misc/Buttons/Cancel"),
                                   [this] { SetViewMode(ViewMode::DETAILS_UPGRADE); });
    if (buttonDestroyConfirm) {
        // Shown again because a confirmed attempt hides it, and a failed one leaves the modal open
        // for another try.
        Show(buttonDestroyConfirm, true);
        buttonDestroyConfirm->Setup(LocalizeHelper::Get("Players/Items/Destroy item"), [this] {
            Show(buttonDestroyConfirm, false);
            ServerAction("player/destroy-item",
                         {{"player_id", std::to_string(playerData->id)}, {"item_id", Kind(*item_)}},
                         &OnItemDestroy, false);
        });
    }
}

// --- Server actions ---

void PlayerItem_Modal::ServerAction(const std::string& endpoint,
                                    std::vector<std::pair<std::string, std::string>> form,
                                    std::function<void()>* callback, bool buying) {
    // The overlay stays up from here until the reply handler's last line, which runs for success
    // and failure alike. Any new early return in the handler would have to take it down first.
    PageManager::ShowLoadingOverlay();
    platform::HttpFields fields;
    for (auto& [key, value] : form)
        fields.push_back({key, value});
    // The callback is a pointer to one of the modal's members, so the function is looked up when
    // the reply arrives, not when the button is pressed. The weak handle ties the reply to the
    // modal that owns it.
    APICallManager::Instance().Post(std::move(fields), endpoint,
                                    {WeakThis<PlayerItem_Modal>(),
                                     [callback, buying](const Json& reply) {
                                         const Json* data = DataOf(reply);
                                         const Json* player =
                                             data ? JsonRead::Present(*data, "player") : nullptr;
                                         // The presence of "player" is what counts as success. The
                                         // modal closes first, then the callback runs, and
                                         // listeners get the player last; if the player cannot be
                                         // parsed, only that last step is left out.
                                         if (player) {
                                             auto updated = Player::PlayerFromToken(*player);
                                             if (auto* modals = ModalManager::Instance())
                                                 modals->Hide();
                                             if (callback && *callback)
                                                 (*callback)();
                                             if (updated)
                                                 GameCardManager::OnPlayerCardUpdate().Invoke(updated);
                                         } else if (buying && reply.is_object()) {
                                             if (const Json* error = JsonRead::Present(reply, "error");
                                                 error && JsonRead::TextOf(*error) == "not_enough_credits")
                                                 GameCardManager::Hide();
                                         }
                                         PageManager::HideLoadingOverlay();
                                     }},
                                    nullptr);
}

} // namespace Quorvela
