#include "platform/ui/ScrollView.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct ScrollViewTest : ::testing::Test {
    testing_support::TestWorld world;
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> changes;

    ScrollViewTest() {
        DeviceInfo::SetScreen(1000, 1000, 160);
        auto* view = RectTransform::Create("View", ui_test::MakeCanvas());
        view->SetSizeDelta({400, 400}); // 300..700 both ways
        view->GetSceneObject().AddComponent<Image>();
        scroll = view->GetSceneObject().AddComponent<ScrollView>();
        content = RectTransform::Create("Content", &view->GetSceneObject());
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({800, 1600});
        scroll->SetContent(content);
        scroll->OnValueChanged.Add([this](Vec2 p) { changes.push_back(p); });
    }

    void Drag(Vec2 from, Vec2 by, int steps) {
        Input::TouchDown(from);
        for (int i = 1; i <= steps; ++i)
            Input::TouchMove({from.x + by.x * static_cast<float>(i) / static_cast<float>(steps),
                              from.y + by.y * static_cast<float>(i) / static_cast<float>(steps)});
        Input::TouchUp(from + by);
        world.Step(steps + 2);
    }
};

} // namespace

TEST_F(ScrollViewTest, NormalisedPositionRunsFromBottomLeftToTopRight) {
    EXPECT_EQ(scroll->NormalizedPosition(), (Vec2{0, 1})); // content's top-left corner in view
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_EQ(content->AnchoredPosition(), (Vec2{-400, 1200}));
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(content->AnchoredPosition(), (Vec2{-400, 600}));
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-6);
    world.Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-6);
}

TEST_F(ScrollViewTest, OnlyAllowedAxesMove) {
    scroll->SetHorizontal(false);
    Drag({500, 400}, {-200, 200}, 10);
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_GT(content->AnchoredPosition().y, 100);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBack) {
    scroll->SetInertia(false);
    Drag({500, 400}, {0, -300}, 6); // pulls the top edge down past the view's top
    float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300); // less than the finger moved
    world.Advance(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
    EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, ClampedContentStopsAtItsEnds) {
    scroll->SetMovement(MovementType::Clamped);
    Drag({500, 400}, {300, -300}, 6);
    EXPECT_EQ(content->AnchoredPosition(), (Vec2{0, 0}));
    Drag({500, 400}, {0, 2000}, 20);
    world.Advance(2);
    EXPECT_EQ(content->AnchoredPosition().y, 1200);
}

TEST_F(ScrollViewTest, InertiaGlidesAndSlowsDown) {
    scroll->SetMovement(MovementType::Unrestricted);
    Drag({500, 400}, {0, 200}, 5);
    Vec2 v = scroll->Velocity();
    EXPECT_GT(v.y, 100);
    float at = content->AnchoredPosition().y;
    world.Advance(0.5);
    EXPECT_GT(content->AnchoredPosition().y, at);
    EXPECT_LT(scroll->Velocity().y, v.y);
    scroll->StopMovement();
    at = content->AnchoredPosition().y;
    world.Step(3);
    EXPECT_EQ(content->AnchoredPosition().y, at);
}

TEST_F(ScrollViewTest, TheWheelScrollsBySensitivity) {
    scroll->SetScrollSensitivity(30);
    scroll->SetNormalizedPosition({0, 0.5f}); // y 600
    world.Step();
    Input::Scroll({500, 500}, {0, -2}); // towards the user: further down the content
    world.Step();
    EXPECT_EQ(content->AnchoredPosition().y, 660);
}

namespace {

// Counts what the frame and the application do to a row.
struct RowProbe : Component {
    int updates = 0, disables = 0, pauses = 0;
    void Update() override { ++updates; }
    void OnDisable() override { ++disables; }
    void OnApplicationPause(bool) override { ++pauses; }
};

// Ten rows of 150 down the content: the view (300..700) shows rows 0 and 1 whole and row 2 in part.
struct CulledRowsTest : ScrollViewTest {
    std::vector<RowProbe*> rows;

    CulledRowsTest() {
        scroll->SetMovement(MovementType::Unrestricted);
        for (int i = 0; i < 10; ++i) {
            auto* image = ui_test::PlaceImage("Row " + std::to_string(i), &content->GetSceneObject(),
                                              {0, 1600 - 150.0f * static_cast<float>(i + 1), 400, 150});
            rows.push_back(image->GetSceneObject().AddComponent<RowProbe>());
        }
        scroll->SetCullsOutOfView(true);
        world.Step();
    }
    std::vector<int> Drawn() {
        std::vector<DrawItem> items;
        DrawList::Collect(items);
        std::vector<int> drawn;
        for (auto& item : items)
            for (int i = 0; i < 10; ++i)
                if (&item.graphic->GetSceneObject() == &rows[i]->GetSceneObject())
                    drawn.push_back(i);
        return drawn;
    }
    std::vector<int> Updated() {
        for (auto* row : rows)
            row->updates = 0;
        world.Step();
        std::vector<int> updated;
        for (int i = 0; i < 10; ++i)
            if (rows[i]->updates > 0)
                updated.push_back(i);
        return updated;
    }
};

} // namespace

