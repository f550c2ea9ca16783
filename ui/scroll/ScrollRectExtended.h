#pragma once
#include "platform/engine/Event.h"
#include "platform/ui/ScrollView.h"

namespace Quorvela {

// A scroll view that gives way to a sideways page swipe (its vertical scrolling pauses while one runs)
// and cuts its glide short once it has slowed down.
class ScrollRectExtended : public platform::ScrollView {
public:
    // Interface units per second of vertical glide below which the view stops.
    static constexpr float LOWER_VELOCITY_LIMIT = 75.0f;

    platform::Event<platform::PointerEventData&> OnOnDrag;
    platform::Event<platform::PointerEventData&> OnOnBeginDrag;
    platform::Event<platform::PointerEventData&> OnOnEndDrag;

    // While set, the drag handlers leave the vertical-scroll switch alone.
    bool DisableVerticalScrolling() const { return disableVerticalScrolling_; }
    void SetDisableVerticalScrolling(bool disable) { disableVerticalScrolling_ = disable; }

    void OnBeginDrag(platform::PointerEventData& event) override;
    void OnDrag(platform::PointerEventData& event) override;
    void OnEndDrag(platform::PointerEventData& event) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool disableVerticalScrolling_ = false;
};

} // namespace Quorvela
