/*
 * Raises an event for the start of a drag and for each drag step on its object. Listeners get the
 * same event data by reference that the handler received, and nothing is kept between calls.
 */
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/PointerEventData.h"

namespace Quorvela {

// Hands on the drags that reach its object.
class OnDragEventComponent : public platform::Component,
                             public platform::DragHandler,
                             public platform::BeginDragHandler {
public:
    platform::Event<platform::PointerEventData&> OnOnDrag;
    platform::Event<platform::PointerEventData&> OnOnBeginDrag;

    void OnDrag(platform::PointerEventData& event) override { OnOnDrag.Invoke(event); }
    void OnBeginDrag(platform::PointerEventData& event) override { OnOnBeginDrag.Invoke(event); }
};

} // namespace Quorvela
