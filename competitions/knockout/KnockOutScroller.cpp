/*
 * Turns touches into one-column moves of a bracket and keeps the visible columns scrolled
 * together. A press starts a sum and a timer, OnDrag feeds them to JudgeSwipe, and an accepted
 * swipe runs MoveColumn, which shifts currentDivisionAnchor and starts the tweens for the board,
 * the headers and the row spacing. While the move runs, LateUpdate keeps re-measuring the columns
 * whose spacing changes, and EndMove settles the final state. A new swipe needs both the animation
 * finished and the finger lifted. SetupScroller picks no active column, so drags are ignored until
 * StartSyncDrag has been given one.
 */
#include "competitions/knockout/KnockOutScroller.h"

#include "ui/scroll/ScrollRectExtended.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {

using platform::RecyclingListView;

// Puts the current round in the middle where possible, with the round before it on the left. With
// 5 columns, rounds 0 and 1 start at column 0, round 2 at column 1, and round 3 or later at column
// 2, the last start that still fills the view. With fewer than three columns the result is 0.
int KnockOutScroller::StartColumn(int currentRound, int columns) {
    if (currentRound > columns - VISIBLE_DIVISIONS)
        return std::max(0, columns - VISIBLE_DIVISIONS);
    return currentRound <= 0 ? 0 : currentRound - 1;
}

RecyclingListView* KnockOutScroller::ListOf(ScrollRectExtended* column) {
    return column ? column->GetSceneObject().GetComponent<RecyclingListView>() : nullptr;
}

// Half a gap above and below centres each row in its slot, which is what lines matches up with
// their feeders. With rows of height h, a spacing of 0 puts the first centres at h/2 and 3h/2; a
// spacing of h puts the next column's first centre at h, exactly between them. Halving drops
// fractions: 151 gives 75.
void KnockOutScroller::SetSpacing(RecyclingListView& list, float spacing) {
    list.SetSpacing(spacing);
    const float half = static_cast<float>(static_cast<int>(spacing) / 2);
    auto padding = list.GetPadding();
    padding.top = padding.bottom = half;
    list.SetPadding(padding);
}

// The trigger follows the screen width at the time of enabling: a width of 1080 and a share of
// 0.05 give 54.
void KnockOutScroller::OnEnable() {
    swipeTriggerDistance = static_cast<float>(platform::DeviceInfo::ScreenWidth()) * SwipeShare();
}

// Followers stop tracking the active column from here until StartSyncDrag subscribes again.
void KnockOutScroller::OnDisable() {
    activeSubscription_.Reset();
    for (auto& tween : spacingTweens_)
        tween.Cancel();
    spacingTweens_.clear();
}

// divisionScrollRects and currentRoundClub must be set before this, since widths, start column and
// spacing all come from them.
void KnockOutScroller::SetupScroller() {
    const int n = ColumnCount();
    const float width = matchCellSize.x * static_cast<float>(n);
    for (auto* row : {scheduleBoard, scheduleBoardHeaders})
        if (row)
            row->SetSizeDelta({width, row->SizeDelta().y});
    if (scheduleBoardHeaders)
        scheduleBoardHeaders->GetSceneObject().SetActive(true);
    const int start = StartColumn(currentRoundClub, n);
    currentDivisionAnchor = start;
    for (auto* row : {scheduleBoardHeaders, scheduleBoard}) {
        if (!row)
            continue;
        // A move still running would otherwise pull the row away from the position set next.
        // Column 2 with cells 360 wide puts the row at -720.
        platform::Tweens::CancelAll(&row->GetSceneObject());
        row->SetAnchoredPosition({-matchCellSize.x * static_cast<float>(start), row->AnchoredPosition().y});
    }
    ShowOnly(start, start + VISIBLE_DIVISIONS - 1);
    SetColumnSpacing(false);
    allowedToDrag = true;
}

