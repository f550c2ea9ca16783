#pragma once
#include "ui/effects/EffectTutorialArrow.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Quorvela::testing_effects {

// Whether a tutorial arrow points at the control as a player sees it: the line it points along passes
// through the control's centre, and the end of its bounce rests on the control's edge.
inline ::testing::AssertionResult AimsAt(const EffectTutorialArrow* arrow,
                                         const platform::SceneObject* control) {
    if (!arrow || !control)
        return ::testing::AssertionFailure() << (arrow ? "no control" : "no arrow");
    auto* rect = control->GetComponent<platform::RectTransform>();
    if (!rect)
        return ::testing::AssertionFailure() << control->Name() << " has no rect";
    const auto& transform = arrow->GetSceneObject().GetTransform();
    const auto from = transform.Position();
    const auto tip =
        transform.TransformPoint({0, EffectTutorialArrow::BOUNCE_Y - EffectTutorialArrow::TIP_REACH, 0});
    const platform::Rect r = rect->WorldRect();
    const platform::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const float slack = 2;
    const float length = std::hypot(tip.x - from.x, tip.y - from.y);
    const float off =
        std::abs((tip.x - from.x) * (centre.y - from.y) - (tip.y - from.y) * (centre.x - from.x)) / length;
    const bool ahead = (tip.x - from.x) * (centre.x - from.x) + (tip.y - from.y) * (centre.y - from.y) > 0;
    const bool inside = tip.x >= r.x - slack && tip.x <= r.XMax() + slack && tip.y >= r.y - slack &&
                        tip.y <= r.YMax() + slack;
    const float toEdge = std::min({std::abs(tip.x - r.x), std::abs(tip.x - r.XMax()), std::abs(tip.y - r.y),
                                   std::abs(tip.y - r.YMax())});
    if (off < slack && ahead && inside && toEdge < slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the arrow at (" << from.x << ", " << from.y << ") reaches (" << tip.x << ", " << tip.y
           << "), not the edge of " << control->Name() << " (" << r.x << ", " << r.y << ", " << r.width
           << " x " << r.height << ")";
}

} // namespace Quorvela::testing_effects
