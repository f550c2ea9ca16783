/*
 * Connects a column's scroll view to its bracket: while the column is enabled, its drag events are
 * passed on to knockOutScroller, and without a bracket they are dropped.
 */
#include "competitions/knockout/KnockOutColumn.h"

namespace Quorvela {

void KnockOutColumn::OnEnable() {
    // The link has to be set before the column is enabled, as nothing subscribes later on its own.
    if (!linkedScrollRectExtended)
        return;
    begin_ = linkedScrollRectExtended->OnOnBeginDrag.Subscribe(
        [this](platform::PointerEventData& e) { OnBeginDrag(e); });
    drag_ =
        linkedScrollRectExtended->OnOnDrag.Subscribe([this](platform::PointerEventData& e) { OnDrag(e); });
    end_ = linkedScrollRectExtended->OnOnEndDrag.Subscribe(
        [this](platform::PointerEventData& e) { OnEndDrag(e); });
}

void KnockOutColumn::OnDisable() {
    // The handlers capture this column, so they are released as soon as it is disabled; OnEnable
    // subscribes anew.
    begin_.Reset();
    drag_.Reset();
    end_.Reset();
}

void KnockOutColumn::OnBeginDrag(platform::PointerEventData&) {
    if (knockOutScroller)
        knockOutScroller->StartSyncDrag(linkedScrollRectExtended);
}

void KnockOutColumn::OnDrag(platform::PointerEventData& event) {
    if (knockOutScroller)
        knockOutScroller->OnDrag(event);
}

void KnockOutColumn::OnEndDrag(platform::PointerEventData& event) {
    if (knockOutScroller)
        knockOutScroller->OnEndDrag(event);
}

} // namespace Quorvela
