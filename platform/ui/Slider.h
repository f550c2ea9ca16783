#pragma once
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rect stretched from one end and a handle
// placed along the track; pressing or dragging on it sets the value from the pointer. Pressing it also
// selects it (EventSystem::Selected), until another object takes the selection or it is cleared.
class Slider : public Selectable,
               public InitializePotentialDragHandler,
               public DragHandler,
               public SelectHandler {
public:
    Slider() = default;

    Event<float> OnValueChanged;
    // The pointer that pressed the slider let go (after any drag).
    Event<> OnPointerReleased;
    Event<> OnSelected;
    Event<> OnDeselected;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    RectTransform* FillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect() override { OnSelected.Invoke(); }
    void OnDeselect() override { OnDeselected.Invoke(); }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Weak<RectTransform> fill_, handle_;
};

} // namespace platform
