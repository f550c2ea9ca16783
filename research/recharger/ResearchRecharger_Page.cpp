/*
 * Builds the recharger page in code: one slide with three chargers, a button under each, and the
 * heal bot with its movement targets. Build creates the slide component first and then, charger by
 * charger, appends a picture, a particle holder, a flash and a button to the slide's lists. The
 * same index therefore means the same charger in all four lists, which the slide relies on when it
 * matches them with its charger data. Everything starts in the empty look until the slide has
 * loaded its chargers.
 */
#include "research/recharger/ResearchRecharger_Page.h"

#include "research/recharger/HealBotController.h"
#include "research/recharger/ResearchRechargerButton.h"
#include "research/recharger/ResearchRecharger_Slide.h"

#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using P = TemplateBlocks;

const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
// The shared column centres: pictures, particles, flashes, buttons and heal bot targets are all
// placed from this table, so moving a charger means changing one number.
constexpr float kChargerX[] = {-345, 0, 345};

// Code-drawn chargers: a dark tube when empty, a lit one with a robot inside.
// A pod of the recharger, lit with energy when full, dark when empty.
platform::SpritePtr ChargerSprite(bool full, int i) {
    // The index counts from 0 and the picture names from 1: full with i = 0 gives pod_1_full.png,
    // empty with i = 2 gives pod_3_empty.png.
    return P::BuiltIn(
        ("pictures/recharger/pod_" + std::to_string(i + 1) + (full ? "_full" : "_empty") + ".png").c_str());
}

ResearchRechargerButton* BuildButton(SceneObject* parent, int i) {
    // Everything added below is a child of this holder and placed relative to it, so the group
    // moves as one.
    auto* rect = P::Child(parent, "button" + std::to_string(i), {320, 260}, {kChargerX[i], -430});
    auto* object = &rect->GetSceneObject();
    auto* button = object->AddComponent<ResearchRechargerButton>();
    button->labelTime = P::Caption(object, "labelTime", {300, 50}, 30, {0, 95});
    button->labelTime->SetColor(kLight);
    button->progressBar =
        P::Child(object, "progressBar", {280, 30}, {0, 45})->GetSceneObject().AddComponent<PPProgressBar>();
    // FREE is set along with an explicit size of 280 by 30 for the bar's own rectangle.
    button->progressBar->sizePreset = PPProgressBar::ProgressSquaresSize::FREE;
    button->button =
        P::Child(object, "button", {310, 100}, {0, -30})->GetSceneObject().AddComponent<PPMainButton>();
    button->leagueLevelBadge = P::Child(object, "leagueLevelBadge", {60, 60}, {100, -30})
                                   ->GetSceneObject()
                                   .AddComponent<PPLeagueLevelBadge>();
    button->cooldownCountdown = P::Caption(object, "cooldownCountdown", {300, 80}, 26, {0, -120});
    button->cooldownCountdown->SetColor(kLight);
    // The countdown component sits on the same object as its label. The button needs both
    // pointers: countdownObj to run the clock and cooldownCountdown to clear the text afterwards.
    button->countdownObj = button->cooldownCountdown->GetSceneObject().AddComponent<Countdown>();
    return button;
}

