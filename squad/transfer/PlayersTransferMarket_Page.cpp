/*
 * Builds the transfer market page in code: a search form, the card results, the attribute rows and
 * an error view, all under one slide. Each part has its own function, which creates the objects
 * and stores pointers to them in the slide component, so that component has to exist first. Build
 * runs the four functions and activates the page last. RegisterTemplate makes Build available
 * under the page's resource path.
 */
#include "squad/transfer/PlayersTransferMarket_Page.h"

#include "squad/transfer/CardSpawnAnimation.h"
#include "squad/transfer/DNARarityBand.h"
#include "squad/transfer/DoubleSidedScroller.h"
#include "squad/transfer/PPFormButtonCheckBox_ToggleGroup.h"
#include "squad/transfer/PlayerResultClassicView.h"
#include "squad/transfer/PlayerTransferAttributesScrollerController.h"
#include "squad/transfer/PlayersTransferMarket_Select.h"
#include "squad/transfer/PlayersTransferMarket_Slide.h"
#include "squad/transfer/PlayersTransfer_CardInfo.h"
#include "squad/transfer/TransferSelectValue_Modal.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/controls/PPFormButtonRadio.h"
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

// Shared by the panels, the arrows and the price tags, so a change here recolours them all.
const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// Size and position go to the new child object, and the component is added to it without further
// setup.
template <class T> T* Placer(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return TemplateBlocks::Child(parent, name, size, position)->GetSceneObject().AddComponent<T>();
}

// Adds the light text colour to the shared caption block, so that the page's captions stand out
// from the dark panels.
platform::Text* Caption(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 position,
                        platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, position, alignment);
    text->SetColor(kLight);
    return text;
}

// Returns the arrow's button and hands the other two parts back through graphics and group. Both
// must point to a valid place, as they are written without a test. The fade group sits on the
// arrow itself and the picture on a child, so the two can be controlled apart.
ButtonClickBehaviour* Arrow(SceneObject* parent, const std::string& name, Vec2 position,
                            SceneObject** graphics, platform::FadeGroup** group) {
    auto* object = &TemplateBlocks::Child(parent, name, {110, 110}, position)->GetSceneObject();
    *group = object->AddComponent<platform::FadeGroup>();
    auto* picture =
        TemplateBlocks::Picture(object, "graphics", {110, 110}, ShapeSprites::Circle(110, true), kPanel);
    *graphics = &picture->GetSceneObject();
    return TemplateBlocks::Input(object);
}

void BuildForm(PlayersTransferMarket_Slide* s, SceneObject* slide) {
    auto* form = &TemplateBlocks::Child(slide, "objSearchParameters", {1040, 1700}, {0, 0})->GetSceneObject();
    s->objSearchParameters = form;
    TemplateBlocks::Picture(form, "background", {1040, 1700}, ShapeSprites::RoundedRect(1040, 1700, 40),
                            kPanel);
    s->labelPlayerHeader = Caption(form, "labelPlayerHeader", {420, 50}, 30, {-280, 790});
    auto* card = TemplateBlocks::Child(form, "playerCard", {260, 360}, {-280, 570});
    s->playerCard = card->GetSceneObject().AddComponent<PPPlayerCard2D>();
    s->btnOpenPlayerSelect = Placer<PPMainButton>(form, "btnOpenPlayerSelect", {110, 110}, {-80, 420});

    // The names, the box pointers and the slide's arrays share one order: index 2 is the defense
    // row in playerTypeButtons, playerTypeLabels and skillCircles too. Reordering one of them
    // alone would pair a label with the wrong box.
    static const char* const groups[] = {"Attack", "Midfield", "Defense", "GK"};
    PPFormButtonCheckBox** boxes[] = {&s->checkboxAttack, &s->checkboxMidfield, &s->checkboxDefense,
                                      &s->checkboxGK};
    for (int i = 0; i < 4; ++i) {
        // The four rows lie at y = 760, 630, 500 and 370.
        const float y = 760.0f - 130.0f * static_cast<float>(i);
        const std::string group = groups[i];
        *boxes[i] = Placer<PPFormButtonCheckBox>(form, std::string("checkbox") + group, {160, 100}, {40, y});
        auto* button =
            &TemplateBlocks::Child(form, "playerTypeButton" + group, {200, 100}, {220, y})->GetSceneObject();
        TemplateBlocks::Picture(button, "graphics", {200, 100}, ShapeSprites::RoundedRect(200, 100, 24),
                                {0.25f, 0.33f, 0.52f, 1});
        s->playerTypeButtons[static_cast<std::size_t>(i)] = TemplateBlocks::Input(button);
        s->playerTypeLabels[static_cast<std::size_t>(i)] = Caption(button, "label", {190, 80}, 28, {0, 0});
        s->skillCircles[static_cast<std::size_t>(i)] =
            Placer<PPSkillCircle>(form, "skillCircle" + group, {100, 100}, {410, y});
    }
    // Only added here. The group reports an error on activation until its Setup has been given the
    // boxes.
    s->checkBoxToggleGroup = form->AddComponent<PPFormButtonCheckBox_ToggleGroup>();

    // Pairs the object names with the slide fields that receive the objects, so one loop can build
    // the filter rows alike. The two pointers lead into the slide, which the loop fills through
    // them.
    struct Filter {
        const char* button;
        const char* label;
        PPMainButton** target;
        platform::Text** caption;
    };
    const Filter filters[] = {{"btnMinEnergy", "labelMinEnergy", &s->btnMinEnergy, &s->labelMinEnergy},
                              {"btnMaxEnergy", "labelMaxEnergy", &s->btnMaxEnergy, &s->labelMaxEnergy},
                              {"btnMaxPrice", "labelMaxPrice", &s->btnMaxPrice, &s->labelMaxPrice},
                              {"btnMinRarity", "labelMinRarity", &s->btnMinRarity, &s->labelMinRarity},
                              {"btnPlayerType", "labelPlayerType", &s->btnPlayerType, &s->labelPlayerType}};
    // The bound has to match the number of entries in filters. The rows run from y = 170 to -310
    // in steps of 120, which keeps them clear of the display choice at -480.
    for (int i = 0; i < 5; ++i) {
        const float y = 170.0f - 120.0f * static_cast<float>(i);
        *filters[i].caption =
            Caption(form, filters[i].label, {400, 60}, 30, {-250, y}, platform::TextAlignment::Left);
        *filters[i].target = Placer<PPMainButton>(form, filters[i].button, {440, 100}, {230, y});
    }
    s->btnDisplayByPlayerCard =
        Placer<PPFormButtonRadio>(form, "btnDisplayByPlayerCard", {460, 90}, {-250, -480});
    s->btnDisplayByAttributes =
        Placer<PPFormButtonRadio>(form, "btnDisplayByAttributes", {460, 90}, {250, -480});
    s->btnSearchRefresh = Placer<PPMainButton>(form, "btnSearchRefresh", {140, 120}, {-380, -700});
    s->btnSearch = Placer<PPMainButton>(form, "btnSearch", {600, 120}, {100, -700});
}

