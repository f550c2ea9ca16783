#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEventData.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace platform {

// Routes pointers to the interface: each pointer hits the topmost raycast target under it (canvas sort
// order, then drawing order), skipping graphics below fade groups that let input through and parts
// clipped away by masks. Press, release, click, enter, exit and drags go to handlers as PointerEventData
// describes; a drag starts once the pointer has moved the drag threshold from where it was pressed.
class EventSystem {
public:
    static SceneObject* Raycast(Vec2 screen);
    // Every raycast target under the point, topmost first.
    static std::vector<SceneObject*> RaycastAll(Vec2 screen);
    // The topmost object under the point that carries one of the tags, itself or as an ancestor of the
    // target hit (a tagged slot under its own picture); targets without a tagged ancestor are looked
    // through. Null when none does.
    static SceneObject* RaycastTagged(Vec2 screen, std::initializer_list<std::string_view> tags);
    // Whether a pointer (any when -2) is over an interface object.
    static bool IsPointerOverObject(int pointerId = -2);

    // Pixels a pointer must travel before a drag begins: 0.03 inch at the screen's dots per inch (at
    // least 2 pixels), or 10 pixels when the screen does not say.
    static float DragThreshold();

    // The selected object (an input field being edited); selecting another deselects the old one.
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);
    // Whether a change of the selection is being handed out (the old object hears it is deselected,
    // the new one that it is selected).
    static bool IsChangingSelection();
    // Deselects the selected object, unless a change of the selection is under way: a handler that
    // clears the selection while it is being deselected must not undo the object being selected.
    static void ClearSelection();

    // Takes every pointer's gesture over for the caller (a row picked up to be carried elsewhere): a drag
    // under way ends (its target hears the end), none begins before the pointer is released, and the
    // release clicks nothing. Presses still hear their release.
    static void CancelDrags();

    // Frame-loop use: routes this frame's pointers.
    static void Process();
    static void Reset();

    // Calls f on every active, enabled handler of kind H on the object; whether there was one.
    template <class H, class F> static bool Execute(SceneObject* object, F&& f) {
        if (!object || !object->ActiveInHierarchy())
            return false;
        bool handled = false;
        auto components = object->Components();
        for (auto& c : components) {
            if (!c->IsActiveAndEnabled())
                continue;
            if (auto* h = dynamic_cast<H*>(c.get())) {
                f(*h);
                handled = true;
            }
        }
        return handled;
    }
    // The first object from start up through its parents with a handler of kind H.
    template <class H> static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = o->Parent()) {
            if (!o->ActiveInHierarchy())
                continue;
            for (auto& c : o->Components())
                if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()))
                    return o;
        }
        return nullptr;
    }
    // Executes on the first object from start upwards that has a handler; that object, or null.
    template <class H, class F> static SceneObject* ExecuteHierarchy(SceneObject* start, F&& f) {
        SceneObject* target = GetEventHandler<H>(start);
        if (target)
            Execute<H>(target, f);
        return target;
    }
};

} // namespace platform
