/*
 * Turns touches into slide changes on the current page. Each frame the registered instance either
 * runs the drag logic or, when sliding is not allowed, ends the drag. The finger's delta picks a
 * direction, a horizontal drag moves the slide container, and the release picks the target slide
 * and starts a spring that later frames carry out; GoToSlide makes the same change from code. The
 * shared PageInfo gets its new SlideIndex at once, but Slide, SlideName and the page-data event
 * follow only when the move has finished.
 */
#include "ui/navigation/SlideSwipeInput.h"
#include "platform/engine/ComponentSlot.h"

#include "platform/engine/OwnedCallback.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/BackLogic.h"
#include "ui/navigation/GamePage.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/Slide.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvela {
namespace {

// Past either end the container follows the finger this much slower.
constexpr float kOverscrollFactor = 0.3f;

// The slot is claimed in Awake and released in OnDestroy; Start and Update ask whether this
// component holds it, so a duplicate stays idle.
struct Statics {
    platform::ComponentSlot<SlideSwipeInput> instance;
};

Statics& State() {
    return platform::Singleton<Statics>([](Statics& statics) { statics = Statics(); });
}

// A spring-like ease from a to b that overshoots slightly before it settles.
float Berp(float a, float b, float t) {
    // The clamp also keeps the base of pow from going negative, which would give NaN for t above
    // 1.
    float u = std::clamp(t, 0.0f, 1.0f);
    // The factor is 0 at u = 0 and 1 at u = 1. In between it can pass 1: at u = 0.5 it is about
    // 1.05, so a move from 0 to 100 stands near 105.
    float s =
        (std::sin(u * std::numbers::pi_v<float> * (0.2f + 2.5f * u * u * u)) * std::pow(1.0f - u, 2.2f) + u) *
        (1.0f + 1.2f * (1.0f - u));
    return a + (b - a) * s;
}

} // namespace

SlideSwipeInput* SlideSwipeInput::Instance() {
    return State().instance.Get();
}

void SlideSwipeInput::Awake() {
    // Only this component goes when the slot is taken: the object may carry the page manager too.
    if (!State().instance.Claim(*this, platform::SlotTaken::RemoveComponent))
        return;
    GetSceneObject().DontDestroyOnLoad();
}

void SlideSwipeInput::OnDestroy() {
    State().instance.Release(*this);
}

void SlideSwipeInput::Start() {
    if (!State().instance.Holds(*this))
        return;
    if (auto* manager = PageManager::Instance()) {
        if (auto* holder =
                manager->pageHolder ? manager->pageHolder->GetComponent<platform::RectTransform>() : nullptr)
            slideWidth = holder->Width();
        // A holder that has no rect of its own spans the canvas, as the slides are laid out.
        if (!(slideWidth > 0))
            slideWidth = manager->SlideWidth();
        if (auto* canvas =
                manager->mainCanvas ? manager->mainCanvas->GetComponent<platform::Canvas>() : nullptr)
            canvasScale = canvas->ScaleFactor();
    }
    // canvasScale divides the finger's movement in MoveWithTouch, so it must not stay zero.
    if (!(canvasScale > 0))
        canvasScale = 1;
    const float screenWidth = static_cast<float>(platform::DeviceInfo::ScreenWidth());
    // Both limits are in screen pixels, like the touch values they are compared with, and not in
    // canvas units.
    flickSensitivity = FLICK_SENSITIVITY_MULTIPLIER * screenWidth;
    swipeLockingSensitivity = SWIPE_LOCKING_SENSITIVITY_MULTIPLIER * screenWidth;
}

void SlideSwipeInput::OnDisable() {
    Unsubscribe();
}

// A direction exists only while a finger is down, so publications are listened to only then.
void SlideSwipeInput::Subscribe() {
    if (pageDataSubscription_.Active())
        return;
    pageDataSubscription_ = PageManager::OnPageDataUpdated().Subscribe(
        platform::OwnedCallback<>(WeakThis<SlideSwipeInput>(), [this] { UpdatePageInfo(); }));
}

void SlideSwipeInput::Unsubscribe() {
    pageDataSubscription_.Reset();
}

// Page data published under a finger drops the chosen direction, so the rest of the drag has to
// pick one again on the new data.
void SlideSwipeInput::UpdatePageInfo() {
    isScrollingHorizontally_ = false;
    scrollDirectionAssigned = false;
}

PageInfo* SlideSwipeInput::CurrentInfo() const {
    auto* manager = PageManager::Instance();
    return manager ? &manager->MutableCurrentPageInfo() : nullptr;
}

platform::SceneObject* SlideSwipeInput::Container() const {
    auto* info = CurrentInfo();
    return info ? info->SlideContainer.Get() : nullptr;
}

