/*
 * Decides which engine button clicks reach the widget's action, using state gathered by the
 * pointer handlers. A press records its position and clears the drag flag, drags may set that
 * flag, and OnClick reads it together with the interactable flag and the lock. An accepted click
 * starts ClickLock, which holds the lock for a short time. The press also triggers the search for
 * the parents that later drags are handed to.
 */
#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/engine/OwnedCallback.h"
#include "ui/scroll/CustomSwipe.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace Quorvela {
namespace {

// One centimetre is 0.393701 inches, so dots per inch times this value gives dots per centimetre.
// At 254 dots per inch that is about 100, and the allowed drag about 50 pixels.
constexpr float kCentimetresPerInch = 0.393701f;

// Skips disabled components, so the parent search goes on upwards past a switched-off scroll view.
template <class T> T* ActiveOn(platform::SceneObject& object) {
    for (auto* candidate : object.GetComponents<T>())
        if (candidate->IsActiveAndEnabled())
            return candidate;
    return nullptr;
}

} // namespace

void ButtonClickBehaviour::Awake() {
    maxDistanceForDragAndClick =
        platform::DeviceInfo::ScreenDpi() * kCentimetresPerInch * MAX_DISTANCE_DRAG_CANCEL;
}

void ButtonClickBehaviour::OnEnable() {
    antiDoubleClickTimerOn = false;
    if (!buttonComponent)
        buttonComponent = GetSceneObject().GetComponent<platform::Button>();
    if (!buttonComponent)
        return;
    // The behaviour's own handler is the button's only listener.
    buttonComponent->OnClick.Clear();
    // This runs on each enable; without the clear, every re-enable would add one more handler and
    // a single click would call OnClick several times.
    clickHandle_ = buttonComponent->OnClick.Add(
        platform::OwnedCallback<>(WeakThis<ButtonClickBehaviour>(), [this] { OnClick(); }));
}

void ButtonClickBehaviour::ResetData() {
    OnButtonClick = nullptr;
    // A stopped ClickLock never reaches its last line, so the flag has to be cleared here.
    antiDoubleClickTimerOn = false;
    lockTask_.Stop();
    isInteractable = true;
}

// The done flags also remember a search that found nothing, so a button outside any list does not
// walk up the hierarchy on every press.
void ButtonClickBehaviour::FindParents() {
    if (!parentScrollRect_.Alive() && !scrollRectSearchDone) {
        scrollRectSearchDone = true;
        for (auto* o = &GetSceneObject(); o; o = o->Parent())
            if (auto* view = ActiveOn<platform::ScrollView>(*o)) {
                parentScrollRect_ = view->WeakThis<platform::ScrollView>();
                break;
            }
    }
    if (!parentCustomSwipe_.Alive() && !customSwipeSearchDone) {
        customSwipeSearchDone = true;
        for (auto* o = &GetSceneObject(); o; o = o->Parent())
            if (auto* swipe = ActiveOn<CustomSwipe>(*o)) {
                parentCustomSwipe_ = swipe->WeakThis<CustomSwipe>();
                break;
            }
    }
}

void ButtonClickBehaviour::OnPointerDown(platform::PointerEventData& event) {
    pointerStartPosition = event.position;
    // Cleared at the press and not at the release, so a click raised on release still sees that
    // the finger had moved too far.
    dragThresholdExceeded = false;
    FindParents();
    if (Accepts() && OnButtonDown)
        OnButtonDown();
    if (auto* swipe = parentCustomSwipe_.Get()) {
        swipe->SetDisableClick(true);
        swipe->OnPointerDown(event);
    }
    // The raw relays do not ask Accepts, so they fire even while the button is not interactable.
    if (OnOnPointerDown)
        OnOnPointerDown(event);
}

void ButtonClickBehaviour::OnPointerUp(platform::PointerEventData& event) {
    if (Accepts() && OnButtonUp)
        OnButtonUp();
    if (auto* swipe = parentCustomSwipe_.Get())
        swipe->OnPointerUp(event);
    if (OnOnPointerUp)
        OnOnPointerUp(event);
}

void ButtonClickBehaviour::OnPointerExit(platform::PointerEventData&) {
    // Sliding off the button lets go of its pressed look.
    if (Accepts() && OnButtonUp)
        OnButtonUp();
}

void ButtonClickBehaviour::OnDrag(platform::PointerEventData& event) {
    // Zero dots per inch gives a zero distance: any movement cancels the click.
    if (!dragThresholdExceeded &&
        (event.position - pointerStartPosition).Length() > maxDistanceForDragAndClick)
        dragThresholdExceeded = true;
    if (auto* view = parentScrollRect_.Get())
        view->OnDrag(event);
    if (auto* swipe = parentCustomSwipe_.Get())
        swipe->OnDrag(event);
    if (OnOnDrag)
        OnOnDrag(event);
}

void ButtonClickBehaviour::OnBeginDrag(platform::PointerEventData& event) {
    if (auto* view = parentScrollRect_.Get())
        view->OnBeginDrag(event);
    if (OnOnBeginDrag)
        OnOnBeginDrag(event);
}

void ButtonClickBehaviour::OnEndDrag(platform::PointerEventData& event) {
    if (auto* view = parentScrollRect_.Get())
        view->OnEndDrag(event);
    if (OnOnEndDrag)
        OnOnEndDrag(event);
}

void ButtonClickBehaviour::OnClick() {
    if (!isInteractable || antiDoubleClickTimerOn || dragThresholdExceeded)
        return;
    // The lock starts before the action, so an action that calls ResetData ends it and leaves the
    // button ready at once.
    lockTask_ = StartTask(ClickLock());
    if (OnButtonClick) {
        // The action may replace itself (a Setup from inside the click); keep it alive for the call.
        Action action = OnButtonClick;
        action();
    }
}

platform::Task ButtonClickBehaviour::ClickLock() {
    antiDoubleClickTimerOn = true;
    co_await platform::Seconds(ANTI_DOUBLE_CLICK_TIMER);
    antiDoubleClickTimerOn = false;
}

} // namespace Quorvela
