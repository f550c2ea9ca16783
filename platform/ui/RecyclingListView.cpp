/*
 * Shows a long list using views only for the rows within the viewport. ReloadData asks the data
 * source for the row count and sizes, works out each row's offset and sizes the scrolled content.
 * RefreshVisible turns the scroll position into a range of rows, recycles the views that left it
 * and asks the source for the missing ones, which it normally takes from GetCellView's pools.
 * Scrolling, jumps and viewport changes all lead back to RefreshVisible. Scroll positions count
 * from the start of the content in both directions.
 */
#include "platform/ui/RecyclingListView.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace platform {

void RecyclingListView::Awake() {
    SetUpContent();
}

void RecyclingListView::OnDestroy() {
    if (auto* sv = GetScrollView(); sv && scrollHandle_)
        sv->OnValueChanged.Remove(scrollHandle_);
    scrollHandle_ = 0;
}

ScrollView* RecyclingListView::GetScrollView() const {
    return GetSceneObject().GetComponent<ScrollView>();
}

RectTransform* RecyclingListView::Container() const {
    auto* sv = GetScrollView();
    return sv ? sv->Content() : nullptr;
}

// Can run again at any time: it creates only what is missing, then applies the direction and
// contentSize_ anew. ReloadData relies on this to resize the content.
void RecyclingListView::SetUpContent() {
    SceneObject& self = GetSceneObject();
    auto* own = RectTransform::Of(&self);
    auto* sv = self.GetComponent<ScrollView>();
    if (!sv)
        sv = self.AddComponent<ScrollView>();
    // When the viewport is the list's own rect, a masked child takes its place, so that rows are
    // clipped and the content has a parent of its own.
    if (sv->Viewport() == own) {
        auto* viewport = RectTransform::Create("Viewport", &self);
        viewport->Stretch();
        viewport->GetSceneObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
        // Catches drags that start between rows.
        viewport->GetSceneObject().AddComponent<Image>()->SetColor({1, 1, 1, 0});
        sv->SetViewport(viewport);
    }
    if (!sv->Content())
        sv->SetContent(RectTransform::Create("Container", &sv->Viewport()->GetSceneObject()));
    bool vertical = direction_ == ListDirection::Vertical;
    sv->SetVertical(vertical);
    sv->SetHorizontal(!vertical);
    auto* content = sv->Content();
    float position = ScrollPosition();
    if (vertical) {
        // With anchors and pivot on the starting edge, the anchored position is exactly the
        // distance scrolled, and growing the content extends it away from that edge.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, contentSize_});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({contentSize_, 0});
    }
    // Puts back the position along the list and zeroes the one across it, which may be left over
    // from the other direction.
    ApplyScrollPosition(position);
    // Subscribes once, however often the content is set up; otherwise each reload would add
    // another refresh per scroll.
    if (!scrollHandle_) {
        scrollHandle_ =
            sv->OnValueChanged.Add(OwnedCallback<Vec2>(WeakThis<RecyclingListView>(), [this](Vec2) {
                RefreshVisible();
                OnScrolled.Invoke(ScrollPosition());
            }));
    }
}

void RecyclingListView::SetDirection(ListDirection direction) {
    direction_ = direction;
    SetUpContent();
    ReloadData(0);
}

void RecyclingListView::SetDataSource(RecyclingListDataSource* source) {
    source_ = source;
    // A source that is a component is watched through a weak pointer, so DataSource gives null
    // once it is gone. Any other source is used through the plain pointer and must stay valid
    // while it is set.
    auto* component = dynamic_cast<Component*>(source);
    sourceIsComponent_ = component != nullptr;
    sourceLifetime_ = component ? component->weak_from_this() : std::weak_ptr<Component>();
    ReloadData(0);
}

RecyclingListDataSource* RecyclingListView::DataSource() const {
    if (sourceIsComponent_ && sourceLifetime_.expired())
        return nullptr;
    return source_;
}

float RecyclingListView::ViewportSize() const {
    auto* sv = GetScrollView();
    auto* view = sv ? sv->Viewport() : nullptr;
    if (!view)
        return 0;
    return direction_ == ListDirection::Vertical ? view->Height() : view->Width();
}

float RecyclingListView::ScrollSize() {
    return std::max(0.0f, contentSize_ - ViewportSize());
}

