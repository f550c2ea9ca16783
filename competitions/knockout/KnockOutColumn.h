#pragma once
#include "competitions/knockout/KnockOutScroller.h"
#include "ui/scroll/ScrollRectExtended.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RecyclingListDataSource.h"

namespace Quorvela {

// The base of a bracket column's list controller: hands the column's drags to its bracket (a drag
// beginning on the column makes it the active one) while enabled, also for touches reaching its own
// object.
class KnockOutColumn : public platform::Component,
                       public platform::RecyclingListDataSource,
                       public platform::DragHandler,
                       public platform::BeginDragHandler,
                       public platform::EndDragHandler {
public:
    KnockOutScroller* knockOutScroller = nullptr;
    ScrollRectExtended* linkedScrollRectExtended = nullptr;

    void OnDrag(platform::PointerEventData& event) override;
    void OnBeginDrag(platform::PointerEventData& event) override;
    void OnEndDrag(platform::PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::ScopedSubscription begin_, drag_, end_;
};

} // namespace Quorvela
