#include "research/buildchamber/ResearchBuildChamber_Page.h"

#include "research/buildchamber/ResearchBuildChamberSkillBar.h"
#include "research/buildchamber/ResearchBuildChamber_Slide.h"

#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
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

platform::Text* Caption(SceneObject* parent, const char* name, Vec2 size, float font, Vec2 at,
                        platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = P::Caption(parent, name, size, font, at, alignment);
    text->SetColor(kLight);
    return text;
}

PPMainButton* Button(SceneObject* parent, const char* name, Vec2 at) {
    return P::Child(parent, name, {460, 110}, at)->GetSceneObject().AddComponent<PPMainButton>();
}

// Twelve slots in four rows of three, slot 0 top left.
void BuildSlots(ResearchBuildChamber_Slide* s, SceneObject* content) {
    auto* slots = &P::Child(content, "slotsDefault", {1040, 560}, {0, 380})->GetSceneObject();
    for (int i = 0; i < ResearchBuildChamber_Slide::DNA_SLOTS_AMOUNT; ++i) {
        const float x = (i % 3 - 1) * 340.0f;
        const float y = 210.0f - (i / 3) * 140.0f;
        auto* slot = &P::Child(slots, "slot" + std::to_string(i), {320, 120}, {x, y})->GetSceneObject();
        s->skillButtons[i] = WidgetTemplates::BuildCustomButton(slot, "skillButton", {310, 110}, true);
        auto* badge = &P::Child(slot, "leagueLevelBadge", {70, 70}, {0, 0})->GetSceneObject();
        s->leagueLevelBadges[i] = badge->AddComponent<PPLeagueLevelBadge>();
        badge->SetActive(false);
    }
}

// The frame is 300 wide; the drawable length is twice that minus 5, so the fill reaches past it.
ResearchBuildChamberSkillBar* BuildBar(SceneObject* parent, int i, Vec2 at) {
    auto* frame = P::Child(parent, "skillBar" + std::to_string(i), {300, 30}, {at.x + 150, at.y});
    auto* bar = frame->GetSceneObject().AddComponent<ResearchBuildChamberSkillBar>();
    bar->barRect = frame;
    auto image = [&](const char* name, platform::Color colour) {
        auto* picture = P::Picture(&frame->GetSceneObject(), name, {0, 30}, nullptr, colour);
        auto* rect = platform::RectTransform::Of(&picture->GetSceneObject());
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        return picture;
    };
    P::Picture(&frame->GetSceneObject(), "barBack", {595, 30}, ShapeSprites::RoundedRect(595, 30, 6),
               {0.06f, 0.09f, 0.18f, 1})
        ->GetSceneObject()
        .GetTransform()
        .SetLocalPosition({147.5f, 0, 0});
    bar->imageFill = image("imageFill", {1, 1, 1, 1});
    bar->imageFillAdditional = image("imageFillAdditional", {0.35f, 0.85f, 0.45f, 1});
    bar->imageFillHighlight = image("imageFillHighlight", {1, 0.45f, 0, 1});
    bar->imageFillAdditional->GetSceneObject().SetActive(false);
    bar->imageFillHighlight->GetSceneObject().SetActive(false);
    return bar;
}

// The chamber's robot stands far from everything else, seen by a camera of its own on the robot's
// layer, and shows in a picture behind the slots.
void BuildRobotStudio(ResearchBuildChamber_Slide* s, SceneObject* content, SceneObject* page) {
    const int layer = ResearchBuildChamber_Slide::ROBOT_RENDER_LAYER;
    auto* picture = P::Child(content, "robotView", {420, 560}, {0, 380})
                        ->GetSceneObject()
                        .AddComponent<platform::RawImage>();
    picture->SetRaycastTarget(false);
    auto* studio = SceneObject::Create("robotStudio", page);
    studio->GetTransform().SetLocalPosition({-1000, 0, 0});
    s->robotSpawnPoint = SceneObject::Create("robotSpawnPoint", studio);
    auto* light = SceneObject::Create("robotLight", studio);
    light->GetTransform().SetLocalEulerAngles({35, 20, 0});
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
    auto* cameraObject = SceneObject::Create("robotCamera", studio);
    cameraObject->GetTransform().SetLocalPosition({0, 1.0f, -3.6f});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 38;
    camera->cullingMask = platform::Layers::Mask(layer);
    camera->backgroundColor = {0, 0, 0, 0};
    auto target = platform::RenderTexture::Create(300, 400, 16, "robotView");
    camera->SetTargetTexture(target);
    picture->SetTexture(target);
}

