/*
 * Builds the pre-match page in code and hands its parts to a PreMatch_Slide. Build makes the page
 * with one slide, adds the slide component, and lets the three builders create the pitches, header
 * and footer while storing pointers in that component. Many parts start transparent, scaled to
 * zero or inactive, and the slide reveals them once its match data is in. RegisterTemplate makes
 * Build available under the page's load path.
 */
#include "match/before/PreMatch_Page.h"

#include "match/before/MatchField.h"
#include "match/before/PreMatch_Slide.h"
#include "match/before/ScreenBlocks.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using ScreenBlocks::Holder;
using ScreenBlocks::Label;
using ScreenBlocks::Panel;

// The pitches are laid out in a 640-wide strip and drawn at this scale.
constexpr float kPitchScale = 1.25f;

// A holder that starts transparent and is faded in by the entry animation.
SceneObject* Faded(SceneObject* object) {
    // The slide's fades look for this component on the object and skip one that has none, so a
    // part that should fade in has to pass through here.
    object->AddComponent<platform::FadeGroup>()->SetAlpha(0);
    return object;
}

// The fade sits on the button itself, so a button inside the frame can appear later than the frame
// does.
CustomButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    button->GetTransform().SetLocalPosition({position.x, position.y, 0});
    Faded(&button->GetSceneObject());
    return button;
}

void BuildHeader(PreMatch_Slide* s, SceneObject* root) {
    s->frame = Faded(Panel(root, "frame", {1040, 330}, {0, 700}));
    auto* frame = s->frame;
    // Zero scale matches the start state that PreMatch_Slide::EntryAnimation sets again before it
    // grows the frame.
    frame->GetTransform().SetLocalScale({0, 0, 0});
    // The logos start at x -300 and 300, the values EntryAnimation resets them to before moving
    // them in to -145 and 145.
    s->homeLogo = TemplateBlocks::Picture(frame, "homeLogo", {150, 150}, nullptr, {1, 1, 1, 1}, {-300, 60});
    Faded(&s->homeLogo->GetSceneObject());
    s->awayLogo = TemplateBlocks::Picture(frame, "awayLogo", {150, 150}, nullptr, {1, 1, 1, 1}, {300, 60});
    Faded(&s->awayLogo->GetSceneObject());
    s->versusIcon = Faded(&Label(frame, "versusIcon", {100, 80}, 48, {0, 60})->GetSceneObject());
    s->versusIcon->GetComponent<platform::Text>()->SetText("VS");
    s->homeButton = Button(frame, "homeButton", {330, 70}, {-330, -60});
    s->awayButton = Button(frame, "awayButton", {330, 70}, {330, -60});
    // The manager labels and icons have no fade of their own, so they show up together with the
    // frame.
    s->homeButtonManager = Label(frame, "homeButtonManager", {330, 40}, 24, {-330, -120});
    s->awayButtonManager = Label(frame, "awayButtonManager", {330, 40}, 24, {330, -120});
    s->manager1Icon = TemplateBlocks::Picture(frame, "manager1Icon", {36, 36},
                                              ShapeSprites::Circle(36, false), {1, 1, 1, 1}, {-480, -120});
    s->manager2Icon = TemplateBlocks::Picture(frame, "manager2Icon", {36, 36},
                                              ShapeSprites::Circle(36, false), {1, 1, 1, 1}, {480, -120});
    auto badge = [frame](const std::string& name, Vec2 at) {
        return TemplateBlocks::Child(frame, name, {90, 90}, at)
            ->GetSceneObject()
            .AddComponent<PPLeagueLevelBadge>();
    };
    s->leagueLevelBadgeHome = badge("leagueLevelBadgeHome", {-450, 60});
    s->leagueLevelBadgeAway = badge("leagueLevelBadgeAway", {450, 60});
    s->groupStage = Faded(Holder(root, "groupStage", {700, 110}, {0, 480}));
    s->tournamentButton = Button(s->groupStage, "tournamentButton", {400, 60}, {0, 20});
    s->stageLabel = Label(s->groupStage, "stageLabel", {600, 40}, 24, {0, -35});
}

