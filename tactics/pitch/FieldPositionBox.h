#pragma once
#include "model/MatchPlayer.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>

namespace platform {
class Button;
class Image;
} // namespace platform

namespace Quorvela {

class TacticsPlayerBox;

// One slot of a pitch: its position, whether a token stands on it, the token, and the slot's highlight
// circle in three styles. The token is a child of the slot's object, so the slot's raw pointer to it is
// valid exactly while boxSet is true.
class FieldPositionBox : public platform::Component {
public:
    using FieldPositions = MatchPlayer::FieldPositions;
    using PlayerAction = std::function<void(std::shared_ptr<MatchPlayer>)>;
    // The tag of a slot's object, which the tactics page's pointer look-up searches for.
    static constexpr char TAG[] = "TacticsFieldPlayer";

    // Layout.
    platform::SpritePtr normalHighLight;
    platform::SpritePtr selectedHighLight;
    platform::Image* positionHighlight = nullptr;

    bool boxSet = false;
    // Set once the slot's position is SUB1 to SUB5; never cleared.
    bool bench = false;
    TacticsPlayerBox* playerbox = nullptr;
    FieldPositions _boxPos = FieldPositions::NONE;
    // Looked up when the slot is enabled; null when the slot has none.
    platform::Button* _boxButton = nullptr;
    // The last action registered by AddCallback.
    platform::EventHandle buttonAction = 0;

    void SetBoxPosition(FieldPositions fieldPos);
    FieldPositions GetBoxPosition() const { return _boxPos; }
    // Registers on the click control an action reporting the token's player (none for an empty slot).
    // Earlier registrations stay.
    void AddCallback(PlayerAction callback);

    void NormalCircle();
    void ColoredCircle(platform::Color cirlceColor);
    void SelectedCircle();

    // The player on the slot's token; none for an empty slot.
    std::shared_ptr<MatchPlayer> Player() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The highlight's size and position, relative to the slot.
    void PlaceHighlight(platform::Vec2 size, platform::Vec2 position);
    void PlaceHighlight(platform::Vec2 position);
    platform::Button* FindButton();
};

} // namespace Quorvela
