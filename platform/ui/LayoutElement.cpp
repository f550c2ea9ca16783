#include "platform/ui/LayoutElement.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace platform {

LayoutSizes LayoutSizes::Of(SceneObject& object, int axis) {
    return From(object.GetComponent<LayoutGroup>(), object.GetComponents<Graphic>(),
                object.GetComponent<LayoutElement>(), axis);
}

LayoutSizes LayoutSizes::From(LayoutGroup* group, const std::vector<Graphic*>& graphics, LayoutElement* e,
                              int axis) {
    LayoutSizes s;
    if (group && group->Enabled()) {
        s = group->Sizes(axis);
    } else {
        for (auto* g : graphics) {
            if (!g->Enabled())
                continue;
            s.preferred = std::max(s.preferred, axis == 0 ? g->PreferredWidth() : g->PreferredHeight());
        }
    }
    if (e && e->Enabled()) {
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