// Puts the animation, the view and the pager on one area object and links them. The view gets the
// slots, the animation and the pager; the animation gets the slots split into two rows; the pager
// gets the swipe detector and the arrows.
void BuildCards(PlayersTransferMarket_Slide* s, SceneObject* slide) {
    auto* area =
        &TemplateBlocks::Child(slide, "objClassicViewSearchResults", {1080, 1500}, {0, 60})->GetSceneObject();
    s->objClassicViewSearchResults = area;
    // The whole area takes swipes, also between the cards. The detector sits beside the cards, not above
    // them: the pager hands it the cards' drags itself, and a card's button would hand them on a second time.
    auto* swipe =
        TemplateBlocks::Picture(area, "swipeArea", {1080, 1500}, ShapeSprites::Plain(), {0, 0, 0, 0})
            ->GetSceneObject()
            .AddComponent<CustomSwipe>();
    auto* spawn = area->AddComponent<CardSpawnAnimation>();
    spawn->cardScale = {0.95f, 0.95f, 1};
    auto* view = area->AddComponent<PlayerResultClassicView>();
    // Eight slots, the same number as DoubleSidedScroller::scrollerWindow, so that a full window
    // fills them exactly. The two numbers have to change together.
    for (int i = 0; i < 8; ++i) {
        // The columns lie at x = -405, -135, 135 and 405, with slots 0 to 3 in one row and 4 to 7
        // in the other. Slot 6 gets 6 % 4 = 2, so x = 135, and y = -230.
        const float x = -405.0f + 270.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 330.0f : -230.0f;
        auto* slot = &TemplateBlocks::Child(area, "cardSlot" + std::to_string(i), {260, 500}, {x, y})
                          ->GetSceneObject();
        auto* info = slot->AddComponent<PlayersTransfer_CardInfo>();
        info->playerCard = TemplateBlocks::Child(slot, "playerCard", {260, 360}, {0, 60})
                               ->GetSceneObject()
                               .AddComponent<PPPlayerCard2D>();
        TemplateBlocks::Picture(slot, "priceTag", {240, 56}, ShapeSprites::RoundedRect(240, 56, 20), kPanel,
                                {0, -150});
        info->labelPrice = Caption(slot, "labelPrice", {230, 50}, 28, {0, -150});
        auto* band = &TemplateBlocks::Child(slot, "dnaRarityBand", {240, 30}, {0, -205})->GetSceneObject();
        info->dnaRarityBand = band->AddComponent<DNARarityBand>();
        // The indicators run from x = -105 to 105 in steps of 30, and their order in the vector
        // follows their position.
        for (int d = 0; d < 8; ++d)
            info->dnaRarityBand->dnaRarityIndicators.push_back(TemplateBlocks::Picture(
                band, "indicator" + std::to_string(d), {24, 24}, ShapeSprites::Circle(24, true), {1, 1, 1, 1},
                {-105.0f + 30.0f * static_cast<float>(d), 0}));
        // Taken from the animation component instead of repeating 0.95, so the slots and the
        // animation cannot drift apart.
        slot->GetTransform().SetLocalScale(spawn->cardScale);
        // The order counts, as the view fills the slots by index from its sorted list: slot 0 gets
        // the lowest price of the window.
        view->_playerCards.push_back(info);
        (i < 4 ? spawn->firstRowGameobjects : spawn->secondRowGameobjects).push_back(slot);
    }
    auto* scroller = area->AddComponent<DoubleSidedScroller>();
    scroller->customSwipe = swipe;
    scroller->previousPage = Arrow(area, "previousPage", {-400, -640}, &scroller->previousPageGraphics,
                                   &scroller->previousPageGroup);
    scroller->nextPage =
        Arrow(area, "nextPage", {400, -640}, &scroller->nextPageGraphics, &scroller->nextPageGroup);
    // The view subscribes to the animation and counts its slots in OnEnable, so both have to be in
    // place before it is enabled.
    view->scroller = scroller;
    view->spawnAnimation = spawn;
    s->classicView = view;
    s->scroller = scroller;
}

