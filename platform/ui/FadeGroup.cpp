/*
 * Decides whether a control may act by walking from its object to the root: one enabled group that
 * is not interactable refuses, and running out of parents allows.
 */
#include "platform/ui/FadeGroup.h"

#include "platform/engine/SceneObject.h"

namespace platform {

bool FadeGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* group : o->GetComponents<FadeGroup>()) {
            if (!group->Enabled())
                continue;
            if (!group->interactable_)
                return false;
            // Only noted here, so the object's remaining groups still get their say.
            if (group->ignoreParentGroups_)
                stop = true;
        }
        if (stop)
            break;
    }
    return true;
}

} // namespace platform
