/*
 * Sizes a skill bar's images to their share of the drawable length. Setup stores the value and the
 * upgrade state, which SetHighlight later compares against, so Setup has to run first.
 */
#include "research/buildchamber/ResearchBuildChamberSkillBar.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

float Height(platform::Image* image) {
    return image ? platform::RectTransform::Of(&image->GetSceneObject())->SizeDelta().y : 0;
}

void Length(platform::Image* image, float length, float height) {
    if (image)
        platform::RectTransform::Of(&image->GetSceneObject())->SetSizeDelta({length, height});
}

void Shown(platform::Image* image, bool shown) {
    if (image)
        image->GetSceneObject().SetActive(shown);
}

} // namespace

float ResearchBuildChamberSkillBar::GetWidth() const {
    return barRect ? barRect->Width() * 2 - 5 : 0;
}

void ResearchBuildChamberSkillBar::Setup(float fillAmount, float fillMax, bool showLockedFill,
                                         float fillAdditional) {
    currentFillAmount = fillAmount;
    isUpgrading = showLockedFill;
    // Keeps the divisions below from a zero maximum; the stored value has changed by now, but the
    // images have not.
    if (fillMax <= 0)
        return;
    const float height = Height(imageFill);
    Shown(imageFillAdditional, fillAdditional > 0 && fillAdditional < fillAmount);
    if (imageFill)
        imageFill->SetColor(showLockedFill ? colorDark : colorWhite);
    if (fillAdditional > 0)
        Length(imageFillAdditional, fillAdditional / fillMax * GetWidth(), height);
    // With a frame 300 wide the drawable length is 595, so 50 of 100 gives 297.5.
    Length(imageFill, fillAmount / fillMax * GetWidth(), height);
}

void ResearchBuildChamberSkillBar::SetHighlight(float fillHighlight, float fillMax) {
    Shown(imageFillHighlight, fillHighlight > 0 && fillHighlight < currentFillAmount);
    // A highlight that covers the whole value, such as 40 of 40, turns the fill orange and its own
    // image stays hidden.
    if (imageFill)
        imageFill->SetColor(fillHighlight >= currentFillAmount ? colorOrange
                            : isUpgrading                      ? colorDark
                                                               : colorWhite);
    if (fillHighlight > 0 && fillMax > 0)
        Length(imageFillHighlight, fillHighlight / fillMax * GetWidth(), Height(imageFill));
}

} // namespace Quorvela
