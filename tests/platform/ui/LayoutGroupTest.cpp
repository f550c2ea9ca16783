#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// Each row's rect on screen, then its cells', row by row.
void AddRowRects(const std::vector<RectTransform*>& rows, std::vector<Rect>& rects) {
    for (auto* row : rows) {
        rects.push_back(row->WorldRect());
        for (auto& cell : row->GetSceneObject().Children())
            rects.push_back(cell->GetComponent<RectTransform>()->WorldRect());
    }
}

// A column of three rows, each a row of cells: a text, a cell of fixed sizes and an image.
struct Column {
    RectTransform* rect = nullptr;
    VerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<HorizontalLayoutGroup*> inner;
    std::vector<Text*> texts;
    std::vector<LayoutElement*> cells;
    std::vector<Image*> images;

    explicit Column(SceneObject* canvas) {
        rect = ui_test::Place("Column", canvas, {0, 0, 300, 600});
        group = rect->GetSceneObject().AddComponent<VerticalLayoutGroup>();
        group->SetChildForceExpandHeight(false);
        for (int i = 0; i < 3; ++i) {
            auto* row = RectTransform::Create("Row " + std::to_string(i), &rect->GetSceneObject());
            auto* h = row->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
            h->SetChildForceExpandHeight(false);
            auto* text =
                RectTransform::Create("Text", &row->GetSceneObject())->GetSceneObject().AddComponent<Text>();
            text->SetFontSize(20);
            text->SetText("ab");
            auto* cell = RectTransform::Create("Cell", &row->GetSceneObject())
                             ->GetSceneObject()
                             .AddComponent<LayoutElement>();
            cell->SetPreferredHeight(30);
            auto* image = RectTransform::Create("Image", &row->GetSceneObject())
                              ->GetSceneObject()
                              .AddComponent<Image>();
            image->SetSprite(Sprite::FromTexture(Texture::Create(10, 10, {1, 1, 1, 1})));
            rows.push_back(row);
            inner.push_back(h);
            texts.push_back(text);
            cells.push_back(cell);
            images.push_back(image);
        }
    }
    // Every row's and cell's rect on screen, the rows in the order they were made.
    std::vector<Rect> Rects() const {
        std::vector<Rect> rects;
        AddRowRects(rows, rects);
        return rects;
    }
    // As every group lays it out afresh, the column first.
    std::vector<Rect> LaidOutAfresh() {
        for (int round = 0; round < 2; ++round) {
            group->LayoutNow();
            for (auto* h : inner)
                if (h->Enabled())
                    h->LayoutNow();
        }
        return Rects();
    }
};

bool Same(const std::vector<Rect>& a, const std::vector<Rect>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].x - b[i].x) > 1e-3f || std::abs(a[i].y - b[i].y) > 1e-3f ||
            std::abs(a[i].width - b[i].width) > 1e-3f || std::abs(a[i].height - b[i].height) > 1e-3f)
            return false;
    return true;
}

} // namespace

// A column that settled is not checked again frame after frame: each change below it that moves its rows
// or cells is still laid out in the next frame, where a fresh layout of every group would put them.
TEST_F(LayoutGroupTest, ASettledColumnLaysOutEveryChangeBelowItInTheNextFrame) {
    const std::vector<std::pair<const char*, std::function<void(Column&)>>> changes = {
        {"a text takes more lines", [](Column& c) { c.texts[1]->SetText("a\nb\nc\nd"); }},
        {"a text grows larger", [](Column& c) { c.texts[0]->SetFontSize(60); }},
        {"a cell asks for more height", [](Column& c) { c.cells[0]->SetPreferredHeight(90); }},
        {"a cell asks for more width", [](Column& c) { c.cells[2]->SetPreferredWidth(200); }},
        {"a cell's element is switched off", [](Column& c) { c.cells[1]->SetEnabled(false); }},
        {"a cell leaves the layout", [](Column& c) { c.cells[1]->SetIgnoreLayout(true); }},
        {"an image shows a taller picture",
         [](Column& c) {
             c.images[2]->SetSprite(Sprite::FromTexture(Texture::Create(10, 120, {1, 1, 1, 1})));
         }},
        {"an image is hidden", [](Column& c) { c.images[0]->GetSceneObject().SetActive(false); }},
        {"a row is hidden", [](Column& c) { c.rows[0]->GetSceneObject().SetActive(false); }},
        {"a cell is added",
         [](Column& c) {
             RectTransform::Create("Added", &c.rows[1]->GetSceneObject())
                 ->GetSceneObject()
                 .AddComponent<LayoutElement>()
                 ->SetPreferredHeight(70);
         }},
        {"a cell is removed", [](Column& c) { c.texts[2]->GetSceneObject().Destroy(); }},
        {"a cell moves to another row",
         [](Column& c) { c.cells[0]->GetSceneObject().SetParent(&c.rows[2]->GetSceneObject()); }},
        {"rows change places", [](Column& c) { c.rows[2]->SetAsFirstSibling(); }},
        {"the column's spacing", [](Column& c) { c.group->SetSpacing(25); }},
        {"a row's padding",
         [](Column& c) {
             c.inner[1]->SetPadding({10, 10, 20, 20});
         }},
        {"a row's group is switched off", [](Column& c) { c.inner[0]->SetEnabled(false); }},
        {"the column is narrower",
         [](Column& c) {
             c.rect->SetSizeDelta({150, 600});
         }},
    };
    auto* canvas = box->GetSceneObject().Parent();
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Column column(canvas);
        world.Step(3);
        const auto before = column.Rects();
        change(column);
        world.Step(2); // a removed cell goes at the end of the first
        const auto after = column.Rects();
        EXPECT_FALSE(Same(before, after)) << "the change moves something";
        EXPECT_TRUE(Same(after, column.LaidOutAfresh()));
        column.rect->GetSceneObject().DestroyImmediate();
    }
}

