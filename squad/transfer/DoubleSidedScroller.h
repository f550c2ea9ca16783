#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/PointerEventData.h"

#include <functional>

namespace platform {
class FadeGroup;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class CustomSwipe;

// Pages the market's card results a window of eight at a time with two arrows and swipes, and asks the
// market for more results when the loaded ones run out.
class DoubleSidedScroller : public platform::Component {
public:
    using ListCount = std::function<int()>;
    // First index of the window, number of results to show, and whether it moves on to later results.
    using PageScroll = std::function<void(int, int, bool)>;
    using FillMore = std::function<void(int)>;

    static constexpr int scrollerWindow = 8;

    CustomSwipe* customSwipe = nullptr;
    ButtonClickBehaviour* previousPage = nullptr;
    ButtonClickBehaviour* nextPage = nullptr;
    platform::SceneObject* previousPageGraphics = nullptr;
    platform::SceneObject* nextPageGraphics = nullptr;
    platform::FadeGroup* previousPageGroup = nullptr;
    platform::FadeGroup* nextPageGroup = nullptr;

    ListCount listCount;
    PageScroll PageScrollCallback;
    FillMore FillMoreItemsAction;
    int currentOffset = 0;
    // Set by the market when a request for more brought none; stays set.
    bool ScrollerReachedMaximum = false;

    void SetupScroller(ListCount listCountFunc, PageScroll pageScrollCallback, FillMore fillMoreItemsAction);
    void ScrollUp();
    void ScrollDown();
    void CalculateStateOfButtons();
    void SetButtonInteraction(bool toggle);
    void FadeButton(bool nextPageButton, bool fadeIn);

    // Pointer relays, so that swipes starting on a card still page.
    std::function<void(platform::PointerEventData&)> GetOnDrag();
    std::function<void(platform::PointerEventData&)> GetOnPointerDown();
    std::function<void(platform::PointerEventData&)> GetOnPointerUp();

protected:
    void Awake() override;
};

} // namespace Quorvela
