/*
 * Builds the build chamber page in code and registers it as a template. Build creates the page and
 * its slide, then helpers add the parts and store their pointers in the slide, which works with
 * them afterwards. The robot stands in a separate 3D studio and reaches the page through a render
 * texture. BuildSlots must run before BuildCanisterRow, which receives its flash groups, and both
 * take their coordinates from SlotPosition so that canisters land on the slots.
 */
#include "research/buildchamber/ResearchBuildChamber_Page.h"

#include "research/buildchamber/ResearchBuildChamberCanisters.h"
#include "research/buildchamber/ResearchBuildChamberSkillBar.h"
#include "research/buildchamber/ResearchBuildChamber_Slide.h"

#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using P = TemplateBlocks;

const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
// The slot columns stand left and right of the robot, whose picture takes the middle between them.
constexpr float kSlotsY = 380;
// A column frame 336 wide centred at 365 spans 197 to 533. That clears the robot picture, which
// ends at 195, and stays inside the page's half width of 540.
constexpr float kSlotColumnX = 365;
// Slots are 96 high, so this step leaves a gap of 10 between rows.
constexpr float kSlotRowStep = 106;
// The canister row's own units: 0.45 between canisters is 90 points on the page.
constexpr float kRowScale = 200;
// The chamber's 3D space counts in thousandths of the studio's metres, so the build sequence's
// positions land near the robot.
constexpr float kChamberUnit = 0.001f;

// Gives a slot's centre relative to a parent that is itself centred on kSlotsY. Slot 0 lies at
// (-365, 265), slot 5 at (-365, -265), and slot 6 starts the right column at (365, 265). Changing
// the order here moves the slots and the canisters' landing points together.
Vec2 SlotPosition(int i) {
    const float x = i < 6 ? -kSlotColumnX : kSlotColumnX;
    return {x, 2.5f * kSlotRowStep - (i % 6) * kSlotRowStep};
}

platform::Text* Caption(SceneObject* parent, const char* name, Vec2 size, float font, Vec2 at,
                        platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = P::Caption(parent, name, size, font, at, alignment);
    text->SetColor(kLight);
    return text;
}

PPMainButton* Button(SceneObject* parent, const char* name, Vec2 at) {
    return P::Child(parent, name, {460, 110}, at)->GetSceneObject().AddComponent<PPMainButton>();
}

// Twelve slots in two columns of six beside the robot, slot 0 top left, slots 6 to 11 on the right. The
// overclock layout only changes the frames behind the columns.
using Flashes = std::array<platform::FadeGroup*, ResearchBuildChamber_Slide::DNA_SLOTS_AMOUNT>;

