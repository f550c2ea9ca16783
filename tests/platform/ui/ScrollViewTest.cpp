#include "platform/ui/ScrollView.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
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