void SlideSwipeInput::Update() {
    // A duplicate runs until its removal at the end of the frame.
    if (!State().instance.Holds(*this))
        return;
    // Read ahead of the sliding check, so the back button also reaches BackLogic on a one-slide
    // page or while a modal blocks swiping.
    if (BackButtonIsPressed())
        BackLogic::GoBack();
    if (SlidingAllowed())
        SlidingController();
    else
        CancelDrag();
}

bool SlideSwipeInput::SlidingAllowed() const {
    auto* info = CurrentInfo();
    // A page with no slides passes this test; EndTouch checks for that case itself.
    if (!info || info->NumberOfSlides == 1 || blockSlideMovement)
        return false;
    if (auto* modals = ModalManager::Instance(); modals && modals->ModalIsVisible())
        return false;
    if (auto* feedback = FeedbackModal::Instance(); feedback && feedback->ModalIsVisible())
        return false;
    return !GameCardManager::AnyCardIsActive();
}

void SlideSwipeInput::SlidingController() {
    if (platform::Input::TouchCount() > 0) {
        const platform::Touch touch = platform::Input::GetTouch(0);
        SlidingController(&touch);
    } else {
        SlidingController(nullptr);
    }
}

void SlideSwipeInput::SlidingController(const platform::Touch* touch) {
    // The spring advances only in frames without a finger, so a new touch holds the container
    // where it is.
    if (!touch) {
        Unsubscribe();
        if (sliderAnimating)
            SpringToSlide();
        return;
    }
    Subscribe();
    // Has to come before MoveWithTouch, which works from touchDelta and not from the touch.
    EnqueueTouchDelta(*touch);
    if (touch->phase == platform::TouchPhase::Began)
        RegisterStartTouch(*touch);
    if (TouchOrMouseMoved(*touch)) {
        // A finger first seen mid-drag (it went down while swiping was off) starts where it is now, so
        // the release is not measured from an earlier touch.
        if (!mouseBegan)
            RegisterStartTouch(*touch);
        MoveWithTouch(*touch);
    }
    if (TouchOrMouseEnded(*touch))
        EndTouch(*touch);
}

void SlideSwipeInput::EnqueueTouchDelta(const platform::Touch& touch) {
    // Rescales the delta to the length of this frame: 12 pixels reported over 0.03 s become 6 in a
    // frame of 0.015 s. With a zero deltaTime the last delta is kept, which avoids dividing by
    // zero.
    if (touch.deltaTime != 0)
        touchDelta = touch.deltaPosition * (platform::Time::UnscaledDeltaTime() / touch.deltaTime);
}

void SlideSwipeInput::RegisterStartTouch(const platform::Touch& touch) {
    startTouchTime = platform::Time::RealTimeSinceStart();
    startTouchPosition = touch.position;
    mouseBegan = true;
}

bool SlideSwipeInput::TouchOrMouseMoved(const platform::Touch& touch) {
    return touch.phase == platform::TouchPhase::Began || touch.phase == platform::TouchPhase::Moved;
}

bool SlideSwipeInput::TouchOrMouseEnded(const platform::Touch& touch) {
    return touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled;
}

void SlideSwipeInput::RegisterEndTouchTime(const platform::Touch& touch) {
    endTouchTime = platform::Time::RealTimeSinceStart();
    endTouchPosition = touch.position;
    touchDelta = {};
    mouseBegan = false;
}

// While a swipe is in progress the page takes no input, so its controls do not react to the
// dragging finger. Every path that sets this must clear it again: EndTouch, CancelDrag and the end
// of GoToSlide do.
void SlideSwipeInput::SetSwipeInProgress(bool inProgress) {
    swipeRegistered = inProgress;
    auto* info = CurrentInfo();
    auto* page = info ? info->Page.Get() : nullptr;
    if (auto* group = page ? page->PageCanvasGroup() : nullptr)
        group->SetBlocksInput(!inProgress);
}

