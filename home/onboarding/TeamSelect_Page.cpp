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

const platform::Color kPanel{0.12f, 0.17f, 0.3f, 0.94f};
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

PPMainButton* Slot(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return Holder(parent, name, size, position)->AddComponent<PPMainButton>();
}

CustomButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* button =
        WidgetTemplates::BuildCustomButton(Holder(parent, name + "Slot", size, position), name, size);
    return button;
}

void BuildViewer(TeamSelect_Slide* s, SceneObject* slide) {
    auto* viewer = Holder(slide, "franchiseViewer", {1300, 640}, {0, -20});
    s->franchiseViewer = viewer->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(viewer, "panel", {1100, 640}, ShapeSprites::RoundedRect(1100, 640, 36), kPanel);
    // The swipe area lies under the viewer's buttons.
    auto* swipeArea = Holder(viewer, "customSwipe", {1100, 640});
    swipeArea->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    s->customSwipe = swipeArea->AddComponent<CustomSwipe>();

    auto* fade = Holder(viewer, "logoFadeHolder", {260, 260}, {-330, 120});
    s->logoFadeHolder = fade->AddComponent<platform::FadeGroup>();
    s->imageLogo = TemplateBlocks::Picture(fade, "imageLogo", {240, 240}, nullptr);

    auto* header = Holder(viewer, "header", {700, 70}, {160, 230});
    s->labelHeader = Label(header, "labelHeader", {600, 70}, 42, {0, 0});
    s->flagHolder = Holder(header, "flagHolder", {48, 32});
    s->imageFlag = TemplateBlocks::Picture(s->flagHolder, "imageFlag", {48, 32}, nullptr);

    s->labelExpertsIn =
        Label(viewer, "labelExpertsIn", {700, 40}, 26, {160, 160}, platform::TextAlignment::Left);
    for (int i = 0; i < 3; ++i) {
        const float y = 90.0f - 110.0f * static_cast<float>(i);
        auto* row = Holder(viewer, "expertise" + std::to_string(i + 1), {700, 100}, {160, y});
        s->expertiseSquares[i] = TemplateBlocks::Squares(row, "expertiseSquares", {264, 48}, {-218, 20});
        s->expertiseSquares[i]->GetSceneObject().GetTransform().SetLocalScale({0.8f, 0.6f, 1});
        s->expertiseLabels[i] =
            Label(row, "expertiseLabel", {700, 50}, 20, {0, -24}, platform::TextAlignment::Left);
    }
    s->buttonPrevious = Button(viewer, "buttonPrevious", {90, 90}, {-600, 0});
    s->buttonNext = Button(viewer, "buttonNext", {90, 90}, {600, 0});
    s->buttonSelect = Slot(viewer, "buttonSelect", {400, 110}, {160, -260});
}

void BuildFilters(TeamSelect_Slide* s, SceneObject* slide) {
    auto* bar = Holder(slide, "filters", {1300, 100}, {0, 345});
    s->buttonFilterRegion = Button(bar, "buttonFilterRegion", {420, 80}, {-360, 0});
    s->buttonFilterExpertise = Button(bar, "buttonFilterExpertise", {420, 80}, {90, 0});
    s->buttonReset = Slot(bar, "buttonReset", {260, 80}, {480, 0});
    s->changeClubLaterObj = Label(slide, "changeClubLaterObj", {1100, 40}, 22, {0, -370});
}

void BuildEmptyView(TeamSelect_Slide* s, SceneObject* slide) {
    auto* empty = Holder(slide, "emptyView", {1100, 400}, {0, -20});
    s->emptyView = empty->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(empty, "panel", {1100, 400}, ShapeSprites::RoundedRect(1100, 400, 36), kPanel);
    s->labelNoClubs = Label(empty, "labelNoClubs", {900, 80}, 34, {0, 60});
    s->buttonResetEmpty = Slot(empty, "buttonResetEmpty", {400, 110}, {0, -90});
}

} // namespace

SceneObject* TeamSelect_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "TeamSelect_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<TeamSelect_Slide>();
    BuildViewer(slide, slideObject);
    BuildEmptyView(slide, slideObject);
    BuildFilters(slide, slideObject);
    page->AddComponent<TeamSelect_Page>()->pageState = PageState::TEAM_SELECT;
    page->SetActive(true);
    return page;
}

void TeamSelect_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
