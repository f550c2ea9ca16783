/*
 * Keeps one slot's position, reports its player on a click and restyles its highlight circle. The
 * three circle methods share one image, so the last call decides the look. Bench and pitch slots
 * need different sizes and offsets, which is why SetBoxPosition should run before a circle is
 * drawn.
 */
#include "tactics/pitch/FieldPositionBox.h"

#include "tactics/TacticsPlayerBox.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void FieldPositionBox::SetBoxPosition(FieldPositions fieldPos) {
    _boxPos = fieldPos;
    const int value = static_cast<int>(fieldPos);
    if (value >= static_cast<int>(FieldPositions::SUB1) && value <= static_cast<int>(FieldPositions::SUB5))
        bench = true;
}

// boxSet is tested first because playerbox may point to a destroyed token once it is false.
std::shared_ptr<MatchPlayer> FieldPositionBox::Player() const {
    return boxSet && playerbox ? playerbox->player : nullptr;
}

platform::Button* FieldPositionBox::FindButton() {
    if (!_boxButton)
        _boxButton = GetSceneObject().GetComponent<platform::Button>();
    return _boxButton;
}

void FieldPositionBox::OnEnable() {
    if (!FindButton())
        platform::Log::Error("No button component on field position box");
}

void FieldPositionBox::OnDisable() {
    if (_boxButton && buttonAction != 0)
        _boxButton->OnClick.Remove(buttonAction);
}

void FieldPositionBox::AddCallback(PlayerAction callback) {
    if (!FindButton()) {
        platform::Log::Error("No button component on field position box");
        return;
    }
    // The slot owns its button, which owns the action: the slot outlives every call of it.
    buttonAction = _boxButton->OnClick.Add([this, callback = std::move(callback)] {
        // The player is looked up at the click, not at registration, so a token placed later is
        // the one reported.
        if (callback)
            callback(Player());
    });
}

void FieldPositionBox::PlaceHighlight(platform::Vec2 size, platform::Vec2 position) {
    if (auto* rect = positionHighlight ? positionHighlight->GetRectTransform() : nullptr) {
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
    }
}

void FieldPositionBox::PlaceHighlight(platform::Vec2 position) {
    if (auto* rect = positionHighlight ? positionHighlight->GetRectTransform() : nullptr)
        rect->SetAnchoredPosition(position);
}

void FieldPositionBox::NormalCircle() {
    if (!positionHighlight)
        return;
    // On the pitch only the position is set here, and the circle keeps the size it had.
    if (bench)
        PlaceHighlight({130, 130}, {-2, 0});
    else
        PlaceHighlight({-2, -75});
    positionHighlight->SetSprite(normalHighLight);
    positionHighlight->SetColor(UIColorPresets::GetColorF(ColorPresets::ORANGE));
}

void FieldPositionBox::ColoredCircle(platform::Color cirlceColor) {
    if (!positionHighlight)
        return;
    if (bench)
        PlaceHighlight({130, 130}, {-2, 0});
    else
        PlaceHighlight({110, 110}, {-2, -75});
    positionHighlight->SetSprite(normalHighLight);
    positionHighlight->SetColor(cirlceColor);
}

// TacticsField can refuse the selected style for this slot, in which case the present highlight
// stays untouched.
void FieldPositionBox::SelectedCircle() {
    if (!TacticsField::SelectedHighlightAllowed(*this))
        return;
    if (!positionHighlight)
        return;
    // An empty slot keeps the highlight's last place and changes only its sprite and tint.
    if (boxSet)
        PlaceHighlight({110, 110}, bench ? platform::Vec2{10, 5} : platform::Vec2{5, -60});
    // A white tint lets the sprite show its own colours, clearing the tint of the other two
    // styles.
    positionHighlight->SetColor({1, 1, 1, 1});
    positionHighlight->SetSprite(selectedHighLight);
}

} // namespace Quorvela
