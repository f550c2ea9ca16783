/*
 * Draws one row of the upgrade list: the item with its amount and skills, and below it player
 * lines borrowed from the controller. Setup hands back the lines of the previous use, fills the
 * widgets and lets DrawPlayerCells borrow new ones; disabling the row hands them back too. Whether
 * the row is expanded is stored in the shared cell data and not in the view, so it survives
 * recycling. A sale made through the item button runs Setup again on the same row.
 */
#include "research/items/PlayersPlayerItems_CellView.h"

#include "core/localization/LocalizeHelper.h"
#include "model/PlayerItem.h"
#include "research/items/PlayersPlayerItemsPlayerCell.h"
#include "research/items/PlayersPlayerItems_ScrollerController.h"
#include "squad/items/PlayerItemSell_Modal.h"
#include "squad/items/PlayerItemStockTable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/items/PlayerItemButton.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using platform::SceneObject;
using P = TemplateBlocks;

namespace {

// "+skill" lines of one side of an item.
std::string StatBox(const std::vector<PlayerSkills>& skills, bool goalkeeper) {
    // The line break goes in front of every skill but the first, so two skills give two lines with
    // no empty one at the end. No skills give an empty text, and Setup then hides the box.
    std::string text;
    for (const auto skill : skills) {
        if (!text.empty())
            text += "\n";
        text += "+" + LocalizeHelper::Skills(skill, goalkeeper);
    }
    return text;
}

} // namespace

