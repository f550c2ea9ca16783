/*
 * Builds the squad page in code and registers it together with its two filter modals. Build
 * creates the page with its one slide, and the helpers add the card overview and the list as two
 * sibling areas, storing each part in a pointer of PlayersSquad_Slide. The slide does the work at
 * run time: it wires the buttons, swaps the two areas and shows the parts that start hidden here.
 * A part that is added to the layout therefore needs its slide pointer set before the page is
 * activated.
 */
#include "squad/PlayersSquad_Page.h"

#include "squad/PlayerSquadFilter_Modal.h"
#include "squad/PlayersDNAInventoryFilter_Modal.h"
#include "squad/PlayersSquadScrollerController.h"
#include "squad/PlayersSquad_RobotGearRotation.h"
#include "squad/PlayersSquad_Slide.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// A round button with a picture, whose picture is its press graphics.
ButtonClickBehaviour* RoundButton(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position,
                                  SceneObject** graphics) {
    auto* object = &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
    // The picture is a child of the input object, so the slide can run its press tween on the
    // picture without touching the object that takes the tap.
    auto* picture = TemplateBlocks::Picture(object, "graphics", size,
                                            ShapeSprites::Circle(static_cast<int>(size.x), true), kPanel);
    // Callers that need no press tween, such as the filter button, pass null.
    if (graphics)
        *graphics = &picture->GetSceneObject();
    return TemplateBlocks::Input(object);
}

platform::Text* Header(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* text = TemplateBlocks::Caption(parent, name, size, 20, position);
    text->SetColor(kLight);
    return text;
}

void BuildOverview(PlayersSquad_Slide* s, SceneObject* slide) {
    auto* overview = TemplateBlocks::Child(slide, "overviewObj", {1080, 1000}, {0, 60});
    s->overviewObj = &overview->GetSceneObject();
    s->customSwipe = s->overviewObj->AddComponent<CustomSwipe>();
    // The whole area takes swipes, also between the cards.
    TemplateBlocks::Picture(s->overviewObj, "swipeArea", {1080, 1000}, ShapeSprites::Plain(), {0, 0, 0, 0});
    for (int i = 0; i < PlayersSquad_Slide::CARDS_PER_PAGE; ++i) {
        // Two rows of four, columns 270 apart. Slot 5 is in column 1 of the second row: x = -405 +
        // 270 = -135, y = -190.
        const float x = -405.0f + 270.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 200.0f : -190.0f;
        // The cards grow to 1.1 when they appear; their slots are a little smaller so they never overlap.
        auto* holder =
            TemplateBlocks::Child(s->overviewObj, "cardSlot" + std::to_string(i), {260, 360}, {x, y});
        // The factor sits on a holder because the card's own scale is animated from 0 to 1.1. A
        // fully grown card measures 260 * 0.9 * 1.1 = 257.4 by 356.4 units, within the column step
        // of 270 and the row step of 390.
        holder->GetTransform().SetLocalScale({0.9f, 0.9f, 1});
        auto* slot =
            TemplateBlocks::Child(&holder->GetSceneObject(), "playerCard" + std::to_string(i), {260, 360});
        s->playerCard[static_cast<std::size_t>(i)] = slot->GetSceneObject().AddComponent<PPPlayerCard2D>();
        // Slots stay inactive until the slide's SpawnSingleCard fills them with a record.
        slot->GetSceneObject().SetActive(false);
    }
    s->previousPage =
        RoundButton(s->overviewObj, "previousPage", {110, 110}, {-400, -460}, &s->previousPageGraphics);
    s->nextPage = RoundButton(s->overviewObj, "nextPage", {110, 110}, {400, -460}, &s->nextPageGraphics);
    // The slide opens on page 0, which has nothing before it.
    s->previousPage->GetSceneObject().SetActive(false);

    auto* gear = TemplateBlocks::Child(s->overviewObj, "gearRotator", {110, 110}, {0, -460});
    s->gearRotator = gear->GetSceneObject().AddComponent<PlayersSquad_RobotGearRotation>();
    s->gearRotator->image = gear->GetSceneObject().AddComponent<platform::Image>();
    s->gearRotator->image->SetColor(kLight);
    // The rotator needs at least two frames to move; the first is also set as the resting picture
    // before any page change.
    s->gearRotator->sprites = {ShapeSprites::Circle(110, false), ShapeSprites::Box(110, false),
                               ShapeSprites::RoundedRect(110, 110, 30), ShapeSprites::Circle(110, true)};
    s->gearRotator->image->SetSprite(s->gearRotator->sprites.front());

    // Placed at (-405, 200), the position of card slot 0, because that is where a bought player
    // flies in. The slide switches it on for that moment and off again when its tween ends.
    s->effectNewPlayerAdded =
        &TemplateBlocks::Picture(s->overviewObj, "effectNewPlayerAdded", {60, 60},
                                 ShapeSprites::Circle(60, true), {1, 0.85f, 0.3f, 0.35f}, {-405, 200})
             ->GetSceneObject();
    s->effectNewPlayerAdded->SetActive(false);
}

