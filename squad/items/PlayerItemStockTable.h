#pragma once
#include "model/PlayerItem.h"

#include "platform/engine/Math.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class PlayerItemButton;
class PlayerItemLargeIcon;
class PlayerItemRarityHighlighterItem;
class PPFormButtonRadio;
class PPFormButtonRadioController;

// What the item screens share: the item button, the large item icon and the seven-row rarity table of their
// layouts, the table's "+bonus skill" texts, and the outfielder/goalkeeper radio pair that redraws it.
class PlayerItemStockTable {
public:
    using Rows = std::array<PlayerItemRarityHighlighterItem*, 7>;

    // Layout blocks. An item button of a square side, its parts scaled to it.
    static PlayerItemButton* BuildItemButton(platform::SceneObject* parent, const std::string& name,
                                             float side, platform::Vec2 at);
    static PlayerItemLargeIcon* BuildLargeIcon(platform::SceneObject* parent, platform::Vec2 at);
    // The rows under a new holder of the given name, top row at topY.
    static platform::SceneObject* BuildRows(platform::SceneObject* parent, const char* holderName, float topY,
                                            Rows& rows);

    // Row i (rarity i+1): the rarity name and sign, the bonus, a blank and the skill name for each of
    // the three skills of the chosen side; highlighted where highlight(rarity) holds.
    static void Draw(const Rows& rows, const PlayerItem& item, bool isGK,
                     const std::function<bool(int rarity)>& highlight, const std::string& sign = "+");

    // The side a kind starts on: goalkeeper bonuses only for the goalkeeper gloves.
    static bool StartsOnGoalkeeper(PlayerItem::PlayerItemType kind);
    // Kinds other than the two single-side ones get a new radio group over both buttons (labels at a
    // largest font size of 24), starting on the outfielder side; choosing the other side fades the table
    // group to 0, calls redraw with it and fades the group in. Returns the group (null for the two
    // single-side kinds, whose buttons are left alone).
    static std::shared_ptr<PPFormButtonRadioController>
    SetupSides(PlayerItem::PlayerItemType kind, PPFormButtonRadio* outfielder, PPFormButtonRadio* goalkeeper,
               platform::FadeGroup* table, std::function<bool()> showingGK, std::function<void(bool)> redraw);
};

} // namespace Quorvela
