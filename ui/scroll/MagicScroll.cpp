/*
 * Moves a block along with a recycling list by listening to its scroll event and turning each
 * scroll position into the block's local y. Set must run again after OnDisable, which drops the
 * listener; enabling alone does not bring it back. The list is held weakly for the removal, so one
 * destroyed earlier is skipped.
 */
#include "ui/scroll/MagicScroll.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace Quorvela {

void MagicScroll::Set() {
    if (!scroller)
        return;
    // Rows that fill the viewport exactly still scroll: 10 rows of 80 with 20 of padding in all
    // need 820, so a viewport of 820 or less scrolls.
    if (auto* source = scroller->DataSource()) {
        int rows = source->GetNumberOfCells(*scroller);
        float rowSize = rows > 0 ? source->GetCellViewSize(*scroller, 0) : 0;
        auto padding = scroller->GetPadding();
        // Every row is taken to be as tall as the first.
        bool scrolls =
            scroller->ViewportSize() <= rowSize * static_cast<float>(rows) + padding.top + padding.bottom;
        if (auto* view = scroller->GetScrollView())
            view->SetVertical(scrolls);
    }
    // Detaching first keeps a repeated Set from leaving two listeners.
    Detach();
    listened_ = scroller->WeakThis<platform::RecyclingListView>();
    handle_ = scroller->OnScrolled.Add(platform::OwnedCallback<float>(
        WeakThis<MagicScroll>(), [this](float position) { OnScrollValueChanged(position); }));
}

void MagicScroll::OnScrollValueChanged(float p) {
    if (!magicScrollContent)
        return;
    auto& transform = magicScrollContent->GetTransform();
    auto position = transform.LocalPosition();
    float y = position.y;
    switch (scrollType) {
    case ScrollType::AlwaysFollow:
        y = p;
        break;
    case ScrollType::Lock: {
        float top = scroller ? scroller->GetPadding().top : 0;
        y = std::min(p, top);
        break;
    }
    // With waitAtY 100, position 60 leaves y as it is, 150 gives 50, 250 is capped at 100, and -20
    // gives -20.
    case ScrollType::WaitAndLock:
        if (p > waitAtY)
            y = p - waitAtY;
        else if (p < 0)
            y = p;
        y = std::min(y, waitAtY);
        break;
    }
    transform.SetLocalPosition({position.x, y, position.z});
}

void MagicScroll::UnSet() {
    if (scroller) {
        if (auto* view = scroller->GetScrollView()) {
            view->SetEnabled(false);
            view->SetVertical(false);
        }
    }
    if (magicScrollContent)
        magicScrollContent->GetTransform().SetLocalPosition({0, 0, 0});
}

void MagicScroll::OnDisable() {
    // Only this block's own listener goes; other listeners of the list stay.
    Detach();
}

void MagicScroll::Detach() {
    if (auto* list = listened_.Get())
        list->OnScrolled.Remove(handle_);
    listened_.Reset();
    handle_ = 0;
}

} // namespace Quorvela
