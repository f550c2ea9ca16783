#include "home/onboarding/TeamSelect_Fistbump_Page.h"

#include "home/onboarding/TeamSelect_Fistbump_Slide.h"

#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

platform::SceneObject* TeamSelect_Fistbump_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "TeamSelect_Fistbump_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<TeamSelect_Fistbump_Slide>();
    slide->modelHolder =
        &TemplateBlocks::Child(slideObject, "modelHolder", {600, 700}, {0, -300})->GetSceneObject();
    auto* loading = &TemplateBlocks::Child(slideObject, "loadingObj", {900, 200}, {0, -40})->GetSceneObject();
    slide->loadingObj = loading->AddComponent<platform::FadeGroup>();
    slide->loadingProgress = TemplateBlocks::Child(loading, "loadingProgress", {800, 40}, {0, -40})
                                 ->GetSceneObject()
                                 .AddComponent<PPProgressBar>();
    page->AddComponent<TeamSelect_Fistbump_Page>()->pageState = PageState::TEAM_SELECT_FISTBUMP;
    page->SetActive(true);
    return page;
}

void TeamSelect_Fistbump_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
