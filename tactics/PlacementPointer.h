#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

// The pointer that drag placement follows on a pitch: the first touch, or the mouse. For the tactics
// page and the live tactics editor.
struct PlacementPointer {
    bool present = false;
    bool pressed = false;
    bool released = false;
    bool held = false;
    platform::Vec2 position;

    static PlacementPointer Primary() {
        PlacementPointer pointer;
        for (const auto& frame : platform::Input::Pointers()) {
            if (frame.kind == platform::PointerKind::Touch && frame.id != 0)
                continue;
            pointer = {true, frame.pressed, frame.released, frame.held, frame.position};
            break;
        }
        return pointer;
    }

    // Puts the dragged avatar under the screen point in the plane of the area, keeping its depth.
    static void Follow(platform::SceneObject* dragged, platform::SceneObject* area, platform::Vec2 screen) {
        auto* rect = dragged && area ? platform::RectTransform::Of(area) : nullptr;
        if (!rect)
            return;
        const platform::Vec2 local = rect->ScreenToLocal(screen);
        auto& transform = dragged->GetTransform();
        transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
    }
};

} // namespace Quorvela
