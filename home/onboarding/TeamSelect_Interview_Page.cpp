/*
 * Builds the interview page's object tree in code and hands the slide pointers to the parts it
 * animates. Build makes the page and its slide object, adds the slide component, lets BuildIntro
 * and BuildQuestions fill its fields, and activates the page last. RegisterTemplate publishes
 * Build as a resource, so the page is made when that resource is asked for. Sizes and positions
 * here have to agree with the slide's animations, which move some parts to fixed coordinates.
 */
#include "home/onboarding/TeamSelect_Interview_Page.h"

#include "home/onboarding/TeamSelect_Interview_Slide.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/TextRevealer.h"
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

const platform::Color kLight{0.94f, 0.95f, 0.98f, 1};
const platform::Color kBubble{0.96f, 0.97f, 1.0f, 1};
const platform::Color kDark{0.08f, 0.1f, 0.16f, 1};

// Makes an empty sized child and returns its scene object, the form that the other helpers take as
// a parent.
SceneObject* Holder(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position = {0, 0}) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

platform::FadeGroup* FadeHolder(SceneObject* parent, const std::string& name, Vec2 size,
                                Vec2 position = {0, 0}) {
    return Holder(parent, name, size, position)->AddComponent<platform::FadeGroup>();
}

// Text wraps inside the given size, so a long translation grows in lines and not in width. The
// default colour is light; the intro bubble passes the dark one, as its background is nearly
// white.
platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float fontSize, Vec2 position,
                      platform::Color color = kLight) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position);
    text->SetColor(color);
    text->SetWordWrapping(true);
    return text;
}

// The bubble the interviewer speaks in: a plain shape in its colour.
platform::SpritePtr Bubble(Vec2 size, platform::Color color) {
    return TemplateBlocks::Tinted(
        ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 28), color);
}

void BuildIntro(TeamSelect_Interview_Slide* s, SceneObject* slide) {
    s->introTalk = Holder(slide, "introTalk", {1080, 900});
    // This x is only the layout's value: the intro animation puts the holder at -500 and slides it
    // to 22. The fade group added below is looked up on this same object by the slide, so it must
    // stay here and not move to a child.
    s->leftSideInterviewer = Holder(s->introTalk, "leftSideInterviewer", {360, 560}, {-420, -40});
    s->leftSideInterviewer->AddComponent<platform::FadeGroup>();
    // The holder slides to x 22; the figure stands to the left of it.
    TemplateBlocks::Picture(s->leftSideInterviewer, "interviewerImage", {320, 500},
                            TemplateBlocks::BuiltIn("pictures/interview/interviewer.png"), {1, 1, 1, 1},
                            {-300, -110});
    // The y of 234 is also where the slide's drop animation ends; change both together.
    s->speechBubbleHolder = Holder(s->introTalk, "speechBubbleHolder", {640, 280}, {180, 234});
    s->speechBubbleHolder->AddComponent<platform::FadeGroup>();
    TemplateBlocks::Picture(s->speechBubbleHolder, "bubble", {640, 280}, Bubble({640, 280}, kBubble));
    s->introLabel = Label(s->speechBubbleHolder, "introLabel", {580, 240}, 30, {0, 0}, kDark);
    s->canvasGroupIntroButtons = FadeHolder(s->introTalk, "canvasGroupIntroButtons", {600, 300}, {200, -220});
    auto* buttons = &s->canvasGroupIntroButtons->GetSceneObject();
    // Each intro button sits in a slot of its own because the slide animates the button's local x
    // from 1000 to 0. Zero is the slot's place, so the slot decides where the button comes to
    // rest.
    s->buttonIntroStart = WidgetTemplates::BuildCustomButton(
        Holder(buttons, "startSlot", {440, 110}, {0, 60}), "buttonIntroStart", {440, 110});
    s->buttonIntroHaveTeamAlready = WidgetTemplates::BuildCustomButton(
        Holder(buttons, "recoverSlot", {440, 90}, {0, -80}), "buttonIntroHaveTeamAlready", {440, 90});
}

