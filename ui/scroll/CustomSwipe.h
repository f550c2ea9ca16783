#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/PointerEventData.h"

namespace Quorvela {

// A left/right swipe and tap detector for carousels. A press that travels more than 5 percent of the
// screen width sideways within half a second is a swipe; one released sooner without that travel is a
// click. A button inside the area sets DisableClick when pressed, so its press is not also the area's.
class CustomSwipe : public platform::Component,
                    public platform::PointerDownHandler,
                    public platform::DragHandler,
                    public platform::PointerUpHandler {
public:
    platform::Event<> OnSwipeRight;
    platform::Event<> OnSwipeLeft;
    platform::Event<> OnClick;

    float swipeTriggerDistance = 0; // pixels
    float currentTimer = 0;         // seconds since the press
    bool isDragging = false;
    float totalHorizontalDrag = 0; // pixels, signed
    bool swipeTriggered = false;

    // One-press suppression of the click; cleared at every release.
    bool DisableClick() const { return disableClick_; }
    void SetDisableClick(bool disable) { disableClick_ = disable; }
    // No swipes and no clicks while set.
    bool DisableSwipe() const { return disableSwipe_; }
    void SetDisableSwipe(bool disable) { disableSwipe_ = disable; }

    void OnPointerDown(platform::PointerEventData& event) override;
    void OnDrag(platform::PointerEventData& event) override;
    void OnPointerUp(platform::PointerEventData& event) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool disableClick_ = false;
    bool disableSwipe_ = false;
};

} // namespace Quorvela
