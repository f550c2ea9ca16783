/*
 * Turns press, drag and release on its area into one outcome at most: a swipe event, raised from
 * Update while the finger is still down, or a click, raised at release. OnPointerDown resets the
 * shared travel, timer and flags that the other handlers read.
 */
#include "ui/scroll/CustomSwipe.h"

#include "ui/navigation/SlideSwipeInput.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Time.h"

namespace Quorvela {

void CustomSwipe::OnEnable() {
    // Measured only on enabling: 5 percent of a 1080-pixel width gives 54 pixels.
    swipeTriggerDistance = static_cast<float>(platform::DeviceInfo::ScreenWidth()) *
                           SlideSwipeInput::CUSTOM_SWIPE_DISTANCE_MULTIPLIER;
}

void CustomSwipe::OnPointerDown(platform::PointerEventData&) {
    swipeTriggered = false;
    totalHorizontalDrag = 0;
    isDragging = true;
    currentTimer = 0;
}

void CustomSwipe::OnDrag(platform::PointerEventData& event) {
    totalHorizontalDrag += event.delta.x;
}

void CustomSwipe::Update() {
    if (!isDragging)
        return;
    currentTimer += platform::Time::DeltaTime();
    if (currentTimer > SlideSwipeInput::CUSTOM_SWIPE_CANCEL_TIMER)
        return;
    if (totalHorizontalDrag > swipeTriggerDistance) {
        isDragging = false;
        // Set even while swipes are disabled, so the release after this travel is no click.
        swipeTriggered = true;
        if (!disableSwipe_)
            OnSwipeLeft.Invoke();
    } else if (totalHorizontalDrag < -swipeTriggerDistance) {
        isDragging = false;
        swipeTriggered = true;
        if (!disableSwipe_)
            OnSwipeRight.Invoke();
    }
}

void CustomSwipe::OnPointerUp(platform::PointerEventData&) {
    if (!swipeTriggered && currentTimer < SlideSwipeInput::CUSTOM_SWIPE_CANCEL_TIMER && !disableClick_ &&
        !disableSwipe_)
        OnClick.Invoke();
    disableClick_ = false;
    isDragging = false;
}

} // namespace Quorvela
