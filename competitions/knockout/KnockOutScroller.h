#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PointerEventData.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform {
class FadeGroup;
class RecyclingListView;
class RectTransform;
} // namespace platform

namespace Quorvela {

class ScrollRectExtended;

// A knock-out bracket: round columns side by side, three in sight. A short sideways swipe moves the
// bracket one column (a finger moving right shows earlier rounds); the rows of the three visible columns
// are spaced so that each match faces the two matches that feed it; scrolling one column scrolls the
// visible others by the same normalised amount. A swipe past either end raises an event instead.
// The owner fills the columns' lists, sets currentRoundClub and calls SetupScroller.
class KnockOutScroller : public platform::Component,
                         public platform::PointerDownHandler,
                         public platform::DragHandler,
                         public platform::EndDragHandler {
public:
    enum class ScrollDirection { Forward = 0, Back = 1 };
    using ShowColumnCallback = std::function<void(int)>;
    using KnockoutScrollEvent = std::function<void()>;

    static constexpr int VISIBLE_DIVISIONS = 3;
    // A touch this long is no swipe any more.
    static constexpr float SWIPE_TIME_LIMIT = 0.5f;
    // Pulled past an end by more than this, a column is bouncing and swipes wait.
    static constexpr float BOUNCE_TOLERANCE = 10.0f;

    ScrollDirection scrollDirection = ScrollDirection::Forward;
    platform::Event<int> OnShowContentGroup;
    KnockoutScrollEvent ScrollBeyondRightSide;
    KnockoutScrollEvent ScrollBeyondLeftSide;
    platform::RectTransform* scheduleBoard = nullptr;
    platform::RectTransform* scheduleBoardHeaders = nullptr;
    platform::Vec2 matchCellSize{360, 150};
    std::vector<ScrollRectExtended*> divisionScrollRects;
    ScrollRectExtended* currentScrollRect = nullptr;
    std::vector<ScrollRectExtended*> scrollRectsToScroll;
    bool allowedToDrag = false;
    bool dragEnded = true;
    bool dragAnimationFinished = true;
    bool dragBlockedByScroll = false;
    int currentDivisionAnchor = 0;
    float dragAnimationTime = 0.3f;
    float previousScrollPosition = 1;
    int scrollRectResizeStartIndex = 0;
    int scrollRectResizeEndIndex = 0;
    int currentRoundClub = 0;
    float swipeTriggerDistance = 0;
    float currentTimer = 0;
    bool isDragging = false;
    float totalHorizontalDrag = 0;

    int ColumnCount() const { return static_cast<int>(divisionScrollRects.size()); }
    // The leftmost column shown at set-up for a current round r of n columns.
    static int StartColumn(int currentRound, int columns);

    void SetupScroller();
    void StartSyncDrag(ScrollRectExtended* activeScrollRect);
    void SetNormalizedVerticalPosition(float scrollDistance);

    void OnPointerDown(platform::PointerEventData& event) override;
    void OnDrag(platform::PointerEventData& event) override;
    void OnEndDrag(platform::PointerEventData& event) override;

    // The column's row spacing and paddings (half the spacing, whole units).
    static void SetSpacing(platform::RecyclingListView& list, float spacing);
    static platform::RecyclingListView* ListOf(ScrollRectExtended* column);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // How one drag event is judged for a column swipe, the unused variant judges it otherwise.
    // False: the event is handled no further (not even the vertical test).
    virtual bool JudgeSwipe(const platform::PointerEventData& event);
    // How the followers of the active column move.
    virtual bool ClampsFollowers() const { return false; }
    // The unused variant copies the active column's position to its followers every frame.
    virtual bool CopiesEveryFrame() const { return false; }
    virtual float SwipeShare() const { return 0.05f; }

    void MoveColumn(int direction);
    bool ActiveColumnInside() const;

private:
    void ShowOnly(int first, int last);
    void SetColumnSpacing(bool animate);
    void AllowDragging();
    void Remeasure(int column);
    void EndMove();

    platform::ScopedSubscription activeSubscription_;
    std::vector<platform::TweenHandle> spacingTweens_;
    // Where the running spacing tweens end: applied at the end of the move, whichever finishes first.
    std::vector<std::pair<platform::Weak<platform::RecyclingListView>, float>> spacingTargets_;
};

} // namespace Quorvela
