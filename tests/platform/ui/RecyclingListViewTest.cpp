/*
 * Checks a list that gives views to the rows overlapping its viewport and hands hidden views on to
 * rows coming into sight. The list asks its data source for the row count, the row sizes and a
 * view for a visible row; the source takes that view from the list and stamps it with the data
 * index, which the fixture compares with the index the list reports. The fixture does not connect
 * the source, so a test can set counts, sizes, spacing or direction before the first load. Later
 * changes to the source's data are followed by ReloadData.
 */
#include "platform/ui/RecyclingListView.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace platform;

namespace {

class Row : public RecyclingCellView {
public:
    int shows = -1;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

class Source : public Component, public RecyclingListDataSource {
public:
    int count = 100;
    std::vector<float> sizes; // per row; 50 when not given
    int asked = 0;
    int GetNumberOfCells(RecyclingListView&) override { return count; }
    float GetCellViewSize(RecyclingListView&, int i) override {
        // Rows past the end of sizes fall back to 50, so an empty vector makes a uniform list.
        return static_cast<std::size_t>(i) < sizes.size() ? sizes[static_cast<std::size_t>(i)] : 50;
    }
    RecyclingCellView* GetCellView(RecyclingListView& list, int dataIndex, int) override {
        ++asked;
        // The lambda runs when the list has no hidden view to give back; it must return an object
        // that already carries a Row.
        auto* row = list.GetCellView<Row>("row", [](SceneObject* parent) {
            auto* object = &RectTransform::Create("Row", parent)->GetSceneObject();
            object->AddComponent<Row>();
            return object;
        });
        // Set on every request, since a reused view still holds the index of the row it showed
        // before.
        row->shows = dataIndex;
        return row;
    }
};

struct RecyclingListViewTest : ::testing::Test {
    testing_support::TestWorld world;
    RecyclingListView* list = nullptr;
    Source* source = nullptr;

    RecyclingListViewTest() {
        DeviceInfo::SetScreen(1000, 1000, 160);
        auto* rt = RectTransform::Create("List", ui_test::MakeCanvas());
        rt->SetSizeDelta({400, 300}); // x 300..700, y 350..650
        list = rt->GetSceneObject().AddComponent<RecyclingListView>();
        source = rt->GetSceneObject().AddComponent<Source>();
    }

