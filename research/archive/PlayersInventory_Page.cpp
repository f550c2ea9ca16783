/*
 * Builds the inventory page's object tree in code and registers that builder as a page template.
 * Build attaches the slide component first, then fills its public pointers with the child widgets
 * it creates, so the slide's handlers have objects to drive. The page is activated as the final
 * step, once those pointers are set.
 */
#include "research/archive/PlayersInventory_Page.h"

#include "research/archive/PlayersInventory_Slide.h"
#include "research/dna/DNAScroller.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using platform::SceneObject;
using P = TemplateBlocks;

SceneObject* PlayersInventory_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "PlayersInventory_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The helper returns the slide's rect, so the page root is reached by climbing two parents; a
    // change to that nesting breaks this lookup.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<PlayersInventory_Slide>();

    // The machine clip above the list.
    auto* video = &P::Child(slideObject, "videoCanvasGroup", {512, 512}, {0, 520})->GetSceneObject();
    s->videoCanvasGroup = video->AddComponent<platform::FadeGroup>();
    // The clip starts invisible with its image disabled; the slide's Prepared handler assigns the
    // texture, enables the image and fades this group in.
    s->videoCanvasGroup->SetAlpha(0);
    auto* raw = &P::Child(video, "machineRawImage", {512, 512})->GetSceneObject();
    s->machineRawImage = raw->AddComponent<platform::RawImage>();
    s->machineRawImage->SetEnabled(false);

    auto* list = &P::Child(slideObject, "mainCanvasGroup", {1080, 1000}, {0, -260})->GetSceneObject();
    s->mainCanvasGroup = list->AddComponent<platform::FadeGroup>();
    s->dnaScroller = DNAScroller::Build(list, {0, 0});

    auto* filter = &P::Child(slideObject, "buttonFilter", {120, 120}, {440, 200})->GetSceneObject();
    P::Picture(filter, "background", {120, 120}, ShapeSprites::RoundedRect(120, 120, 30),
               {0.92f, 0.94f, 0.98f, 1});
    P::Caption(filter, "icon", {100, 100}, 56)->SetText("\u2630");
    s->buttonFilter = P::Input(filter);

    page->AddComponent<PlayersInventory_Page>()->pageState = PageState::PLAYERS_INVENTORY;
    page->SetActive(true);
    return page;
}

// The key is the folder prefix plus LOAD_PATH, giving "Pages/PlayersInventory_Page".
void PlayersInventory_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
