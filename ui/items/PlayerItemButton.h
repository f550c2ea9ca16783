/*
 * Declares the component behind one item button: references to its click behaviour, images, labels
 * and holder objects, and the methods that fill them from an item. Setup is the entry that also
 * takes the display state and the click callback, while the narrower Setup methods take the item
 * by reference and so need an existing one.
 */
#pragma once
#include "model/PlayerItem.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Component.h"

#include <functional>
#include <memory>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class PlayerItemConfig;
class RarityConfig;

// The square button of a player item in the player card's slots and in item lists.
class PlayerItemButton : public platform::Component {
public:
    using Action = std::function<void()>;
    // The detailed list row passes OVERVIEW, as it writes the amount into a label of its own.
    enum class State : int {
        OVERVIEW = 0,
        OVERVIEW_WITH_AMOUNT = 1,
        PLAYER_CARD_FILLED = 2,
        PLAYER_CARD_FILLED_AND_UPGRADEABLE = 3,
        PLAYER_CARD_OPEN = 4,
        PLAYER_CARD_LOCKED = 5,
    };

    // PlayerItemButtonDetailed sets isInteractable on this after Setup. Like the references below
    // it starts as null, and no destructor here releases it.
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::Image* buttonGraphics = nullptr;
    // The shared tables when not set.
    const PlayerItemConfig* playerItemConfig = nullptr;
    const RarityConfig* rarityConfig = nullptr;
    platform::SceneObject* holderIcon = nullptr;
    platform::SceneObject* holderLocked = nullptr;
    platform::Text* labelItemName = nullptr;
    platform::Text* labelAddItem = nullptr;
    platform::Text* labelAmount = nullptr;
    platform::Image* imageItemIcon = nullptr;
    platform::Image* imageItemRarityFrame = nullptr;
    platform::Image* imageItemRarityIcon = nullptr;
    platform::Image* flashEffect = nullptr;

    void Setup(std::shared_ptr<const PlayerItem> item, State state, Action OnClickCallback);
    void SetupIcon(const PlayerItem& item);
    void SetupItemLabel(const PlayerItem& item);
    void SetupAmountLabel(const PlayerItem& item);
    void SetupRarity(const PlayerItem& item);
    void UpdateButtonColor(MainButtonColorPreset buttonColor);
    // The flash of an item just fitted.
    void PlayEquipEffect();

private:
    // Held by value, so whatever the callback captures lives as long as it stays stored here.
    Action onClick_;
};

} // namespace Quorvela
