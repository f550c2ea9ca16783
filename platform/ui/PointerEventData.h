#pragma once
#include "platform/engine/Math.h"

namespace platform {

class PressCamera;
class SceneObject;

// What a pointer (a finger, or the mouse) is doing, handed to the handlers below. Positions are screen
// pixels with the origin at the bottom-left corner. The objects named stay valid for the call.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;         // movement since the last frame
    Vec2 pressPosition; // where the press began
    Vec2 scrollDelta;   // wheel movement of a scroll event
    double clickTime = 0;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    SceneObject* hit = nullptr;                    // the topmost raycast target under the pointer
    SceneObject* pointerEnter = nullptr;           // the object the pointer is over
    SceneObject* pointerPress = nullptr;           // the object that took the press
    SceneObject* rawPointerPress = nullptr;        // what was hit when the press began
    SceneObject* pointerDrag = nullptr;            // the object that takes the drag
    const PressCamera* pressEventCamera = nullptr; // the camera of the press; null for interface canvases
    bool used = false;
    void Use() { used = true; }
};

// Pointer handlers. A component implementing one receives that event when its object is the first, from
// the hit object up through its parents, with an active and enabled handler of that kind.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
// A click: pressed and released over the same handler, without a drag taken by another object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
// Enter and exit go to every handler on the way from the hit object up, not only the first.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
// Sent at the press to the object that would take a drag.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
// The drag target is the first drag handler above the press; it keeps the drag until release.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};
// The selected object (an input field being edited) hears when it is selected and when that ends.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace platform
