#pragma once
#include "model/MatchClub.h"

#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/RecyclingListDataSource.h"

#include <functional>
#include <vector>

namespace platform {
class RecyclingListView;
class SceneObject;
} // namespace platform

namespace Quorvela {

class PPMainButton;
class TacticsChangeRow;

// What the live chooser lists: the attacking styles (1 to 6) or the focus sides (1 to 4). The editor
// names it Tactics::TacticsChangeType.
enum class TacticsChangeType : int { ATTACK = 0, FOCUS = 1 };

// The chooser of the live tactics editor: the attacking styles or the focus sides, the current one
// highlighted. The value last picked in this opening of the editor stays highlighted when the chooser
// opens again, even though the match's value has not changed yet.
class LiveTacticsChangeList : public platform::Component, public platform::RecyclingListDataSource {
public:
    struct TacticsLiveChange {
        bool selected = false;
        int value = 0;
        TacticsChangeType type = TacticsChangeType::ATTACK;
    };
    using OnChangeDelegate = std::function<void(int value, TacticsChangeType type)>;

    static constexpr float ROW_HEIGHT = 70;

    // Layout.
    platform::RecyclingListView* tacticsChangeScroller = nullptr;

    std::vector<TacticsLiveChange> listData;
    OnChangeDelegate OnChange;
    int currentAttackStyle = 0;
    int currentFocus = 0;
    bool isAttackStyle = false;
    // The value last picked in this opening; 0 while none was.
    int tempAttack = 0;
    int tempFocus = 0;

    // Fills the chooser for one kind from the match's current values.
    void SetData(TacticsChangeType listType, const MatchClub::MatchData& data);
    // Labels the row, wires its click and highlights the value in force.
    void AddButtonClick(TacticsChangeRow& row);

    int GetNumberOfCells(platform::RecyclingListView& list) override;
    float GetCellViewSize(platform::RecyclingListView& list, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex,
                                             int cellIndex) override;

protected:
    void Start() override;

private:
    void OnRowClicked(int value, TacticsChangeType type);
};

// One row of the chooser: a main button for one value.
class TacticsChangeRow : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "TacticsChangeRow";

    int value = 0;
    PPMainButton* mainButton = nullptr;
    TacticsChangeType rowType = TacticsChangeType::ATTACK;

    // The same assignment the chooser makes; nothing calls it.
    void SetRow(const LiveTacticsChangeList::TacticsLiveChange& entry, int index);
    static TacticsChangeRow* Create(platform::SceneObject* parent);
};

} // namespace Quorvela
