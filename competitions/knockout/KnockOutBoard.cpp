/*
 * Lays out one bracket: a frame as wide as the visible columns, with a header strip and a board
 * strip that are as wide as all columns together. Build creates both strips, adds the scroller
 * through the function it is given, hands it the strips and the cell size, and then fills them
 * column by column. Headers, columns and the scroller's scroll views are appended in the same
 * pass, so one index means the same column in all three lists.
 */
#include "competitions/knockout/KnockOutBoard.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/ScrollRectExtended.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

constexpr float kHeaderHeight = 70;

// With anchor and pivot both at the middle of the left edge, x 0 puts the strip's left end on the
// frame's left end, whatever the strip's width; the first columns are therefore the ones in view
// at the start.
platform::RectTransform* LeftAnchored(platform::SceneObject* parent, const std::string& name,
                                      platform::Vec2 size, float y) {
    auto* rect = TemplateBlocks::Child(parent, name, size);
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, y});
    return rect;
}

} // namespace

KnockOutBoard KnockOutBoard::Build(platform::SceneObject* parent, const std::string& name, int columnCount,
                                   platform::Vec2 cellSize, float height,
                                   KnockOutScroller* (*addScroller)(platform::SceneObject*)) {
    KnockOutBoard made;
    const float width = cellSize.x * KnockOutScroller::VISIBLE_DIVISIONS;
    made.root = &TemplateBlocks::Child(parent, name, {width, height})->GetSceneObject();
    // The bracket's own area takes the touches between the columns.
    made.root->AddComponent<platform::Image>()->SetColor({1, 1, 1, 0});
    made.root->AddComponent<platform::FadeGroup>();
    // The two strips share the height without overlapping. At a height of 800 the header strip is
    // centred at 365 and covers 330 to 400, and the board is 730 high, centred at -35, and covers
    // -400 to 330.
    const float boardHeight = height - kHeaderHeight;
    const float total = cellSize.x * static_cast<float>(columnCount);
    auto* headers = LeftAnchored(made.root, "scheduleBoardHeaders", {total, kHeaderHeight},
                                 height / 2 - kHeaderHeight / 2);
    auto* board = LeftAnchored(made.root, "scheduleBoard", {total, boardHeight}, -kHeaderHeight / 2);
    // A plain function pointer lets Make choose the scroller class while this layout code exists
    // once.
    auto* scroller = addScroller(made.root);
    scroller->scheduleBoard = board;
    scroller->scheduleBoardHeaders = headers;
    scroller->matchCellSize = cellSize;
    for (int i = 0; i < columnCount; ++i) {
        // Positions count from the strip's centre. Four columns of 360 make 1440, so the centres
        // are at -540, -180, 180 and 540; header and column use the same x and stay aligned.
        const float x = -total / 2 + cellSize.x * (static_cast<float>(i) + 0.5f);
        auto* header = TemplateBlocks::Caption(&headers->GetSceneObject(), "header" + std::to_string(i),
                                               {cellSize.x - 10, kHeaderHeight - 10}, 26, {x, 0});
        header->SetColor({0.92f, 0.94f, 0.98f, 1});
        made.headers.push_back(header);
        auto* column = &TemplateBlocks::Child(&board->GetSceneObject(), "division" + std::to_string(i),
                                              {cellSize.x, boardHeight}, {x, 0})
                            ->GetSceneObject();
        column->AddComponent<platform::FadeGroup>();
        auto* rect = column->AddComponent<ScrollRectExtended>();
        // A column scrolls its own list only up and down; sideways movement is the bracket's
        // business.
        rect->SetHorizontal(false);
        column->AddComponent<platform::RecyclingListView>();
        scroller->divisionScrollRects.push_back(rect);
        made.columns.push_back(column);
    }
    made.scroller = scroller;
    return made;
}

} // namespace Quorvela
