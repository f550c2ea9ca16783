// The report slide's layout: the two toggle buttons, the placeholder sign, and a scrolling column of
// rows, each a title line over its texts.
#include "match/page/Match_Report_Slide.h"

#include "match/page/ExpandPanel.h"
#include "match/page/MatchEventTitleRow.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Quorvela {

namespace {

using platform::Color;
using platform::SceneObject;

constexpr float kRowWidth = 1000;
constexpr float kTitleHeight = 75;
// An open row's height: the 75 of the title plus 185 for the texts below it.
constexpr float kOpenHeight = 260;
const Color kRow = Color::FromBytes(30, 38, 70);

// Makes a box that stacks its children without stretching them or setting their heights, so each
// text line keeps the height it was created with.
SceneObject* Column(SceneObject* parent, const char* name, platform::Vec2 size, platform::Vec2 at) {
    auto* rect = TemplateBlocks::Child(parent, name, size, at);
    auto* layout = rect->GetSceneObject().AddComponent<platform::VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    return &rect->GetSceneObject();
}

// Builds one collapsible event row. RenderMinute calls it through the slide's expandPanel, then
// puts the title line into titleBox and the text lines into dataBox.
ExpandPanel* Row(SceneObject* parent) {
    auto* rect = TemplateBlocks::Child(parent, "expandPanel", {kRowWidth, kTitleHeight});
    auto* object = &rect->GetSceneObject();
    // Kept inactive until every box, button and icon of the panel is set.
    object->SetActive(false);
    auto* row = object->AddComponent<ExpandPanel>();
    row->expandBox = object->AddComponent<platform::LayoutElement>();
    // The sprite's literal 75 is kTitleHeight again, so a change of the title height must be made
    // in both places.
    TemplateBlocks::Picture(object, "background", {kRowWidth, kTitleHeight},
                            ShapeSprites::RoundedRect(static_cast<int>(kRowWidth), 75, 14), kRow);
    row->contentBox = TemplateBlocks::Child(object, "contentBox", {kRowWidth, kOpenHeight});
    row->titleBox = &TemplateBlocks::Child(object, "titleBox", {kRowWidth, kTitleHeight})->GetSceneObject();
    // The box is 960 by 185 with its middle at -130. Measured from centres it spans -222.5 to
    // -37.5, so it starts exactly where the 75 high title line ends.
    row->dataBox =
        Column(object, "dataBox", {kRowWidth - 40, kOpenHeight - kTitleHeight}, {0, -kOpenHeight / 2});
    row->mainRowBtn = TemplateBlocks::Input(object);
    // At 470 and 30 wide the icon reaches 485, just inside the row's half width of 500.
    row->iconImage = TemplateBlocks::Picture(object, "iconImage", {30, 30}, nullptr, {1, 1, 1, 1}, {470, 0});
    row->expandIcon = TemplateBlocks::Tinted(ShapeSprites::Box(30, true), {1, 1, 1, 1});
    row->collapseIcon = TemplateBlocks::Tinted(ShapeSprites::Box(30, false), {1, 1, 1, 1});
    object->SetActive(true);
    return row;
}

// Builds an empty title line; RenderMinute fills it through SetTitle. All places are offsets from
// the middle of the 1000 wide row.
MatchEventTitleRow* Title(SceneObject* parent) {
    auto* rect = TemplateBlocks::Child(parent, "titleRow", {kRowWidth, kTitleHeight});
    auto* object = &rect->GetSceneObject();
    auto* title = object->AddComponent<MatchEventTitleRow>();
    title->text_Min = TemplateBlocks::Caption(object, "text_Min", {110, 60}, 30, {-430, 0});
    // The disc takes the same place as the minute text, so it starts hidden and leaves the minute
    // readable.
    title->penalties = &TemplateBlocks::Picture(object, "penalties", {40, 40}, TemplateBlocks::Disc(40),
                                                {1, 1, 1, 1}, {-430, 0})
                            ->GetSceneObject();
    title->penalties->SetActive(false);
    title->clubLogo = TemplateBlocks::Child(object, "clubLogo", {60, 60}, {-330, 0})
                          ->GetSceneObject()
                          .AddComponent<PPClubLogoFrame>();
    // The frame widget is drawn at its own size; scaled down it fits the title line as in the tables.
    title->clubLogo->GetSceneObject().GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    // Makes an empty 40 by 40 box whose horizontal layout lines up the icons put into it.
    auto iconBox = [object](const char* name, float x) {
        auto* box = TemplateBlocks::Child(object, name, {40, 40}, {x, 0});
        box->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
        return &box->GetSceneObject();
    };
    title->t_icon1 = iconBox("t_icon1", -260);
    // This name spans -230 to 70 and the second icon box 70 to 110, so a wider first name would
    // run into that icon. The second name spans 120 to 420.
    title->text_Name1 =
        TemplateBlocks::Caption(object, "text_Name1", {300, 60}, 28, {-80, 0}, platform::TextAlignment::Left);
    title->t_icon2 = iconBox("t_icon2", 90);
    title->text_Name2 =
        TemplateBlocks::Caption(object, "text_Name2", {300, 60}, 28, {270, 0}, platform::TextAlignment::Left);
    return title;
}

// Builds one text line of a row, as wide as the data box (960). Long text wraps inside this width,
// while the line itself is created 90 high.
platform::Text* TextLine(SceneObject* parent) {
    auto* text = TemplateBlocks::Caption(parent, "textRow", {kRowWidth - 40, 90}, 26, {0, 0},
                                         platform::TextAlignment::Left);
    text->SetWordWrapping(true);
    return text;
}

} // namespace

