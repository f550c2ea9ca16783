/*
 * Builds the group page from code and connects its eight slides to one shared block of table and
 * fixtures. Build makes the slides and a single scroller, which starts inside the first slide.
 * When the page is enabled, it takes the cup reply from the page options, or leaves for the hub if
 * there is none, and copies the standings into dataForSlides. A slide that is shown passes the
 * current slide index to the scroller. Slides, dataForSlides and group letters must stay in step:
 * index 0 is group A, index 7 is group H.
 */
#include "competitions/knockout/TournamentsChampionsLeagueGroupView_Page.h"

#include "club/FixtureCellView.h"
#include "competitions/CompetitionPages.h"
#include "competitions/knockout/ChampionsLeaguePages.h"
#include "competitions/knockout/TournamentsChampionsLeagueGroupViewScroller.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::TextAlignment;
using platform::Vec2;
using Scroller = TournamentsChampionsLeagueGroupViewScroller;

// Distance from one table row to the next; a row is 8 units shorter than this, which leaves a gap.
constexpr float kRowHeight = 110;

// Makes one number column of a table row. Raycasts are off so that a tap on the number isn't
// caught by the label and can reach the row's own input.
platform::Text* Cell(SceneObject* row, const std::string& name, float x, float width) {
    auto* label = TemplateBlocks::Caption(row, name, {width, 50}, 28, {x, 0});
    label->SetRaycastTarget(false);
    return label;
}

Scroller* BuildScroller(SceneObject* parent) {
    auto* rect = TemplateBlocks::Child(parent, "scrollerObject", {1080, 1560});
    auto* object = &rect->GetSceneObject();
    auto* s = object->AddComponent<Scroller>();
    s->canvasGroup = object->AddComponent<platform::FadeGroup>();
    auto* view = &TemplateBlocks::Child(object, "scrollRect", {1080, 1560})->GetSceneObject();
    auto* viewport = TemplateBlocks::Child(view, "viewport", {1080, 1560});
    auto* content = TemplateBlocks::Child(&viewport->GetSceneObject(), "content", {1080, 2200});
    // Anchors and pivot at the top centre pin the content's upper edge to the viewport's. With
    // 2200 units of content in a 1560 viewport, 640 units remain to scroll.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    s->scrollRect = view->AddComponent<platform::ScrollView>();
    s->scrollRect->SetViewport(viewport);
    s->scrollRect->SetContent(content);
    s->scrollRect->SetHorizontal(false);
    auto* c = &content->GetSceneObject();
    s->groupNameLabel = TemplateBlocks::Caption(c, "groupNameLabel", {900, 70}, 44, {0, 1060});
    s->groupNameLabel->SetColor({0.92f, 0.94f, 0.98f, 1});
    for (int i = 0; i < Scroller::ROWS; ++i) {
        const float y = 960 - kRowHeight * static_cast<float>(i);
        auto* row = &TemplateBlocks::Child(c, "groupRow" + std::to_string(i), {1040, kRowHeight - 8}, {0, y})
                         ->GetSceneObject();
        s->groupViewCellBackgrounds[i] = row->AddComponent<platform::Image>();
        s->groupViewCellBackgrounds[i]->SetSprite(ShapeSprites::Plain());
        s->groupViewButtons[i] = TemplateBlocks::Input(row);
        // The strip is flush with the row's left edge: the row is 1040 wide, so its edge is at
        // -520, and a 12 wide strip centred at -514 covers -520 to -508.
        s->groupLeftSideGraphics[i] =
            TemplateBlocks::Picture(row, "groupLeftSideGraphic", {12, kRowHeight - 8}, ShapeSprites::Plain(),
                                    {1, 1, 1, 1}, {-514, 0});
        s->groupClubLogoFrameTextures[i] = TemplateBlocks::Child(row, "groupClubLogo", {60, 66}, {-470, 0})
                                               ->GetSceneObject()
                                               .AddComponent<PPClubLogoFrame>();
        s->groupClubLogoFrameTextures[i]->GetSceneObject().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        s->groupViewClubName[i] =
            TemplateBlocks::Caption(row, "groupViewClubName", {330, 44}, 30, {-260, 18}, TextAlignment::Left);
        s->groupViewManagerIcons[i] = TemplateBlocks::Picture(
            row, "groupViewManagerIcon", {18, 18}, ShapeSprites::Plain(), {1, 1, 1, 1}, {-415, -22});
        s->groupViewClubOwner[i] = TemplateBlocks::Caption(row, "groupViewClubOwner", {300, 34}, 22,
                                                           {-250, -22}, TextAlignment::Left);
        // Centre and width of a column go together so that neighbours don't overlap: the first
        // covers -75 to -5, the second -5 to 65, and the last ends at 505, inside the row's half
        // width of 520.
        s->groupViewGamesPlayed[i] = Cell(row, "groupViewGamesPlayed", -40, 70);
        s->groupViewWin[i] = Cell(row, "groupViewWin", 30, 70);
        s->groupViewDraws[i] = Cell(row, "groupViewDraws", 100, 70);
        s->groupViewLosses[i] = Cell(row, "groupViewLosses", 170, 70);
        s->groupViewGFGA[i] = Cell(row, "groupViewGFGA", 270, 110);
        s->groupViewDifference[i] = Cell(row, "groupViewDifference", 370, 80);
        s->groupViewPoints[i] = Cell(row, "groupViewPoints", 460, 90);
    }
    s->fixtureListHolder =
        &TemplateBlocks::Child(c, "fixtureListHolder", {1040, FixtureCellView::ROW_HEIGHT * 12}, {0, 0})
             ->GetSceneObject();
    // Four clubs that meet twice play 4 x 3 = 12 matches, so all the cells are made once here. The
    // position in fixtureCells is also the position down the list.
    for (int j = 0; j < Scroller::FIXTURES; ++j) {
        auto* cell = FixtureCellView::Create(s->fixtureListHolder);
        auto& transform = cell->GetSceneObject().GetTransform();
        transform.SetLocalPosition({0, 450 - (FixtureCellView::ROW_HEIGHT + 6) * static_cast<float>(j), 0});
        s->fixtureCells.push_back(cell);
    }
    return s;
}

} // namespace

