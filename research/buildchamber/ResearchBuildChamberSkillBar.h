#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class Image;
class RectTransform;
} // namespace platform

namespace Quorvela {

// One skill bar of the chamber's preview: the value, an upgrade's gain inside it, and the share of one
// highlighted strand. The images grow from the bar's left edge; only their lengths and visibility are
// set here.
class ResearchBuildChamberSkillBar : public platform::Component {
public:
    platform::Color colorDark = platform::Color::FromBytes(155, 155, 155, 255);
    platform::Color colorWhite = platform::Color::FromBytes(255, 255, 255, 255);
    platform::Color colorOrange = platform::Color::FromBytes(255, 114, 0, 255);
    platform::RectTransform* barRect = nullptr;
    platform::Image *imageFill = nullptr, *imageFillAdditional = nullptr, *imageFillHighlight = nullptr;
    float currentFillAmount = 0;
    bool isUpgrading = false;

    void Setup(float fillAmount, float fillMax) { Setup(fillAmount, fillMax, false, 0); }
    void Setup(float fillAmount, float fillMax, bool showLockedFill, float fillAdditional);
    void SetHighlight(float fillHighlight, float fillMax);
    // The drawable length: twice the frame's width minus 5.
    float GetWidth() const;
};

} // namespace Quorvela
