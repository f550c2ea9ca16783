#include "platform/ui/ViewCulling.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

bool Apart(const Rect& a, const Rect& b) {
    return a.XMax() < b.x || b.XMax() < a.x || a.YMax() < b.y || b.YMax() < a.y;
}

} // namespace

void ViewCulling::SetView(RectTransform* view) {
    view_ = view ? view->WeakThis<RectTransform>() : Weak<RectTransform>();
}

void ViewCulling::CullChildren() {
    auto* view = view_.Get();
    const Rect shown = view ? view->WorldRect() : Rect{};
    // A view not laid out yet hides nothing.
    const bool sized = shown.width > 0 && shown.height > 0;
    for (auto& child : GetSceneObject().Children()) {
        bool culled = false;
        if (sized && child->ActiveSelf())
            if (auto* rect = child->GetComponent<RectTransform>())
                culled = Apart(rect->WorldRect(), shown);
        child->SetCulled(culled);
    }
}

void ViewCulling::OnDisable() {
    for (auto& child : GetSceneObject().Children())
        child->SetCulled(false);
}

} // namespace platform