void BuildHealBot(ResearchRecharger_Slide* s, SceneObject* slide) {
    auto* root = &P::Child(slide, "healBotController", {1080, 900}, {0, 150})->GetSceneObject();
    auto* bot = root->AddComponent<HealBotController>();
    // Pointers to the bot's three separate vectors, so the loop can fill them by charger index.
    // Their order has to match the columns in kChargerX.
    std::vector<SceneObject*>* targets[] = {&bot->moveTargetsCharger1, &bot->moveTargetsCharger2,
                                            &bot->moveTargetsCharger3};
    for (int i = 0; i < 3; ++i)
        for (int side = 0; side < 2; ++side) {
            // Each charger gets two targets, A 120 units to the left at height 180 and B 120 units
            // to the right at height 20. For the first charger, at -345, they stand at x -465 and
            // -225.
            const float x = kChargerX[i] + (side == 0 ? -120.0f : 120.0f);
            auto* target = &P::Child(root, "moveTarget" + std::to_string(i + 1) + (side == 0 ? "A" : "B"),
                                     {10, 10}, {x, side == 0 ? 180.0f : 20.0f})
                                ->GetSceneObject();
            // The angles 10 and 350 are the same tilt in opposite directions, as 350 degrees
            // equals -10. The targets carry rotation as well as position.
            target->GetTransform().SetLocalEulerAngles({0, 0, side == 0 ? 10.0f : 350.0f});
            targets[i]->push_back(target);
        }
    // The model picture is a child of the holder and the Animator sits on the holder itself, so
    // the two can be changed separately.
    bot->healbotHolder = &P::Child(root, "healbotHolder", {90, 90}, {0, 0})->GetSceneObject();
    P::Picture(bot->healbotHolder, "model", {90, 90}, P::BuiltIn("pictures/recharger/heal_bot.png"));
    bot->anim = bot->healbotHolder->AddComponent<platform::Animator>();
    s->healBotController = bot;
}

} // namespace

SceneObject* ResearchRecharger_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "ResearchRecharger_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The page object is found by going up two levels from the slide, so this depends on the
    // nesting that PageWithOneSlide creates.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<ResearchRecharger_Slide>();
    s->spriteCharger1Full = ChargerSprite(true, 0);
    s->spriteCharger1Empty = ChargerSprite(false, 0);
    s->spriteCharger2Full = ChargerSprite(true, 1);
    s->spriteCharger2Empty = ChargerSprite(false, 1);
    s->spriteCharger3Full = ChargerSprite(true, 2);
    s->spriteCharger3Empty = ChargerSprite(false, 2);
    // Copies in column order, used for the first picture of each charger; the slide swaps the
    // sprite once it knows which chargers are filled.
    const platform::SpritePtr empty[] = {s->spriteCharger1Empty, s->spriteCharger2Empty,
                                         s->spriteCharger3Empty};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        s->imageChargers.push_back(P::Picture(slideObject, "imageCharger" + n, {300, 560}, empty[i],
                                              {1, 1, 1, 1}, {kChargerX[i], 100}));
        auto* particles =
            &P::Child(slideObject, "particleHolder" + n, {240, 480}, {kChargerX[i], 100})->GetSceneObject();
        // The four sparks rise diagonally from (-60, -150) in steps of 40 and 90, ending at (60,
        // 120), inside the 240 by 480 holder.
        for (int k = 0; k < 4; ++k)
            P::Picture(particles, "spark" + std::to_string(k), {24, 24}, P::Disc(24), {0.7f, 1, 1, 0.8f},
                       {-60.0f + 40.0f * static_cast<float>(k), -150.0f + 90.0f * static_cast<float>(k)});
        // Hidden from the start; the slide turns the holder on for a filled charger.
        particles->SetActive(false);
        s->particleHolders.push_back(particles);
        auto* flash = P::Picture(slideObject, "chamberFillFlash" + n, {300, 560},
                                 ShapeSprites::RoundedRect(300, 560, 60), {1, 1, 1, 1}, {kChargerX[i], 100});
        auto* group = flash->GetSceneObject().AddComponent<platform::FadeGroup>();
        // The flash covers the whole pod in opaque white, so its group starts at alpha 0 and is
        // kept from taking input while it lies there unseen.
        group->SetAlpha(0);
        group->SetBlocksInput(false);
        s->canvasGroupChamberFillFlashes.push_back(group);
        s->buttons.push_back(BuildButton(slideObject, i));
    }
    BuildHealBot(s, slideObject);
    page->AddComponent<ResearchRecharger_Page>()->pageState = PageState::RESEARCH_RECHARGER;
    // Activation is the last step, after the slide's lists, sprites and heal bot and the page
    // state have been set.
    page->SetActive(true);
    return page;
}

void ResearchRecharger_Page::RegisterTemplate() {
    // The key is the "Pages/" prefix plus LOAD_PATH, so here Build is registered under
    // Pages/ResearchRecharger_Page.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
