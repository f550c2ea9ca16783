/*
 * Builds a facility row once and refills it whenever the list hands it another record. SetData is
 * the entry point: it links record and view, sets name and icon, applies the locked or unlocked
 * look, then draws star and squares and finally the button colour. ConditionFor does the level
 * arithmetic without touching the view. Taps go back to the controller, which owns the selection
 * that the colour is derived from.
 */
#include "club/stadium/StadiumUpgradeCellView.h"

#include "club/stadium/StadiumPictures.h"
#include "club/stadium/StadiumTables.h"
#include "club/stadium/StadiumUpgradeScrollerController.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::SceneObject;

StadiumUpgradeCellView* StadiumUpgradeCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, ROW_KIND, {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<StadiumUpgradeCellView>();
    view->mainBtn = WidgetTemplates::BuildCustomButton(object, "mainBtn", {1000, ROW_HEIGHT - 6});
    view->btnClickBehaviour = view->mainBtn->clickBehaviour;
    // The row's contents are parented to the button's object, not to the root.
    auto* face = &view->mainBtn->GetSceneObject();
    view->type =
        TemplateBlocks::Caption(face, "type", {520, 50}, 30, {-130, 0}, platform::TextAlignment::Left);
    view->type->SetColor({0.1f, 0.12f, 0.2f, 1});
    view->icon =
        TemplateBlocks::Picture(face, "icon", {75, 75}, ShapeSprites::Plain(), {1, 1, 1, 1}, {-440, 0});
    view->progressBar = TemplateBlocks::Squares(face, "progressBar", {330, 48}, {300, 0});
    view->starObj = &TemplateBlocks::Picture(face, "starObj", {64, 64}, ShapeSprites::Circle(64, true),
                                             {1, 0.82f, 0.2f, 1}, {80, 0})
                         ->GetSceneObject();
    // A child of the star, so hiding starObj hides the number with it.
    view->starValue = TemplateBlocks::Caption(view->starObj, "starValue", {60, 40}, 24);
    view->starObj->SetActive(false);
    // Made once for every row: each row's list is the same.
    static const auto icons = StadiumPictures::FacilityIcons(75);
    // The sprites are made on the first Create; later rows copy the finished list.
    view->iconList = icons;
    // Comes after btnClickBehaviour is assigned, since OnEnable connects the tap only when that
    // pointer is set.
    object->SetActive(true);
    return view;
}

// Splits a level into a star (multiples of five) and squares (the rest). Level 7 while building
// gives star 5 and 2.5 squares. Level 10 that can be upgraded gives star 10 and no squares. Level
// 25 at MAX without canUpgrade gives star 20 and five squares, so the last five levels show as a
// full bar instead of a higher star.
StadiumUpgradeCellView::Condition StadiumUpgradeCellView::ConditionFor(int level, bool canUpgrade,
                                                                       const std::string& cellStatus) {
    Condition condition;
    const int k = level / 5;
    const bool building = cellStatus == StadiumUpgradeCellData::BUILDING;
    if (k >= 1 && k <= 5) {
        const int value = (canUpgrade || building) ? 5 * k : 5 * (k - 1);
        if (value > 0)
            condition.star = value;
    }
    const bool multipleOfFive = level >= 5 && level <= 25 && level % 5 == 0;
    if (multipleOfFive)
        condition.modulus = cellStatus == StadiumUpgradeCellData::MAX ? SQUARES : 0;
    else
        condition.modulus = level % 5;
    if (building)
        condition.squares = static_cast<float>(condition.modulus) + 0.5f;
    else if (cellStatus == StadiumUpgradeCellData::TUTORIAL)
        condition.squares = 1;
    else
        condition.squares = static_cast<float>(condition.modulus);
    return condition;
}

