/*
 * Builds one player line as a widget tree and fills it in one of two layouts that share the same
 * area on the right. Create makes the parts of both; SetupOverviewView and SetupUpgradeView each
 * run Setup for the common part and then choose which holder and which bar is visible.
 * ToggleShowAll swaps the whole player content for the show-more label and has to follow Setup,
 * which switches that mode off. The click handlers read isShowMore and playerData when the tap
 * comes, so one set of handlers serves both modes.
 */
#include "research/items/PlayersPlayerItemsPlayerCell.h"

#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Player.h"
#include "squad/items/PlayerItemStockTable.h"
#include "tactics/TacticsTemplateParts.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using platform::SceneObject;
using P = TemplateBlocks;

namespace {

// A missing part is ignored, so the setup methods can switch parts without checking each one.
void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

PlayersPlayerItemsPlayerCell* PlayersPlayerItemsPlayerCell::Create(SceneObject* parent) {
    auto* root = P::Root(parent, ROW_KIND, {1040, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* cell = object->AddComponent<PlayersPlayerItemsPlayerCell>();
    cell->rowRect = root;
    cell->clickRect = P::Child(object, "clickArea", {PLAYER_CELL_WIDTH_DEFAULT, ROW_HEIGHT});
    cell->clickBehaviour = P::Input(&cell->clickRect->GetSceneObject());
    cell->barGraphicsFull = &P::Picture(object, "barGraphicsFull", {1030, ROW_HEIGHT - 6},
                                        ShapeSprites::Plain(), {0.13f, 0.19f, 0.33f, 0.9f})
                                 ->GetSceneObject();
    // The two halves keep the outer edges of the full bar: 500 wide around -265 covers -515 to
    // -15, and 520 wide around 255 covers -5 to 515. That leaves a gap of 10 between name side and
    // slot side.
    cell->barGraphicsSplitted =
        &P::Child(object, "barGraphicsSplitted", {1030, ROW_HEIGHT - 6})->GetSceneObject();
    P::Picture(cell->barGraphicsSplitted, "left", {500, ROW_HEIGHT - 6}, ShapeSprites::Plain(),
               {0.13f, 0.19f, 0.33f, 0.9f}, {-265, 0});
    P::Picture(cell->barGraphicsSplitted, "right", {520, ROW_HEIGHT - 6}, ShapeSprites::Plain(),
               {0.17f, 0.24f, 0.40f, 0.9f}, {255, 0});

    cell->holderPlayer = &P::Child(object, "holderPlayer", {1040, ROW_HEIGHT})->GetSceneObject();
    // The robot's face in its frame, as the tactics lists show it.
    cell->playerProfile = TacticsTemplateParts::Portrait(cell->holderPlayer, "playerProfile", 64, {-480, 0});
    cell->labelName =
        P::Caption(cell->holderPlayer, "labelName", {280, 40}, 24, {-300, 0}, platform::TextAlignment::Left);
    cell->skillCircle = P::Child(cell->holderPlayer, "skillCircle", {70, 70}, {-100, 0})
                            ->GetSceneObject()
                            .AddComponent<PPSkillCircle>();
    cell->skillCircle->sizePreset = SkillCircleSizePreset::SMALL;

    // Same size and place as holderUpgrade below, so only one of the two may be shown at a time.
    // Both hang under holderPlayer and vanish with it in show-more mode.
    cell->holderItemSlots =
        &P::Child(cell->holderPlayer, "holderItemSlots", {520, ROW_HEIGHT}, {255, 0})->GetSceneObject();
    // The slots sit at x -200, -100, 0, 100 and 200; with buttons 74 wide, 26 stays free between
    // neighbours.
    for (int k = 0; k < ITEM_SLOTS; ++k)
        cell->buttonItems.push_back(BuildItemButton(cell->holderItemSlots, "buttonItem" + std::to_string(k),
                                                    74, {-200.0f + 100.0f * static_cast<float>(k), 0}));
    cell->holderUpgrade =
        &P::Child(cell->holderPlayer, "holderUpgrade", {520, ROW_HEIGHT}, {255, 0})->GetSceneObject();
    cell->labelUpgrade = P::Caption(cell->holderUpgrade, "labelUpgrade", {500, 60}, 24);

    // A child of the line itself and not of holderPlayer, since it has to stay visible while
    // holderPlayer is hidden.
    cell->holderShowAll = &P::Child(object, "holderShowAll", {600, ROW_HEIGHT})->GetSceneObject();
    cell->labelShowMore = P::Caption(cell->holderShowAll, "labelShowMore", {580, 60}, 28);
    cell->holderShowAll->SetActive(false);
    object->SetActive(true);
    return cell;
}

PlayerItemButton* PlayersPlayerItemsPlayerCell::BuildItemButton(SceneObject* parent, const std::string& name,
                                                                float side, platform::Vec2 at) {
    auto* button = PlayerItemStockTable::BuildItemButton(parent, name, side, at);
    if (button->imageItemRarityFrame)
        button->imageItemRarityFrame->SetSprite(ShapeSprites::Box(static_cast<int>(side), false));
    if (button->labelAmount)
        button->labelAmount->SetColor({0.15f, 0.17f, 0.25f, 1});
    // The fitting flash is for the player card; here it would only cover the button.
    if (auto* flash = button->flashEffect
                          ? button->flashEffect->GetSceneObject().GetComponent<platform::FadeGroup>()
                          : nullptr)
        flash->SetAlpha(0);
    return button;
}

// An item in the slot is looked at first, so it shows as filled even beyond the available count.
// With 3 available slots and items in slots 0 and 1, slots 0 and 1 are filled, 2 is open, 3 and 4
// are locked. Both filled states guarantee that EquippedPlayerItems[k] exists and is not null,
// which SetupOverviewView relies on.
PlayerItemButton::State PlayersPlayerItemsPlayerCell::SlotState(const Player& player, int k) {
    const auto& items = player.EquippedPlayerItems;
    if (k >= 0 && k < static_cast<int>(items.size()) && items[static_cast<std::size_t>(k)])
        return items[static_cast<std::size_t>(k)]->CanUpgrade
                   ? PlayerItemButton::State::PLAYER_CARD_FILLED_AND_UPGRADEABLE
                   : PlayerItemButton::State::PLAYER_CARD_FILLED;
    return k >= player.PlayerItemsAvailableSlots ? PlayerItemButton::State::PLAYER_CARD_LOCKED
                                                 : PlayerItemButton::State::PLAYER_CARD_OPEN;
}

void PlayersPlayerItemsPlayerCell::Setup(std::shared_ptr<Player> player) {
    // Lines are reused, so a line last shown as show-more must get back its scale, click width and
    // player content before it is filled.
    ToggleShowAll(false);
    playerData = player;
    if (!player)
        return;
    if (playerProfile)
        playerProfile->Setup(player, false);
    if (labelName)
        labelName->SetText(player->GetName(Player::Names::NameType::FULL));
    if (skillCircle)
        skillCircle->Setup(player->TopSkillSkillCircleType, player->topSkillValue, true);
    if (!clickBehaviour)
        return;
    // The handlers capture a raw this, so each one is tied to the cell through this weak handle.
    auto self = WeakThis<PlayersPlayerItemsPlayerCell>();
    clickBehaviour->OnButtonClick = platform::OwnedCallback<>(self, [this] {
        if (!isShowMore) {
            GameCardManager::ShowPlayerCard(playerData, true, nullptr);
            return;
        }
        // The mode is left before the callback runs, so the line is an ordinary player line by the
        // time the others are listed. An OnShowMore left from earlier use cannot fire on such a
        // line, because the branch above returns first.
        ToggleShowAll(false);
        if (OnShowMore)
            OnShowMore();
    });
    clickBehaviour->OnButtonDown = platform::OwnedCallback<>(self, [this] {
        if (!isShowMore)
            return;
        // The press effect moves the full bar, which is the one SetupUpgradeView makes visible.
        LeanTweenHelper::ButtonInteractTween(barGraphicsFull, true);
        WidgetSound::Play(&SoundConfig::generalClickOnButtonDown);
    });
    clickBehaviour->OnButtonUp = platform::OwnedCallback<>(self, [this] {
        if (isShowMore)
            LeanTweenHelper::ButtonInteractTween(barGraphicsFull, false);
    });
}

void PlayersPlayerItemsPlayerCell::SetupOverviewView(
    std::shared_ptr<Player> player, PlayersPlayerItemsOverview_ScrollerController* controller) {
    isOverviewView = true;
    Show(holderUpgrade, false);
    Show(holderItemSlots, true);
    scrollerControllerOverview = controller;
    Setup(player);
    ToggleSplittedBarGraphics(true);
    if (!player)
        return;
    // The loop runs over the buttons and not the items, so a player with fewer items still
    // overwrites what a reused line showed in the later slots.
    for (std::size_t k = 0; k < buttonItems.size(); ++k) {
        const int slot = static_cast<int>(k);
        const auto state = SlotState(*player, slot);
        const bool filled = state == PlayerItemButton::State::PLAYER_CARD_FILLED ||
                            state == PlayerItemButton::State::PLAYER_CARD_FILLED_AND_UPGRADEABLE;
        // The index is only used for a filled state, where SlotState has checked it. Open and
        // locked slots get a blank item, so the button is handed an object in every state.
        auto item = filled ? player->EquippedPlayerItems[k] : std::make_shared<PlayerItem>();
        buttonItems[k]->Setup(item, state, {});
    }
}

void PlayersPlayerItemsPlayerCell::SetupUpgradeView(const PlayerItemOffers::UpgradeablePlayer& candidate) {
    isOverviewView = false;
    Setup(candidate.player);
    ToggleSplittedBarGraphics(false);
    Show(holderUpgrade, true);
    Show(holderItemSlots, false);
    if (labelUpgrade) {
        std::string text = LocalizeHelper::Get("Players/Can be upgraded to rarity");
        const std::string rarity = "<color=#" + RarityConfig::GetRaritySimpleColorHex(candidate.nextRarity) +
                                   ">" + RarityConfig::GetRarityMaterialForTMP(candidate.nextRarity) +
                                   LocalizeHelper::GetRarityName(candidate.nextRarity);
        // The placeholder is 8 characters long: in "Upgrade to [rarity]" it starts at 11 and 11 to
        // 18 are replaced. A translation without it is shown unchanged, as replace at npos would
        // throw.
        if (auto at = text.find("[rarity]"); at != std::string::npos)
            text.replace(at, 8, rarity);
        labelUpgrade->SetText(text);
    }
    // Set on every upgrade line, although it is hidden at first, so ToggleShowAll only has to
    // switch visibility.
    if (labelShowMore)
        labelShowMore->SetText(LocalizeHelper::Get("Misc/Buttons/Show More"));
}

void PlayersPlayerItemsPlayerCell::ToggleSplittedBarGraphics(bool toggle) {
    Show(barGraphicsFull, !toggle);
    Show(barGraphicsSplitted, toggle);
}

void PlayersPlayerItemsPlayerCell::ToggleShowAll(bool toggle) {
    isShowMore = toggle;
    // The scale applies to the whole line including its click area, so the 600 wide show-more area
    // ends up 510 wide on screen relative to an unscaled line.
    GetSceneObject().GetTransform().SetLocalScale(toggle ? platform::Vec3{0.85f, 0.85f, 1}
                                                         : platform::Vec3{1, 1, 1});
    if (clickRect)
        clickRect->SetSizeDelta(
            {toggle ? PLAYER_CELL_WIDTH_SHOW_MORE : PLAYER_CELL_WIDTH_DEFAULT, clickRect->SizeDelta().y});
    Show(holderPlayer, !toggle);
    Show(holderShowAll, toggle);
}

} // namespace Quorvela
