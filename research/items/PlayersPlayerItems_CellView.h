#pragma once
#include "platform/ui/RecyclingCellView.h"

#include <memory>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PlayerItemButton;
class PlayersPlayerItemsPlayerCell;
class PlayersPlayerItems_ScrollerController;
class PlayersPlayerItems_Slide;
struct PlayersPlayerItemsCellData;

// A row of the item upgrade list. Its player lines come from the controller's pool and go back to it
// whenever the row is recycled or hidden.
class PlayersPlayerItems_CellView : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "PlayersPlayerItems_CellView";

    // Builds the row template under parent.
    static PlayersPlayerItems_CellView* Create(platform::SceneObject* parent);

    platform::Text* labelAmount = nullptr;
    platform::Text* labelStatBoxOutfielder = nullptr;
    platform::Text* labelStatBoxGoalkeeper = nullptr;
    platform::SceneObject* seperatorLine = nullptr;
    // The player lines hang from the row's top edge, whatever its height.
    platform::SceneObject* playerCellHolder = nullptr;
    PlayerItemButton* buttonPlayerItem = nullptr;
    PlayersPlayerItems_ScrollerController* controller = nullptr;
    std::vector<PlayersPlayerItemsPlayerCell*> playerCells;
    std::shared_ptr<PlayersPlayerItemsCellData> dataObject;
    PlayersPlayerItems_Slide* slideParent = nullptr;

    void Setup(std::shared_ptr<PlayersPlayerItemsCellData> data, PlayersPlayerItems_ScrollerController* owner,
               PlayersPlayerItems_Slide* slide);
    void UpdateAmountLabel(int amount);
    void DrawPlayerCells(const std::shared_ptr<PlayersPlayerItemsCellData>& data, bool showMorePressed);

protected:
    void OnDisable() override;

private:
    void ReturnPlayerCells();
};

} // namespace Quorvela
