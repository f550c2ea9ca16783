#pragma once
#include "model/MatchCard.h"

#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;

// The flat match-card widget. For now it draws the frame (in the rarity's colour, or the undiscovered
// grey) and the card's name; the art, the copy count, the upgrade effect and the tap that opens the 3D
// viewer come with the card faces themselves.
class MatchCard2D : public platform::Component {
public:
    // Builds the widget's layout under parent.
    static MatchCard2D* Build(platform::SceneObject* parent, const std::string& name);

    // Template parts; each may be absent.
    platform::Image* imageFrame = nullptr;
    platform::Text* labelName = nullptr;
    ButtonClickBehaviour* clickBehaviour = nullptr;
    platform::FadeGroup* fadeGroup = nullptr;
    // The card last passed to Setup; the record belongs to the caller's list.
    std::shared_ptr<MatchCard> thisCard;

    void Setup(std::shared_ptr<MatchCard> card, bool showAmount) { Setup(std::move(card), showAmount, true); }
    void Setup(std::shared_ptr<MatchCard> card, bool showAmount, bool showRarity) {
        Setup(std::move(card), showAmount, showRarity, false);
    }
    void Setup(std::shared_ptr<MatchCard> card, bool showAmount, bool showRarity, bool showUpgradeEffect);
    void ToggleInteractivity(bool toggle);
    // A card already played in this match turns grey and faint.
    void CheckForAlreadyUsedInMatch();
};

} // namespace Quorvela
