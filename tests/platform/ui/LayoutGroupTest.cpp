#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;
using ui_test::ExpectRect;

namespace {

struct LayoutGroupTest : ::testing::Test {
    testing_support::TestWorld world;
    RectTransform* box = nullptr;

    LayoutGroupTest() {
        DeviceInfo::SetScreen(1000, 1000, 160);
        box = ui_test::Place("Box", ui_test::MakeCanvas(), {0, 0, 300, 400});
    }

    RectTransform* Child(const char* name, float preferredHeight, float flexible = -1) {
        auto* rt = RectTransform::Create(name, &box->GetSceneObject());
        auto* e = rt->GetSceneObject().AddComponent<LayoutElement>();
        e->SetPreferredHeight(preferredHeight);
        e->SetMinHeight(preferredHeight / 2);
        e->SetFlexibleHeight(flexible);
        e->SetPreferredWidth(100);
        return rt;
    }
};

} // namespace

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTop) {
    auto* group = box->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 20, 30, 0});
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    auto* a = Child("A", 50);
    auto* b = Child("B", 100);
    group->LayoutNow();
    // Widths fill the padded width (force expand), heights are the preferred ones.
    ExpectRect(a->WorldRect(), {10, 320, 270, 50});
    ExpectRect(b->WorldRect(), {10, 215, 270, 100});
    // Centred: the 155 units of children sit in the middle of the 370 left by the padding.
    group->SetChildAlignment(TextAlignment::Center);
    group->LayoutNow();
    EXPECT_NEAR(a->WorldRect().YMax(), 370 - (370 - 155) / 2.0f, 1e-3);
}

TEST_F(LayoutGroupTest, SpareRoomGoesToFlexibleChildrenAndShortRoomShrinksTowardsTheMinimum) {
    auto* group = box->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto* a = Child("A", 100);
    auto* b = Child("B", 100, 1);
    group->LayoutNow();
    EXPECT_NEAR(a->Height(), 100, 1e-3);
    EXPECT_NEAR(b->Height(), 300, 1e-3);
    box->SetSizeDelta({300, 150}); // minimums 50 + 50, preferred 200: halfway
    group->LayoutNow();
    EXPECT_NEAR(a->Height(), 75, 1e-3);
    EXPECT_NEAR(b->Height(), 75, 1e-3);
}

TEST_F(LayoutGroupTest, HorizontalGroupUsesTextWidthsAndSkipsIgnoredChildren) {
    auto* group = box->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(10);
    auto* label = RectTransform::Create("Label", &box->GetSceneObject());
    auto* text = label->GetSceneObject().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("abcd"); // 44 wide with the fixed measures
    auto* ignored = RectTransform::Create("Ignored", &box->GetSceneObject());
    ignored->GetSceneObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    ignored->SetAnchoredPosition({7, 7});
    auto* icon = Child("Icon", 10);
    group->LayoutNow();
    ExpectRect(label->WorldRect(), {0, 0, 44, 400});
    EXPECT_NEAR(icon->WorldRect().x, 54, 1e-3);
    EXPECT_EQ(ignored->AnchoredPosition(), (Vec2{7, 7}));
}

TEST_F(LayoutGroupTest, TheLayoutPhaseAppliesChangesButLeavesAnimatedChildrenAlone) {
    auto* group = box->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto* a = Child("A", 50);
    world.Step();
    EXPECT_NEAR(a->WorldRect().YMax(), 400, 1e-3);
    // Moved by hand (as a tween would): nothing the group depends on changed, so it stays.
    a->GetTransform().SetLocalPosition(a->GetTransform().LocalPosition() + Vec3{0, -30, 0});
    world.Step();
    EXPECT_NEAR(a->WorldRect().YMax(), 370, 1e-3);
    // A new child changes the layout: applied in the next frame's layout phase.
    auto* b = Child("B", 20);
    b->SetAsFirstSibling();
    world.Step();
    EXPECT_NEAR(b->WorldRect().YMax(), 400, 1e-3);
    EXPECT_NEAR(a->WorldRect().YMax(), 380, 1e-3);
    b->GetSceneObject().SetActive(false);
    world.Step();
    EXPECT_NEAR(a->WorldRect().YMax(), 400, 1e-3);
}

// Children are known again from frame to frame: a component gained or lost, a child replaced by another
// in its place, or moved by hand while the others change, is laid out as new.
TEST_F(LayoutGroupTest, ChildrenWhoseComponentsOrPlaceChangedAreLaidOutAgain) {
    auto* group = box->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto* a = Child("A", 50);
    auto* bare = RectTransform::Create("Bare", &box->GetSceneObject());
    world.Step();
    EXPECT_NEAR(bare->WorldRect().YMax(), 350, 1e-3);
    auto* element = bare->GetSceneObject().AddComponent<LayoutElement>();
    element->SetIgnoreLayout(true);
    bare->SetAnchoredPosition({5, -5});
    world.Step();
    EXPECT_EQ(bare->AnchoredPosition(), (Vec2{5, -5})) << "an element that ignores layout, added";
    bare->GetSceneObject().DestroyComponent(element);
    world.Step(2);
    EXPECT_NEAR(bare->WorldRect().YMax(), 350, 1e-3) << "and removed";

    a->GetSceneObject().Destroy();
    world.Step();
    auto* b = Child("B", 30);
    b->SetAsFirstSibling();
    world.Step();
    EXPECT_NEAR(b->WorldRect().YMax(), 400, 1e-3);
    EXPECT_NEAR(bare->WorldRect().YMax(), 370, 1e-3);

    // Moved by hand, then a child added after it: it goes back to its place, as on any change.
    b->GetTransform().SetLocalPosition(b->GetTransform().LocalPosition() + Vec3{0, -30, 0});
    Child("C", 20);
    world.Step();
    EXPECT_NEAR(b->WorldRect().YMax(), 400, 1e-3);
}

TEST_F(LayoutGroupTest, NestedGroupsReportTheirOwnSizes) {
    auto* outer = box->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    outer->SetChildForceExpandHeight(false);
    auto* row = RectTransform::Create("Row", &box->GetSceneObject());
    auto* inner = row->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    inner->SetPadding({0, 0, 5, 5});
    inner->SetChildForceExpandHeight(false); // else the row would be flexible and take the spare room
    auto* cell = RectTransform::Create("Cell", &row->GetSceneObject());
    cell->GetSceneObject().AddComponent<LayoutElement>()->SetPreferredHeight(40);
    EXPECT_NEAR(inner->Sizes(1).preferred, 50, 1e-3);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(row->Height(), 50, 1e-3);
    ExpectRect(cell->WorldRect(), {0, 355, 300, 40});
}
