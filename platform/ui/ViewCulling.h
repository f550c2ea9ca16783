#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/KeptChildren.h"
#include "platform/ui/UiSystem.h"

#include <cstdint>

namespace platform {

class RectTransform;

// On the content of a long list whose rows all stay alive: each frame, once the content is laid out,
// every child wholly outside the view is culled (left out of updates, layout and drawing, yet active as
// its own hooks see it) and every other child taken back in, so a frame costs what the rows in view
// cost. A row that comes into view is laid out before it is drawn; disabled, every child is back in.
class ViewCulling : public Component, public ChildCuller {
public:
    ViewCulling() { UiSystem::WatchComponentSets(); }

    RectTransform* View() const { return view_.Get(); }
    void SetView(RectTransform* view);

    void CullChildren() override;
    // The child's components changed (the component set watcher).
    void ForgetComponentsOf(const SceneObject& child) { inLine_.Forget(child); }

protected:
    void OnDisable() override;

private:
    // A child's rect and where it was last measured in this object's space.
    struct Row {
        RectTransform* rect = nullptr;
        bool active = false;
        bool upright = false; // measured below; a turned one is measured on screen each frame
        bool culled = false;  // as last set
        // Measured, and the child's changes within then: a row that did not change since, in a rect whose
        // size and corner it hangs from stayed, is where it was measured.
        bool measured = false;
        std::uint64_t measuredChanges = 0;
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    void Measure(Row& row, const Rect& rect) const;

    Weak<RectTransform> view_;
    // The children and their rects, kept to be measured from their rect transforms' own values (in line
    // with this object's rect as it was last seen, once brought in line when they first came).
    KeptChildren<Row> inLine_;
    Rect lineRect_{};
    // While nothing below changed and this object's rect stayed, the rows are where they were measured:
    // only the view and this object's place on screen are looked at again.
    bool measured_ = false;
    std::uint64_t measuredChanges_ = 0;
};

} // namespace platform