std::string TournamentsChampionsLeagueGroupView_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/Champions League");
}

// The block is shared by the slides, so it is set up again whenever one is shown. Without a linked
// page and scroller, or without a page manager to ask for the index, this does nothing.
void TournamentsChampionsLeagueGroupView_Slide::OnShow() {
    if (groupViewPage && groupViewPage->scrollerObject && PageManager::IsInstantiated())
        groupViewPage->scrollerObject->SetupScroller(PageManager::Instance()->CurrentPageInfo().SlideIndex);
}

void TournamentsChampionsLeagueGroupView_Page::OnEnable() {
    auto data = ChampionsLeagueData::FromOptions();
    if (!data) {
        ChampionsLeagueData::OpenHubInstead();
        return;
    }
    SetupData(*data);
    Slide::HideLoadingOverlay();
}

void TournamentsChampionsLeagueGroupView_Page::SetupData(const platform::Json& data) {
    const platform::Json* d = JsonRead::Present(data, "data");
    const platform::Json* groups = d ? JsonRead::Present(*d, "all_groups_standings") : nullptr;
    if (!groups)
        return;
    // Turns 0 to 7 into the keys "A" to "H". A group missing from the reply leaves its entry as it
    // was.
    for (int i = 0; i < GROUPS; ++i)
        if (const platform::Json* group =
                JsonRead::Present(*groups, std::string(1, static_cast<char>('A' + i))))
            dataForSlides[i] = *group;
}

TournamentsChampionsLeagueGroupView_Slide*
TournamentsChampionsLeagueGroupView_Page::GetSlide(const std::string& name) const {
    // Needs exactly six characters, so "GroupC" gives 'C' - 'A' = 2, while "GroupAB" and "Groupc"
    // give null. The size check after it covers a page whose slides aren't all built.
    if (name.size() == 6 && name.rfind("Group", 0) == 0 && name[5] >= 'A' && name[5] <= 'H') {
        const auto index = static_cast<std::size_t>(name[5] - 'A');
        return index < slides.size() ? slides[index] : nullptr;
    }
    return nullptr;
}

SceneObject* TournamentsChampionsLeagueGroupView_Page::Build(SceneObject* parent) {
    auto* first = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "GroupA");
    auto* container = first->GetSceneObject().Parent();
    auto* pageObject = container->Parent();
    auto* page = pageObject->AddComponent<TournamentsChampionsLeagueGroupView_Page>();
    page->pageState = PageState::TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW;
    page->slideContainer = container;
    for (int i = 0; i < GROUPS; ++i) {
        // Slide A reuses the object that came with the page; B to H are new siblings in the same
        // container, stretched and given a fade group of their own.
        SceneObject* object = &first->GetSceneObject();
        if (i > 0) {
            auto* rect =
                platform::RectTransform::Create(std::string("Group") + static_cast<char>('A' + i), container);
            rect->Stretch();
            rect->GetSceneObject().AddComponent<platform::FadeGroup>();
            object = &rect->GetSceneObject();
        }
        auto* slide = object->AddComponent<TournamentsChampionsLeagueGroupView_Slide>();
        slide->groupViewPage = page;
        page->slides.push_back(slide);
    }
    page->scrollerObject = BuildScroller(&first->GetSceneObject());
    page->scrollerObject->groupViewPage = page;
    // Activated last, so that whatever runs on activation finds the slides and the scroller
    // already linked.
    pageObject->SetActive(true);
    return pageObject;
}

void TournamentsChampionsLeagueGroupView_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
