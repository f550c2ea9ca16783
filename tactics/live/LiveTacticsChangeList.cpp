/*
 * Fills a scrolling chooser with attacking styles or focus sides and reports the one tapped.
 * SetData rebuilds the entries and reloads the list view, which calls back for the count, the
 * height and the cells; each cell is bound by AddButtonClick. A tap goes through OnRowClicked to
 * OnChange and is kept in tempAttack or tempFocus, which decide the highlight at the next binding.
 */
#include "tactics/live/LiveTacticsChangeList.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"

namespace Quorvela {

void LiveTacticsChangeList::Start() {
    if (tacticsChangeScroller)
        tacticsChangeScroller->SetDataSource(this);
}

void LiveTacticsChangeList::SetData(TacticsChangeType listType, const MatchClub::MatchData& data) {
    // Values start at 1, which leaves 0 free to mean that nothing was picked. With ATTACK and a
    // current style of 3, six entries are made and the one at index 2 is selected.
    const int count = listType == TacticsChangeType::ATTACK ? 6 : 4;
    const int current = listType == TacticsChangeType::ATTACK ? data.attackingStyle : data.focus;
    listData.clear();
    for (int value = 1; value <= count; ++value)
        listData.push_back({.selected = value == current, .value = value, .type = listType});
    currentAttackStyle = data.attackingStyle;
    currentFocus = data.focus;
    isAttackStyle = false;
    if (tacticsChangeScroller)
        tacticsChangeScroller->ReloadData();
}

void LiveTacticsChangeList::AddButtonClick(TacticsChangeRow& row) {
    const bool focus = row.rowType == TacticsChangeType::FOCUS;
    if (!focus)
        isAttackStyle = true;
    const std::string label =
        focus ? LocalizeHelper::FocusSide(row.value) : LocalizeHelper::AttackingStyle(row.value);
    // The first binding takes over the match's value; from then on the highlight follows the pick.
    // With style 2 in force and a tap on 5, tempAttack becomes 5 and row 5 is blue at the next
    // binding, even if currentAttackStyle is still 2.
    if (focus && tempFocus == 0)
        tempFocus = currentFocus;
    if (!focus && tempAttack == 0)
        tempAttack = currentAttackStyle;
    if (!row.mainButton)
        return;
    // The callbacks capture these copies and not the row, because a recycled row is later bound to
    // another value.
    const int value = row.value;
    const TacticsChangeType type = row.rowType;
    const bool inForce = value == (focus ? tempFocus : tempAttack);
    // The chooser owns its list view, which owns the rows and so their callbacks.
    if (inForce)
        row.mainButton->Setup(label, MainButtonColorPreset::BLUE_ALTERNATIVE,
                              [this, value, type] { OnRowClicked(value, type); });
    else
        row.mainButton->Setup(label, [this, value, type] { OnRowClicked(value, type); });
}

// OnChange runs before the pick is stored, so a handler that reads tempAttack or tempFocus still
// sees the previous one. No rows are rebound here.
void LiveTacticsChangeList::OnRowClicked(int value, TacticsChangeType type) {
    if (OnChange)
        OnChange(value, type);
    (type == TacticsChangeType::FOCUS ? tempFocus : tempAttack) = value;
}

int LiveTacticsChangeList::GetNumberOfCells(platform::RecyclingListView&) {
    return static_cast<int>(listData.size());
}

float LiveTacticsChangeList::GetCellViewSize(platform::RecyclingListView&, int) {
    return ROW_HEIGHT;
}

platform::RecyclingCellView* LiveTacticsChangeList::GetCellView(platform::RecyclingListView& list,
                                                                int dataIndex, int) {
    auto* row =
        list.GetCellView<TacticsChangeRow>(TacticsChangeRow::ROW_KIND, [](platform::SceneObject* parent) {
            return &TacticsChangeRow::Create(parent)->GetSceneObject();
        });
    if (!row || dataIndex < 0 || dataIndex >= static_cast<int>(listData.size()))
        return row;
    // Index and value differ by one, matching the order in which SetData adds them: index 0 is
    // value 1.
    row->value = dataIndex + 1;
    row->rowType = listData[static_cast<std::size_t>(dataIndex)].type;
    AddButtonClick(*row);
    return row;
}

void TacticsChangeRow::SetRow(const LiveTacticsChangeList::TacticsLiveChange& entry, int index) {
    value = index + 1;
    rowType = entry.type;
}

TacticsChangeRow* TacticsChangeRow::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, ROW_KIND, {340, LiveTacticsChangeList::ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* row = object->AddComponent<TacticsChangeRow>();
    row->mainButton =
        TemplateBlocks::Child(object, "mainButton", {330, 62})->GetSceneObject().AddComponent<PPMainButton>();
    object->SetActive(true);
    return row;
}

} // namespace Quorvela
