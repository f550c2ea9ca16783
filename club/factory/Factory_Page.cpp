/*
 * Assembles the factory page in code and registers it as a template for the page loader. Build
 * creates a page with one slide, adds a Factory_Slide to it, and then BuildFactoryPicture and
 * BuildControls create the scene objects and store pointers to them in that slide's public fields.
 * The slide later drives everything through those fields, so a part that is not assigned here
 * stays out of its animations and layouts. The parts shown only at certain steps are switched off
 * at the end of BuildControls, and the slide turns them on once its data has loaded.
 */
#include "club/factory/Factory_Slide.h"

#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// Returns the scene object instead of its rectangle, so callers can add a component or children
// straight away.
SceneObject* Group(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

platform::Text* Caption(SceneObject* parent, const std::string& name, Vec2 size, float font, Vec2 position) {
    auto* text = TemplateBlocks::Caption(parent, name, size, font, position);
    text->SetColor(kLight);
    return text;
}

// One of the factory's drawn parts, in its own colours.
SceneObject* Part(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position,
                  const char* picture) {
    // A white tint leaves the picture's colours unchanged, unlike the discs below, which take
    // their colour from the tint.
    return &TemplateBlocks::Picture(parent, name, size, TemplateBlocks::BuiltIn(picture), {1, 1, 1, 1},
                                    position)
                ->GetSceneObject();
}

// The production: the factory shakes for two seconds; the clip's last moment ends it.
std::shared_ptr<const platform::AnimatorController> ProductionAnimation() {
    // The curve finds its target by the name "factoryBody", so that name must match the child made
    // in BuildFactoryPicture. Keys are joined by straight lines: at 0.25 s the angle is 1.5,
    // halfway from 0 to 3.
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = Factory_Slide::ANIMATION;
    clip->length = 2;
    clip->curves.push_back(
        {"factoryBody", "rotation.z",
         platform::AnimationCurve::Linear({{0, 0}, {0.5f, 3}, {1, -3}, {1.5f, 3}, {2, 0}})});
    // The event sits at second 2, equal to the clip's length. Factory_Slide waits for this event
    // name to open the rewards, so without it a production would play and then stop there.
    clip->events.push_back({2, Factory_Slide::ANIMATION_END_EVENT, ""});
    auto controller = std::make_shared<platform::AnimatorController>();
    // Idle has no clip and is the starting state, so the factory stands still until the slide
    // plays the state named ANIMATION.
    controller->layers.push_back(
        {"Base", {{"Idle", nullptr, 1, ""}, {Factory_Slide::ANIMATION, clip, 1, ""}}, "Idle", {}});
    return controller;
}

// Seven battery pictures from green (full) to red (empty).
std::vector<platform::SpritePtr> BatteryPictures() {
    // The order matters: Factory_Slide::BatteryIndex returns 0 to 6 as a position in this list, 0
    // for the longest wait. Red rises and green falls with the index: picture 0 is (0.2, 0.85,
    // 0.25), picture 3 is (0.55, 0.55, 0.25) and picture 6 is (0.9, 0.25, 0.25).
    std::vector<platform::SpritePtr> pictures;
    for (int i = 0; i < 7; ++i) {
        const float empty = static_cast<float>(i) / 6;
        pictures.push_back(TemplateBlocks::Tinted(ShapeSprites::RoundedRect(120, 200, 20),
                                                  {0.2f + 0.7f * empty, 0.85f - 0.6f * empty, 0.25f, 1}));
    }
    return pictures;
}

// Creates the picture with its animator, arms, explosions and shards. The iron block is a child of
// the body and shakes with it, while the arms hang on the picture itself and stay still during the
// shake.
void BuildFactoryPicture(Factory_Slide* s, SceneObject* slide) {
    auto* picture = Group(slide, "factoryPicture", {1000, 900}, {0, 380});
    s->animator = picture->AddComponent<platform::Animator>();
    s->animator->SetController(ProductionAnimation());
    auto* body = Part(picture, "factoryBody", {700, 520}, {0, -60}, "pictures/factory/factory_body.png");
    s->ironBrokenObj = Part(body, "ironBrokenObj", {300, 200}, {0, 60}, "pictures/factory/iron_block.png");
    // The positions given to both arms are their resting places. The slide reads them when it is
    // enabled, lifts the arms to y 740 and drops them back to 260.
    s->leftGun = Part(picture, "leftGun", {120, 300}, {-330, 260}, "pictures/factory/robot_arm.png");
    s->leftGun->GetTransform().SetLocalEulerAngles({0, 0, -12});
    s->rightGun = Part(picture, "rightGun", {120, 300}, {330, 260}, "pictures/factory/robot_arm.png");
    s->revealExplosion = &TemplateBlocks::Picture(picture, "revealExplosion", {80, 80},
                                                  TemplateBlocks::Disc(80), {1, 0.9f, 0.5f, 0.8f}, {0, 0})
                              ->GetSceneObject();
    s->revealExplosion2 = &TemplateBlocks::Picture(picture, "revealExplosion2", {80, 80},
                                                   TemplateBlocks::Disc(80), {1, 1, 1, 0.6f}, {0, 0})
                               ->GetSceneObject();
    // The reveal's shards: one burst each time the reveal plays.
    s->shardParticles = TemplateBlocks::Child(picture, "shardParticles", {10, 10})
                            ->GetSceneObject()
                            .AddComponent<platform::ParticleSystem>();
    s->shardParticles->looping = false;
    s->shardParticles->duration = 1;
    // With no steady emission and no looping, the burst of 40 at time 0 is all that one play
    // throws. The start speed is set by the slide just before it plays the burst.
    s->shardParticles->emissionRate = 0;
    s->shardParticles->bursts = {{0, 40}};
    s->shardParticles->startLifetime = 0.8f;
    s->shardParticles->startSize = 18;
    s->shardParticles->coneAngle = 180;
    s->shardParticles->gravity = {0, -600, 0};
    s->shardParticles->startColor = {0.7f, 0.72f, 0.78f, 1};
    ParticlePictures::Give(*s->shardParticles, ParticlePictures::SHARD);
    for (auto* explosion : {s->revealExplosion, s->revealExplosion2}) {
        // The explosions start at scale zero and inactive. The slide activates them and grows them
        // to scale 5, which makes an 80 unit disc 400 wide.
        explosion->GetTransform().SetLocalScale({0, 0, 0});
        explosion->SetActive(false);
    }
}

void BuildControls(Factory_Slide* s, SceneObject* slide) {
    s->batterySprites = BatteryPictures();
    // The image starts with the first, full picture, until the slide picks one by the seconds
    // left.
    s->batteryImg = TemplateBlocks::Picture(slide, "batteryImg", {120, 200}, s->batterySprites.front(),
                                            {1, 1, 1, 1}, {420, 600});
    // Both labels below are children of this group, so showing or hiding the group does the same
    // to the text and the timer.
    s->upgradingFacObj = Group(slide, "upgradingFacObj", {900, 120}, {0, -180});
    s->upgradingLabel = Caption(s->upgradingFacObj, "upgradingLabel", {900, 50}, 28, {0, 30});
    s->upgradingTimerLabel = Caption(s->upgradingFacObj, "upgradingTimerLabel", {900, 60}, 40, {0, -30});
    // The countdown lives on the timer label's own object; the slide sets its seconds and starts
    // it in SetTimerSeconds.
    s->upgradingCountdown = s->upgradingTimerLabel->GetSceneObject().AddComponent<Countdown>();
    // The start, skip and build buttons share the position (0, -320), because each belongs to a
    // different state of the factory.
    s->startProductionBtn =
        Group(slide, "startProductionBtn", {500, 120}, {0, -320})->AddComponent<PPMainButton>();
    s->skipTimerBtn =
        Group(slide, "skipTimerBtn", {520, 120}, {0, -320})->AddComponent<PPMainButtonDivided>();
    s->tutorialBuildFactoryBtn =
        Group(slide, "tutorialBuildFactoryBtn", {560, 120}, {0, -320})->AddComponent<PPMainButtonDivided>();
    s->currentLevelLabel = Caption(slide, "currentLevelLabel", {900, 60}, 36, {0, -470});
    s->nextLevelLabel = Caption(slide, "nextLevelLabel", {400, 40}, 24, {0, -530});
    s->maxLevelLabel = Caption(slide, "maxLevelLabel", {900, 60}, 36, {0, -500});
    s->upgradeFactoryBtn =
        Group(slide, "upgradeFactoryBtn", {500, 120}, {0, -640})->AddComponent<PPMainButton>();
    // Only the steps of the screen show these.
    for (auto* object :
         {s->upgradingFacObj, &s->startProductionBtn->GetSceneObject(), &s->skipTimerBtn->GetSceneObject(),
          &s->tutorialBuildFactoryBtn->GetSceneObject(), &s->currentLevelLabel->GetSceneObject(),
          &s->nextLevelLabel->GetSceneObject(), &s->maxLevelLabel->GetSceneObject(),
          &s->upgradeFactoryBtn->GetSceneObject(), &s->batteryImg->GetSceneObject()})
        object->SetActive(false);
}

} // namespace

SceneObject* Factory_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "Factory_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide sits two levels below the page object, so the page is its parent's parent. A
    // change to that nesting in PageWithOneSlide has to be followed here.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<Factory_Slide>();
    BuildFactoryPicture(s, slideObject);
    BuildControls(s, slideObject);
    page->AddComponent<Factory_Page>()->pageState = PageState::RESEARCH_FACTORY;
    // Activated last, when the slide's fields are filled: its OnEnable sets up only the buttons
    // and arms whose pointers are already there.
    page->SetActive(true);
    return page;
}

// Stores Build under the page's path without running it. This has to happen before the page is
// first requested by that path.
void Factory_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
