/*
 * Builds the archive page in code: an overview with collection buttons, and a detail view with a
 * grid of cards and three prize rows. Build creates the page and its slide, then BuildOverview and
 * BuildDetail lay out the widgets and store pointers to them in the slide's fields, which the
 * slide later fills with data. RegisterTemplate makes Build available under the page's resource
 * path, so it has to run before the page is requested by that path.
 */
#include "research/archive/PlayersDiscoveries_Page.h"

#include "research/archive/PlayersDiscoveries_Slide.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using P = TemplateBlocks;
using S = PlayersDiscoveries_Slide;

const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};

platform::Text* Label(SceneObject* parent, const char* name, Vec2 size, float font, Vec2 at) {
    auto* text = P::Caption(parent, name, size, font, at);
    text->SetColor(kLight);
    return text;
}

ButtonClickBehaviour* Arrow(SceneObject* parent, const char* name, const char* glyph, Vec2 at) {
    // The disc and the glyph are children of the object that takes the input, so the press tween
    // set in SetupArrows scales them together.
    auto* arrow = &P::Child(parent, name, {110, 110}, at)->GetSceneObject();
    P::Picture(arrow, "graphics", {110, 110}, P::Disc(110), kPanel);
    Label(arrow, "glyph", {100, 100}, 60, {0, 0})->SetText(glyph);
    return P::Input(arrow);
}

void BuildOverview(S* s, SceneObject* slide) {
    auto* view = &P::Child(slide, "overview", {1080, 1600}, {0, 0})->GetSceneObject();
    s->overviewCanvasGroup = view->AddComponent<platform::FadeGroup>();
    for (int i = 0; i < PlayersDiscoveries_Page::COLLECTION_BUTTONS; ++i) {
        PlayersDNAArchiveButtonCollection button;
        button.customButton =
            WidgetTemplates::BuildCustomButton(view, "collectionButton" + std::to_string(i), {900, 150});
        auto* root = &button.customButton->GetSceneObject();
        // Rows step down by 190: the first button sits at y 560 and the sixth at -390, clear of
        // the progress holder at -640.
        root->GetTransform().SetLocalPosition({0, 560.0f - i * 190.0f, 0});
        // A collection's squares at full size, scaled into 300 units of the button (unscaled they ran off
        // the screen).
        constexpr float squaresWidth =
            PlayersDiscoveries_Slide::COLLECTION_GROUP_SIZE * ProgressSquares::SIZE_X;
        button.progressSquares = P::Squares(root, "progressSquares", {squaresWidth, 40}, {260, -45});
        button.progressSquares->GetSceneObject().GetTransform().SetLocalScale({300 / squaresWidth, 1, 1});
        button.rarityImage = P::Picture(root, "rarityImage", {90, 90}, nullptr, {1, 1, 1, 1}, {-390, 0});
        // Starts hidden; SetupCollectionButtons turns on one button per loaded collection, so
        // spare ones stay out of sight.
        root->SetActive(false);
        // The order matters: button i is later paired with collection i.
        s->collectionButtons.push_back(button);
    }
    s->overviewProgressHolder =
        &P::Child(view, "overviewProgressHolder", {400, 160}, {0, -640})->GetSceneObject();
    s->labelTotalProgress = Label(s->overviewProgressHolder, "labelTotalProgress", {400, 90}, 60, {0, 25});
    s->labelTotalProgressCaption =
        Label(s->overviewProgressHolder, "labelTotalProgressCaption", {400, 50}, 30, {0, -50});
    s->buttonReset =
        P::Child(view, "buttonReset", {460, 110}, {250, -640})->GetSceneObject().AddComponent<PPMainButton>();
    // Scale zero keeps the button invisible until SetProgressionLabel grows it, which happens only
    // when the server has allowed a restart.
    s->buttonReset->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
}