    // Besides collecting indices, this checks that each active view was bound to the row it stands
    // for. EXPECT is used because ASSERT needs a function returning void.
    std::set<int> Shown() const {
        std::set<int> shown;
        for (auto* v : list->ActiveCellViews()) {
            EXPECT_EQ(static_cast<Row*>(v)->shows, v->DataIndex());
            EXPECT_TRUE(v->GetSceneObject().ActiveSelf());
            shown.insert(v->DataIndex());
        }
        return shown;
    }
    // Both ends are included; from greater than to gives an empty set.
    static std::set<int> Range(int from, int to) {
        std::set<int> r;
        for (int i = from; i <= to; ++i)
            r.insert(i);
        return r;
    }
};

} // namespace

TEST_F(RecyclingListViewTest, OnlyRowsInSightHaveViews) {
    list->SetDataSource(source);
    EXPECT_EQ(list->NumberOfCells(), 100);
    EXPECT_EQ(list->ContentSize(), 5000);
    EXPECT_EQ(list->ViewportSize(), 300);
    // Row 6 starts at 6 * 50 = 300, exactly on the view's bottom edge, and does not count as
    // visible.
    EXPECT_EQ(Shown(), Range(0, 5));
    EXPECT_EQ(list->CreatedCellViewCount(), 6);
    EXPECT_EQ(list->StartDataIndex(), 0);
    EXPECT_EQ(list->EndDataIndex(), 5);
    // Row 0 sits at the top of the view, row 1 right below it.
    Rect first = list->GetCellViewAtDataIndex(0)->GetSceneObject().GetComponent<RectTransform>()->WorldRect();
    Rect second =
        list->GetCellViewAtDataIndex(1)->GetSceneObject().GetComponent<RectTransform>()->WorldRect();
    EXPECT_NEAR(first.YMax(), 650, 1e-3);
    EXPECT_NEAR(first.width, 400, 1e-3);
    EXPECT_NEAR(second.YMax(), 600, 1e-3);
}

TEST_F(RecyclingListViewTest, ScrollingReusesTheViews) {
    list->SetDataSource(source);
    std::vector<std::pair<int, bool>> visibility;
    // Added after the first load, so the record holds just the changes made by scrolling.
    list->OnCellViewVisibilityChanged.Add([&](RecyclingCellView& v) {
        visibility.push_back({v.DataIndex(), v.Shown()});
    });
    list->SetScrollPosition(75); // rows 1 (to 100) to 7 (from 350)
    EXPECT_EQ(Shown(), Range(1, 7));
    EXPECT_EQ(list->CreatedCellViewCount(), 7);
    // Row 0 is hidden before rows 6 and 7 are shown, which lets its view be reused: two new rows
    // cost one new view.
    EXPECT_EQ(visibility, (std::vector<std::pair<int, bool>>{{0, false}, {6, true}, {7, true}}));
    list->SetScrollPosition(1000);
    EXPECT_EQ(Shown(), Range(20, 25));
    EXPECT_EQ(list->CreatedCellViewCount(), 7); // no new views: hidden ones came back
    list->SetScrollPosition(99999);             // held at the end
    // The furthest position is content minus viewport, 5000 - 300.
    EXPECT_EQ(list->ScrollPosition(), 4700);
    EXPECT_EQ(Shown(), Range(94, 99));
    EXPECT_NEAR(list->NormalizedScrollPosition(), 1, 1e-6);
}

TEST_F(RecyclingListViewTest, ReloadAsksForEverythingAgain) {
    list->SetDataSource(source);
    list->SetScrollPosition(1000);
    source->count = 3;
    list->ReloadData();
    EXPECT_EQ(list->NumberOfCells(), 3);
    EXPECT_EQ(list->ScrollPosition(), 0); // shorter than the view: nothing to scroll
    EXPECT_EQ(Shown(), Range(0, 2));
    // The reload reuses the views made earlier, so the count does not grow.
    EXPECT_EQ(list->CreatedCellViewCount(), 6);
    source->count = 100;
    list->ReloadData(0.5f);
    EXPECT_EQ(list->ScrollPosition(), 2350); // half of 4700
    EXPECT_EQ(Shown(), Range(47, 52));       // row 53 starts at the view's bottom edge
    source->count = 0;
    list->ReloadData();
    EXPECT_TRUE(list->ActiveCellViews().empty());
    EXPECT_EQ(list->StartDataIndex(), -1);
}

TEST_F(RecyclingListViewTest, SpacingPaddingAndJumps) {
    source->count = 10;
    source->sizes = {100, 40, 40, 40, 40, 40, 40, 40, 40, 200};
    list->SetSpacing(10);
    // The 20 lies before the first row and the 30 after the last, as the sum below shows.
    list->SetPadding({0, 0, 20, 30});
    list->SetDataSource(source);
    // 20 + 100 + 8 * 40 + 200 + 9 * 10 + 30
    EXPECT_EQ(list->ContentSize(), 760);
    EXPECT_EQ(Shown(), Range(0, 4)); // row 4 starts at 20 + 100 + 3 * 40 + 4 * 10 = 280 < 300
    // Row 5 starts at 330; its top at the view's top, with the gap before it, or its middle at the middle.
    EXPECT_EQ(list->GetScrollPositionForDataIndex(5, 0, 0, false), 330);
    EXPECT_EQ(list->GetScrollPositionForDataIndex(5, 0, 0, true), 320);
    EXPECT_EQ(list->GetScrollPositionForDataIndex(0, 0, 0, false), 20);
    EXPECT_EQ(list->GetScrollPositionForDataIndex(0, 0, 0, true), 0); // the first row's gap is the padding
    // Row 5 is 40 high, so its middle is at 350; half the view, 150, is taken off to centre it.
    EXPECT_EQ(list->GetScrollPositionForDataIndex(5, 0.5f, 0.5f, false), 330 + 20 - 150);
    // Row 9 starts at 20 + 100 + 8 * 40 + 9 * 10 = 530, beyond the last position of 760 - 300 =
    // 460.
    EXPECT_EQ(list->GetScrollPositionForDataIndex(9, 0, 0, false), 460); // held at the end
    int done = 0;
    list->JumpToDataIndex(5, 0, 0, false, Ease::OutExpo, 0.5f, [&] { ++done; });
    EXPECT_TRUE(list->IsMoving());
    world.Advance(0.25);
    EXPECT_GT(list->ScrollPosition(), 165); // past half way at half time with an ease-out
    EXPECT_LT(list->ScrollPosition(), 330);
    EXPECT_EQ(done, 0);
    // 0.55 s in total, past the 0.5 s of the tween, so it must have landed exactly on its target
    // and called back once.
    world.Advance(0.3);
    EXPECT_EQ(list->ScrollPosition(), 330);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(list->IsTweening());
    EXPECT_EQ(Shown(), Range(5, 9));
    // With no duration the jump and its callback finish inside the call, without a frame.
    list->JumpToDataIndex(0, 0, 0, true, Ease::Linear, 0, [&] { ++done; });
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(done, 2);
}

TEST_F(RecyclingListViewTest, DraggingScrollsAndGlides) {
    list->SetDataSource(source);
    Input::TouchDown({500, 400});
    for (int y = 420; y <= 600; y += 20)
        Input::TouchMove({500, static_cast<float>(y)});
    Input::TouchUp({500, 600});
    // One step for each of the twelve touch events: the down, ten moves and the up.
    world.Step(12);
    float released = list->ScrollPosition();
    EXPECT_GT(released, 150);
    EXPECT_TRUE(list->IsMoving());
    world.Advance(2);
    EXPECT_GT(list->ScrollPosition(), released); // inertia carried it on
    world.Advance(4);
    float rest = list->ScrollPosition();
    world.Advance(1);
    // The exact comparison requires the glide to end, not merely to become very slow.
    EXPECT_EQ(list->ScrollPosition(), rest);
    EXPECT_FALSE(list->IsMoving());
    int first = static_cast<int>(rest / 50);
    EXPECT_EQ(list->StartDataIndex(), first);
    // At most seven rows of 50 can overlap a view of 300, as at position 75, so a long glide must
    // not keep making views.
    EXPECT_LE(list->CreatedCellViewCount(), 8);
}

TEST_F(RecyclingListViewTest, RefreshAndClear) {
    list->SetDataSource(source);
    list->RefreshActiveCellViews();
    // Weak references, because the objects are looked at again after they have been destroyed.
    std::vector<Weak<SceneObject>> before;
    for (auto* v : list->ActiveCellViews()) {
        EXPECT_EQ(static_cast<Row*>(v)->refreshes, 1);
        before.push_back(v->GetSceneObject().WeakThis());
    }
    list->ClearAll();
    EXPECT_TRUE(list->ActiveCellViews().empty());
    world.Step();
    for (auto& w : before)
        EXPECT_FALSE(w.Alive());
    list->ReloadData();
    EXPECT_EQ(Shown(), Range(0, 5));
    // The count adds up over the list's life: six views before the clear and six after.
    EXPECT_EQ(list->CreatedCellViewCount(), 12); // made afresh
}

TEST_F(RecyclingListViewTest, AGoneDataSourceEmptiesTheList) {
    list->SetDataSource(source);
    // The list is not told that its source is gone; the reload has to find out and treat it as
    // having no rows.
    list->GetSceneObject().DestroyComponent(source);
    world.Step();
    list->ReloadData();
    EXPECT_EQ(list->NumberOfCells(), 0);
    EXPECT_TRUE(list->ActiveCellViews().empty());
}

TEST_F(RecyclingListViewTest, AHorizontalListRunsLeftToRight) {
    list->SetDirection(ListDirection::Horizontal);
    source->count = 20;
    list->SetDataSource(source);
    EXPECT_EQ(list->ViewportSize(), 400);
    // The view is 400 wide here, so eight columns of 50 fit and column 8 starts on its right edge.
    EXPECT_EQ(Shown(), Range(0, 7));
    Rect first = list->GetCellViewAtDataIndex(0)->GetSceneObject().GetComponent<RectTransform>()->WorldRect();
    EXPECT_NEAR(first.x, 300, 1e-3);
    EXPECT_NEAR(first.height, 300, 1e-3);
    list->SetScrollPosition(100);
    EXPECT_EQ(Shown(), Range(2, 9));
    first = list->GetCellViewAtDataIndex(2)->GetSceneObject().GetComponent<RectTransform>()->WorldRect();
    // Column 2 starts at 2 * 50 = 100, the scroll position, so it sits at the view's left edge.
    EXPECT_NEAR(first.x, 300, 1e-3);
}