float RecyclingListView::ScrollPosition() const {
    auto* content = Container();
    if (!content)
        return 0;
    Vec2 p = content->AnchoredPosition();
    // Content moves up (positive y) or left (negative x) as the list scrolls on: a position of 120
    // is y 120 or x -120.
    return direction_ == ListDirection::Vertical ? p.y : -p.x;
}

float RecyclingListView::NormalizedScrollPosition() {
    float size = ScrollSize();
    // Content that fits the viewport has no scroll length, and the test avoids dividing by zero.
    return size > 0 ? std::clamp(ScrollPosition() / size, 0.0f, 1.0f) : 0;
}

void RecyclingListView::ApplyScrollPosition(float position) {
    auto* content = Container();
    if (!content)
        return;
    Vec2 p = content->AnchoredPosition();
    if (direction_ == ListDirection::Vertical)
        p = {0, position};
    else
        p = {-position, 0};
    content->SetAnchoredPosition(p);
}

void RecyclingListView::SetScrollPosition(float position) {
    float before = ScrollPosition();
    ApplyScrollPosition(std::clamp(position, 0.0f, ScrollSize()));
    // Rows are refreshed before the event, so listeners find the views of the new position. The
    // event is left out when clamping leaves the position as it was.
    RefreshVisible();
    if (ScrollPosition() != before)
        OnScrolled.Invoke(ScrollPosition());
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
    if (!Container())
        SetUpContent();
    // Goes first, so the old views are in their pools when RefreshVisible asks the source for rows
    // again.
    RecycleAll();
    sizes_.clear();
    offsets_.clear();
    RecyclingListDataSource* source = DataSource();
    int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    bool vertical = direction_ == ListDirection::Vertical;
    float position = vertical ? padding_.top : padding_.left;
    for (int i = 0; i < count; ++i) {
        float size = std::max(0.0f, source->GetCellViewSize(*this, i));
        sizes_.push_back(size);
        offsets_.push_back(position);
        // Spacing goes between rows, not after the last. With padding 10 at both ends, spacing 5
        // and rows of 40 and 60, the offsets are 10 and 55 and the content is 55 + 60 + 10 = 125
        // long.
        position += size + (i + 1 < count ? spacing_ : 0);
    }
    contentSize_ = position + (vertical ? padding_.bottom : padding_.right);
    SetUpContent();
    if (auto* sv = GetScrollView())
        sv->StopMovement();
    // The factor is a share of the scrollable length: 0.5 with content 500 and viewport 200 gives
    // 150.
    ApplyScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize());
    RefreshVisible();
}

void RecyclingListView::RefreshVisible() {
    // The source and the visibility event run inside this method and may scroll the list; a nested
    // call returns at once instead of changing active_ under the loops below.
    if (refreshing_)
        return;
    refreshing_ = true;
    float view = ViewportSize();
    lastViewport_ = view;
    RecyclingListDataSource* source = DataSource();
    int n = NumberOfCells();
    start_ = end_ = -1;
    if (source && n > 0 && view > 0) {
        float top = ScrollPosition(), bottom = top + view;
        // Rows are in order along the list: the first that ends below the top, the last that starts above
        // the bottom.
        int lo = 0, hi = n;
        // Both searches rely on ascending offsets. For rows of 40 at offsets 0, 50 and 100 with
        // the view from 45 to 95, row 0 ends at 40 and is passed over, and row 2 starts too late,
        // so only row 1 is shown.
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            auto m = static_cast<std::size_t>(mid);
            if (offsets_[m] + sizes_[m] <= top)
                lo = mid + 1;
            else
                hi = mid;
        }
        int s = lo;
        lo = 0, hi = n;
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (offsets_[static_cast<std::size_t>(mid)] < bottom)
                lo = mid + 1;
            else
                hi = mid;
        }
        int e = lo - 1;
        // A viewport lying wholly in a gap, say from 41 to 46 in that list, gives s = 1 and e = 0;
        // the range then stays at -1, meaning no rows.
        if (s <= e) {
            start_ = s;
            end_ = e;
        }
    }
    // Leaving rows are recycled before entering ones are requested, so the same views can serve
    // both within one refresh. Entries whose view no longer exists are just dropped.
    for (auto it = active_.begin(); it != active_.end();) {
        auto* view = it->second.Get();
        if (view && it->first >= start_ && it->first <= end_ && start_ >= 0) {
            ++it;
            continue;
        }
        it = active_.erase(it);
        if (view)
            Recycle(view);
    }
    // Without the start_ test, the empty range from -1 to -1 would run once for row -1. A start_
    // of 0 or more also means that source is not null.
    for (int i = start_; start_ >= 0 && i <= end_; ++i) {
        auto found = active_.find(i);
        if (found != active_.end() && found->second.Alive())
            continue;
        RecyclingCellView* view = source->GetCellView(*this, i, i);
        if (!view)
            continue;
        // The source may hand back a view that still waits in a pool or stands for another row.
        // Taking it out of both keeps one view to one row, and dead pool entries are cleared on
        // the way.
        for (auto& [kind, pool] : recycled_)
            std::erase_if(pool,
                          [view](const Weak<RecyclingCellView>& w) { return !w.Alive() || w.Get() == view; });
        for (auto it = active_.begin(); it != active_.end();)
            it = it->second.Get() == view ? active_.erase(it) : std::next(it);
        SceneObject& object = view->GetSceneObject();
        if (auto* container = Container(); container && object.Parent() != &container->GetSceneObject())
            object.SetParent(&container->GetSceneObject(), false);
        object.SetActive(true);
        // Set before Place, which reads the row from dataIndex_, and before the event, whose
        // listeners can ask the view what it shows.
        view->dataIndex_ = i;
        view->cellIndex_ = i;
        view->shown_ = true;
        Place(*view);
        active_[i] = view->WeakThis<RecyclingCellView>();
        OnCellViewVisibilityChanged.Invoke(*view);
    }
    refreshing_ = false;
}