// Fills the slide's slot arrays, all by the same index, and returns the flash groups for the
// canister row, as the slide itself does not receive them here.
Flashes BuildSlots(ResearchBuildChamber_Slide* s, SceneObject* content) {
    Flashes flashes{};
    auto frames = [&](const char* name, platform::Color colour) {
        auto* layout = &P::Child(content, name, {1080, 640}, {0, kSlotsY})->GetSceneObject();
        for (float x : {-kSlotColumnX, kSlotColumnX})
            P::Picture(layout, x < 0 ? "frameLeft" : "frameRight", {336, 650},
                       ShapeSprites::RoundedRect(336, 650, 30), colour, {x, 0});
        return layout;
    };
    s->slotsDefault = frames("slotsDefault", {0.10f, 0.15f, 0.27f, 0.85f});
    s->slotsOverclock = frames("slotsOverclock", {0.30f, 0.12f, 0.32f, 0.85f});
    // Both layouts occupy the same place, so one has to be hidden; the default one is shown at
    // first.
    s->slotsOverclock->SetActive(false);
    auto* slots = &P::Child(content, "slots", {1080, 640}, {0, kSlotsY})->GetSceneObject();
    for (int i = 0; i < ResearchBuildChamber_Slide::DNA_SLOTS_AMOUNT; ++i) {
        const Vec2 at = SlotPosition(i);
        auto* slot = &P::Child(slots, "slot" + std::to_string(i), {320, 96}, at)->GetSceneObject();
        auto* back = P::Picture(slot, "lockedPlayerBackground", {310, 86},
                                ShapeSprites::RoundedRect(310, 86, 30), {0.36f, 0.42f, 0.56f, 1});
        s->lockedPlayerBackgrounds[i] = &back->GetSceneObject();
        s->lockedPlayerBackgrounds[i]->SetActive(false);
        s->skillButtons[i] = WidgetTemplates::BuildCustomButton(slot, "skillButton", {310, 86}, true);
        // Parented to the button, so it moves and hides with it. At -122 the 48 wide icon starts
        // at -146, which is 9 points inside the button's left edge at -155.
        auto* icon = P::Picture(&s->skillButtons[i]->GetSceneObject(), "rarityIcon", {48, 48}, nullptr,
                                {1, 1, 1, 1}, {-122, 0});
        // The icon covers part of the button and would otherwise catch taps meant for it.
        icon->SetRaycastTarget(false);
        icon->GetSceneObject().SetActive(false);
        s->skillButtonRarityIcons[i] = icon;
        auto* badge = &P::Child(slot, "leagueLevelBadge", {64, 64}, {0, 0})->GetSceneObject();
        s->leagueLevelBadges[i] = badge->AddComponent<PPLeagueLevelBadge>();
        // The badge's disc is drawn larger than its place; shown smaller, it stays within the slot's height.
        badge->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
        badge->SetActive(false);
        // Added last in the slot so that it lies over the button and badge, and a little larger
        // than the slot's background so that the glow shows around it.
        auto* flash = P::Picture(slot, "flash", {330, 106}, ShapeSprites::RoundedRect(330, 106, 34),
                                 {0.75f, 0.95f, 1, 0.9f});
        // The flash covers the whole button even while it is transparent, so it must let taps
        // through.
        flash->SetRaycastTarget(false);
        flashes[i] = flash->GetSceneObject().AddComponent<platform::FadeGroup>();
        // Invisible until a canister's flight triggers the flash effect on this group.
        flashes[i]->SetAlpha(0);
    }
    return flashes;
}

// The frame is 300 wide; the drawable length is twice that minus 5, so the fill reaches past it.
ResearchBuildChamberSkillBar* BuildBar(SceneObject* parent, int i, Vec2 at) {
    // The position passed in is the bar's left end, so half the frame's width is added to get its
    // centre. A bar at -140 has its frame from -140 to 160, and its drawable length of 595 reaches
    // 455, inside the stat view's half width of 480.
    auto* frame = P::Child(parent, "skillBar" + std::to_string(i), {300, 30}, {at.x + 150, at.y});
    auto* bar = frame->GetSceneObject().AddComponent<ResearchBuildChamberSkillBar>();
    bar->barRect = frame;
    auto image = [&](const char* name, platform::Color colour) {
        // Starts with no width, as the skill bar sets the lengths later. The height of 30 matters
        // from the start, because the bar reads it back from imageFill whenever it resizes an
        // image.
        auto* picture = P::Picture(&frame->GetSceneObject(), name, {0, 30}, nullptr, colour);
        auto* rect = platform::RectTransform::Of(&picture->GetSceneObject());
        // Anchor and pivot both sit at the middle of the left edge, so a change of width extends
        // the image to the right and leaves its start in place.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        return picture;
    };
    // The back is as long as the longest fill, 300 * 2 - 5 = 595. Shifted by 147.5 it starts at
    // 147.5 - 297.5 = -150, exactly the frame's left edge.
    P::Picture(&frame->GetSceneObject(), "barBack", {595, 30}, ShapeSprites::RoundedRect(595, 30, 6),
               {0.06f, 0.09f, 0.18f, 1})
        ->GetSceneObject()
        .GetTransform()
        .SetLocalPosition({147.5f, 0, 0});
    // The gain and the highlight are created after the fill so that they are drawn over its left
    // part; in the opposite order the fill would cover them.
    bar->imageFill = image("imageFill", {1, 1, 1, 1});
    bar->imageFillAdditional = image("imageFillAdditional", {0.35f, 0.85f, 0.45f, 1});
    bar->imageFillHighlight = image("imageFillHighlight", {1, 0.45f, 0, 1});
    bar->imageFillAdditional->GetSceneObject().SetActive(false);
    bar->imageFillHighlight->GetSceneObject().SetActive(false);
    return bar;
}

