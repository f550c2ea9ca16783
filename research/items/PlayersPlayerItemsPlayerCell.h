#pragma once
#include "research/items/PlayerItemOffers.h"
#include "ui/items/PlayerItemButton.h"

#include "platform/engine/Math.h"
#include "platform/ui/RecyclingCellView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class Player;
class PlayerProfileFrame;
class PlayersPlayerItemsOverview_ScrollerController;
class PPSkillCircle;

// One player line of the item screens: portrait, name and best skill, then either his item slots (the
// overview) or the rarity his item would reach (the upgrade list). A tap opens his 3D card; in show-more
// mode the line stands for the players not listed yet and a tap lists them.
class PlayersPlayerItemsPlayerCell : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "PlayersPlayerItemsPlayerCell";
    static constexpr float ROW_HEIGHT = PlayerItemOffers::PLAYER_CELL_HEIGHT;
    static constexpr float PLAYER_CELL_WIDTH_DEFAULT = 1920;
    static constexpr float PLAYER_CELL_WIDTH_SHOW_MORE = 600;
    static constexpr int ITEM_SLOTS = 5;

    // Builds the line template under parent.
    static PlayersPlayerItemsPlayerCell* Create(platform::SceneObject* parent);
    // An item button of the item screens: the shared one, its rarity frame drawn as an outline so the
    // amount and icon under it stay readable.
    static PlayerItemButton* BuildItemButton(platform::SceneObject* parent, const std::string& name,
                                             float side, platform::Vec2 at);
    // The look of slot k of a player's overview line.
    static PlayerItemButton::State SlotState(const Player& player, int k);

    std::function<void()> OnShowMore;
    platform::RectTransform* rowRect = nullptr;
    platform::RectTransform* clickRect = nullptr;
    platform::SceneObject* holderPlayer = nullptr;
    platform::SceneObject* holderShowAll = nullptr;
    platform::SceneObject* holderUpgrade = nullptr;
    platform::SceneObject* holderItemSlots = nullptr;
    platform::SceneObject* barGraphicsFull = nullptr;
    platform::SceneObject* barGraphicsSplitted = nullptr;
    PlayerProfileFrame* playerProfile = nullptr;
    platform::Text* labelName = nullptr;
    platform::Text* labelUpgrade = nullptr;
    platform::Text* labelShowMore = nullptr;
    PPSkillCircle* skillCircle = nullptr;
    ButtonClickBehaviour* clickBehaviour = nullptr;
    std::vector<PlayerItemButton*> buttonItems;
    bool isShowMore = false;
    bool isOverviewView = false;
    std::shared_ptr<Player> playerData;
    PlayersPlayerItemsOverview_ScrollerController* scrollerControllerOverview = nullptr;

    void Setup(std::shared_ptr<Player> player);
    void SetupOverviewView(std::shared_ptr<Player> player,
                           PlayersPlayerItemsOverview_ScrollerController* controller);
    void SetupUpgradeView(const PlayerItemOffers::UpgradeablePlayer& upgradeablePlayer);
    void ToggleSplittedBarGraphics(bool toggle);
    void ToggleShowAll(bool toggle);
};

} // namespace Quorvela
