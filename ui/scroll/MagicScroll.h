#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"

namespace platform {
class RecyclingListView;
class SceneObject;
} // namespace platform

namespace Quorvela {

// Makes a header or content block move with a recycling list as it scrolls.
class MagicScroll : public platform::Component {
public:
    enum class ScrollType { AlwaysFollow = 0, Lock = 1, WaitAndLock = 2 };

    platform::RecyclingListView* scroller = nullptr;
    platform::SceneObject* magicScrollContent = nullptr;
    ScrollType scrollType = ScrollType::AlwaysFollow;
    // Scroll distance before the block follows (WaitAndLock).
    float waitAtY = 0;

    // Switches the list's vertical scrolling by whether its rows fit, then follows its scrolling.
    void Set();
    // Stops the list, disables its vertical scrolling and puts the block back at its origin.
    void UnSet();
    // Places the block for a scroll position.
    void OnScrollValueChanged(float position);

protected:
    void OnDisable() override;

private:
    void Detach();

    platform::Weak<platform::RecyclingListView> listened_;
    platform::EventHandle handle_ = 0;
};

} // namespace Quorvela