void BuildPitches(PreMatch_Slide* s, SceneObject* root) {
    // The area is 1080 wide and 900 * 1.25 = 1125 high, to match the scale of the strip inside it.
    auto* area = Holder(root, "pitchArea", {1080, 900 * kPitchScale}, {0, -260});
    area->AddComponent<platform::Mask>()->SetShowMaskGraphic(false);
    area->AddComponent<platform::Image>()->SetColor({1, 1, 1, 0});
    s->customSwipe = area->AddComponent<CustomSwipe>();
    s->customSwipe->swipeTriggerDistance = 80;
    auto* strip = Holder(area, "strip", {MatchField::WIDTH, MatchField::HEIGHT}, {0, 0});
    // The scale sits on the strip, so positions below it stay in unscaled pitch units: a move of
    // 640 there is drawn as 800.
    strip->GetTransform().SetLocalScale({kPitchScale, kPitchScale, 1});
    // Both pitches hang on this one object, two pitch widths wide, so moving its x slides them
    // together.
    s->moveable = Faded(Holder(strip, "moveable", {MatchField::WIDTH * 2, MatchField::HEIGHT}, {0, 0}));
    s->homeFieldHolder =
        Holder(s->moveable, "homeFieldHolder", {MatchField::WIDTH, MatchField::HEIGHT}, {0, 0});
    // The away pitch sits one width to the right of the home pitch, so shifting moveable left by
    // one width puts it where the home pitch was.
    s->awayFieldHolder = Holder(s->moveable, "awayFieldHolder", {MatchField::WIDTH, MatchField::HEIGHT},
                                {MatchField::WIDTH, 0});
    s->tutArrow = &TemplateBlocks::Picture(root, "tutArrow", {80, 80}, ShapeSprites::Circle(80, true),
                                           {1, 0.8f, 0.1f, 1}, {0, 75})
                       ->GetSceneObject();
    // Stays off until PreMatch_Slide::SlideOver turns it on during the first visit.
    s->tutArrow->SetActive(false);
}

void BuildFooter(PreMatch_Slide* s, SceneObject* root) {
    s->character = Faded(Holder(root, "character", {160, 160}, {-430, -880}));
    TemplateBlocks::Picture(s->character, "characterPicture", {140, 140}, ShapeSprites::Circle(140, false),
                            {0.6f, 0.7f, 0.9f, 1});
    // A tiny holder at the origin, there to carry the fade; the panel inside keeps the same
    // coordinates it would have under the root.
    s->textField = Faded(Holder(root, "textField", {1, 1}, {0, 0}));
    s->personnel = Panel(s->textField, "personnel", {820, 150}, {90, -880});
    s->personnelText = Label(s->personnel, "personnelText", {780, 130}, 24, {0, 0});
    // Holds the kick-off button, the waiting panel, the blocked panel and the not-your-match label
    // around the same spot. All four start inactive, and PreMatch_Slide::OnData turns on the one
    // that applies.
    s->proceedPanel = Faded(Holder(root, "proceedPanel", {1040, 120}, {0, 370}));
    auto* proceed = s->proceedPanel;
    s->proceedToMatch = TemplateBlocks::Child(proceed, "proceedToMatch", {460, 100}, {0, 0})
                            ->GetSceneObject()
                            .AddComponent<PPMainButton>();
    s->proceedToMatch->GetSceneObject().SetActive(false);
    s->cantProceed = Panel(proceed, "cantProceed", {700, 100}, {0, 0});
    s->waitingForTeam = Label(s->cantProceed, "waitingForTeam", {660, 90}, 26, {0, 0});
    s->cantProceed->SetActive(false);
    s->proceedIsBlock = Panel(proceed, "proceedIsBlock", {900, 100}, {0, 0});
    s->proceedTextBlocked = Label(s->proceedIsBlock, "proceedTextBlocked", {860, 90}, 26, {0, 0});
    s->proceedIsBlock->SetActive(false);
    s->notYourMatch = Label(proceed, "notYourMatch", {900, 90}, 26, {0, 0});
    s->notYourMatch->GetSceneObject().SetActive(false);
}

} // namespace

SceneObject* PreMatch_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "PreMatch_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The helper returns the slide's rect, and the page object is two levels above it.
    auto* page = slideObject->Parent()->Parent();
    // The component has to exist before the builders run, since they write their pointers into it.
    auto* slide = slideObject->AddComponent<PreMatch_Slide>();
    BuildPitches(slide, slideObject);
    BuildHeader(slide, slideObject);
    BuildFooter(slide, slideObject);
    page->AddComponent<PreMatch_Page>()->pageState = PageState::MATCHES_NEXTMATCH_PREMATCH;
    // Activation comes after the part pointers and pageState are set, because
    // PreMatch_Slide::OnEnable uses the parts straight away.
    page->SetActive(true);
    return page;
}

void PreMatch_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    MatchField::RegisterTemplate();
}

} // namespace Quorvela
