/*
 * Assembles the office page in code and registers that builder under "Pages/" plus LOAD_PATH, so
 * the page can be made by its resource path. RegisterTemplate has to run before the path is asked
 * for.
 */
#include "home/onboarding/LandingPage_Page.h"

#include "home/onboarding/LandingPage_Slide.h"

#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

platform::SceneObject* LandingPage_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "LandingPage_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The template nests the slide two levels below the page.
    auto* page = slideObject->Parent()->Parent();
    // The office: a quiet backdrop for the president's messages.
    TemplateBlocks::Picture(slideObject, "officeBackground", {1400, 800},
                            TemplateBlocks::BuiltIn("pictures/office/office.png"), {1, 1, 1, 1}, {0, -60});
    slideObject->AddComponent<LandingPage_Slide>();
    page->AddComponent<LandingPage_Page>()->pageState = PageState::WELCOME_LANDING_PAGE;
    // Activated last, once the slide component and pageState are in place.
    page->SetActive(true);
    return page;
}

void LandingPage_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