// Columns are hidden by alpha alone and stay active. OnShowContentGroup fires for each column in
// the range on each call, also for those already in sight, so its listeners must cope with
// repeats. Indices outside the bracket match nothing.
void KnockOutScroller::ShowOnly(int first, int last) {
    for (int i = 0; i < ColumnCount(); ++i) {
        auto* group = divisionScrollRects[i]->GetSceneObject().GetComponent<platform::FadeGroup>();
        const bool shown = i >= first && i <= last;
        if (group)
            group->SetAlpha(shown ? 1.0f : 0.0f);
        if (shown)
            OnShowContentGroup.Invoke(i);
    }
}

void KnockOutScroller::SetColumnSpacing(bool animate) {
    for (auto& tween : spacingTweens_)
        tween.Cancel();
    spacingTweens_.clear();
    spacingTargets_.clear();
    const float h = matchCellSize.y;
    // For a cell height of 150 the gaps are 0, 150 and 450, so each column's rows stand twice as
    // far apart as those of the column to its left.
    const float spacings[VISIBLE_DIVISIONS] = {0, h, 3 * h};
    for (int i = 0; i < ColumnCount(); ++i) {
        auto* list = ListOf(divisionScrollRects[i]);
        if (!list)
            continue;
        const int visible = i - currentDivisionAnchor;
        // Columns left of the anchor keep their spacing. At set-up the columns right of the view
        // get the widest gap in advance, so one that enters on the right already has its target,
        // and an animated move can leave the columns out of sight alone.
        if (visible < 0 || (animate && visible >= VISIBLE_DIVISIONS))
            continue;
        const float target = visible < VISIBLE_DIVISIONS ? spacings[visible] : 3 * h;
        if (!animate) {
            SetSpacing(*list, target);
            continue;
        }
        // The list may be destroyed while its tween runs, so the tween holds only a weak
        // reference.
        platform::Weak<RecyclingListView> weak = list->WeakThis<RecyclingListView>();
        spacingTargets_.emplace_back(weak, target);
        spacingTweens_.push_back(platform::Tweens::Value(list->Spacing(), target, dragAnimationTime,
                                                         [weak](float s) {
                                                             if (auto* l = weak.Get())
                                                                 SetSpacing(*l, s);
                                                         })
                                     .SetEase(platform::Ease::OutQuad)
                                     .SetOwner(WeakThis()));
    }
}

void KnockOutScroller::OnPointerDown(platform::PointerEventData&) {
    totalHorizontalDrag = 0;
    isDragging = true;
    currentTimer = 0;
}

void KnockOutScroller::Update() {
    // Time counts only between the press and the accepted swipe or the end of the touch.
    if (isDragging)
        currentTimer += platform::Time::DeltaTime();
    if (CopiesEveryFrame() && currentScrollRect)
        for (auto* follower : scrollRectsToScroll)
            follower->SetVerticalNormalizedPosition(currentScrollRect->VerticalNormalizedPosition());
}

// Needs an active column; OnDrag checks that first. With content 1000 high in a view of 600, the
// room is 400 and y must lie between -10 and 410.
bool KnockOutScroller::ActiveColumnInside() const {
    auto* content = currentScrollRect->Content();
    auto* viewport = currentScrollRect->Viewport();
    if (!content || !viewport)
        return true;
    const float y = content->AnchoredPosition().y;
    // A column shorter than its view has no room to scroll: its bottom end is its top.
    const float room = std::max(0.0f, content->Height() - viewport->Height());
    return y > -BOUNCE_TOLERANCE && y < room + BOUNCE_TOLERANCE;
}

// The summed movement decides whether the swipe is long enough, while the current event alone
// decides whether it is sideways. With a trigger of 54, three events of +20 add up to 60 and move
// one column back on the third.
bool KnockOutScroller::JudgeSwipe(const platform::PointerEventData& event) {
    if (currentTimer > SWIPE_TIME_LIMIT)
        return false;
    const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    if (totalHorizontalDrag > swipeTriggerDistance && sideways) {
        MoveColumn(-1);
        // Ending the drag here limits a touch to one column, as OnDrag judges only while
        // isDragging is set.
        isDragging = false;
    } else if (totalHorizontalDrag < -swipeTriggerDistance && sideways) {
        MoveColumn(+1);
        isDragging = false;
    }
    return true;
}