platform::ParticleSystem* Particles(SceneObject* parent, const char* name, platform::Color colour, float size,
                                    float rate) {
    auto* system = SceneObject::Create(name, parent)->AddComponent<platform::ParticleSystem>();
    // Emission starts with the object, so switching the parent object on is enough to start an
    // effect.
    system->playOnAwake = true;
    system->startColor = colour;
    system->startSize = size;
    system->emissionRate = rate;
    system->startSpeed = 0.6f;
    // Rate times lifetime gives the number of particles alive at once: the idle effect's 12 per
    // second settles at about 18, the build effect's 60 at about 90 for each system.
    system->startLifetime = 1.5f;
    system->coneAngle = 80;
    ParticlePictures::Give(*system);
    return system;
}

// The chamber's robot stands far from everything else, seen by a camera of its own on the robot's
// layer, and shows in a picture between the slot columns. Its idle effect, the floor of its cylinder and
// the build effect stand with it.
void BuildRobotStudio(ResearchBuildChamber_Slide* s, SceneObject* slide, SceneObject* page) {
    const int layer = ResearchBuildChamber_Slide::ROBOT_RENDER_LAYER;
    auto* picture = P::Child(slide, "robotView", {390, 520}, {0, kSlotsY + 40})
                        ->GetSceneObject()
                        .AddComponent<platform::RawImage>();
    // The picture is there to be looked at and must not take taps.
    picture->SetRaycastTarget(false);
    auto* studio = SceneObject::Create("robotStudio", page);
    studio->GetTransform().SetLocalPosition({-1000, 0, 0});
    auto* chamber = SceneObject::Create("chamberSpace", studio);
    chamber->GetTransform().SetLocalScale({kChamberUnit, kChamberUnit, kChamberUnit});
    // Cancels the chamber's scale for what is placed inside: 0.001 * 1000 = 1, so a model under
    // the spawn point keeps its real size, while a position of 500 in chamber space is half a unit
    // in the studio.
    const float metre = 1 / kChamberUnit;
    s->robotSpawnPoint = SceneObject::Create("robotSpawnPoint", chamber);
    s->robotSpawnPoint->GetTransform().SetLocalScale({metre, metre, metre});
    s->cylinderHolder = SceneObject::Create("cylinderHolder", chamber);
    // The z scale comes to 0.1 after the chamber's own, so whatever hangs under this holder is
    // squashed to a tenth of its depth.
    s->cylinderHolder->GetTransform().SetLocalScale({metre, metre, 0.1f * metre});
    auto* floor =
        SceneObject::Create("cylinderFloor", s->cylinderHolder)->AddComponent<platform::MeshRenderer>();
    floor->SetMesh(platform::Mesh::Cylinder(0.75f, 0.04f, 32));
    auto glow = platform::Material::Create("Lit", "ChamberFloor");
    glow->SetMainColor({0.35f, 0.75f, 1, 1});
    floor->SetSharedMaterials({glow});
    s->idleParticleObj = SceneObject::Create("idleParticleObj", chamber);
    s->idleParticleObj->GetTransform().SetLocalScale({metre, metre, metre});
    Particles(s->idleParticleObj, "idleParticles", {0.5f, 0.85f, 1, 0.8f}, 0.05f, 12);
    s->buildPlayerParticleObj = SceneObject::Create("buildPlayerParticleObj", chamber);
    s->buildPlayerParticleObj->GetTransform().SetLocalScale({metre, metre, metre});
    s->whirlwindCrosses =
        Particles(s->buildPlayerParticleObj, "whirlwindCrosses", {1, 1, 1, 0.9f}, 0.12f, 60);
    s->whirlwindHexagon =
        Particles(s->buildPlayerParticleObj, "whirlwindHexagon", {0.4f, 0.8f, 1, 0.9f}, 0.1f, 60);
    // The whirlwind systems play on awake, so their parent is kept off until the effect is wanted.
    s->buildPlayerParticleObj->SetActive(false);
    // Runs after the chamber's objects have been created, because it sets the layer on those that
    // exist at this point. Objects added to the spawn point later are not covered by this call and
    // would be missed by the camera and light below if they were on another layer.
    platform::Layers::SetLayerRecursively(*chamber, layer);
    // The light and camera hang from the studio and not from the scaled chamber, so their
    // positions are in whole units.
    auto* light = SceneObject::Create("robotLight", studio);
    light->GetTransform().SetLocalEulerAngles({35, 20, 0});
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
    auto* cameraObject = SceneObject::Create("robotCamera", studio);
    cameraObject->GetTransform().SetLocalPosition({0, 1.0f, -3.6f});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 38;
    camera->cullingMask = platform::Layers::Mask(layer);
    // Zero alpha leaves the area around the robot transparent, so the page shows through the
    // picture there.
    camera->backgroundColor = {0, 0, 0, 0};
    // The target's 300 by 400 has the same 3 to 4 ratio as the 390 by 520 picture, so the robot is
    // not stretched. Change both together.
    auto target = platform::RenderTexture::Create(300, 400, 16, "robotView");
    camera->SetTargetTexture(target);
    picture->SetTexture(target);
}