void BuildAttributes(PlayersTransferMarket_Slide* s, SceneObject* slide) {
    auto* area = &TemplateBlocks::Child(slide, "objAttributesViewSearchResults", {1060, 1600}, {0, 20})
                      ->GetSceneObject();
    s->objAttributesViewSearchResults = area;
    auto* headers = &TemplateBlocks::Child(area, "listHeaders", {1040, 50}, {0, 770})->GetSceneObject();
    // The same offsets as the skill captions of a row in PlayerTransferAttributesCellView, so each
    // header lines up with its column: header 3 lies at -90 + 3 * 52 = 66.
    for (int i = 0; i < 8; ++i)
        s->attributeHeaders[static_cast<std::size_t>(i)] = Caption(
            headers, "header" + std::to_string(i), {52, 40}, 18, {-90.0f + 52.0f * static_cast<float>(i), 0});
    // The ninth entry, at x = 370 like the row's energyLabel.
    s->attributeHeaders[8] = Caption(headers, "energyText", {110, 40}, 18, {370, 0});
    auto* rows = TemplateBlocks::Child(area, "attributesScrollerController", {1060, 1500}, {0, -30});
    auto* list = rows->GetSceneObject().AddComponent<platform::RecyclingListView>();
    s->attributesScrollerController =
        rows->GetSceneObject().AddComponent<PlayerTransferAttributesScrollerController>();
    // The controller reloads the list through this pointer, so it has to be set before the first
    // AddData.
    s->attributesScrollerController->enhancedScroller = list;
}

// Creates the labels and the back button only; it sets no text and installs no handler.
void BuildErrorView(PlayersTransferMarket_Slide* s, SceneObject* slide) {
    auto* area = &TemplateBlocks::Child(slide, "objErrorView", {900, 600}, {0, 200})->GetSceneObject();
    s->objErrorView = area;
    TemplateBlocks::Picture(area, "background", {900, 600}, ShapeSprites::RoundedRect(900, 600, 40), kPanel);
    s->labelErrorHeadline = Caption(area, "labelErrorHeadline", {860, 80}, 40, {0, 180});
    s->labelErrorExplanation = Caption(area, "labelErrorExplanation", {860, 120}, 28, {0, 40});
    s->btnErrorBack = Placer<PPMainButton>(area, "btnErrorBack", {400, 110}, {0, -180});
}

} // namespace

SceneObject* PlayersTransferMarket_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "PlayersTransferMarket_Slide");
    // The slide keeps clear of the top bar.
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The block returns the slide's rectangle, and the page's root lies two levels above it.
    auto* page = slideObject->Parent()->Parent();
    // Comes before the four functions below, which write their objects into it.
    auto* slide = slideObject->AddComponent<PlayersTransferMarket_Slide>();
    BuildForm(slide, slideObject);
    BuildCards(slide, slideObject);
    BuildAttributes(slide, slideObject);
    BuildErrorView(slide, slideObject);
    page->AddComponent<PlayersTransferMarket_Page>()->pageState = PageState::PLAYERS_TRANSFER_MARKET;
    // Comes last, so that code run by the activation finds the slide's fields and pageState set.
    page->SetActive(true);
    return page;
}

// Hands over the Build function, not a finished page. The player selection and the value modal are
// registered along with it, so one call covers all three.
void PlayersTransferMarket_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    PlayersTransferMarket_Select::RegisterTemplate();
    TransferSelectValue_Modal::RegisterTemplate();
}

} // namespace Quorvela
