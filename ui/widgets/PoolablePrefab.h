#pragma once
#include "ui/widgets/PoolablePrefabType.h"

#include "platform/engine/Component.h"

namespace platform {
class RectTransform;
}

namespace Quorvela {

// The base of every pooled widget. A placer creates it once and resets it before every later use.
class PoolablePrefab : public platform::Component {
public:
    // The widget's root rectangle; the pool sizes it to the placer.
    platform::RectTransform* mainRectTransform = nullptr;

    virtual PoolablePrefabType GetPrefabType() const { return PoolablePrefabType::EMPTY; }
    // Hides the widget; kinds that keep more state clear it too, after calling this first.
    virtual void OnReset();
    // Shows the widget when it is hidden.
    void Activate();
};

} // namespace Quorvela