// The row of a suggested build's canisters, in units of kRowScale points over the slots, with its
// backdrop and a landing point on every slot.
void BuildCanisterRow(ResearchBuildChamber_Slide* s, SceneObject* content, const Flashes& flashes) {
    // The size is divided by the scale that is applied next: 1080 / 200 = 5.4 units, which is 1080
    // points again on the page. The centre is the same as that of the slots, which the landing
    // points below rely on.
    auto* row = &P::Child(content, "canisterController", {1080 / kRowScale, 640 / kRowScale}, {0, kSlotsY})
                     ->GetSceneObject();
    row->GetTransform().SetLocalScale({kRowScale, kRowScale, 1});
    auto* canisters = row->AddComponent<ResearchBuildChamberCanisters>();
    s->canisterController = canisters;
    // Starts fully transparent; the canister row's Setup raises the opacity.
    auto* backdrop = P::Picture(row, "backdropObject", {5.4f, 4.2f}, ShapeSprites::RoundedRect(540, 420, 20),
                                {0.02f, 0.04f, 0.1f, 0});
    backdrop->SetRaycastTarget(false);
    // The same position below the row from which Setup starts the slide in.
    backdrop->GetSceneObject().GetTransform().SetLocalPosition({0, -3, 0});
    canisters->backdropObject = &backdrop->GetSceneObject();
    canisters->backdropMeshRenderer = backdrop;
    canisters->canisterHolder = &P::Child(row, "canisterHolder", {0.1f, 0.1f})->GetSceneObject();
    for (int i = 0; i < ResearchBuildChamberCanisters::SLOTS; ++i) {
        const Vec2 slot = SlotPosition(i);
        auto* point = SceneObject::Create("destinationPoint" + std::to_string(i), row);
        // Slot 7 is at (365, 159) on the page, which is (1.825, 0.795) in the row's units.
        point->GetTransform().SetLocalPosition({slot.x / kRowScale, slot.y / kRowScale, 0});
        canisters->destinationPoints[i] = point;
        // The point and the flash must share the slot's index, as MoveCanister looks both up by
        // the canister's index.
        canisters->flashCanvasGroups[i] = flashes[i];
    }
}

