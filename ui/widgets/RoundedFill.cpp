/*
 * Redraws a picture when the whole-pixel size of its rectangle changes. Attach stores the settings
 * and fits at once; from then on LateUpdate calls Fit, which returns early while the size stays
 * the same.
 */
#include "ui/widgets/RoundedFill.h"

#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {

// Pictures larger than this are not worth their memory; the image scales them up.
constexpr int kLargestSide = 2048;

// Rounds to the nearest pixel within 1 and 2048: 0.3 gives 1, 129.6 gives 130 and 5000 gives 2048.
int Side(float length) {
    return std::clamp(static_cast<int>(std::lround(length)), 1, kLargestSide);
}

} // namespace

RoundedFill* RoundedFill::Attach(platform::Image* image, int radius,
                                 std::function<void(int width, int height)> refit) {
    if (!image)
        return nullptr;
    auto* fill = image->GetSceneObject().GetComponent<RoundedFill>();
    if (!fill)
        fill = image->GetSceneObject().AddComponent<RoundedFill>();
    fill->radius = radius;
    fill->refit = std::move(refit);
    // No clamped side can be -1, so the next Fit redraws even at an unchanged size, which a new
    // radius or callback needs.
    fill->width_ = fill->height_ = -1;
    fill->Fit();
    return fill;
}

void RoundedFill::Fit() {
    auto* rect = platform::RectTransform::Of(&GetSceneObject());
    if (!rect)
        return;
    int width = Side(rect->Width()), height = Side(rect->Height());
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    if (refit) {
        refit(width, height);
        return;
    }
    if (auto* image = GetSceneObject().GetComponent<platform::Image>())
        image->SetSprite(ShapeSprites::RoundedRect(width, height, radius));
}

} // namespace Quorvela
