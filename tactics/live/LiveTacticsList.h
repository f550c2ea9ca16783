#pragma once
#include "model/MatchPlayer.h"

#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/RecyclingListDataSource.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Image;
class RecyclingListView;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class MatchController;
class PPMainButton;

// The pending orders of one opening of the live tactics editor, recorded from the editor's pitch, shown
// as rows, and handed to the editor by the submit button. Orders are only appended; closing the modal
// drops them. Only substitutions and position changes are listed: style, focus and mentality are held by
// the editor.
class LiveTacticsList : public platform::Component, public platform::RecyclingListDataSource {
public:
    enum class LiveOrderType : int {
        NONE = 0,
        SUBSTITUTION = 1,
        POSITION_CHANGE = 2,
        MENTALITY = 3,
        ATTACKING_STYLE = 4,
        FOCUS = 5,
    };
    using PlayerPtr = std::shared_ptr<MatchPlayer>;

    // One order; the players are copies taken when it was recorded, so later moves leave it as it was.
    struct LiveOrder {
        LiveOrderType type = LiveOrderType::NONE;
        // The player going off (substitution) or the moved player (position change).
        PlayerPtr player1;
        // The player coming on (substitution) or the displaced player (swap); none otherwise.
        PlayerPtr player2;
        // NONE unless one player moved to an empty slot: then his new position.
        MatchPlayer::FieldPositions position1 = MatchPlayer::FieldPositions::NONE;
    };
    using OnSubmitDelegate = std::function<void(const std::vector<LiveOrder>&)>;

    static constexpr float ROW_HEIGHT = 50;

    // Layout.
    platform::RecyclingListView* tacticsScroller = nullptr;
    PPMainButton* submit = nullptr;

    std::vector<LiveOrder> listData;
    OnSubmitDelegate OnSubmit;

    // Becomes its list's data source and labels the submit button; in the tutorial match the button
    // starts grey and inert until the editor enables it.
    void Init(MatchController* controller);
    // Records the change the pitch has just made: p1 moved, displacing p2 (or nobody).
    void MakeListChange(const PlayerPtr& p1, const PlayerPtr& p2);
    // Raises OnSubmit whatever the button's state.
    void SubmitChangeTutorialMatch();

    int GetNumberOfCells(platform::RecyclingListView& list) override;
    float GetCellViewSize(platform::RecyclingListView& list, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex,
                                             int cellIndex) override;

private:
    void AddSubToList(const PlayerPtr& p1, const PlayerPtr& p2);
    void AddPositionChangeToList(const PlayerPtr& p1, const PlayerPtr& p2);
    void Append(LiveOrder order);
    void OnSubmitClicked();
};

// The row of one pending order: who goes off (or moves) on the left, who comes on (or is displaced) on
// the right, and an arrow for the kind of change.
class PlayerChangeRow : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "PlayerChangeRow";

    // Layout.
    platform::Text* leftText = nullptr;
    platform::Text* rightText = nullptr;
    platform::Image* icon = nullptr;
    platform::SpritePtr singleArrow;
    platform::SpritePtr doubleArrow;
    platform::SpritePtr roundArrow;

    // Last names of the order's players and the arrow of its kind.
    void SetRow(const LiveTacticsList::LiveOrder& order);
    // The row's layout under the parent.
    static PlayerChangeRow* Create(platform::SceneObject* parent);
};

} // namespace Quorvela