void BuildStatView(ResearchBuildChamber_Slide* s, SceneObject* content) {
    auto* box = &P::Child(content, "infoBox", {1000, 640}, {0, -270})->GetSceneObject();
    P::Picture(box, "panel", {1000, 640}, ShapeSprites::RoundedRect(1000, 640, 40), kPanel);
    s->statView = &P::Child(box, "statView", {960, 600}, {0, 0})->GetSceneObject();
    // Lets the names, bars and values fade as one.
    s->fadeStatView = s->statView->AddComponent<platform::FadeGroup>();
    for (int i = 0; i < 8; ++i) {
        // Eight rows run from 270 down to 270 - 7 * 44 = -38, which leaves the lower part of the
        // box to the values. Each name ends at -170, 30 points before its bar begins.
        const float y = 270.0f - i * 44.0f;
        s->labelSkillNames[i] = Caption(s->statView, ("labelSkillName" + std::to_string(i)).c_str(),
                                        {300, 40}, 26, {-320, y}, platform::TextAlignment::Right);
        s->skillBars[i] = BuildBar(s->statView, i, {-140, y});
    }
    // The values' box: taller in overclock mode, where the energy line joins the values.
    s->infoBoxRect = P::Child(s->statView, "infoBoxRect", {940, 200}, {0, -70});
    // With the pivot on the top edge, a taller box grows downwards towards the energy line and
    // does not push up into the skill bars.
    s->infoBoxRect->SetPivot({0.5f, 1});
    // Stretched to its parent, so the drawn back follows when the box changes height.
    P::Picture(&s->infoBoxRect->GetSceneObject(), "infoBoxBack", {940, 200},
               ShapeSprites::RoundedRect(940, 200, 30), {0.08f, 0.12f, 0.24f, 1})
        ->GetRectTransform()
        ->Stretch();
    s->labelBrutalityValue = Caption(s->statView, "labelBrutalityValue", {300, 50}, 28, {-130, -130},
                                     platform::TextAlignment::Right);
    s->labelBrutalityGainValue = Caption(s->statView, "labelBrutalityGainValue", {100, 40}, 24, {-130, -170});
    s->imageAlignment = P::Picture(s->statView, "imageAlignment", {50, 50}, nullptr, kLight);
    s->imageAlignment->GetSceneObject().GetTransform().SetLocalPosition({60, -130, 0});
    s->labelAlignmentValue = Caption(s->statView, "labelAlignmentValue", {80, 50}, 28, {110, -130});
    s->labelProtectionValue = Caption(s->statView, "labelProtectionValue", {300, 50}, 28, {320, -130},
                                      platform::TextAlignment::Left);
    s->labelProtectionGainValue =
        Caption(s->statView, "labelProtectionGainValue", {100, 40}, 24, {320, -170});
    // A radius of 25 on a 50 point square gives a full disc, and 8 gives a rounded square, so the
    // two personalities differ in shape as well as in name.
    s->spritePesonalityBrutality = ShapeSprites::RoundedRect(50, 50, 25);
    s->spritePesonalityProtection = ShapeSprites::RoundedRect(50, 50, 8);
    s->labelOverclockEnergy = Caption(s->statView, "labelOverclockEnergy", {700, 50}, 28, {80, -290});
    // The circle sits in a holder of its own, so a new user's skill word can lift it a little.
    auto* holder = &P::Child(s->statView, "skillCircleHolder", {140, 180}, {-390, -170})->GetSceneObject();
    auto* circle = &P::Child(holder, "skillCircleCenter", {140, 140}, {0, 0})->GetSceneObject();
    s->skillCircleCenter = circle->AddComponent<PPSkillCircle>();
    s->labelNewUserSkillDescription =
        Caption(holder, "labelNewUserSkillDescription", {200, 40}, 22, {0, -80});
    // A child of the box and not of the stat view, so it can be shown while the stat view is faded
    // out or hidden.
    s->labelStatViewEmpty = Caption(box, "labelStatViewEmpty", {900, 300}, 30, {0, -145});
}

} // namespace