namespace {

// A column that grows a row a frame, as a long report does; each row a line of a text and a cell.
struct GrowingColumn {
    RectTransform* rect = nullptr;
    VerticalLayoutGroup* group = nullptr;
    bool rowsSizedByGroup;
    std::vector<RectTransform*> rows;
    std::vector<LayoutElement*> cells;

    GrowingColumn(SceneObject* canvas, bool rowsSizedByGroup) : rowsSizedByGroup(rowsSizedByGroup) {
        rect = ui_test::Place("Column", canvas, {0, 0, 300, 200});
        rect->SetPivot({0.5f, 1});
        group = rect->GetSceneObject().AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(4);
        group->SetChildForceExpandHeight(false);
        group->SetChildControlHeight(rowsSizedByGroup);
        group->SetGrowToChildren(200);
    }
    void AddRow() {
        auto* row = RectTransform::Create("Row " + std::to_string(rows.size()), &rect->GetSceneObject());
        row->SetSizeDelta({300, 40});
        auto* h = row->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
        h->SetChildForceExpandHeight(false);
        auto* text =
            RectTransform::Create("Text", &row->GetSceneObject())->GetSceneObject().AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText("row " + std::to_string(rows.size()));
        auto* cell = RectTransform::Create("Cell", &row->GetSceneObject())
                         ->GetSceneObject()
                         .AddComponent<LayoutElement>();
        cell->SetPreferredHeight(30);
        rows.push_back(row);
        cells.push_back(cell);
    }
    std::vector<Rect> Rects() const {
        std::vector<Rect> rects{rect->WorldRect()};
        AddRowRects(rows, rects);
        return rects;
    }
    // Where every group, laid out whole and afresh, puts them.
    std::vector<Rect> LaidOutAfresh() {
        for (int round = 0; round < 2; ++round) {
            group->LayoutNow();
            for (auto* row : rows)
                row->GetSceneObject().GetComponent<HorizontalLayoutGroup>()->LayoutNow();
        }
        return Rects();
    }
};

} // namespace

// A column laid out from the first row that changed on puts every row where a whole layout would: rows
// added a frame at a time, a cell of an early row (a grandchild) asking for more room, a row hidden or
// removed in the middle; a row moved by hand stays until the next change, which puts it back.
TEST_F(LayoutGroupTest, AColumnLaidOutFromItsFirstChangedRowMatchesAWholeLayout) {
    auto* canvas = box->GetSceneObject().Parent();
    for (const bool sizedByGroup : {false, true}) {
        SCOPED_TRACE(sizedByGroup ? "rows sized by the column" : "rows of their own height");
        GrowingColumn column(canvas, sizedByGroup);
        auto expectAsAfresh = [&column](const char* what) {
            const auto now = column.Rects();
            EXPECT_TRUE(Same(now, column.LaidOutAfresh())) << what;
        };
        for (int i = 0; i < 12; ++i) {
            column.AddRow();
            world.Step();
            expectAsAfresh("a row added");
        }
        EXPECT_GT(column.rect->Height(), 200) << "the column grew with its rows";

        const float lastTop = column.rows.back()->WorldRect().YMax();
        const float grownBy = 90 - column.rows[2]->Height();
        column.cells[2]->SetPreferredHeight(90);
        world.Step();
        expectAsAfresh("a grandchild asks for more height");
        if (sizedByGroup) {
            EXPECT_NEAR(column.rows.back()->WorldRect().YMax(), lastTop - grownBy, 1e-3)
                << "the rows below moved";
        }

        column.rows[4]->GetSceneObject().SetActive(false);
        world.Step();
        expectAsAfresh("a row hidden");

        auto* moved = column.rows[1];
        const Rect placed = moved->WorldRect();
        moved->GetTransform().SetLocalPosition(moved->GetTransform().LocalPosition() + Vec3{0, -15, 0});
        world.Step();
        EXPECT_NEAR(moved->WorldRect().y, placed.y - 15, 1e-3) << "moved by hand, nothing else changed";
        column.AddRow();
        world.Step();
        EXPECT_NEAR(moved->WorldRect().y, placed.y, 1e-3) << "put back by the next change";
        expectAsAfresh("a row added after one moved by hand");

        column.rows[6]->GetSceneObject().Destroy();
        world.Step(2);
        // The row is gone once its frame ends: the fixture looks at it no more.
        column.rows.erase(column.rows.begin() + 6);
        column.cells.erase(column.cells.begin() + 6);
        expectAsAfresh("a row removed from the middle");
        column.rect->GetSceneObject().DestroyImmediate();
    }
}