void SlideSwipeInput::MoveWithTouch(const platform::Touch&) {
    // This is the movement of one frame, not the distance since the touch began, so a very slow
    // drag may never lock.
    const float moved = touchDelta.Length();
    if (!swipeRegistered && moved > swipeLockingSensitivity)
        SetSwipeInProgress(true);
    // The direction is chosen once and holds until the release, a cancel or a publication; a drag
    // judged vertical leaves the container alone.
    if (!scrollDirectionAssigned && moved > swipeLockingSensitivity) {
        scrollDirectionAssigned = true;
        isScrollingHorizontally_ =
            std::abs(touchDelta.x) > SCROLL_DIRECTION_ASSIGNMENT_WEIGHT * std::abs(touchDelta.y);
    }
    auto* container = Container();
    if (!isScrollingHorizontally_ || !container)
        return;
    PageInfo& info = *CurrentInfo();
    // Despite its name this is the leftmost rest position, that of the last slide: with three
    // slides of width 1000 it is -2000.
    slideContainerMaxValueX = -slideWidth * static_cast<float>(info.NumberOfSlides - 1);
    const float x = container->GetTransform().LocalPosition().x;
    const float factor = (x > 0 || x < slideContainerMaxValueX) ? kOverscrollFactor : 1.0f;
    // Pixels become canvas units here: 20 pixels at scale 2 move the container 10 units, or 3 once
    // it is past an end.
    slideContainerIncrement = touchDelta.x * factor / canvasScale;
    // The container can go at most one slide width past either end, from -3000 to 1000 in the case
    // of three slides of width 1000.
    const float newX = std::clamp(x + slideContainerIncrement, slideContainerMaxValueX - slideWidth,
                                  std::max(slideWidth, 0.0f));
    container->GetTransform().SetLocalPosition({newX, 0, 0});

    // Slides other than the current one are hidden when a spring settles, so the neighbour being
    // uncovered must be made visible. Moving right uncovers the previous slide, moving left the
    // next.
    auto reveal = [&](int index) {
        if (index >= 0 && index < static_cast<int>(info.SlideScripts.size()))
            if (auto* slide = info.SlideScripts[index].Get())
                slide->ShowSlide();
    };
    if (touchDelta.x > 0 && info.SlideIndex > 0)
        reveal(info.SlideIndex - 1);
    else if (touchDelta.x < 0 && info.SlideIndex < info.NumberOfSlides - 1)
        reveal(info.SlideIndex + 1);
}

void SlideSwipeInput::EndTouch(const platform::Touch& touch) {
    Unsubscribe();
    RegisterEndTouchTime(touch);
    if (swipeRegistered)
        SetSwipeInProgress(false);
    auto* info = CurrentInfo();
    // A swipe made before the last spring settled keeps the first origin: going from slide 1 to 2
    // and straight back to 1 ends where it began and publishes nothing.
    if (info && !sliderAnimating)
        previousSlideIndex = info->SlideIndex;
    auto* container = Container();
    // The container is reached through the page info, so info is not null when container is not.
    if (isScrollingHorizontally_ && container && info->NumberOfSlides > 0) {
        const float distance = endTouchPosition.x - startTouchPosition.x;
        const double duration = endTouchTime - startTouchTime;
        // A slow drag must cover a third of the slide, measured in pixels: for 900 units at scale
        // 2 that is 600. Quick or slow, the distance must also exceed flickSensitivity, and one
        // gesture moves one slide at most.
        const bool decisive = duration < FLICK_TIME || std::abs(distance) > slideWidth * canvasScale / 3;
        int index = info->SlideIndex;
        if (distance > flickSensitivity && decisive)
            --index;
        else if (distance < -flickSensitivity && decisive)
            ++index;
        if (index != info->SlideIndex && index >= 0 && index < info->NumberOfSlides)
            if (auto* sound = SoundManager::Instance())
                sound->soundConfig.generalSwipe.Play();
        // A swipe off either end is clamped back to the same slide; the spring still runs, to
        // bring the container home.
        info->SlideIndex = std::clamp(index, 0, info->NumberOfSlides - 1);
        // This is the slide's own position; the container rests at its negative, so a slide at
        // 2000 means a container at -2000.
        if (auto* child = container->Child(static_cast<std::size_t>(info->SlideIndex)))
            endSliderPosition = child->GetTransform().LocalPosition().x;
        sliderAnimating = true;
    }
    scrollDirectionAssigned = false;
    isScrollingHorizontally_ = false;
}

void SlideSwipeInput::SpringToSlide() {
    auto* info = CurrentInfo();
    auto* container = Container();
    auto* target =
        container ? container->Child(static_cast<std::size_t>(std::max(info->SlideIndex, 0))) : nullptr;
    if (!target) {
        sliderAnimating = false;
        return;
    }
    auto position = container->GetTransform().LocalPosition();
    // Compared to the unit: the spring never lands exactly. The signs are kept, so a container far past
    // the first slide is not taken for one at the mirrored slide.
    if (std::nearbyint(-endSliderPosition) != std::nearbyint(position.x)) {
        // Each frame eases afresh from the present position, so the approach slows down near the
        // goal and has no fixed duration.
        const float goal = -target->GetTransform().LocalPosition().x;
        position.x = Berp(position.x, goal, platform::Time::UnscaledDeltaTime() * LERP_SPEED);
        container->GetTransform().SetLocalPosition(position);
        return;
    }
    // Settled to the unit: -1999.7 counts as -2000, and the container is left there. The other
    // slides can now be hidden because none of them is in view.
    sliderAnimating = false;
    for (int i = 0; i < static_cast<int>(info->SlideScripts.size()); ++i)
        if (i != info->SlideIndex)
            if (auto* slide = info->SlideScripts[i].Get())
                slide->HideSlide();
    // A swipe that fell back to its slide publishes nothing, so that slide's OnShow does not run
    // again.
    if (info->SlideIndex != previousSlideIndex)
        UpdateSlideUIData();
}