void BuildList(PlayersSquad_Slide* s, SceneObject* slide) {
    // The list fills the slide, its headers below the mode button and the rows below them to the bottom, so
    // that a long squad is not cut off above an empty half of the screen.
    auto* list = TemplateBlocks::Child(slide, "listObj", {1060, 1100}, {0, 40});
    list->Stretch(10, 20, 10, 160);
    s->listObj = &list->GetSceneObject();
    auto* headersRect = TemplateBlocks::Child(s->listObj, "listHeaders", {1040, 50});
    // The headers hang from the top edge, so they stay there whatever height the stretched list
    // gets. The rows' inset of 60 further down clears their height of 50.
    headersRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    headersRect->SetAnchoredPosition({0, -25});
    auto* headers = &headersRect->GetSceneObject();
    s->listHeader_name = Header(headers, "listHeader_name", {250, 40}, {-310, 0});
    s->listHeader_quality = Header(headers, "listHeader_quality", {200, 40}, {-60, 0});
    // The skill columns match the rows' order: robustness, vision, resistance, speed, tackling, heading,
    // shooting, technique.
    platform::Text** skills[] = {&s->listHeader_robustness, &s->listHeader_vision,
                                 &s->listHeader_resistance, &s->listHeader_speed,
                                 &s->listHeader_tackling,   &s->listHeader_heading,
                                 &s->listHeader_shooting,   &s->listHeader_technique};
    // Matched by index with the pointers above. Reordering one array alone would put a header's
    // text over another skill's column.
    static const char* const names[] = {
        "listHeader_robustness", "listHeader_vision",  "listHeader_resistance", "listHeader_speed",
        "listHeader_tackling",   "listHeader_heading", "listHeader_shooting",   "listHeader_technique"};
    // Same start and step as the skill captions in PlayersSquadCellView::Create, which keeps
    // headers and values aligned.
    for (int i = 0; i < 8; ++i)
        *skills[i] = Header(headers, names[i], {56, 40}, {90.0f + 56.0f * static_cast<float>(i), 0});
    // Energy and price headers lie over the skill headers at x = 300; the slide empties them all
    // before it fills the group for the current sort.
    s->listHeader_energy = Header(headers, "listHeader_energy", {200, 40}, {300, 0});
    s->listHeader_sellPrice = Header(headers, "listHeader_sellPrice", {240, 40}, {300, 0});

    auto* rows = TemplateBlocks::Child(s->listObj, "playerScrollerController", {1060, 1000});
    rows->Stretch(0, 0, 0, 60);
    auto* view = rows->GetSceneObject().AddComponent<platform::RecyclingListView>();
    s->playerScrollerController = rows->GetSceneObject().AddComponent<PlayersSquadScrollerController>();
    // Without this link the controller would store its rows but have no list view to show them in.
    s->playerScrollerController->myReportScroller = view;
    s->listObj->SetActive(false);
}

} // namespace

SceneObject* PlayersSquad_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "PlayersSquad_Slide");
    // The slide keeps clear of the top bar.
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The helper returns the slide's rect, and the page object is two levels above it.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<PlayersSquad_Slide>();

    BuildOverview(slide, slideObject);
    BuildList(slide, slideObject);
    slide->filterButton = RoundButton(slideObject, "filterButton", {110, 110}, {440, 800}, nullptr);
    TemplateBlocks::Picture(&slide->filterButton->GetSceneObject(), "filterIcon", {56, 40},
                            ShapeSprites::Box(40, false), kLight);

    auto* bar = TemplateBlocks::Picture(slideObject, "notificationBarObject", {900, 70},
                                        ShapeSprites::RoundedRect(900, 70, 30), {0.85f, 0.45f, 0.1f, 0.95f},
                                        {-80, 800});
    slide->notificationBarObject = &bar->GetSceneObject();
    slide->labelNotificationBar =
        TemplateBlocks::Caption(slide->notificationBarObject, "labelNotificationBar", {860, 60}, 26);
    slide->labelNotificationBar->SetColor(kLight);
    // Shown by the slide once the club is older than a day and robots can be upgraded.
    slide->notificationBarObject->SetActive(false);

    // Over everything but the card the dismantle intro points at.
    auto* blocker = TemplateBlocks::Picture(slideObject, "introFlowDismantleBlocker", {1080, 1780},
                                            ShapeSprites::Plain(), {0, 0, 0, 0});
    slide->introFlowDismantleBlocker = &blocker->GetSceneObject();
    slide->introFlowDismantleBlocker->SetActive(false);

    page->AddComponent<PlayersSquad_Page>()->pageState = PageState::PLAYERS_SQUAD;
    // Activated after the slide's pointers and the page state are set, since the slide's OnEnable
    // starts using those parts at once.
    page->SetActive(true);
    return page;
}

void PlayersSquad_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    PlayerSquadFilter_Modal::RegisterTemplate();
    PlayersDNAInventoryFilter_Modal::RegisterTemplate();
}

} // namespace Quorvela