void BuildDetail(S* s, SceneObject* slide) {
    auto* view = &P::Child(slide, "detail", {1080, 1600}, {0, 0})->GetSceneObject();
    s->detailCanvasGroup = view->AddComponent<platform::FadeGroup>();
    // Behind the cards: swipes that start between cards land here, ones on a card are relayed.
    auto* swipeArea = &P::Child(view, "CustomSwipe", {1080, 1200}, {0, 100})->GetSceneObject();
    // Alpha 0, so the area covers the view without being seen.
    swipeArea->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    s->customSwipe = swipeArea->AddComponent<CustomSwipe>();
    s->detailHolder = &P::Child(view, "detailHolder", {1080, 1600}, {0, 0})->GetSceneObject();
    auto* holder = s->detailHolder;
    s->labelDetailHeader = Label(holder, "labelDetailHeader", {800, 80}, 40, {0, 720});
    s->labelDetailProgress = Label(holder, "labelDetailProgress", {300, 70}, 48, {0, 640});
    s->labelDetailProgressCaption = Label(holder, "labelDetailProgressCaption", {300, 40}, 26, {0, 590});
    for (int k = 0; k < S::COLLECTION_GROUP_SIZE; ++k) {
        // The integer division k / 3 gives the row and k % 3 the column: card 0 lands at (-300,
        // 380), card 5 at (300, 95) and card 8 at (300, -190).
        const Vec2 at{float(k % 3 - 1) * 300, 380.0f - float(k / 3) * 285};
        auto* place = &P::Child(holder, "DNACard" + std::to_string(k), {400, 520}, at)->GetSceneObject();
        // Brings the 400 by 520 card down to about 208 by 270, which fits the grid step of 300 by
        // 285.
        place->GetTransform().SetLocalScale({0.52f, 0.52f, 1});
        s->dnaCards[k] = place->AddComponent<PPDNACard>();
        // A child of the holder and not of the card, so the mark escapes the card's scale and can
        // be shown or hidden on its own.
        auto* mark = P::Picture(holder, "checkMark" + std::to_string(k), {60, 60}, P::Disc(60),
                                {0.3f, 0.85f, 0.4f, 1}, {at.x + 90, at.y + 120});
        Label(&mark->GetSceneObject(), "tick", {60, 60}, 40, {0, 0})->SetText("\u2713");
        s->checkMarks[k] = &mark->GetSceneObject();
    }
    for (int k = 0; k < 3; ++k) {
        // The rows at y -420, -550 and -680 carry the thresholds 3, 6 and 9.
        // DrawCollectionCaroussel lists its amounts and statuses in the same order.
        const float y = -420.0f - k * 130.0f;
        auto* row = &P::Child(holder, "prize" + std::to_string(k), {900, 120}, {0, y})->GetSceneObject();
        P::Picture(row, "panel", {900, 120}, ShapeSprites::RoundedRect(900, 120, 30), kPanel);
        Label(row, "threshold", {160, 100}, 40, {-360, 0})->SetText(std::to_string((k + 1) * 3));
        s->prizeHolders[k] = &P::Child(row, "prizeHolder", {600, 110}, {100, 0})->GetSceneObject();
        s->labelPrizes[k] = Label(s->prizeHolders[k], "labelPrize", {600, 100}, 40, {0, 0});
        // Has the same place and size as prizeHolder; the slide shows one of the two per row,
        // depending on whether the prize is ready.
        s->claimButtons[k] = P::Child(row, "claimButton", {600, 110}, {100, 0})
                                 ->GetSceneObject()
                                 .AddComponent<PPMainButtonDivided>();
    }
    // The arrows hang on the view and not on detailHolder, so they stay still while the carousel
    // slides the holder.
    s->buttonPrevious = Arrow(view, "buttonPrevious", "\u2039", {-470, 640});
    s->buttonNext = Arrow(view, "buttonNext", "\u203A", {470, 640});
}

} // namespace

SceneObject* PlayersDiscoveries_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "PlayersDiscoveries_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide lies two levels below the page object, and it is the page object that gets the
    // page component and is returned.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<PlayersDiscoveries_Slide>();
    BuildOverview(s, slideObject);
    BuildDetail(s, slideObject);
    page->AddComponent<PlayersDiscoveries_Page>()->pageState = PageState::PLAYERS_DISCOVERIES;
    // Comes last, when the slide's fields are filled: its OnEnable reads the swipe area, the fade
    // groups and the claim buttons.
    page->SetActive(true);
    return page;
}

void PlayersDiscoveries_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