void SlideSwipeInput::CancelDrag() {
    // Swiping was switched off under a finger (a modal opened, a screen blocked it): the drag ends here,
    // page input comes back, and the container returns to its slide once swiping is allowed again.
    Unsubscribe();
    // This runs in each frame in which sliding is not allowed, so it leaves early when there is no
    // drag to end.
    if (!swipeRegistered && !scrollDirectionAssigned && !mouseBegan)
        return;
    const bool wasHorizontal = isScrollingHorizontally_;
    if (swipeRegistered)
        SetSwipeInProgress(false);
    scrollDirectionAssigned = false;
    isScrollingHorizontally_ = false;
    mouseBegan = false;
    touchDelta = {};
    auto* info = CurrentInfo();
    auto* container = Container();
    // A vertical drag did not move the container, and a spring under way already has its goal.
    if (!wasHorizontal || !info || !container || sliderAnimating)
        return;
    // Origin and goal are the same slide here, so the spring settles without publishing.
    previousSlideIndex = info->SlideIndex;
    if (auto* child = container->Child(static_cast<std::size_t>(std::max(info->SlideIndex, 0))))
        endSliderPosition = child->GetTransform().LocalPosition().x;
    sliderAnimating = true;
}

void SlideSwipeInput::GoToSlide(int index, bool animate) {
    GoToSlide(index, animate, {});
}

void SlideSwipeInput::GoToSlide(int index, bool animate, std::function<void()> onFinish) {
    auto* info = CurrentInfo();
    // A refused jump, here or at the checks below, returns without calling onFinish.
    if (!info || blockSlideMovement)
        return;
    if (index < 0 || index >= info->NumberOfSlides)
        return;
    auto* container = info->SlideContainer.Get();
    // NumberOfSlides may differ from the real number of children, and the Child call below is used
    // without a null check.
    if (!container || index >= static_cast<int>(container->ChildCount()))
        return;
    const int from = info->SlideIndex;
    // The container passes over all slides between the two, so each is made visible, not just the
    // target.
    for (int i = std::min(from, index); i <= std::max(from, index); ++i)
        if (i >= 0 && i < static_cast<int>(info->SlideScripts.size()))
            if (auto* slide = info->SlideScripts[i].Get())
                slide->ShowSlide();
    info->SlideIndex = index;
    // The jump takes over from a spring still under way, so the change is published once.
    sliderAnimating = false;
    const auto childPosition =
        container->Child(static_cast<std::size_t>(index))->GetTransform().LocalPosition();
    // The publication comes first, so onFinish already finds the new slide in the page info. Page
    // input is given back last.
    auto finish = [this, onFinish = std::move(onFinish)] {
        UpdateSlideUIData();
        if (onFinish)
            onFinish();
        SetSwipeInProgress(false);
    };
    if (!animate) {
        container->GetTransform().SetLocalPosition({-childPosition.x, -childPosition.y, -childPosition.z});
        finish();
        return;
    }
    // The finish step holds a bare pointer to this component and must not run after it is gone,
    // hence the weak owner on the tween. Only x is animated, while the immediate jump sets all
    // three coordinates.
    platform::Tweens::MoveLocalX(container, -childPosition.x, SWIPE_TIME)
        .SetEase(platform::Ease::OutExpo)
        .SetOwner(platform::Weak<void>(WeakThis<SlideSwipeInput>()))
        .OnComplete(std::move(finish));
}

void SlideSwipeInput::UpdateSlideUIData() {
    auto* manager = PageManager::Instance();
    if (!manager)
        return;
    PageInfo& info = manager->MutableCurrentPageInfo();
    if (info.SlideScripts.empty())
        return;
    if (info.SlideIndex >= 0 && info.SlideIndex < static_cast<int>(info.SlideScripts.size())) {
        info.Slide = info.SlideScripts[info.SlideIndex];
        if (auto* slide = info.Slide.Get())
            info.SlideName = slide->GetSlideName();
    }
    // The page info and the stored options are brought up to date before the event, because
    // listeners read them while it is being raised.
    manager->UpdateOptionsSlideIndex(info.SlideIndex);
    PageManager::OnPageDataUpdated().Invoke();
}

} // namespace Quorvela
