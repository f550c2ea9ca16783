/*
 * Fits a frame to fixed screen margins through its rect transform. SetTop and SetLeft move it,
 * while SetBottom and SetRight compute its size from the current position, so the moves have to
 * come first.
 */
#include "ui/displays/FramePlacementHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void FramePlacementHelper::SetTop() {
    if (auto* rect = platform::RectTransform::Of(&GetSceneObject()))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, TOP_Y});
}

void FramePlacementHelper::SetLeft() {
    if (auto* rect = platform::RectTransform::Of(&GetSceneObject()))
        rect->SetAnchoredPosition({MARGIN, rect->AnchoredPosition().y});
}

void FramePlacementHelper::SetBottom() {
    // A frame at y = -200 gets the height SCREEN_Y - 200 - MARGIN.
    if (auto* rect = platform::RectTransform::Of(&GetSceneObject()))
        rect->SetSizeDelta({rect->SizeDelta().x, rect->AnchoredPosition().y + SCREEN_Y - MARGIN});
}

void FramePlacementHelper::SetRight() {
    if (auto* rect = platform::RectTransform::Of(&GetSceneObject()))
        rect->SetSizeDelta({SCREEN_X - rect->AnchoredPosition().x - MARGIN, rect->SizeDelta().y});
}

float SeperatorPlacementHelper::GetHeight(SeperatorLineHeight height) {
    // A value other than THIN gives 9.
    return height == SeperatorLineHeight::THIN ? 6.0f : 9.0f;
}

} // namespace Quorvela