Match_Report_Slide* Match_Report_Slide::Build(SceneObject* parent) {
    auto* root = platform::RectTransform::Create("Match_Report_Slide", parent);
    root->Stretch();
    auto* object = &root->GetSceneObject();
    object->SetActive(false);
    object->AddComponent<platform::FadeGroup>();
    auto* slide = object->AddComponent<Match_Report_Slide>();
    // The three builders are handed over as functions, so the rendering code creates rows without
    // knowing their layout, and stops at once in RenderMinute if one is not set.
    slide->expandPanel = Row;
    slide->titleRow = Title;
    slide->textRow = TextLine;

    // Header and rows hang from the slide's top, below the match bar's 420 units (which a finished match's
    // top bar pushes down over the bar's emptied lower band), whatever the screen's height.
    auto* headerRect = TemplateBlocks::Child(object, "header", {1000, 120});
    headerRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With its middle at -490 the 120 high header spans -430 to -550: 10 below the bar's 420 and
    // 20 above the scroll view, which starts at -570.
    headerRect->SetAnchoredPosition({0, -490});
    slide->header = &headerRect->GetSceneObject();
    // The buttons hang from slide->header, so the header has to be assigned before this is called.
    auto button = [slide](const char* name, float x) {
        return TemplateBlocks::Child(slide->header, name, {440, 100}, {x, 0})
            ->GetSceneObject()
            .AddComponent<PPMainButton>();
    };
    // Two buttons 440 wide at -240 and 240 leave a gap of 40 between them.
    slide->toggleOpenButton = button("ToggleOpenButton", -240);
    slide->toggleImportantButton = button("ToggleImportanceButton", 240);
    // The disc spans 420 to 460 and so sits on the right end of the second button; it is created
    // after the buttons.
    slide->toggleImportantImage = TemplateBlocks::Picture(slide->header, "toggleImportantImage", {40, 40},
                                                          TemplateBlocks::Disc(40), {1, 1, 1, 1}, {440, 0});
    // The header and the content start hidden while the placeholder sign stays on.
    // ActivateReportElements swaps them.
    slide->header->SetActive(false);

    auto* scroll = TemplateBlocks::Child(object, "scroll", {kRowWidth, 1100});
    scroll->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the pivot at the top edge, the position below places that edge, and the 1100 of height
    // run downwards from it.
    scroll->SetPivot({0.5f, 1});
    scroll->SetAnchoredPosition({0, -570});
    auto* view = scroll->GetSceneObject().AddComponent<platform::ScrollView>();
    view->SetHorizontal(false);
    // Rows scrolled partly out of the view are cut at its edges, not drawn over the header.
    scroll->GetSceneObject().AddComponent<platform::Mask>();
    auto* content = TemplateBlocks::Child(&scroll->GetSceneObject(), "content", {kRowWidth, 1100});
    // Pivoted at its top, the content grows downwards as rows are added, and the first row stays
    // where it is.
    content->SetPivot({0.5f, 1});
    auto* layout = content->GetSceneObject().AddComponent<platform::VerticalLayoutGroup>();
    layout->SetSpacing(8);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);
    // A long report reaches below the view: the content grows with its rows so all can be scrolled to.
    layout->SetGrowToChildren(1100);
    view->SetContent(content);
    // Every row of a long report stays alive: only those in view cost a frame.
    view->SetCullsOutOfView(true);
    slide->content = &content->GetSceneObject();
    slide->content->SetActive(false);

    auto* sign = TemplateBlocks::Child(object, "reportComingSign", {900, 300}, {0, 100});
    slide->reportComingSign = &sign->GetSceneObject();
    slide->signPart1 = TemplateBlocks::Caption(slide->reportComingSign, "signPart1", {900, 90}, 44, {0, 60});
    slide->signPart2 = TemplateBlocks::Caption(slide->reportComingSign, "signPart2", {900, 90}, 30, {0, -40});

    object->SetActive(true);
    return slide;
}

} // namespace Quorvela
