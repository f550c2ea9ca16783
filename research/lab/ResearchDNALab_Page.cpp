/*
 * Builds the lab page's object tree in code and registers the builder as a page template. Build
 * makes the slot data first, then the slide component, then the views, because each builder stores
 * its new objects in the slide and the slots are also entered in the data. Labels and button
 * actions are mostly left empty here; the slide fills them in when it is enabled. The lock chain
 * and the highlight group receive the same six slots in the same order, so an index means the same
 * slot everywhere.
 */
#include "research/lab/ResearchDNALab_Page.h"

#include "research/lab/DNAButonsLocker.h"
#include "research/lab/DNALabData.h"
#include "research/lab/DnaButonHighlighterBehaviour.h"
#include "research/lab/LeanCanvasFader.h"
#include "research/lab/LeanScaler.h"
#include "research/lab/ResearchDNALab_Slide.h"
#include "research/lab/SelectDNAButton.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/icons/IconTable.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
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

const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};

// Makes an empty container for a group of widgets. A faded one also gets the FadeGroup and
// LeanCanvasFader that the slide looks up later; the fader's default is to run when enabled, so
// that is turned off and the slide starts each fade itself.
SceneObject* View(SceneObject* parent, const char* name, Vec2 size, Vec2 at, bool faded) {
    auto* object = &P::Child(parent, name, size, at)->GetSceneObject();
    if (faded) {
        object->AddComponent<platform::FadeGroup>();
        object->AddComponent<LeanCanvasFader>()->runOnEnable = false;
    }
    return object;
}

platform::Text* Caption(SceneObject* parent, const char* name, Vec2 size, float font, Vec2 at) {
    auto* text = P::Caption(parent, name, size, font, at);
    text->SetColor(kLight);
    return text;
}

// The button has no label or action yet; the slide gives it both through Setup.
PPMainButton* Button(SceneObject* parent, const char* name, Vec2 at) {
    return P::Child(parent, name, {460, 110}, at)->GetSceneObject().AddComponent<PPMainButton>();
}

// Six slots in two rows of three around the canister.
void BuildSlots(ResearchDNALab_Slide* s, SceneObject* view, DNALabData* data) {
    auto* slots = &P::Child(view, "selectDNAButtons", {1040, 700}, {0, 0})->GetSceneObject();
    for (int i = 0; i < ResearchDNALab_Slide::maxNumberOfStrands; ++i) {
        // Columns run -340, 0, 340 and rows 250, -250: slot 4 has 4 % 3 - 1 = 0, so it stands at
        // (0, -250), the middle of the lower row.
        const float x = (i % 3 - 1) * 340.0f;
        const float y = i < 3 ? 250.0f : -250.0f;
        auto* slotRoot = &P::Child(slots, "slot" + std::to_string(i), {320, 120}, {x, y})->GetSceneObject();
        auto* slot = slotRoot->AddComponent<SelectDNAButton>();
        // The rarity icon sits left of the button, clear of its label.
        slot->dnaButton = WidgetTemplates::BuildCustomButton(slotRoot, "dnaButton", {250, 100}, true);
        // Measured from the centres, a 250 wide button at x 30 begins at -95, while the 56 wide
        // icon at -125 ends at -97, so the two do not overlap.
        slot->dnaButton->GetSceneObject().GetTransform().SetLocalPosition({30, 0, 0});
        slot->skillButtonRarityIcon =
            P::Picture(slotRoot, "skillButtonRarityIcon", {56, 56}, nullptr, {1, 1, 1, 1}, {-125, 0});
        slot->skillButtonRarityIcon->GetSceneObject().SetActive(false);
        s->selectDNAButtons[i] = slot;
        // The data needs the slot as well as the slide does: it writes each slot's filled flag and
        // counts the filled slots from those flags.
        data->_selectDnaButtons[i] = slot;
    }
    auto* highlighter = slots->AddComponent<DnaButonHighlighterBehaviour>();
    // Slot order is kept, since the group reports a tap by its index in this list.
    highlighter->_highlighterGroup.assign(s->selectDNAButtons.begin(), s->selectDNAButtons.end());
    s->buttonHighlighter = highlighter;
    auto* locker = slots->AddComponent<DNAButonsLocker>();
    locker->eventProvider = data;
    // The order of this list is the order of unlocking: slot 1 waits for slot 0, slot 2 for slot
    // 1, and so on.
    locker->buttons.assign(s->selectDNAButtons.begin(), s->selectDNAButtons.end());
}

