#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Ease.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RecyclingCellView.h"
#include "platform/ui/RecyclingListDataSource.h"
#include "platform/ui/UiSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class RectTransform;
class SceneObject;
class ScrollView;

enum class ListDirection { Vertical, Horizontal };

// A scrolling list that only has row views for the rows in sight. It asks its data source for the
// number of rows, each row's size and a view for each row that comes into sight; views of rows that leave
// are hidden and handed out again for the next row of the same kind. It sits on a scroll view (made when
// missing, with a clipping viewport and a container); the scroll position is the distance scrolled from
// the top (left) end, in interface units.
class RecyclingListView : public Component, public LayoutController {
public:
    using Factory = std::function<SceneObject*(SceneObject* parent)>;

    RecyclingListView() = default;

    // Raised when a row view comes into sight or leaves it (Shown() tells which).
    Event<RecyclingCellView&> OnCellViewVisibilityChanged;
    // Raised with the scroll position whenever it changed.
    Event<float> OnScrolled;

    // Sets the data source and reloads (null empties the list).
    void SetDataSource(RecyclingListDataSource* source);
    RecyclingListDataSource* DataSource() const;

    ListDirection Direction() const { return direction_; }
    void SetDirection(ListDirection direction);
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }

    // Asks the data source for everything again and shows the rows at the scroll position given as a
    // fraction of the scrollable distance.
    void ReloadData(float scrollPositionFactor = 0);
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }

    float ScrollPosition() const;
    // Held between 0 and ScrollSize().
    void SetScrollPosition(float position);
    float ScrollSize();
    float NormalizedScrollPosition();
    float ViewportSize() const;
    float ContentSize() const { return contentSize_; }

    // First and last row in sight; -1 when none.
    int StartDataIndex() const { return start_; }
    int EndDataIndex() const { return end_; }

    // The scroll position that puts the point at cellOffset of the row (a fraction of its size from its
    // top) at scrollerOffset of the view (a fraction of the view's size from its top). With spacing, the
    // row's extent includes the gap before it
    // (the padding, for the first row).
    float GetScrollPositionForDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                                        bool useSpacing = true);
    // Scrolls there, at once or over the duration with the ease; onComplete runs when it is there.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                         bool useSpacing = true, Ease ease = Ease::Linear, float duration = 0,
                         std::function<void()> onComplete = {});
    bool IsTweening() const { return tween_.active; }
    // Tweening, dragged or gliding.
    bool IsMoving() const;

    // A row view of that kind: a hidden one when there is one, otherwise made with the factory under the
    // list's container (the made object gets a RecyclingCellView when it has none). Null when the factory
    // makes nothing.
    RecyclingCellView* GetCellView(const std::string& identifier, const Factory& make);
    template <class T> T* GetCellView(const std::string& identifier, const Factory& make) {
        auto* view = GetCellView(identifier, make);
        return view ? dynamic_cast<T*>(view) : nullptr;
    }

    std::vector<RecyclingCellView*> ActiveCellViews() const;
    RecyclingCellView* GetCellViewAtDataIndex(int dataIndex) const;
    // Calls RefreshCellView on every row view in sight.
    void RefreshActiveCellViews();
    // Destroys every row view, shown or waiting.
    void ClearAll();
    void ClearRecycled();
    // How many row views the list made so far.
    int CreatedCellViewCount() const { return created_; }

    ScrollView* GetScrollView() const;
    RectTransform* Container() const;

    void OnLayoutPass() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpContent();
    void RecycleAll();
    void Recycle(RecyclingCellView* view);
    void RefreshVisible();
    void Place(RecyclingCellView& view);
    void ApplyScrollPosition(float position);

    RecyclingListDataSource* source_ = nullptr;
    std::weak_ptr<Component> sourceLifetime_;
    bool sourceIsComponent_ = false;
    ListDirection direction_ = ListDirection::Vertical;
    float spacing_ = 0;
    Padding padding_;
    std::vector<float> sizes_, offsets_;
    float contentSize_ = 0;
    int start_ = -1, end_ = -1;
    float lastViewport_ = -1;
    std::map<int, Weak<RecyclingCellView>> active_;
    std::map<std::string, std::vector<Weak<RecyclingCellView>>> recycled_;
    int created_ = 0;
    bool refreshing_ = false;
    EventHandle scrollHandle_ = 0;
    struct Tween {
        bool active = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        Ease ease = Ease::Linear;
        std::function<void()> done;
    } tween_;
};

} // namespace platform