void KnockOutScroller::OnDrag(platform::PointerEventData& event) {
    // The hidden cup view hears the rows' relays too; it has no active column.
    if (!currentScrollRect)
        return;
    totalHorizontalDrag += event.delta.x;
    if (allowedToDrag && !dragBlockedByScroll && isDragging && ActiveColumnInside())
        if (!JudgeSwipe(event))
            return;
    // A fast vertical movement claims the touch for scrolling until the finger lifts. With a
    // trigger of 54, one event of more than 18 units is enough.
    if (std::abs(event.delta.y) > swipeTriggerDistance / 3)
        dragBlockedByScroll = true;
}

// The finger may lift before or after the animation ends. Whichever comes second, this or EndMove,
// calls AllowDragging.
void KnockOutScroller::OnEndDrag(platform::PointerEventData&) {
    isDragging = false;
    dragEnded = true;
    dragBlockedByScroll = false;
    if (dragAnimationFinished)
        AllowDragging();
}

void KnockOutScroller::AllowDragging() {
    allowedToDrag = true;
    for (auto* column : divisionScrollRects)
        column->SetInertia(true);
}

void KnockOutScroller::MoveColumn(int direction) {
    const int n = ColumnCount();
    // With 5 columns the last anchor is 2, so a forward swipe from there raises the event and
    // changes no column. The block holds until the touch ends.
    if (direction > 0 && currentDivisionAnchor + 1 > n - VISIBLE_DIVISIONS) {
        dragBlockedByScroll = true;
        if (ScrollBeyondRightSide)
            ScrollBeyondRightSide();
        return;
    }
    if (direction < 0 && currentDivisionAnchor - 1 < 0) {
        dragBlockedByScroll = true;
        if (ScrollBeyondLeftSide)
            ScrollBeyondLeftSide();
        return;
    }
    scrollDirection = direction > 0 ? ScrollDirection::Forward : ScrollDirection::Back;
    // Read before the anchor changes: this is the height the user was looking at, and Remeasure
    // restores it in the columns after each reload.
    previousScrollPosition = divisionScrollRects[currentDivisionAnchor]->VerticalNormalizedPosition();
    currentDivisionAnchor += direction;
    const int anchor = currentDivisionAnchor;
    dragEnded = false;
    dragAnimationFinished = false;
    // The range covers the two columns that are in sight both before and after the move, the end
    // being exclusive. Going from anchor 0 to 1, or back from 1 to 0, it is columns 1 and 2.
    scrollRectResizeStartIndex = direction > 0 ? anchor : anchor + 1;
    scrollRectResizeEndIndex = scrollRectResizeStartIndex + 2;
    allowedToDrag = false;
    for (auto* column : divisionScrollRects)
        column->SetInertia(false);
    // The entering column is outside that range, so it gets the scroll position once, before it
    // slides in.
    Remeasure(direction > 0 ? anchor + 2 : anchor);
    // Four columns show during the slide, the one leaving and the one entering included; EndMove
    // cuts them back to three.
    if (direction > 0)
        ShowOnly(anchor - 1, anchor + 2);
    else
        ShowOnly(anchor, anchor + 3);
    const float x = -matchCellSize.x * static_cast<float>(anchor);
    if (scheduleBoardHeaders) {
        auto* headers = scheduleBoardHeaders;
        platform::Tweens::Value(headers->AnchoredPosition().x, x, dragAnimationTime,
                                [headers](float v) {
                                    headers->SetAnchoredPosition({v, headers->AnchoredPosition().y});
                                })
            .SetEase(platform::Ease::OutQuad)
            .SetTarget(&headers->GetSceneObject())
            .SetOwner(WeakThis());
    }
    // Only the board's tween finishes the move; the headers run alongside with the same time and
    // easing. Without a board the move ends at once.
    if (scheduleBoard) {
        auto* board = scheduleBoard;
        platform::Tweens::Value(board->AnchoredPosition().x, x, dragAnimationTime,
                                [board](float v) {
                                    board->SetAnchoredPosition({v, board->AnchoredPosition().y});
                                })
            .SetEase(platform::Ease::OutQuad)
            .SetTarget(&board->GetSceneObject())
            .SetOwner(WeakThis())
            .OnComplete([this] { EndMove(); });
    } else {
        EndMove();
    }
    // Has to follow the anchor change, because the followers are counted from the new anchor.
    StartSyncDrag(divisionScrollRects[anchor]);
    SetColumnSpacing(true);
}

