/*
 * Builds a bar from two pictures fixed to opposite ends and resizes them so that together they
 * fill its width. Build gives both parts the full width, Awake stores that width in fullBar, and
 * SetBar divides it, so Awake must run before the first SetBar shrinks the left part.
 */
#include "match/page/PercentageBar.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/UtilityFunctions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

PercentageBar* PercentageBar::Build(platform::SceneObject* parent, const std::string& name, float width) {
    auto* root = TemplateBlocks::Child(parent, name, {width, 24});
    auto* object = &root->GetSceneObject();
    // Inactive until leftBar is set, because Awake measures it; without it fullBar would stay 0
    // and SetBar would give both parts no width.
    object->SetActive(false);
    auto part = [object, width](const char* partName, float pivotX) {
        auto* image = TemplateBlocks::Picture(object, partName, {width, 24}, nullptr);
        auto* rect = image->GetSceneObject().GetComponent<platform::RectTransform>();
        // Each part grows from its own end of the bar.
        rect->SetAnchorMin({pivotX, 0.5f});
        rect->SetAnchorMax({pivotX, 0.5f});
        rect->SetPivot({pivotX, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        return rect;
    };
    auto* bar = object->AddComponent<PercentageBar>();
    bar->leftBar = part("leftBar", 0);
    bar->rightBar = part("rightBar", 1);
    object->SetActive(true);
    return bar;
}

void PercentageBar::Awake() {
    if (leftBar)
        fullBar = leftBar->SizeDelta().x;
}

void PercentageBar::SetBar(float leftValue, float rightValue, const std::string& leftColor,
                           const std::string& rightColor) {
    auto paint = [](platform::RectTransform* part, const std::string& color) {
        if (!part)
            return;
        if (auto* image = part->GetSceneObject().GetComponent<platform::Image>())
            image->SetColor(UtilityFunctions::HexToColor(color));
    };
    paint(leftBar, leftColor);
    paint(rightBar, rightColor);
    const float sum = leftValue + rightValue;
    // With fullBar 400, values 3 and 1 give 300 and 100. The test for 0 avoids a division by zero.
    const float left = sum == 0 ? fullBar / 2 : fullBar * leftValue / sum;
    if (leftBar)
        leftBar->SetSizeDelta({left, leftBar->SizeDelta().y});
    // The right part takes the remainder instead of its own quotient, so the parts meet without a
    // gap.
    if (rightBar)
        rightBar->SetSizeDelta({fullBar - left, rightBar->SizeDelta().y});
}

} // namespace Quorvela
