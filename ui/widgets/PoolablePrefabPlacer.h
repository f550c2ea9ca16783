#pragma once
#include "ui/widgets/PoolablePrefab.h"
#include "ui/widgets/PoolablePrefabType.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"

namespace platform {
class Image;
class RectTransform;
} // namespace platform

namespace Quorvela {

// The base of every placer: an empty rectangle in a screen's layout that holds one pooled widget of its
// kind. The first Setup of a concrete placer fetches the widget from the pool into the rectangle; later
// ones reset and reuse it. The slot picture shown while a layout is made is removed when the placer wakes.
class PoolablePrefabPlacer : public platform::Component {
public:
    platform::RectTransform* placerRectTransform = nullptr;
    platform::Image* placerImageComponent = nullptr;

    virtual PoolablePrefabType GetPrefabType() const { return PoolablePrefabType::EMPTY; }

    // A new widget of this placer's kind inside its rectangle, as T; null when the pool gave nothing or
    // gave a widget of another class (that one is removed and an error logged).
    template <class T> T* GetPrefab() {
        PoolablePrefab* widget = FetchWidget();
        if (!widget)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(widget))
            return typed;
        RejectWidget(widget);
        return nullptr;
    }

protected:
    // The slot picture goes when the placer wakes, or at its start when the layout set it afterwards.
    void Awake() override;
    void Start() override;

    // Step 1 of every Setup: the placed widget reset for reuse, or a new one fetched and remembered; null
    // when there is none to be had (the Setup then ends).
    template <class T> T* PrepareWidget(platform::Weak<T>& placed) {
        if (T* widget = placed.Get(); widget && !widget->GetSceneObject().BeingDestroyed()) {
            widget->OnReset();
            return widget;
        }
        placed.Reset();
        T* widget = GetPrefab<T>();
        if (widget)
            placed = widget->template WeakThis<T>();
        return widget;
    }

private:
    PoolablePrefab* FetchWidget();
    void RejectWidget(PoolablePrefab* widget);
};

} // namespace Quorvela
