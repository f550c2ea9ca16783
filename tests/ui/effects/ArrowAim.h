#pragma once
#include "ui/effects/EffectTutorialArrow.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvela::testing_effects {

// Whether a tutorial arrow points at the control as a player sees it: the line it points along passes
// through the control's centre, and the end of its bounce rests just inside the control's edge.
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
    const platform::Vec2 way{(tip.x - from.x) / length, (tip.y - from.y) / length};
    // From the centre back along the way the arrow points to the control's edge, then the dip inside.
    float edge = std::numeric_limits<float>::max();
    if (std::abs(way.x) > 1e-4f)
        edge = std::min(edge, r.width / 2 / std::abs(way.x));
    if (std::abs(way.y) > 1e-4f)
        edge = std::min(edge, r.height / 2 / std::abs(way.y));
    // The dip is in the arrow's own units: the reach from its centre to its bounced tip gives the scale.
    const float scale = length / (EffectTutorialArrow::TIP_REACH - EffectTutorialArrow::BOUNCE_Y);
    const float back = edge - std::min(EffectTutorialArrow::TIP_DIP * scale, edge / 2);
    const platform::Vec2 expected{centre.x - way.x * back, centre.y - way.y * back};
    const bool ahead = way.x * (centre.x - from.x) + way.y * (centre.y - from.y) > 0;
    const bool inside = tip.x > r.x && tip.x < r.XMax() && tip.y > r.y && tip.y < r.YMax();
    if (ahead && inside && std::hypot(tip.x - expected.x, tip.y - expected.y) < slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the arrow at (" << from.x << ", " << from.y << ") reaches (" << tip.x << ", " << tip.y
           << "), not just inside the edge of " << control->Name() << " (" << r.x << ", " << r.y << ", "
           << r.width << " x " << r.height << ")";
}

} // namespace Quorvela::testing_effects
