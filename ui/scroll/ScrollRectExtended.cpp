/*
 * Adds events and page-swipe handling to a scroll view. Each drag handler runs the base view first
 * and then raises its event, so listeners run after the view has handled the drag. OnDrag can
 * switch vertical scrolling off, and OnEndDrag switches it back on for the next drag.
 */
#include "ui/scroll/ScrollRectExtended.h"

#include "ui/navigation/SlideSwipeInput.h"

#include <cmath>

namespace Quorvela {

void ScrollRectExtended::Start() {
    if (InputManager::IsInstantiated())
        SetScrollSensitivity(SlideSwipeInput::ScrollSensitivity());
}

void ScrollRectExtended::OnBeginDrag(platform::PointerEventData& event) {
    ScrollView::OnBeginDrag(event);
    OnOnBeginDrag.Invoke(event);
}

void ScrollRectExtended::OnDrag(platform::PointerEventData& event) {
    ScrollView::OnDrag(event);
    OnOnDrag.Invoke(event);
    auto* input = InputManager::Instance();
    // A sideways page swipe takes the finger: the list stops following it up and down.
    if (input && input->IsScrollingHorizontally() && !disableVerticalScrolling_)
        SetVertical(false);
}

void ScrollRectExtended::OnEndDrag(platform::PointerEventData& event) {
    ScrollView::OnEndDrag(event);
    OnOnEndDrag.Invoke(event);
    if (!disableVerticalScrolling_)
        SetVertical(true);
}

void ScrollRectExtended::LateUpdate() {
    ScrollView::LateUpdate();
    // Only vertical speed counts: at 74 either way the glide ends, at 75 it goes on.
    if (std::abs(Velocity().y) < LOWER_VELOCITY_LIMIT)
        StopMovement();
}

} // namespace Quorvela
