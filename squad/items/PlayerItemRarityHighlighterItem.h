#pragma once
#include "core/RarityConfig.h"

#include "platform/engine/Component.h"

#include <array>
#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// One row of the item modals' rarity table: the rarity's name and the three skill bonuses it gives, with a
// separator and white text on the highlighted row and grey text on the others.
class PlayerItemRarityHighlighterItem : public platform::Component {
public:
    static constexpr float HIGHLIGHT_TWEEN_TIME = 0.7f;

    platform::Text* labelRarity = nullptr;
    std::array<platform::Text*, 3> labelsSkill{};
    platform::SceneObject* splitter = nullptr;

    void SetText(RarityConfig::Rarity rarity, const std::array<std::string, 3>& skills);
    void ToggleHighlight(bool toggle);
    // As ToggleHighlight, but a highlight fades each label from its colour to white.
    void TweenHighlight(bool toggle);

private:
    std::array<platform::Text*, 4> Labels() const;
};

} // namespace Quorvela