void BuildStatView(ResearchBuildChamber_Slide* s, SceneObject* content) {
    auto* box = &P::Child(content, "infoBoxRect", {1000, 620}, {0, -200})->GetSceneObject();
    P::Picture(box, "panel", {1000, 620}, ShapeSprites::RoundedRect(1000, 620, 40), kPanel);
    s->statView = &P::Child(box, "statView", {960, 600}, {0, 0})->GetSceneObject();
    for (int i = 0; i < 8; ++i) {
        const float y = 250.0f - i * 50.0f;
        s->labelSkillNames[i] = Caption(s->statView, ("labelSkillName" + std::to_string(i)).c_str(),
                                        {300, 44}, 26, {-320, y}, platform::TextAlignment::Right);
        s->skillBars[i] = BuildBar(s->statView, i, {-140, y});
    }
    s->labelBrutalityValue = Caption(s->statView, "labelBrutalityValue", {300, 50}, 28, {-130, -170},
                                     platform::TextAlignment::Right);
    s->labelBrutalityGainValue = Caption(s->statView, "labelBrutalityGainValue", {100, 40}, 24, {-130, -205});
    s->imageAlignment = P::Picture(s->statView, "imageAlignment", {50, 50}, nullptr, kLight);
    s->imageAlignment->GetSceneObject().GetTransform().SetLocalPosition({60, -170, 0});
    s->labelAlignmentValue = Caption(s->statView, "labelAlignmentValue", {80, 50}, 28, {110, -170});
    s->labelProtectionValue = Caption(s->statView, "labelProtectionValue", {300, 50}, 28, {320, -170},
                                      platform::TextAlignment::Left);
    s->labelProtectionGainValue =
        Caption(s->statView, "labelProtectionGainValue", {100, 40}, 24, {320, -205});
    s->spritePesonalityBrutality = ShapeSprites::RoundedRect(50, 50, 25);
    s->spritePesonalityProtection = ShapeSprites::RoundedRect(50, 50, 8);
    s->labelOverclockEnergy = Caption(s->statView, "labelOverclockEnergy", {940, 50}, 28, {0, -230});
    // The circle sits in a holder of its own, so a new user's skill word can lift it a little.
    auto* holder = &P::Child(s->statView, "skillCircleHolder", {140, 180}, {-400, -170})->GetSceneObject();
    auto* circle = &P::Child(holder, "skillCircleCenter", {140, 140}, {0, 0})->GetSceneObject();
    s->skillCircleCenter = circle->AddComponent<PPSkillCircle>();
    s->labelNewUserSkillDescription =
        Caption(holder, "labelNewUserSkillDescription", {200, 40}, 22, {0, -80});
    s->labelStatViewEmpty = Caption(box, "labelStatViewEmpty", {900, 400}, 30, {0, 0});
}

} // namespace

SceneObject* ResearchBuildChamber_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "ResearchBuildChamber_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<ResearchBuildChamber_Slide>();
    s->fadeParent = &P::Child(slideObject, "fadeParent", {1080, 1600}, {0, 40})->GetSceneObject();
    auto* content = s->fadeParent;
    // Two tap catchers around the slots: above them and over the info box.
    const Vec2 catchers[2][2] = {{{1080, 200}, {0, 700}}, {{1080, 640}, {0, -200}}};
    for (int i = 0; i < 2; ++i) {
        auto* catcher =
            &P::Child(content, "buttonResetCollider" + std::to_string(i), catchers[i][0], catchers[i][1])
                 ->GetSceneObject();
        P::Input(catcher)->OnButtonClick = [s] { s->ResetPendingSlot(); };
        s->buttonResetColliders[i] = catcher;
    }
    BuildRobotStudio(s, content, page);
    auto* effect = &P::Child(content, "robotEffectAnimator", {10, 10}, {0, 380})->GetSceneObject();
    s->robotEffectAnimator = effect->AddComponent<platform::Animator>();
    effect->SetActive(false);
    s->labelOverclockHeader = Caption(content, "labelOverclockHeader", {1000, 70}, 36, {0, 720});
    BuildSlots(s, content);
    BuildStatView(s, content);
    s->buttonBuild = Button(content, "buttonBuild", {-100, -620});
    s->buttonClear = WidgetTemplates::BuildCustomButton(content, "buttonClear", {140, 110}, true);
    s->buttonClear->GetSceneObject().GetTransform().SetLocalPosition({260, -620, 0});
    auto* clearIcon = P::Caption(&s->buttonClear->GetSceneObject(), "clearIcon", {80, 80}, 48);
    clearIcon->SetText("\u2716");
    clearIcon->SetColor({0.25f, 0.25f, 0.3f, 1});

    s->errorView = &P::Child(slideObject, "errorView", {960, 700}, {0, 100})->GetSceneObject();
    P::Picture(s->errorView, "panel", {960, 700}, ShapeSprites::RoundedRect(960, 700, 40), kPanel);
    s->labelErrorHeader = Caption(s->errorView, "labelErrorHeader", {880, 120}, 40, {0, 220});
    s->labelErrorDescription = Caption(s->errorView, "labelErrorDescription", {880, 200}, 30, {0, 40});
    s->buttonError = Button(s->errorView, "buttonError", {0, -220});
    s->buttonBlockerScreen = &P::Child(slideObject, "buttonBlockerScreen", {1080, 1920})->GetSceneObject();
    P::Input(s->buttonBlockerScreen);
    s->buttonBlockerScreen->SetActive(false);

    page->AddComponent<ResearchBuildChamber_Page>()->pageState = PageState::RESEARCH_BUILD_CHAMBER;
    page->SetActive(true);
    return page;
}

void ResearchBuildChamber_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