void RecyclingListView::Place(RecyclingCellView& view) {
    auto* rt = RectTransform::Of(&view.GetSceneObject());
    auto i = static_cast<std::size_t>(view.dataIndex_);
    // Also catches a negative index, which becomes a huge value in the cast.
    if (i >= sizes_.size())
        return;
    if (direction_ == ListDirection::Vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({-(padding_.left + padding_.right), sizes_[i]});
        // Half the difference of the paddings centres the row between them: left 10 and right 30
        // make it 40 narrower than the container and move it by -10. The offset is negated because
        // y points up.
        rt->SetAnchoredPosition({(padding_.left - padding_.right) / 2, -offsets_[i]});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({sizes_[i], -(padding_.top + padding_.bottom)});
        rt->SetAnchoredPosition({offsets_[i], (padding_.bottom - padding_.top) / 2});
    }
}

// Listeners hear of it while the object is still active and keeps its row index. It joins the pool
// last, so a view requested by a listener cannot be this one.
void RecyclingListView::Recycle(RecyclingCellView* view) {
    view->shown_ = false;
    OnCellViewVisibilityChanged.Invoke(*view);
    view->GetSceneObject().SetActive(false);
    recycled_[view->identifier_].push_back(view->WeakThis<RecyclingCellView>());
}

void RecyclingListView::RecycleAll() {
    // The map is emptied before the loop, so listeners called from Recycle cannot disturb the
    // iteration.
    auto active = std::move(active_);
    active_.clear();
    for (auto& [index, weak] : active)
        if (auto* view = weak.Get())
            Recycle(view);
}

// Hands out a pooled view of the same kind, the latest recycled first, and calls the factory only
// when none is left. A reused view still has its former content and row index, so the caller has
// to fill it again. Null comes back when there is no factory or it makes nothing.
RecyclingCellView* RecyclingListView::GetCellView(const std::string& identifier, const Factory& make) {
    if (!Container())
        SetUpContent();
    auto& pool = recycled_[identifier];
    while (!pool.empty()) {
        auto weak = pool.back();
        pool.pop_back();
        auto* view = weak.Get();
        if (!view || view->GetSceneObject().BeingDestroyed())
            continue;
        view->GetSceneObject().SetActive(true);
        return view;
    }
    if (!make)
        return nullptr;
    SceneObject* container = &Container()->GetSceneObject();
    SceneObject* object = make(container);
    if (!object) {
        Log::Error("recycling list: the row factory for \"" + identifier + "\" made nothing");
        return nullptr;
    }
    if (object->Parent() != container)
        object->SetParent(container, false);
    RectTransform::Of(object);
    auto* view = object->GetComponent<RecyclingCellView>();
    if (!view)
        view = object->AddComponent<RecyclingCellView>();
    // Recycle chooses the pool by this name, so the view returns to the kind it was made for.
    view->identifier_ = identifier;
    ++created_;
    return view;
}