void BuildMainView(ResearchDNALab_Slide* s, SceneObject* slide, DNALabData* data) {
    s->mainView = View(slide, "mainView", {1080, 1500}, {0, 60}, false);
    auto* view = s->mainView;
    s->headerLabel = Caption(view, "headerLabel", {1000, 80}, 34, {0, 690});
    BuildSlots(s, view, data);
    auto* mark = P::Caption(view, "questionMarkImage", {220, 260}, 200, {0, 0});
    mark->SetText("?");
    mark->SetColor({0.55f, 0.85f, 1, 1});
    s->questionMarkImage = P::Picture(view, "questionMark", {260, 300},
                                      ShapeSprites::RoundedRect(260, 300, 60), {0.25f, 0.35f, 0.55f, 0.6f});
    // The sign was made under the view, before its picture existed. Moving it under the picture
    // makes the picture's fade and scale carry the sign along.
    mark->GetSceneObject().SetParent(&s->questionMarkImage->GetSceneObject());
    s->questionMarkImage->GetSceneObject().AddComponent<platform::FadeGroup>();
    s->questionMarkImage->GetSceneObject().AddComponent<LeanCanvasFader>()->runOnEnable = false;
    s->questionMarkImage->GetSceneObject().AddComponent<LeanScaler>();
    s->canisterPosition = &P::Child(view, "canisterPosition", {260, 360}, {0, 0})->GetSceneObject();
    // The canister's parts are drawn with the view; the camera keeps its framing for the 3D glass and
    // selects no layer of its own.
    s->canisterCamera = platform::SceneObject::Create("canisterCamera", s->canisterPosition);
    auto* camera = s->canisterCamera->AddComponent<platform::Camera>();
    camera->cullingMask = 0;
    camera->SetEnabled(false);
    s->upgradesToView = View(view, "upgradesToView", {600, 60}, {0, -420}, false);
    s->upgradesToText = Caption(s->upgradesToView, "upgradesToText", {600, 60}, 28, {0, 0});
    // Covers the whole area of the main view. The slide switches it on for picking strands and off
    // while a merge runs or waits to be claimed.
    auto* collider = View(view, "resetHighlightingCollider", {1080, 1500}, {0, 0}, false);
    collider->GetTransform().SetLocalPosition({0, 0, 0});
    s->resetHighlightingColliders.push_back(collider);

    // This row, the waiting row and the claim row have the same size and place, because the slide
    // swaps one for another as a merge goes on. All three are children of the main view, so hiding
    // that hides them too.
    s->mainButtonsView = View(view, "mainButtonsView", {1040, 140}, {0, -560}, true);
    s->mergeButton = Button(s->mainButtonsView, "mergeButton", {-120, 0});
    s->resetButton = WidgetTemplates::BuildCustomButton(s->mainButtonsView, "resetButton", {120, 110}, true);
    s->resetButton->GetSceneObject().GetTransform().SetLocalPosition({250, 0, 0});
    // The white button shows its sign in dark grey, as the other white buttons' icons are drawn.
    auto* resetIcon = P::Picture(&s->resetButton->GetSceneObject(), "resetIcon", {72, 72}, nullptr);
    // The icon lies over the button and must let taps through to it.
    resetIcon->SetRaycastTarget(false);
    IconTable::Show(resetIcon, "refresh", UIColorPresets::GetColorF(ColorPresets::HEADER_GREY));

    s->waitingForUpgradeView = View(view, "waitingForUpgradeView", {1040, 140}, {0, -560}, true);
    s->_countdownText = Caption(s->waitingForUpgradeView, "_countdownText", {1000, 90}, 34, {0, 0});
    // The countdown keeps its own label silent: the slide writes the waiting text.
    auto* ticking = P::Caption(s->waitingForUpgradeView, "_countdownToClaim", {10, 10}, 10);
    s->_countdownToClaim = ticking->GetSceneObject().AddComponent<Countdown>();
    s->_countdownToClaim->showText = false;
    s->claimCanisterView = View(view, "claimCanisterView", {1040, 140}, {0, -560}, true);
    s->claimButton = Button(s->claimCanisterView, "claimButton", {0, 0});
}

// Both error views hang on the slide, not on the main view, because the slide hides the main view
// when it shows one of them.
void BuildErrorViews(ResearchDNALab_Slide* s, SceneObject* slide) {
    s->notEnoughDNAErrorView = View(slide, "notEnoughDNAErrorView", {960, 700}, {0, 100}, false);
    P::Picture(s->notEnoughDNAErrorView, "panel", {960, 700}, ShapeSprites::RoundedRect(960, 700, 40),
               kPanel);
    s->notEnoughDNAHeaderText =
        Caption(s->notEnoughDNAErrorView, "notEnoughDNAHeaderText", {880, 120}, 40, {0, 220});
    s->notEnoughDNADescriptionText =
        Caption(s->notEnoughDNAErrorView, "notEnoughDNADescriptionText", {880, 200}, 30, {0, 40});
    s->notEnoughDNAErrorButton = Button(s->notEnoughDNAErrorView, "notEnoughDNAErrorButton", {0, -220});
    s->generalErrorView = View(slide, "generalErrorView", {960, 700}, {0, 100}, false);
    P::Picture(s->generalErrorView, "panel", {960, 700}, ShapeSprites::RoundedRect(960, 700, 40), kPanel);
    s->generalErrorHeaderText =
        Caption(s->generalErrorView, "generalErrorHeaderText", {880, 120}, 40, {0, 220});
    s->generalErrorDescriptionText =
        Caption(s->generalErrorView, "generalErrorDescriptionText", {880, 200}, 30, {0, 40});
    s->generalErrorButton = Button(s->generalErrorView, "generalErrorButton", {0, -220});
}

} // namespace

SceneObject* ResearchDNALab_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "ResearchDNALab_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The page is taken to be two levels above the slide, so this line depends on the nesting that
    // PageWithOneSlide makes.
    auto* page = slideObject->Parent()->Parent();
    auto* data = P::Child(page, "DNALabData", {10, 10})->GetSceneObject().AddComponent<DNALabData>();
    auto* s = slideObject->AddComponent<ResearchDNALab_Slide>();
    // Set before the page is activated below, since the slide's OnEnable reads the data, registers
    // its listeners there and hands it to the slots.
    s->currentDNALabData = data;
    BuildMainView(s, slideObject, data);
    BuildErrorViews(s, slideObject);
    page->AddComponent<ResearchDNALab_Page>()->pageState = PageState::RESEARCH_DNA_LAB;
    page->SetActive(true);
    return page;
}

void ResearchDNALab_Page::RegisterTemplate() {
    // The full key is "Pages/ResearchDNALab_Page"; a change to LOAD_PATH changes both this key and
    // the name given to the page object.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
