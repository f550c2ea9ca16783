/*
 * Builds the object tree of the top-player page in code and registers that builder as a template.
 * Build makes the slide, adds the list with its controller and a header that scrolls along, and
 * links them by plain pointers: the controller knows list and slide, the slide knows controller,
 * labels and scroller. The page object is activated last, once these links are set.
 */
#include "competitions/league/TopPlayers_Page.h"

#include "competitions/league/TopPlayersScrollerController.h"
#include "competitions/league/TopPlayers_Slide.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using platform::SceneObject;

SceneObject* TopPlayers_Page::Build(SceneObject* parent) {
    // The parts are wired before the behaviours wake.
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "TopPlayers_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The page is two levels above the slide in the tree that PageWithOneSlide builds; it is what
    // Build returns.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<TopPlayers_Slide>();

    // The list is 820 + 900 = 1720 high and centred at y = -40.
    constexpr float top = 820, bottom = -900, header = 130;
    auto* listRect =
        TemplateBlocks::Child(slideObject, "scroller", {1060, top - bottom}, {0, (top + bottom) / 2});
    auto* list = listRect->GetSceneObject().AddComponent<platform::RecyclingListView>();
    // Reserves the header's 130 at the start of the list, so the first row is not covered by the
    // panel.
    list->SetPadding({0, 0, header, 20});
    auto* controller = listRect->GetSceneObject().AddComponent<TopPlayersScrollerController>();
    controller->myReportScroller = list;
    controller->TopPlayersSlide = slide;
    slide->TopPlayersScrollerController = controller;

    // The header scrolls away with the list, from its origin.
    auto* content = &TemplateBlocks::Child(slideObject, "magicScrollContent", {1060, 10})->GetSceneObject();
    // The panel is 110 high and centred at 755, so it spans 700 to 810 and leaves 10 free on both
    // sides of the reserved 130.
    auto* panel = &TemplateBlocks::Child(content, "header", {1040, header - 20}, {0, top - header / 2})
                       ->GetSceneObject();
    TemplateBlocks::Picture(panel, "background", {1040, header - 20},
                            ShapeSprites::RoundedRect(1040, 110, 24), {0.13f, 0.19f, 0.33f, 0.92f});
    const platform::Color light{0.92f, 0.94f, 0.98f, 1};
    slide->pageHeaderLabel = TemplateBlocks::Caption(panel, "pageHeaderLabel", {700, 50}, 36, {-160, 0},
                                                     platform::TextAlignment::Left);
    slide->pageHeaderLabel->SetColor(light);
    slide->pageAmountLabel = TemplateBlocks::Caption(panel, "pageAmountLabel", {260, 40}, 24, {400, 0});
    slide->pageAmountLabel->SetColor(light);
    auto* magic = slideObject->AddComponent<MagicScroll>();
    magic->scroller = list;
    magic->magicScrollContent = content;
    slide->magicScroller = magic;

    page->AddComponent<TopPlayers_Page>()->pageState = PageState::TOURNAMENTS_TOP_PLAYERS;
    page->SetActive(true);
    return page;
}

void TopPlayers_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