// New spacing changes the content's height, so the same normalised position means another offset.
// The list is reloaded first and the saved position applied afterwards.
void KnockOutScroller::Remeasure(int column) {
    if (column < 0 || column >= ColumnCount())
        return;
    auto* rect = divisionScrollRects[column];
    if (auto* list = ListOf(rect))
        list->ReloadData(list->NormalizedScrollPosition());
    rect->SetVerticalNormalizedPosition(previousScrollPosition);
}

// Runs after the tweens have changed the spacing and goes on until dragging is allowed again.
// Before the first move the range is empty and nothing happens.
void KnockOutScroller::LateUpdate() {
    if (allowedToDrag)
        return;
    for (int i = scrollRectResizeStartIndex; i < scrollRectResizeEndIndex; ++i)
        Remeasure(i);
}

// The board's tween may finish before the spacing tweens, so these are cancelled and their targets
// applied directly; otherwise a column could stop at a gap between two values.
void KnockOutScroller::EndMove() {
    dragAnimationFinished = true;
    for (auto& tween : spacingTweens_)
        tween.Cancel();
    spacingTweens_.clear();
    for (auto& [list, spacing] : spacingTargets_)
        if (auto* l = list.Get())
            SetSpacing(*l, spacing);
    spacingTargets_.clear();
    if (dragEnded)
        AllowDragging();
    for (int i = scrollRectResizeStartIndex; i < scrollRectResizeEndIndex; ++i)
        Remeasure(i);
    ShowOnly(currentDivisionAnchor, currentDivisionAnchor + VISIBLE_DIVISIONS - 1);
}

// Makes one column the leader and the other visible ones its followers, replacing any earlier
// pairing. Null leaves no active column, which also makes OnDrag ignore touches.
void KnockOutScroller::StartSyncDrag(ScrollRectExtended* activeScrollRect) {
    scrollRectsToScroll.clear();
    activeSubscription_.Reset();
    currentScrollRect = activeScrollRect;
    if (!activeScrollRect)
        return;
    activeScrollRect->SetMovement(platform::MovementType::Elastic);
    const int last = std::min(ColumnCount(), currentDivisionAnchor + VISIBLE_DIVISIONS);
    for (int i = currentDivisionAnchor; i < last; ++i) {
        auto* column = divisionScrollRects[i];
        // The leader is left out, or it would be sent its own position again.
        if (column == activeScrollRect)
            continue;
        column->SetMovement(ClampsFollowers() ? platform::MovementType::Clamped
                                              : platform::MovementType::Unrestricted);
        scrollRectsToScroll.push_back(column);
    }
    activeSubscription_ = activeScrollRect->OnValueChanged.Subscribe([this](platform::Vec2 position) {
        for (auto* follower : scrollRectsToScroll)
            follower->SetVerticalNormalizedPosition(position.y);
    });
}

void KnockOutScroller::SetNormalizedVerticalPosition(float scrollDistance) {
    if (currentScrollRect)
        currentScrollRect->SetVerticalNormalizedPosition(scrollDistance);
}

} // namespace Quorvela
