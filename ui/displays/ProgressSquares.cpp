/*
 * Draws a bar from three images: an empty strip, a filled strip and a half square. ShapeFor does
 * the arithmetic without touching a widget, and Setup applies the result to whichever images are
 * set.
 */
#include "ui/displays/ProgressSquares.h"

#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {

void Place(platform::Image* image, float x, float width) {
    if (!image)
        return;
    if (auto* rect = image->GetRectTransform()) {
        rect->SetSizeDelta({width, ProgressSquares::SIZE_Y});
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
}

} // namespace

// With 3.5 of 5, n is 3: the filled strip is 198 wide from 0, the empty strip 132 wide from 198,
// and the half square shows at 198, over the empty strip's start.
ProgressSquares::Shape ProgressSquares::ShapeFor(float filledAmount, int totalAmount) {
    // A negative total becomes 0, which keeps the clamp's upper bound from falling below its lower
    // one.
    float total = static_cast<float>(std::max(totalAmount, 0));
    // A value that is no number counts as nothing filled.
    float f = std::isnan(filledAmount) ? 0.0f : std::clamp(filledAmount, 0.0f, total);
    float n = std::floor(f);
    Shape shape;
    shape.defaultWidth = (total - n) * SIZE_X;
    shape.defaultX = n * SIZE_X;
    shape.filledShown = f >= 1;
    shape.filledWidth = n * SIZE_X;
    shape.halfShown = f - n >= 0.5f;
    shape.halfX = n * SIZE_X;
    return shape;
}

void ProgressSquares::Setup(float filledAmount, int totalAmount, ColorPresets colorDefault,
                            ColorPresets colorFilled) {
    auto shape = ShapeFor(filledAmount, totalAmount);
    auto filledColor = UIColorPresets::GetColorF(colorFilled);
    if (defaultSquares) {
        Place(defaultSquares, shape.defaultX, shape.defaultWidth);
        defaultSquares->SetColor(UIColorPresets::GetColorF(colorDefault));
    }
    if (filledSquares) {
        filledSquares->GetSceneObject().SetActive(shape.filledShown);
        Place(filledSquares, 0, shape.filledWidth);
        filledSquares->SetColor(filledColor);
    }
    if (halfSquare) {
        halfSquare->GetSceneObject().SetActive(shape.halfShown);
        // Only the position is set here; the half square keeps the width its builder gave it.
        if (auto* rect = halfSquare->GetRectTransform())
            rect->SetAnchoredPosition({shape.halfX, 0});
        halfSquare->SetColor(filledColor);
    }
}

} // namespace Quorvela