std::vector<RecyclingCellView*> RecyclingListView::ActiveCellViews() const {
    std::vector<RecyclingCellView*> out;
    for (auto& [index, weak] : active_)
        if (auto* v = weak.Get())
            out.push_back(v);
    return out;
}

RecyclingCellView* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
    auto it = active_.find(dataIndex);
    return it == active_.end() ? nullptr : it->second.Get();
}

void RecyclingListView::RefreshActiveCellViews() {
    // ActiveCellViews returns a copy, so a row that alters active_ while redrawing does not upset
    // this loop.
    for (auto* view : ActiveCellViews())
        view->RefreshCellView();
}

void RecyclingListView::ClearRecycled() {
    for (auto& [kind, pool] : recycled_)
        for (auto& weak : pool)
            if (auto* v = weak.Get())
                v->GetSceneObject().Destroy();
    recycled_.clear();
}

// Destroys the views without raising the visibility event. Row sizes and offsets stay, so the next
// refresh asks the source for the visible rows again.
void RecyclingListView::ClearAll() {
    for (auto& [index, weak] : active_)
        if (auto* v = weak.Get())
            v->GetSceneObject().Destroy();
    active_.clear();
    start_ = end_ = -1;
    ClearRecycled();
}

float RecyclingListView::GetScrollPositionForDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                                       bool useSpacing) {
    if (sizes_.empty())
        return 0;
    // An index outside the list means its first or last row.
    auto i = static_cast<std::size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1));
    float start = offsets_[i], size = sizes_[i];
    if (useSpacing) {
        float gap = i > 0 ? spacing_ : start; // before the first row, the padding
        start -= gap;
        size += gap;
    }
    // Brings a point of the row, as a fraction of its size, to a point of the viewport. A row at
    // 500 of size 40 in a viewport of 200, with both offsets 0.5, gives 500 + 20 - 100 = 420;
    // counting a spacing of 10 gives 490 + 25 - 100 = 415.
    float position = start + cellOffset * size - scrollerOffset * ViewportSize();
    return std::clamp(position, 0.0f, ScrollSize());
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                        bool useSpacing, Ease ease, float duration,
                                        std::function<void()> onComplete) {
    float target = GetScrollPositionForDataIndex(dataIndex, scrollerOffset, cellOffset, useSpacing);
    if (auto* sv = GetScrollView())
        sv->StopMovement();
    // Without a duration the jump is done before this returns, callback included. Either way a
    // jump still running is replaced, and its callback is not called.
    if (duration <= 0) {
        tween_ = {};
        SetScrollPosition(target);
        if (onComplete)
            onComplete();
        return;
    }
    tween_ = {true, ScrollPosition(), target, duration, 0, ease, std::move(onComplete)};
}

void RecyclingListView::Update() {
    if (!tween_.active)
        return;
    tween_.elapsed += Time::UnscaledDeltaTime();
    float t = std::min(1.0f, tween_.elapsed / tween_.duration);
    // Repeated every frame, so the scroll view's own momentum does not pull against the tween.
    if (auto* sv = GetScrollView())
        sv->StopMovement();
    // SetScrollPosition clamps, so an ease that overshoots stops at the ends of the list.
    SetScrollPosition(Lerp(tween_.from, tween_.to, ApplyEase(tween_.ease, t)));
    if (t < 1)
        return;
    // The callback is moved out and the tween cleared first, so a callback that starts another
    // jump does not have it wiped.
    auto done = std::move(tween_.done);
    tween_ = {};
    if (done)
        done();
}

bool RecyclingListView::IsMoving() const {
    if (tween_.active)
        return true;
    auto* sv = GetScrollView();
    return sv && (sv->IsDragging() || sv->Velocity() != Vec2{});
}

void RecyclingListView::OnLayoutPass() {
    // The viewport can be resized without any scrolling, which would leave newly uncovered rows
    // empty. Offsets along the list do not depend on its size, so a refresh is enough.
    if (ViewportSize() != lastViewport_)
        RefreshVisible();
}

} // namespace platform