// Assembles the page from back to front, since later children are drawn over earlier ones, and
// returns it active. The slide component is added early because the helpers write their results
// into it.
SceneObject* ResearchBuildChamber_Page::Build(SceneObject* parent) {
    auto* slideRect = P::PageWithOneSlide(parent, LOAD_PATH, "ResearchBuildChamber_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The helper returns the slide's rectangle; the page root is two levels above it.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<ResearchBuildChamber_Slide>();
    // The robot's picture sits below the content, so the build sequence can fade the content around it.
    BuildRobotStudio(s, slideObject, page);
    s->fadeParent = &P::Child(slideObject, "fadeParent", {1080, 1600}, {0, 40})->GetSceneObject();
    s->fadeParentGroup = s->fadeParent->AddComponent<platform::FadeGroup>();
    auto* content = s->fadeParent;
    // Two tap catchers outside the slots: above them and over the info box.
    const Vec2 catchers[2][2] = {{{1080, 90}, {0, 750}}, {{1080, 640}, {0, -270}}};
    // The first catcher, 90 high at 750, spans 705 to 795 and so begins right at the top of the
    // slot frames, 380 + 325 = 705. The second has the size and centre of the space for the info
    // box, 640 high at -270.
    for (int i = 0; i < 2; ++i) {
        auto* catcher =
            &P::Child(content, "buttonResetCollider" + std::to_string(i), catchers[i][0], catchers[i][1])
                 ->GetSceneObject();
        // Captures the slide as a raw pointer; the catcher is a descendant of the slide's own
        // object.
        P::Input(catcher)->OnButtonClick = [s] { s->ResetPendingSlot(); };
        s->buttonResetColliders[i] = catcher;
    }
    auto* effect = &P::Child(content, "robotEffectAnimator", {10, 10}, {0, kSlotsY})->GetSceneObject();
    s->robotEffectAnimator = effect->AddComponent<platform::Animator>();
    effect->SetActive(false);
    s->labelOverclockHeader = Caption(content, "labelOverclockHeader", {1000, 60}, 36, {0, 735});
    // Kept for BuildCanisterRow further down, which ties each flash to its landing point.
    const Flashes flashes = BuildSlots(s, content);
    BuildStatView(s, content);
    s->buttonBuild = Button(content, "buttonBuild", {-100, -660});
    s->buttonClear = WidgetTemplates::BuildCustomButton(content, "buttonClear", {140, 110}, true);
    s->buttonClear->GetSceneObject().GetTransform().SetLocalPosition({260, -660, 0});
    auto* clearIcon = P::Caption(&s->buttonClear->GetSceneObject(), "clearIcon", {80, 80}, 48);
    clearIcon->SetText("\u2716");
    clearIcon->SetColor({0.25f, 0.25f, 0.3f, 1});
    // Added after the slots and the stat view so that the backdrop and the flying canisters pass
    // in front of them.
    BuildCanisterRow(s, content, flashes);

    // Hangs from the slide and not from fadeParent, so it keeps its own opacity when the content
    // is faded.
    s->errorView = &P::Child(slideObject, "errorView", {960, 700}, {0, 100})->GetSceneObject();
    P::Picture(s->errorView, "panel", {960, 700}, ShapeSprites::RoundedRect(960, 700, 40), kPanel);
    s->labelErrorHeader = Caption(s->errorView, "labelErrorHeader", {880, 120}, 40, {0, 220});
    s->labelErrorDescription = Caption(s->errorView, "labelErrorDescription", {880, 200}, 30, {0, 40});
    s->buttonError = Button(s->errorView, "buttonError", {0, -220});
    s->buttonBlockerScreen = &P::Child(slideObject, "buttonBlockerScreen", {1080, 1920})->GetSceneObject();
    // An input without an action: while the blocker is active it takes the taps on the full 1080
    // by 1920 area, so it is created last, above everything else on the slide, and starts switched
    // off.
    P::Input(s->buttonBlockerScreen);
    s->buttonBlockerScreen->SetActive(false);

    // Added once the slide has its widgets, and tells the page which state it stands for.
    page->AddComponent<ResearchBuildChamber_Page>()->pageState = PageState::RESEARCH_BUILD_CHAMBER;
    page->SetActive(true);
    return page;
}

void ResearchBuildChamber_Page::RegisterTemplate() {
    // Build is registered under the load path with the Pages prefix, so the page has to be loaded
    // by that same combined name.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
