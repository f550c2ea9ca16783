#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"
#include "platform/ui/UiSystem.h"

namespace platform {

class RectTransform;

// On the content of a long list whose rows all stay alive: each frame, once the content is laid out,
// every child wholly outside the view is culled (left out of updates, layout and drawing, yet active as
// its own hooks see it) and every other child taken back in, so a frame costs what the rows in view
// cost. A row that comes into view is laid out before it is drawn; disabled, every child is back in.
class ViewCulling : public Component, public ChildCuller {
public:
    RectTransform* View() const { return view_.Get(); }
    void SetView(RectTransform* view);

    void CullChildren() override;

protected:
    void OnDisable() override;

private:
    Weak<RectTransform> view_;
};

} // namespace platform
