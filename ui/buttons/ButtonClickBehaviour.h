#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/PointerEventData.h"

#include <functional>

namespace platform {
class Button;
class ScrollView;
} // namespace platform

namespace Quorvela {

class CustomSwipe;

// The input of every clickable widget. It sits next to an engine button, whose click event is the only
// source of clicks, and turns the pointer events into down, up and click. A click is dropped while the
// behaviour is not interactable, when the finger travelled more than half a centimetre since the press,
// and within 0.1 s of an accepted click. Because it takes the drags of the finger that pressed it, it
// hands them on to the nearest scroll view and swipe detector above it, so a list still scrolls when
// the finger starts on one of its buttons.
class ButtonClickBehaviour : public platform::Component,
                             public platform::PointerDownHandler,
                             public platform::PointerUpHandler,
                             public platform::PointerExitHandler,
                             public platform::DragHandler,
                             public platform::BeginDragHandler,
                             public platform::EndDragHandler {
public:
    using Action = std::function<void()>;
    using PointerAction = std::function<void(platform::PointerEventData&)>;

    static constexpr float ANTI_DOUBLE_CLICK_TIMER = 0.1f;
    // Centimetres.
    static constexpr float MAX_DISTANCE_DRAG_CANCEL = 0.5f;

    // The engine button next to it; found on the same object when left empty.
    platform::Button* buttonComponent = nullptr;

    // Set by the widget that owns the behaviour.
    Action OnButtonClick;
    Action OnButtonDown;
    Action OnButtonUp;
    // Relays of the raw pointer events for screens that need them (card scrollers, drag lists).
    PointerAction OnOnPointerDown;
    PointerAction OnOnPointerUp;
    PointerAction OnOnDrag;
    PointerAction OnOnBeginDrag;
    PointerAction OnOnEndDrag;

    // False: down, up and click are not raised (drags are still handed on).
    bool isInteractable = true;

    // State, readable for the widgets and their tests.
    bool antiDoubleClickTimerOn = false;
    bool scrollRectSearchDone = false;
    bool customSwipeSearchDone = false;
    bool dragThresholdExceeded = false;
    platform::Vec2 pointerStartPosition;
    // Half a centimetre in screen pixels, from the screen's dots per inch.
    float maxDistanceForDragAndClick = 0;

    platform::ScrollView* parentScrollRect() const { return parentScrollRect_.Get(); }
    CustomSwipe* parentCustomSwipe() const { return parentCustomSwipe_.Get(); }

    // What a pooled widget's reset clears: the click action, the lock; interactable again. The other
    // actions and the parents found stay.
    void ResetData();

    void OnPointerDown(platform::PointerEventData& event) override;
    void OnPointerUp(platform::PointerEventData& event) override;
    void OnPointerExit(platform::PointerEventData& event) override;
    void OnDrag(platform::PointerEventData& event) override;
    void OnBeginDrag(platform::PointerEventData& event) override;
    void OnEndDrag(platform::PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnClick();
    platform::Task ClickLock();
    void FindParents();
    bool Accepts() const { return isInteractable && !antiDoubleClickTimerOn; }

    platform::Weak<platform::ScrollView> parentScrollRect_;
    platform::Weak<CustomSwipe> parentCustomSwipe_;
    platform::TaskHandle lockTask_;
    platform::EventHandle clickHandle_ = 0;
};

} // namespace Quorvela
