/*
 * Pages through a list in windows of scrollerWindow items, by two arrows or by swiping. The owner
 * supplies the callbacks: one counts the items, one shows a page, one fetches more. currentOffset
 * is the index of the first visible item and is moved only by ScrollUp and ScrollDown.
 * CalculateStateOfButtons then derives from it which arrows are open; scrolling does not call it,
 * so the owner has to do so after a page or the list changes.
 */
#include "squad/transfer/DoubleSidedScroller.h"

#include "core/tween/LeanTweenHelper.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/scroll/CustomSwipe.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

void DoubleSidedScroller::Awake() {
    if (previousPageGroup) {
        // Paging starts at offset 0, where there is nothing before. The group must also be
        // non-interactable, because CalculateStateOfButtons takes that as the sign of a closed
        // arrow.
        previousPageGroup->SetAlpha(0);
        previousPageGroup->SetInteractable(false);
    }
}

void DoubleSidedScroller::SetupScroller(ListCount listCountFunc, PageScroll pageScrollCallback,
                                        FillMore fillMoreItemsAction) {
    listCount = std::move(listCountFunc);
    PageScrollCallback = std::move(pageScrollCallback);
    FillMoreItemsAction = std::move(fillMoreItemsAction);
    // This component owns the arrows' callbacks through its own subtree.
    auto wire = [this](ButtonClickBehaviour* button, platform::SceneObject* graphics, bool next) {
        if (!button)
            return;
        // Plain assignments, so a second setup replaces the handlers. The swipe events below
        // collect handlers instead and are cleared first, or one swipe would turn several pages.
        button->OnButtonClick = [this, next] { next ? ScrollUp() : ScrollDown(); };
        button->OnButtonDown = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, true); };
        button->OnButtonUp = [graphics] { LeanTweenHelper::ButtonInteractTween(graphics, false); };
    };
    wire(previousPage, previousPageGraphics, false);
    wire(nextPage, nextPageGraphics, true);
    if (customSwipe) {
        customSwipe->OnSwipeLeft.Clear();
        customSwipe->OnSwipeRight.Clear();
        // A swipe obeys the same state as the matching arrow: while its group is closed, still
        // fading in or not set, the swipe does nothing.
        customSwipe->OnSwipeLeft.Add(platform::OwnedCallback<>(WeakThis<DoubleSidedScroller>(), [this] {
            if (previousPageGroup && previousPageGroup->Interactable())
                ScrollDown();
        }));
        customSwipe->OnSwipeRight.Add(platform::OwnedCallback<>(WeakThis<DoubleSidedScroller>(), [this] {
            if (nextPageGroup && nextPageGroup->Interactable())
                ScrollUp();
        }));
    }
}

// With 25 items and a window of 10 the offset goes 0, 10, 20, and the last page reports 5 items.
// When no further page is loaded, the offset stays and the owner is asked for more from the next
// page's index. Without a count function this is what happens on each call.
void DoubleSidedScroller::ScrollUp() {
    const int n = listCount ? listCount() : 0;
    if (currentOffset + scrollerWindow < n) {
        currentOffset += scrollerWindow;
        const int shown = n - currentOffset < scrollerWindow ? n - currentOffset : scrollerWindow;
        if (PageScrollCallback)
            PageScrollCallback(currentOffset, shown, true);
        return;
    }
    if (FillMoreItemsAction)
        FillMoreItemsAction(currentOffset + scrollerWindow);
}

void DoubleSidedScroller::ScrollDown() {
    if (currentOffset == 0)
        return;
    currentOffset -= scrollerWindow;
    // An offset that is not a multiple of the window would pass zero: 5 - 10 gives -5, which
    // becomes 0.
    if (currentOffset < 0)
        currentOffset = 0;
    if (PageScrollCallback)
        PageScrollCallback(currentOffset, scrollerWindow, false);
}

void DoubleSidedScroller::CalculateStateOfButtons() {
    const bool counted = static_cast<bool>(listCount);
    const int n = counted ? listCount() : 0;
    // A full last page keeps the next arrow open: 20 items, offset 10 and window 10 compare 20 <
    // 20, so a tap can still ask for more. With 15 items it closes. ScrollerReachedMaximum closes
    // it in either case, and without a count function it is the only thing that does.
    const bool nextClosed =
        (counted && (n <= scrollerWindow || n < currentOffset + scrollerWindow)) || ScrollerReachedMaximum;
    const bool previousClosed = (counted && n <= scrollerWindow) || currentOffset == 0;
    auto apply = [this](platform::FadeGroup* group, bool closed, bool next) {
        if (!group)
            return;
        // Fades only when the wanted state differs from the present one, so an arrow already in
        // the right state does not fade again.
        if (!closed && !group->Interactable())
            FadeButton(next, true);
        else if (closed && group->Interactable())
            FadeButton(next, false);
    };
    apply(nextPageGroup, nextClosed, true);
    apply(previousPageGroup, previousClosed, false);
}

// The two directions are not symmetric: an appearing arrow takes input only after its fade has
// finished, while a disappearing one stops taking input before its fade begins.
void DoubleSidedScroller::FadeButton(bool nextPageButton, bool fadeIn) {
    platform::FadeGroup* group = nextPageButton ? nextPageGroup : previousPageGroup;
    if (!group)
        return;
    if (fadeIn) {
        LeanTweenHelper::FadeInContent(group,
                                       platform::OwnedCallback<>(WeakThis<DoubleSidedScroller>(),
                                                                 [group] { group->SetInteractable(true); }));
    } else {
        group->SetInteractable(false);
        LeanTweenHelper::FadeOutContent(group);
    }
}

// Switches both arrows and the swipe together, for instance around a page animation. The fade
// groups are left alone, so the open or closed state of each arrow survives.
void DoubleSidedScroller::SetButtonInteraction(bool toggle) {
    for (auto* arrow : {previousPage, nextPage})
        if (arrow)
            arrow->isInteractable = toggle;
    if (customSwipe)
        customSwipe->SetDisableSwipe(!toggle);
}

// This and the two getters below return handlers that another object can call to pass its pointer
// events to the swipe. customSwipe is read when the event arrives, so it may be set after the
// handler was handed out.
std::function<void(platform::PointerEventData&)> DoubleSidedScroller::GetOnDrag() {
    return platform::OwnedCallback<platform::PointerEventData&>(WeakThis<DoubleSidedScroller>(),
                                                                [this](platform::PointerEventData& event) {
                                                                    if (customSwipe)
                                                                        customSwipe->OnDrag(event);
                                                                });
}

std::function<void(platform::PointerEventData&)> DoubleSidedScroller::GetOnPointerDown() {
    return platform::OwnedCallback<platform::PointerEventData&>(WeakThis<DoubleSidedScroller>(),
                                                                [this](platform::PointerEventData& event) {
                                                                    if (customSwipe)
                                                                        customSwipe->OnPointerDown(event);
                                                                });
}

std::function<void(platform::PointerEventData&)> DoubleSidedScroller::GetOnPointerUp() {
    return platform::OwnedCallback<platform::PointerEventData&>(WeakThis<DoubleSidedScroller>(),
                                                                [this](platform::PointerEventData& event) {
                                                                    if (customSwipe)
                                                                        customSwipe->OnPointerUp(event);
                                                                });
}

} // namespace Quorvela
