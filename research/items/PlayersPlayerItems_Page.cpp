/*
 * Builds the scene tree of the player-items page in code and registers that builder as a page
 * template. Build stores the parts it makes in the slide's public fields, and the slide reaches
 * them through those pointers. The squad list, the stock row and the offers share one layer, while
 * the upgrade list has a layer of its own. Parts that depend on a server reply start hidden, and
 * the slide's SetupPageElements shows them when data arrives.
 */
#include "research/items/PlayersPlayerItems_Page.h"

#include "research/items/Offer_MagicScroller.h"

#include "research/items/PlayersPlayerItemsOverview_ScrollerController.h"
#include "research/items/PlayersPlayerItemsPlayerCell.h"
#include "research/items/PlayersPlayerItems_ScrollerController.h"
#include "research/items/PlayersPlayerItems_Slide.h"

#include "squad/items/PlayerItemStockTable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/items/PlayerItemButton.h"
#include "ui/labels/Countdown.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/scroll/ScrollRectExtended.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using platform::SceneObject;
using P = TemplateBlocks;

namespace {

// A stretched holder over the whole slide.
SceneObject* Layer(SceneObject* parent, const char* name) {
    auto* rect = P::Child(parent, name);
    rect->Stretch();
    return &rect->GetSceneObject();
}

// Scroll rect and recycling list sit on the same object, with sideways scrolling off. The out
// pointer serves a caller that must forward drags to the rect; the upgrade list passes none.
platform::RecyclingListView* List(SceneObject* parent, const char* name,
                                  ScrollRectExtended** scroll = nullptr) {
    auto* object = Layer(parent, name);
    auto* rect = object->AddComponent<ScrollRectExtended>();
    rect->SetHorizontal(false);
    if (scroll)
        *scroll = rect;
    return object->AddComponent<platform::RecyclingListView>();
}

// The follower's content is the very layer it sits on, so children added to that layer travel with
// the list.
MagicScroll* Follower(SceneObject* parent, const char* name, platform::RecyclingListView* list) {
    auto* object = Layer(parent, name);
    auto* follower = object->AddComponent<MagicScroll>();
    follower->scroller = list;
    follower->magicScrollContent = object;
    return follower;
}

} // namespace

SceneObject* PlayersPlayerItems_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "PlayersPlayerItems_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The page root is two levels above the slide, so a change to the nesting made by
    // PageWithOneSlide breaks this climb.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<PlayersPlayerItems_Slide>();

    // The squad list fills the slide; its top padding leaves room for the stock and the offers, which
    // scroll away with it.
    auto* overview = Layer(slideObject, "overview");
    s->overviewCanvasGroup = overview->AddComponent<platform::FadeGroup>();
    ScrollRectExtended* scroll = nullptr;
    auto* list = List(overview, "overviewList", &scroll);
    s->overviewScroller =
        list->GetSceneObject().AddComponent<PlayersPlayerItemsOverview_ScrollerController>();
    // The controller keeps both pointers because the slide sets the top padding through the list
    // and relays drags to the scroll rect.
    s->overviewScroller->listView = list;
    s->overviewScroller->linkedScrollRectExtended = scroll;

    s->magicScrollTop = Follower(overview, "magicScrollTop", list);
    auto* top = &s->magicScrollTop->GetSceneObject();
    s->itemButtonLayoutGroup = &P::Child(top, "itemButtons", {1040, 360})->GetSceneObject();
    for (int i = 0; i < ITEM_BUTTONS; ++i) {
        // Two rows of five, centred on x = 0. Button 7 is in column 2 of row 1: x = -400 + 400 = 0
        // and y = 780 - 175 = 605.
        const float x = -400.0f + 200.0f * static_cast<float>(i % 5);
        const float y = 780.0f - 175.0f * static_cast<float>(i / 5);
        s->itemButtons.push_back(PlayersPlayerItemsPlayerCell::BuildItemButton(
            s->itemButtonLayoutGroup, "itemButton" + std::to_string(i), 200, {x, y}));
    }
    // SetupPageElements turns this on for the squad view; for the upgrade list it returns before
    // reaching it.
    s->itemButtonLayoutGroup->SetActive(false);
    s->offerHolder = &P::Child(top, "offerHolder", {1040, 385}, {0, 332})->GetSceneObject();
    s->expiryLabel = P::Caption(s->offerHolder, "expiryLabel", {1000, 40}, 30, {0, 172});
    s->countdown = s->expiryLabel->GetSceneObject().AddComponent<Countdown>();
    s->offerLayoutGroup =
        &P::Child(s->offerHolder, "offerLayoutGroup", {1040, 330}, {0, -20})->GetSceneObject();
    s->offerHolder->AddComponent<Offer_MagicScroller>()->magicScrollContent = s->magicScrollTop;
    s->offerHolder->SetActive(false);

    s->magicScrollContent = Follower(overview, "magicScrollContent", list);
    s->contentOffsetter =
        &P::Child(&s->magicScrollContent->GetSceneObject(), "contentOffsetter", {1040, 40})->GetSceneObject();
    // One x per header label, so this array needs as many entries as headerLabels. The texts are
    // set by the slide when a reply is in.
    const float headerX[] = {-330, -100, 255};
    for (std::size_t i = 0; i < s->headerLabels.size(); ++i)
        s->headerLabels[i] = P::Caption(s->contentOffsetter, "header" + std::to_string(i), {300, 36}, 24,
                                        {headerX[i], HEADER_Y});

    // The item upgrade list, shown in place of the squad when the page is opened for it.
    s->upgradeListHolder = Layer(slideObject, "upgradeList");
    auto* upgrades = List(s->upgradeListHolder, "upgradeScroller");
    s->upgradeScroller = upgrades->GetSceneObject().AddComponent<PlayersPlayerItems_ScrollerController>();
    s->upgradeScroller->listView = upgrades;
    s->upgradeListHolder->SetActive(false);

    page->AddComponent<PlayersPlayerItems_Page>()->pageState = PageState::PLAYERS_PLAYER_ITEMS;
    // Activation comes after the fields are filled: the slide's Awake walks itemButtons and reads
    // overviewScroller, and would relay no drags if it ran while they were empty.
    page->SetActive(true);
    return page;
}

void PlayersPlayerItems_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
