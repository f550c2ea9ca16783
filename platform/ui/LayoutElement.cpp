#include "platform/ui/LayoutElement.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace platform {

LayoutSizes LayoutSizes::Of(SceneObject& object, int axis) {
    LayoutSizes s;
    auto* group = object.GetComponent<LayoutGroup>();
    if (group && group->Enabled()) {
        s = group->Sizes(axis);
    } else {
        for (auto* g : object.GetComponents<Graphic>()) {
            if (!g->Enabled())
                continue;
            s.preferred = std::max(s.preferred, axis == 0 ? g->PreferredWidth() : g->PreferredHeight());
        }
    }
    if (auto* e = object.GetComponent<LayoutElement>(); e && e->Enabled()) {
        float min = axis == 0 ? e->MinWidth() : e->MinHeight();
        float preferred = axis == 0 ? e->PreferredWidth() : e->PreferredHeight();
        float flexible = axis == 0 ? e->FlexibleWidth() : e->FlexibleHeight();
        if (min >= 0)
            s.min = min;
        if (preferred >= 0)
            s.preferred = preferred;
        if (flexible >= 0)
            s.flexible = flexible;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

} // namespace platform
