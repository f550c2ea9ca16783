#pragma once
#include <vector>

namespace platform {

class Canvas;

// A component that takes part in the frame's layout pass (layout groups, lists), visited parents first.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void OnLayoutPass() = 0;
};

// A component that, once its object is laid out and before its children are, decides which children
// lie out of view (SceneObject::SetCulled).
class ChildCuller {
public:
    virtual ~ChildCuller() = default;
    virtual void CullChildren() = 0;
};

// The interface's place in the frame loop: it installs itself into the current engine on first use
// (a canvas waking, input injected) and then, every frame, takes in input and routes pointer events in
// the input phase, and lays out every canvas in the layout phase.
class UiSystem {
public:
    static void EnsureInstalled();

    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);
    // The active and enabled canvases that start a drawing pass, in drawing order (lowest sort order
    // first; equal orders in the order the canvases were made).
    static std::vector<Canvas*> PassCanvases();

    // Root canvas sizes, rect positions after parent changes, then every layout controller.
    static void LayoutPass();

    // Lets the layout groups and view cullings that keep their children's components at hand know when a
    // child gains or loses one (installed by the first of them made).
    static void WatchComponentSets();
};

} // namespace platform