PlayersPlayerItems_CellView* PlayersPlayerItems_CellView::Create(SceneObject* parent) {
    auto* root = P::Root(parent, ROW_KIND, {1040, PlayerItemOffers::CELL_HEIGHT_DEFAULT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<PlayersPlayerItems_CellView>();
    // Everything hangs from the top edge, so a taller row only adds room below.
    auto* top = P::Child(object, "top", {1040, PlayerItemOffers::CELL_HEIGHT_DEFAULT});
    top->SetAnchors({0.5f, 1}, {0.5f, 1});
    top->SetPivot({0.5f, 1});
    top->SetAnchoredPosition({0, 0});
    auto* holder = &top->GetSceneObject();
    view->seperatorLine =
        &P::Picture(holder, "seperatorLine", {1000, 3}, ShapeSprites::Plain(), {1, 1, 1, 0.5f}, {0, 98})
             ->GetSceneObject();
    view->buttonPlayerItem =
        PlayersPlayerItemsPlayerCell::BuildItemButton(holder, "buttonPlayerItem", 150, {-420, -10});
    view->labelAmount = P::Caption(holder, "labelAmount", {160, 40}, 28, {-250, -10});
    view->labelStatBoxOutfielder = P::Caption(holder, "labelStatBoxOutfielder", {280, 130}, 22, {20, -10},
                                              platform::TextAlignment::Left);
    view->labelStatBoxGoalkeeper = P::Caption(holder, "labelStatBoxGoalkeeper", {280, 130}, 22, {330, -10},
                                              platform::TextAlignment::Left);
    // Player lines hang from the same top-anchored holder, so they keep their place when the row
    // grows.
    view->playerCellHolder = holder;
    object->SetActive(true);
    return view;
}

void PlayersPlayerItems_CellView::Setup(std::shared_ptr<PlayersPlayerItemsCellData> data,
                                        PlayersPlayerItems_ScrollerController* owner,
                                        PlayersPlayerItems_Slide* slide) {
    slideParent = slide;
    controller = owner;
    // Needs the controller assigned just above, since the lines go back through it. Doing this
    // before the data checks means a row given no data does not keep old lines.
    ReturnPlayerCells();
    dataObject = std::move(data);
    if (!dataObject || !dataObject->playerItem)
        return;
    auto item = dataObject->playerItem;
    if (buttonPlayerItem)
        buttonPlayerItem->Setup(
            item, PlayerItemButton::State::OVERVIEW,
            platform::OwnedCallback<>(WeakThis<PlayersPlayerItems_CellView>(), [this, item] {
                auto* modals = ModalManager::Instance();
                // Without a modal manager, or if the modal is of another type, the pointer is null
                // and the tap does nothing.
                auto* modal =
                    modals
                        ? dynamic_cast<PlayerItemSell_Modal*>(modals->SetModal(ModalType::PLAYER_ITEM_SELL))
                        : nullptr;
                if (!modal)
                    return;
                // The row can be recycled or destroyed while the modal is open, so the sale
                // callback holds it weakly and checks it before use.
                auto self = WeakThis<PlayersPlayerItems_CellView>();
                // Installed before Show is called below, so the modal has its item and sale
                // callback when it appears.
                modals->OnBeforeShow =
                    platform::OwnedCallback<>(modal->WeakThis<PlayerItemSell_Modal>(), [modal, item, self] {
                        modal->Setup(item);
                        modal->OnItemSold = [self](std::shared_ptr<PlayerItem> sold) {
                            auto* view = self.Get();
                            if (!view || !sold)
                                return;
                            view->UpdateAmountLabel(sold->Amount);
                            // Setup takes the data by value, so the object stays alive while
                            // dataObject is overwritten. It also writes the amount again from the
                            // row's own item, which matters if the row has moved on to another
                            // item since the tap.
                            view->Setup(view->dataObject, view->controller, view->slideParent);
                        };
                    });
                modals->Show();
            }));
    UpdateAmountLabel(item->Amount);
    if (labelStatBoxOutfielder) {
        labelStatBoxOutfielder->GetSceneObject().SetActive(!item->SkillsOutfielder.empty());
        labelStatBoxOutfielder->SetText(StatBox(item->SkillsOutfielder, false));
    }
    if (labelStatBoxGoalkeeper) {
        labelStatBoxGoalkeeper->GetSceneObject().SetActive(!item->SkillsGoalkeeper.empty());
        labelStatBoxGoalkeeper->SetText(StatBox(item->SkillsGoalkeeper, true));
    }
    if (seperatorLine)
        seperatorLine->SetActive(dataObject->showLine);
    DrawPlayerCells(dataObject, false);
}

void PlayersPlayerItems_CellView::UpdateAmountLabel(int amount) {
    if (labelAmount)
        labelAmount->SetText("x" + std::to_string(amount));
}

void PlayersPlayerItems_CellView::DrawPlayerCells(const std::shared_ptr<PlayersPlayerItemsCellData>& data,
                                                  bool showMorePressed) {
    if (!data || !controller)
        return;
    const auto& candidates = data->upgradeablePlayers;
    const std::size_t start = data->showAllPlayers && showMorePressed ? 2 : 0;
    for (std::size_t position = start; position < candidates.size(); ++position) {
        auto* cell = controller->GetPlayerCell();
        if (!cell)
            return;
        // Recorded before it is filled, so ReturnPlayerCells hands back every line that was
        // borrowed.
        playerCells.push_back(cell);
        auto& object = cell->GetSceneObject();
        object.SetParent(playerCellHolder ? playerCellHolder : &GetSceneObject(), false);
        // The step equals the line height, so lines follow each other without overlap: positions
        // 0, 1 and 2 land at y -140, -225 and -310.
        platform::RectTransform::Of(&object)->SetAnchoredPosition(
            {0, -PlayerItemOffers::PLAYER_CELL_HEIGHT * static_cast<float>(position) - 240 + 100});
        object.SetActive(true);
        cell->SetupUpgradeView(candidates[position]);
        // Three candidates are all listed. With five, positions 0 and 1 are normal lines, position
        // 2 becomes the show-more line and drawing stops there. It is switched after
        // SetupUpgradeView, which would turn the mode off again. Once showAllPlayers is set, a
        // later Setup lists everyone from position 0.
        if (!data->showAllPlayers && position == 2 && candidates.size() > 3) {
            cell->ToggleShowAll(true);
            // The row owns its lines while it shows them; a recycled row has handed them back.
            cell->OnShowMore = [this, data] {
                data->showAllPlayers = true;
                // The new count is stored before the controller refreshes, so it is in place for
                // anything that reads it then.
                data->playerCellsShown = static_cast<int>(data->upgradeablePlayers.size());
                DrawPlayerCells(data, true);
                if (controller)
                    controller->RefreshScroller();
            };
            return;
        }
    }
}

void PlayersPlayerItems_CellView::OnDisable() {
    ReturnPlayerCells();
}

void PlayersPlayerItems_CellView::ReturnPlayerCells() {
    // The list is emptied before any line is handed back, so a second call finds nothing and no
    // line is returned twice. The clear is needed because a moved-from vector is not guaranteed to
    // be empty.
    auto cells = std::move(playerCells);
    playerCells.clear();
    // A page being torn down takes its lines with it; nothing is moved while its tree goes.
    if (!controller || GetSceneObject().BeingDestroyed() || controller->GetSceneObject().BeingDestroyed())
        return;
    for (auto* cell : cells)
        controller->ReturnPlayerCell(cell);
}

} // namespace Quorvela