// Must undo whatever the previous record left on a reused row. A null record clears cellData and
// leaves the drawing as it was.
void StadiumUpgradeCellView::SetData(std::shared_ptr<StadiumUpgradeCellData> record) {
    cellData = std::move(record);
    if (!cellData)
        return;
    cellData->ownCellView = WeakThis<StadiumUpgradeCellView>();
    // ConditionHandler can switch the star on but never off, so a star from the previous record
    // has to be hidden here.
    if (starObj)
        starObj->SetActive(false);
    const std::string name = StadiumTables::FacilityName(cellData->type);
    if (type)
        type->SetText(name);
    cellData->translatedType = name;
    // Set before the calls below, because ConditionHandler, ShowStars and ChangeButtonColor read
    // this copy and not the record.
    isLocked = cellData->isLocked;
    if (icon)
        if (auto* rect = platform::RectTransform::Of(&icon->GetSceneObject()))
            rect->SetSizeDelta(isLocked ? platform::Vec2{60, 80} : platform::Vec2{75, 75});
    if (isLocked)
        LockCell();
    else
        UnlockCell();
    ConditionHandler(cellData->level);
    ChangeButtonColor();
}

// The level is a parameter because a tutorial redraw passes 1 instead of the record's own level.
// Flags and status still come from the record.
void StadiumUpgradeCellView::ConditionHandler(int level) {
    if (!cellData)
        return;
    const auto condition = ConditionFor(level, cellData->canUpgrade, cellData->cellStatus);
    if (condition.star)
        ShowStars(*condition.star);
    conditionModulus = condition.modulus;
    if (progressBar && !isLocked)
        progressBar->Setup(condition.squares, SQUARES, ColorPresets::BLACK, ColorPresets::YELLOW);
}

void StadiumUpgradeCellView::ShowStars(int value) {
    if (!starObj || isLocked)
        return;
    starObj->SetActive(true);
    if (starValue)
        starValue->SetText("<color=black>" + std::to_string(value) + "</color>");
}

void StadiumUpgradeCellView::LockCell() {
    if (progressBar)
        progressBar->GetSceneObject().SetActive(false);
    if (starObj)
        starObj->SetActive(false);
    if (icon)
        icon->SetSprite(IconPicker(StadiumUpgradeCellData::LOCKED));
}

// Leaves the star alone; whether it shows is decided later by ConditionHandler.
void StadiumUpgradeCellView::UnlockCell() {
    if (progressBar)
        progressBar->GetSceneObject().SetActive(true);
    if (icon && cellData)
        icon->SetSprite(IconPicker(cellData->type));
}

platform::SpritePtr StadiumUpgradeCellView::IconPicker(const std::string& keyOrState) const {
    const auto index = static_cast<std::size_t>(StadiumTables::IconIndex(keyOrState));
    return index < iconList.size() ? iconList[index] : nullptr;
}

// Asks for the data index at the moment of the tap, since a reused row may stand for another
// facility than when it was built.
void StadiumUpgradeCellView::ButtonPress() {
    if (ownScrollerController)
        ownScrollerController->PressRow(DataIndex());
}

void StadiumUpgradeCellView::ChangeButtonColor() {
    if (!mainBtn)
        return;
    // The test for a negative index is needed because currentSelectionID starts at -1: a row
    // without a data index would otherwise match "nothing selected". Selection wins over the
    // locked grey.
    const bool selected =
        ownScrollerController && DataIndex() >= 0 && ownScrollerController->currentSelectionID == DataIndex();
    mainBtn->UpdateButtonColor(selected   ? MainButtonColorPreset::BLUE_ALTERNATIVE
                               : isLocked ? MainButtonColorPreset::GREY_DISABLED
                                          : MainButtonColorPreset::WHITE_STANDARD);
}

void StadiumUpgradeCellView::OnEnable() {
    // The click behaviour lies in the row's own subtree.
    if (btnClickBehaviour)
        btnClickBehaviour->OnButtonClick = [this] { ButtonPress(); };
}

// The handler captures this view, so it is dropped while the row is disabled.
void StadiumUpgradeCellView::OnDisable() {
    if (btnClickBehaviour)
        btnClickBehaviour->OnButtonClick = nullptr;
}

} // namespace Quorvela