// Builds one answer, a picture with a text and a button below it, and stores the parts in the left
// or right fields. The two sides mirror each other at x -300 and 300. The pictures set here belong
// to question 1; the slide keeps them on its first enable, before later questions replace them.
void BuildChoice(TeamSelect_Interview_Slide* s, SceneObject* choices, bool left) {
    const float x = left ? -300.0f : 300.0f;
    const std::string side = left ? "Left" : "Right";
    auto* holder = Holder(choices, "choice" + side, {460, 560}, {x, -40});
    auto* image = TemplateBlocks::Picture(
        holder, "choice" + side + "Image", {420, 300},
        TemplateBlocks::BuiltIn(left ? "pictures/interview/defence.png" : "pictures/interview/attack.png"),
        {1, 1, 1, 1}, {0, 110});
    // The picture is an input of its own beside the button: it must be a raycast target for its
    // click behaviour to receive taps.
    image->SetRaycastTarget(true);
    auto* tap = TemplateBlocks::Input(&image->GetSceneObject());
    auto* text = Label(holder, "choice" + side + "Text", {440, 110}, 24, {0, -110});
    auto* button = WidgetTemplates::BuildCustomButton(holder, "choice" + side + "Button", {360, 90});
    // The button is built without a position, so it is moved below the text afterwards.
    button->mainRectTransform->SetAnchoredPosition({0, -220});
    if (left) {
        s->choiceLeftImage = image;
        s->clickBehaviourLeft = tap;
        s->choiceLeftText = text;
        s->choiceLeftButton = button;
    } else {
        s->choiceRightImage = image;
        s->clickBehaviourRight = tap;
        s->choiceRightText = text;
        s->choiceRightButton = button;
    }
}

void BuildQuestions(TeamSelect_Interview_Slide* s, SceneObject* slide) {
    s->questionsObj = Holder(slide, "questionsObj", {1400, 300}, {0, 330});
    s->questionText = Label(s->questionsObj, "questionText", {1100, 160}, 32, {0, 20});
    // The revealer sits on the same object as the text it reveals.
    s->textRevealer = s->questionText->GetSceneObject().AddComponent<TextRevealer>();
    // The strip is as wide as one square size per question, so it follows QUESTION_COUNT.
    s->stepSquares = TemplateBlocks::Squares(
        s->questionsObj, "stepSquares",
        {ProgressSquares::SIZE_X * TeamSelect_Interview_Slide::QUESTION_COUNT, ProgressSquares::SIZE_Y},
        {0, -110});
    // Questions and answers stay inactive through the intro; StartInterview turns both on.
    s->questionsObj->SetActive(false);

    s->choicesObj = FadeHolder(slide, "choicesObj", {1400, 620}, {0, -120});
    BuildChoice(s, &s->choicesObj->GetSceneObject(), true);
    BuildChoice(s, &s->choicesObj->GetSceneObject(), false);
    s->choicesObj->GetSceneObject().SetActive(false);

    s->selectedChoiceObj = FadeHolder(slide, "selectedChoiceObj", {600, 600}, {0, -120});
    auto* chosen = &s->selectedChoiceObj->GetSceneObject();
    s->effecHolder = FadeHolder(chosen, "effecHolder", {560, 560});
    TemplateBlocks::Picture(&s->effecHolder->GetSceneObject(), "glow", {560, 560},
                            TemplateBlocks::Tinted(TemplateBlocks::Disc(560), {1, 0.85f, 0.3f, 0.35f}));
    // No sprite yet: the slide copies in the picture of the answer that was pressed.
    s->selectedChoiceImage =
        TemplateBlocks::Picture(chosen, "selectedChoiceImage", {420, 300}, nullptr, {1, 1, 1, 1}, {0, 60});
    // The line is laid out at full length; the slide scales its x from 0 to 1 to draw it.
    s->lineObject = &TemplateBlocks::Picture(chosen, "lineObject", {420, 6}, ShapeSprites::Plain(),
                                             {1, 0.85f, 0.3f, 1}, {0, -110})
                         ->GetSceneObject();
    s->selectedChoiceText = Label(chosen, "selectedChoiceText", {500, 100}, 28, {0, -170});
    chosen->SetActive(false);

    s->outroObj = Holder(slide, "outroObj", {800, 200}, {0, -120});
    s->outroObj->SetActive(false);
    // In these names A is the left answer's picture and B the right one's, for questions 2 and 3.
    s->interViewImage2A = TemplateBlocks::BuiltIn("pictures/interview/academy.png");
    s->interviewImage2B = TemplateBlocks::BuiltIn("pictures/interview/signings.png");
    s->interViewImage3A = TemplateBlocks::BuiltIn("pictures/interview/care.png");
    s->interviewImage3B = TemplateBlocks::BuiltIn("pictures/interview/push.png");
}

} // namespace

SceneObject* TeamSelect_Interview_Page::Build(SceneObject* parent) {
    // The parts are wired before the behaviours wake.
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "TeamSelect_Interview_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide object lies two levels below the page, so the page is its parent's parent.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<TeamSelect_Interview_Slide>();
    BuildIntro(slide, slideObject);
    BuildQuestions(slide, slideObject);
    page->AddComponent<TeamSelect_Interview_Page>()->pageState = PageState::TEAM_SELECT_INTERVIEW;
    // Activation comes last: the slide's OnEnable reads the pointers and skips the null ones, so
    // parts wired later would miss their setup.
    page->SetActive(true);
    return page;
}

void TeamSelect_Interview_Page::RegisterTemplate() {
    // The key is "Pages/TeamSelect_Interview_Page". The function is registered and not a built
    // page, so nothing is created here.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
