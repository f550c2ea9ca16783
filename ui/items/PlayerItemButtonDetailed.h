#pragma once
#include "model/PlayerItem.h"

#include "platform/engine/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PlayerItemButton;

// A list row around an item button: the amount, the item's three skill bonuses and a check mark for an
// item already fitted. A row that cannot be chosen is faded and does not react.
class PlayerItemButtonDetailed : public platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr float FADE_TO_VALUE = 0.25f;

    PlayerItemButton* button = nullptr;
    platform::FadeGroup* canvasGroup = nullptr;
    platform::Text* labelAmount = nullptr;
    std::array<platform::Text*, 3> labelsStat{};
    platform::SceneObject* checkMark = nullptr;

    static bool IsSelectable(const PlayerItem& item, bool isAlreadyEquipped) {
        return !isAlreadyEquipped && item.Amount != 0;
    }
    // "+ " and the skill name of the item's i-th skill for the robot kind; empty when the item has none.
    static std::string StatText(const PlayerItem& item, bool isGK, std::size_t i);

    void Setup(std::shared_ptr<const PlayerItem> item, bool isGK, bool isAlreadyEquipped, Action OnClick);
};

} // namespace Quorvela
