/*
 * Builds the franchise choice page in code: a viewer for one club at a time, an empty view for
 * when none fits, and the filters. Build creates the page with one slide, and the three builder
 * functions add the parts and store their pointers in TeamSelect_Slide, which fills in texts and
 * pictures. Activation comes last, once these pointers are set. RegisterTemplate makes Build
 * available under the page's resource path.
 */
#include "home/onboarding/TeamSelect_Page.h"

#include "home/onboarding/TeamSelect_Slide.h"

#include "ui/buttons/PPMainButton.h"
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

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.12f, 0.17f, 0.3f, 1};
const platform::Color kLight{0.94f, 0.95f, 0.98f, 1};

SceneObject* Holder(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position = {0, 0}) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float fontSize, Vec2 position,
                      platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position, alignment);
    text->SetColor(kLight);
    return text;
}

// Adds a PPMainButton to an empty holder; the label and the click action are not set here.
PPMainButton* Slot(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return Holder(parent, name, size, position)->AddComponent<PPMainButton>();
}

// Wraps the button in a holder with "Slot" added to its name, so "buttonNext" lies in
// "buttonNextSlot". The slot carries the position and the button keeps its own.
CustomButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* button =
        WidgetTemplates::BuildCustomButton(Holder(parent, name + "Slot", size, position), name, size);
    return button;
}

// The viewer fills the page between the filters at its top and the change-later hint at its bottom.
constexpr float kViewerHeight = 1320;

void BuildViewer(TeamSelect_Slide* s, SceneObject* slide) {
    // Centred at y -60, the viewer reaches from -720 to 600. The filter bar starts at 670 and the
    // hint ends at -790, which leaves a gap of 70 on either side; keep this in mind when changing
    // kViewerHeight.
    auto* viewer = Holder(slide, "franchiseViewer", {1000, kViewerHeight}, {0, -60});
    s->franchiseViewer = viewer->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(viewer, "panel", {1000, kViewerHeight},
                            ShapeSprites::RoundedRect(1000, static_cast<int>(kViewerHeight), 36), kPanel);
    // The swipe area lies under the viewer's buttons.
    auto* swipeArea = Holder(viewer, "customSwipe", {1000, kViewerHeight});
    // The image is fully transparent, so the swipe area covers the panel without hiding it. It is
    // created before the buttons because later children lie above it.
    swipeArea->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    s->customSwipe = swipeArea->AddComponent<CustomSwipe>();

    // The logo has a fade group of its own inside the viewer's, so it can fade while the rest
    // stays visible.
    auto* fade = Holder(viewer, "logoFadeHolder", {340, 340}, {0, 380});
    s->logoFadeHolder = fade->AddComponent<platform::FadeGroup>();
    s->imageLogo = TemplateBlocks::Picture(fade, "imageLogo", {320, 320}, nullptr);

    auto* header = Holder(viewer, "header", {800, 70}, {0, 150});
    s->labelHeader = Label(header, "labelHeader", {600, 70}, 42, {0, 0});
    s->flagHolder = Holder(header, "flagHolder", {48, 32});
    // The holder marks the flag's left edge.
    s->imageFlag = TemplateBlocks::Picture(s->flagHolder, "imageFlag", {48, 32}, nullptr, {1, 1, 1, 1},
                                           {TeamSelect_Slide::FLAG_WIDTH_HALF, 0});

    s->labelExpertsIn =
        Label(viewer, "labelExpertsIn", {800, 40}, 28, {0, 60}, platform::TextAlignment::Left);
    // The three rows end above the Select button, a two-line description included; each description
    // starts past its row's squares.
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y -40, -150 and -260. The lowest ends at -305, well above the Select
        // button's top edge at -480.
        const float y = -40.0f - 110.0f * static_cast<float>(i);
        auto* row = Holder(viewer, "expertise" + std::to_string(i + 1), {800, 90}, {0, y});
        s->expertiseSquares[i] = TemplateBlocks::Squares(row, "expertiseSquares", {264, 48}, {-268, 14});
        // Scaled to 0.8, the 264 wide squares take about 211 and end near x -162. The description
        // starts at 130 - 270 = -140, so a larger scale would soon run into it.
        s->expertiseSquares[i]->GetSceneObject().GetTransform().SetLocalScale({0.8f, 0.6f, 1});
        s->expertiseLabels[i] =
            Label(row, "expertiseLabel", {540, 80}, 22, {130, 0}, platform::TextAlignment::Left);
    }
    // The arrows stand on both sides of the logo, at its height.
    s->buttonPrevious = Button(viewer, "buttonPrevious", {110, 110}, {-410, 380});
    s->buttonNext = Button(viewer, "buttonNext", {110, 110}, {410, 380});
    s->buttonSelect = Slot(viewer, "buttonSelect", {440, 120}, {0, -540});
    s->buttonSelect->colorPreset = MainButtonColorPreset::ORANGE_IMPORTANT;
}

void BuildFilters(TeamSelect_Slide* s, SceneObject* slide) {
    auto* bar = Holder(slide, "filters", {1000, 200}, {0, 770});
    // Two 480 wide buttons at -250 and 250 leave a gap of 20 and stay inside the bar's 1000. The
    // reset button lies in a second row below them.
    s->buttonFilterRegion = Button(bar, "buttonFilterRegion", {480, 80}, {-250, 50});
    s->buttonFilterExpertise = Button(bar, "buttonFilterExpertise", {480, 80}, {250, 50});
    s->buttonReset = Slot(bar, "buttonReset", {300, 80}, {0, -50});
    // The hint belongs to the slide and not to the bar, as it stands at the bottom of the page.
    s->changeClubLaterObj = Label(slide, "changeClubLaterObj", {1000, 40}, 22, {0, -810});
}

// Covers the middle of the viewer's area and has its own fade group, so the two can be shown in
// turn. It carries a second reset button, separate from the one in the filter bar.
void BuildEmptyView(TeamSelect_Slide* s, SceneObject* slide) {
    auto* empty = Holder(slide, "emptyView", {1000, 400}, {0, -20});
    s->emptyView = empty->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(empty, "panel", {1000, 400}, ShapeSprites::RoundedRect(1000, 400, 36), kPanel);
    s->labelNoClubs = Label(empty, "labelNoClubs", {900, 80}, 34, {0, 60});
    s->buttonResetEmpty = Slot(empty, "buttonResetEmpty", {400, 110}, {0, -90});
}

} // namespace

SceneObject* TeamSelect_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "TeamSelect_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<TeamSelect_Slide>();
    // The empty view is built after the viewer because they overlap and the later one lies on top.
    BuildViewer(slide, slideObject);
    BuildEmptyView(slide, slideObject);
    BuildFilters(slide, slideObject);
    // The page state is set while the page is being assembled, ahead of the activation below.
    page->AddComponent<TeamSelect_Page>()->pageState = PageState::TEAM_SELECT;
    page->SetActive(true);
    return page;
}

void TeamSelect_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