TEST_F(CulledRowsTest, OnlyRowsInViewAreUpdatedAndDrawnTheOthersStayActive) {
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Updated(), (std::vector<int>{0, 1, 2}));
    for (auto* row : rows) {
        EXPECT_TRUE(row->GetSceneObject().ActiveInHierarchy());
        EXPECT_TRUE(row->IsActiveAndEnabled());
        EXPECT_EQ(row->disables, 0);
    }
    // The application's own events reach every row.
    world.Engine().SendApplicationPause(true);
    for (auto* row : rows)
        EXPECT_EQ(row->pauses, 1);
}

TEST_F(CulledRowsTest, RowsScrolledIntoViewAreDrawnAndTappedInTheSameFrame) {
    content->SetAnchoredPosition({0, 1000}); // rows 7 and 8, rows 6 and 9 in part
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{6, 7, 8, 9}));
    std::vector<DrawItem> items;
    DrawList::Collect(items);
    EXPECT_EQ(DrawList::Raycast(items, {400, 600}), &rows[7]->GetSceneObject());
    EXPECT_EQ(Updated(), (std::vector<int>{6, 7, 8, 9}));
}

// Rows anchored to the content's bottom edge go down with it when the content grows, and rows that gain
// or lose their rect are measured by what they have now.
TEST_F(CulledRowsTest, RowsAreMeasuredWhereTheyAreNowAfterTheContentOrTheirRectsChange) {
    content->SetSizeDelta({800, 1900}); // 300 taller below the top: every row 300 lower
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{0}));
    EXPECT_EQ(Updated(), (std::vector<int>{0}));
    content->SetSizeDelta({800, 1600});
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));
    // A row without a rect is never out of view; given one far below, it is.
    auto* bare = SceneObject::Create("Bare", &content->GetSceneObject());
    world.Step();
    EXPECT_FALSE(bare->Culled());
    auto* rect = bare->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition({0, -500});
    world.Step();
    EXPECT_TRUE(bare->Culled());
}

TEST_F(CulledRowsTest, EveryRowIsBackWhenCullingStopsOrTheRowMoves) {
    auto* moved = &rows[9]->GetSceneObject();
    moved->SetParent(&scroll->GetSceneObject());
    EXPECT_FALSE(moved->Culled());
    scroll->SetCullsOutOfView(false);
    EXPECT_EQ(Updated().size(), 10u);
    EXPECT_EQ(Drawn().size(), 10u);
}

// Once the rows settle, where they are is kept from frame to frame and only the view's place is looked at
// again: each change that takes a row into or out of view is still seen in the next frame, by the drawing
// and the updates alike.
TEST_F(CulledRowsTest, EachChangeOfASettledRowIsSeenInTheNextFrame) {
    world.Step(3);
    auto* five = rows[5]->GetSceneObject().GetComponent<RectTransform>();
    five->SetAnchoredPosition({0, 1600 - 300}); // where row 1 is
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2, 5})) << "moved by hand";
    EXPECT_EQ(Updated(), (std::vector<int>{0, 1, 2, 5}));
    five->SetAnchoredPosition({0, 1600 - 900});
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));

    auto* seven = rows[7]->GetSceneObject().GetComponent<RectTransform>();
    seven->SetSizeDelta({400, 1000}); // from its bottom edge up into the view
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2, 7})) << "grown";
    seven->SetSizeDelta({400, 150});
    rows[9]->GetTransform().SetLocalScale({1, 10, 1});
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2, 9})) << "scaled";
    rows[9]->GetTransform().SetLocalScale({1, 1, 1});

    rows[1]->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 2})) << "hidden";
    rows[1]->GetSceneObject().SetActive(true);
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));

    // A row put first, and one that leaves: the others are known again by what they are.
    rows[8]->GetSceneObject().GetComponent<RectTransform>()->SetAsFirstSibling();
    rows[0]->GetSceneObject().SetParent(&scroll->GetSceneObject());
    world.Step();
    // Drawn in the tree's order: row 8 first, row 0 outside the content last.
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 0})) << "reordered";
    EXPECT_EQ(Updated(), (std::vector<int>{0, 1, 2}));
    content->SetAnchoredPosition({0, 1000});
    world.Step();
    EXPECT_EQ(Drawn(), (std::vector<int>{8, 6, 7, 9, 0})) << "scrolled";
}
