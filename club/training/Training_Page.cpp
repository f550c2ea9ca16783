/*
 * Builds the dribbling mini-game's page in code: a 3D pitch that its own camera draws into a
 * texture, and the flat UI laid over that picture. Build makes the slide with its DoubleDribbleUI,
 * fills that object's fields with the parts the small builders create, and switches the page on
 * last. The 3D scene stands outside the page and starts inactive. Tackler, text box, get-ready
 * label and praise are not built with the page: RegisterTemplate files their builders under names,
 * and the game is given those same names to spawn them by.
 */
#include "club/sponsor/MiniGameTextBoxSystem.h"
#include "club/training/Blip.h"
#include "club/training/ColorFadeIn.h"
#include "club/training/ConeMovement.h"
#include "club/training/DoubleDribbleEnemyMovement.h"
#include "club/training/DoubleDribblePlayerMovement.h"
#include "club/training/DoubleDribbleUI.h"
#include "club/training/HandClickDribble.h"
#include "club/training/MiniTextLabel.h"
#include "club/training/ParticleAttraction.h"
#include "club/training/ParticleTriggerMiniGame.h"
#include "club/training/StatOverlayScript.h"
#include "club/training/TexScroll.h"
#include "club/training/collisionSpawn.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/StateAnimator.h"
#include "ui/visuals/ParticleEmitter.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/AnimationClip.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Collider3D.h"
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

#include <string>

namespace Quorvela {

using platform::Color;
using platform::SceneObject;
using platform::Vec3;
using P = TemplateBlocks;

namespace {

// Each of these names is used twice, as the key under which RegisterTemplate files a builder and
// as the value handed to DoubleDribbleUI. Sharing the constant keeps the two in step.
constexpr char kTackler[] = "Minigame/DribbleTackler";
constexpr char kTextBox[] = "Minigame/DribbleTextBox";
constexpr char kGetReady[] = "Minigame/DribbleGetReady";
constexpr char kPraise[] = "Minigame/DribblePraise";
// The tacklers' lanes (x ±1.51 in their own space) lie over the runner's (x 1.51 and 1.51 - 1.8).
constexpr float kLaneScale =
    DoubleDribblePlayerMovement::LANE_OFFSET / (2 * DoubleDribbleEnemyMovement::LANE_X);
// With the lanes' numbers the scale is 1.8 / 3.02 = 0.596 and the shift 1.51 - 0.9 = 0.61. A
// tackler at its own x 1.51 then stands at 0.61 + 0.9 = 1.51, and one at -1.51 stands at 0.61 -
// 0.9 = -0.29, which is 1.51 - 1.8, the runner's other lane.
constexpr float kLaneShift =
    DoubleDribblePlayerMovement::START_POSITION.x - DoubleDribbleEnemyMovement::LANE_X * kLaneScale;
// Far below the rest of the world, where no other scene's objects stand.
constexpr Vec3 kSceneOrigin{0, -500, 0};

// Gives each object a material of its own instead of sharing one per colour. TexScroll is handed
// the pitch's material and ColorFadeIn a single body to work on; with a shared material their
// changes would show on other shapes too. Callers reach the object through the returned renderer.
platform::MeshRenderer* Shape(SceneObject* parent, const std::string& name,
                              std::shared_ptr<platform::Mesh> mesh, Color colour, Vec3 position = {}) {
    auto* object = SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    auto material = platform::Material::Create("Lit", name);
    material->SetMainColor(colour);
    renderer->SetSharedMaterials({material});
    return renderer;
}

// With an emission rate of 0 the system gives off nothing by itself; particles come from explicit
// calls such as the Emit in collisionSpawn::trigger. A caller that wants a steady stream raises
// the rate afterwards, as BuildScore does for psMain.
platform::ParticleSystem* Emitter(SceneObject* parent, const std::string& name, Color colour, float size,
                                  float lifetime) {
    auto* system = SceneObject::Create(name, parent)->AddComponent<platform::ParticleSystem>();
    system->emissionRate = 0;
    system->startColor = colour;
    system->startSize = size;
    system->startLifetime = lifetime;
    system->startSpeed = 1.5f;
    system->coneAngle = 70;
    ParticlePictures::Give(*system);
    return system;
}

// Builds a tackler meant for a parent squeezed along x by kLaneScale, as enemyLanes is, so widths
// are stretched by 1 / kLaneScale to cancel it. The tackler is handed back inactive.
SceneObject* BuildTackler(SceneObject* parent) {
    auto* root = SceneObject::Create("DribbleTackler", parent);
    root->SetActive(false);
    auto* movement = root->AddComponent<DoubleDribbleEnemyMovement>();
    // The body stands behind the tackler's point, so that its short ray reaches ahead of it.
    auto* collider = root->AddComponent<platform::BoxCollider3D>();
    collider->isTrigger = true;
    collider->center = {0, 0.9f, -1.2f};
    // 0.8 / 0.596 is a local width of 1.34, which the lanes' scale brings back to 0.8. With the
    // centre above, the box reaches from the ground to 1.8 high and from z -1.6 to -0.8, so the
    // tackler's own point lies 0.8 ahead of its front.
    collider->size = {0.8f / kLaneScale, 1.8f, 0.8f};
    auto* body =
        Shape(root, "body", platform::Mesh::Capsule(0.35f, 1.7f), {0.9f, 0.9f, 0.95f, 1}, {0, 0.85f, -1.2f});
    // Without this the lanes' scale would press the round capsule to about 60 % of its width.
    body->GetSceneObject().GetTransform().SetLocalScale({1 / kLaneScale, 1, 1});
    auto* fade = root->AddComponent<ColorFadeIn>();
    fade->target = &body->GetSceneObject();
    movement->colorFade = fade;
    // A tackler made during play misses the layer pass at the end of BuildPitch, so it brings the
    // layer itself; the game's camera draws this layer only. The call comes after the body is
    // added, because it has to reach the body as well.
    platform::Layers::SetLayerRecursively(*root, DoubleDribbleUI::RenderLayer());
    return root;
}

// The term is looked up once, when the label is built; without a term the caption is left for
// later code to fill. MiniTextLabel keeps the pointer to the caption, so whoever spawns the label
// can find the text through it.
SceneObject* BuildLabel(SceneObject* parent, const std::string& name, const std::string& term, Color colour) {
    auto* root = P::Root(parent, name, {900, 140});
    auto* text = P::Caption(&root->GetSceneObject(), "labelText", {900, 140}, 72);
    text->SetColor(colour);
    if (!term.empty())
        text->SetText(LocalizeHelper::Get(term));
    root->GetSceneObject().AddComponent<MiniTextLabel>()->labelText = text;
    return &root->GetSceneObject();
}

// One clip of a single state, played from the start by its animator.
std::shared_ptr<const platform::AnimatorController> OneState(std::shared_ptr<platform::AnimationClip> clip) {
    // The clip's name serves both as the state's name and as the layer's starting state, so it
    // must be set before this call.
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->layers.push_back({"Base", {{clip->name, clip, 1, ""}}, clip->name, {}});
    return controller;
}

// A praise pops with a burst of sparks at the top of its rise.
SceneObject* BuildPraise(SceneObject* parent) {
    auto* root = BuildLabel(parent, "praiseLabel", "", {0.6f, 1, 0.6f, 1});
    auto* sparks =
        P::Child(root, "sparks", {10, 10})->GetSceneObject().AddComponent<platform::ParticleSystem>();
    sparks->emissionRate = 0;
    sparks->startColor = {0.7f, 1, 0.6f, 1};
    sparks->startSize = 16;
    sparks->startLifetime = 0.6f;
    sparks->startSpeed = 400;
    sparks->coneAngle = 180;
    ParticlePictures::Give(*sparks);
    sparks->Play();
    // The clip has no curves. It works as a timer: its one event, 0.25 s in, sets off the 24
    // sparks through the trigger on the same object. Since the sparks' own rate is 0, the Play
    // above shows nothing yet. The event's time has to stay within the clip's length, which
    // follows the label's own animation time.
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = "praisePop";
    clip->length = MiniTextLabel::ANIMATION_TIME;
    clip->events.push_back({0.25f, ParticleTriggerMiniGame::TRIGGER_EVENT, ""});
    root->AddComponent<platform::Animator>()->SetController(OneState(clip));
    auto* trigger = root->AddComponent<ParticleTriggerMiniGame>();
    trigger->emitter = sparks;
    trigger->emitterCount = 24;
    return root;
}

// A ring pair pulsing where the tutorial asks for a press.
void BuildBlip(SceneObject* parent, const std::string& name, platform::Vec2 position) {
    auto* root = &P::Child(parent, name, {160, 160}, position)->GetSceneObject();
    auto* blip = root->AddComponent<Blip>();
    blip->outwards =
        &P::Picture(root, "outwards", {160, 160}, P::Disc(160), {1, 1, 1, 0.6f})->GetSceneObject();
    blip->inwards = &P::Picture(root, "inwards", {100, 100}, P::Disc(100), {1, 1, 1, 0.9f})->GetSceneObject();
    blip->outerColor = {1, 1, 1, 0};
    blip->innerColor = {1, 1, 1, 0.2f};
    // The rings lie just where the player is asked to press, so they must let the press through to
    // the gameView below.
    for (auto* ring : {blip->outwards, blip->inwards})
        ring->GetComponent<platform::Image>()->SetRaycastTarget(false);
}

// The hand of the first tutorial part, pressing the screen over and over.
void BuildHand(SceneObject* parent, platform::Vec2 position) {
    auto* hand = P::Picture(parent, "handClickDribble", {120, 160}, ShapeSprites::RoundedRect(120, 160, 50),
                            {1, 0.87f, 0.74f, 1}, position);
    hand->SetRaycastTarget(false);
    auto* object = &hand->GetSceneObject();
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = HandClickDribble::ANIMATION;
    clip->length = 0.6f;
    clip->loop = true;
    // The scale runs 1, 0.85, 1, so the end of the loop meets its start without a jump; halfway
    // down, at 0.15 s, it is 0.925. Both axes take the same curve to keep the hand's proportions.
    for (const char* axis : {"scale.x", "scale.y"})
        clip->curves.push_back(
            {"", axis, platform::AnimationCurve::Linear({{0, 1}, {0.3f, 0.85f}, {0.6f, 1}})});
    // Still until HandClickDribble plays its press.
    auto controller = std::make_shared<platform::AnimatorController>();
    // The second state bears the clip's name, HandClickDribble::ANIMATION, so that it can be
    // played by that constant. "Idle" has no clip and is the state the layer starts in.
    controller->layers.push_back({"Base", {{"Idle", nullptr, 1, ""}, {clip->name, clip, 1, ""}}, "Idle", {}});
    object->AddComponent<platform::Animator>()->SetController(controller);
    object->AddComponent<StateAnimator>();
    object->AddComponent<HandClickDribble>();
}

// The pitch, the runner, the cones, the finish line, the progress bar and the camera.
void BuildPitch(DoubleDribbleUI* game, platform::RawImage* view) {
    // Created without a parent, so the scene is no part of the page's hierarchy and the page's
    // layout does not touch it. The game's handle to the root is weak and does not keep the scene
    // alive; its other fields, such as conesObject and mainCam, are plain pointers into the scene
    // and hold good only while it exists.
    auto* root = SceneObject::Create("dribbleScene");
    // Woken by the game itself (DoubleDribbleUI::Awake).
    root->SetActive(false);
    root->GetTransform().SetLocalPosition(kSceneOrigin);
    game->sceneRoot = root->WeakThis();

    auto* pitch =
        Shape(root, "pitch", platform::Mesh::Box({9, 0.02f, 60}), {0.16f, 0.55f, 0.22f, 1}, {0, -0.01f, -10});
    // The scroller works on the material Shape made for the pitch alone, so the moving texture
    // leaves the cones and the finish line as they are.
    auto* scroll = pitch->GetSceneObject().AddComponent<TexScroll>();
    scroll->uvAnimationRate = {0, 0.5f};
    scroll->materialToScroll = pitch->SharedMaterial();
    game->fieldTexScroller = scroll;

    auto* conesHolder = SceneObject::Create("conesObject", root);
    auto* cones = SceneObject::Create("cones", conesHolder);
    // Forty rows, 3 apart, run from z 10 down to 10 - 39 * 3 = -107, with one cone on either side
    // of the lanes. All hang on the inner "cones" object, so ConeMovement on the outer holder can
    // shift them as one.
    for (int i = 0; i < 40; ++i)
        for (float x : {-3.2f, 4.0f})
            Shape(cones, "cone", platform::Mesh::Cone(0.18f, 0.45f, 12), {1, 0.5f, 0.1f, 1},
                  {x, 0, 10.0f - static_cast<float>(i) * 3});
    auto* coneMovement = conesHolder->AddComponent<ConeMovement>();
    coneMovement->cones = cones;
    game->conesObject = coneMovement;

    game->finishLineObject =
        &Shape(root, "finishLineObject", platform::Mesh::Box({7, 0.03f, 0.4f}), {1, 1, 1, 1}, {0.6f, 0, -12})
             ->GetSceneObject();

    // The bar is 12 long about z 2 and so spans z 8 to -4. The marker starts at the z 8 end, the
    // one nearer to the camera at z 12.5. Bar and marker share one parent, so progressObj shows or
    // hides both.
    auto* progress = SceneObject::Create("progressObj", root);
    Shape(progress, "bar", platform::Mesh::Box({0.12f, 0.05f, 12}), {0.1f, 0.2f, 0.35f, 1},
          {-3.6f, 0.05f, 2});
    game->progressMarker = &Shape(progress, "progressMarker", platform::Mesh::Sphere(0.22f),
                                  {1, 0.85f, 0.2f, 1}, {-3.6f, 0.2f, 8})
                                ->GetSceneObject();
    game->progressObj = progress;

    auto* runner = SceneObject::Create("dribblePlayer", root);
    runner->SetTag("Player");
    auto* movement = runner->AddComponent<DoubleDribblePlayerMovement>();
    // The capsule reaches from y -0.5 to 1.5 and so meets a tackler's box, which starts at the
    // ground. Its radius keeps the lanes apart: a runner at x 1.51 covers 1.11 to 1.91, while a
    // tackler in the other lane covers -0.69 to 0.11. Widening either body eats into that gap of
    // 1.
    auto* body = runner->AddComponent<platform::CapsuleCollider3D>();
    body->center = {0, 0.5f, 0};
    body->radius = 0.4f;
    body->height = 2;
    game->gameModelHolder = SceneObject::Create("gameModelHolder", runner);
    movement->ballToDribble = &Shape(runner, "ballToDribble", platform::Mesh::Sphere(0.11f), {1, 1, 1, 1},
                                     movement->ballPositionOne)
                                   ->GetSceneObject();
    movement->ballToDribble->SetActive(false);
    auto* burst = SceneObject::Create("collisionSpawn", runner);
    auto* spawn = burst->AddComponent<collisionSpawn>();
    spawn->grass = Emitter(burst, "grass", {0.3f, 0.7f, 0.2f, 1}, 0.06f, 0.6f);
    spawn->glow = Emitter(burst, "glow", {1, 1, 0.8f, 0.8f}, 1.2f, 0.3f);
    movement->collisionSpawnScript = spawn;
    movement->ResetPos();

    // The holder and the blue disc share the spot {0.6, 0, 8.8}, so the start screen's model
    // stands on the disc, 3.7 in front of the camera. Move one and the other has to follow.
    game->mainMenuModelHolder = SceneObject::Create("mainMenuModelHolder", root);
    game->mainMenuModelHolder->GetTransform().SetLocalPosition({0.6f, 0, 8.8f});
    game->mainMenuModelHolder->GetTransform().SetLocalEulerAngles({0, 180, 0});
    game->startScreenScenery = &Shape(root, "startScreenScenery", platform::Mesh::Cylinder(0.9f, 0.06f, 32),
                                      {0.2f, 0.5f, 0.9f, 1}, {0.6f, 0, 8.8f})
                                    ->GetSceneObject();

    // The spawn point is given in the lanes' own space, and scale and shift bring it over the
    // runner's lane: 1.51 * 0.596 + 0.61 = 1.51. The scale touches x alone, so its z of -5 is the
    // same in the scene's space.
    auto* lanes = SceneObject::Create("enemyLanes", root);
    lanes->GetTransform().SetLocalPosition({kLaneShift, 0, 0});
    lanes->GetTransform().SetLocalScale({kLaneScale, 1, 1});
    game->enemySpawnPoint = SceneObject::Create("enemySpawnPoint", lanes);
    game->enemySpawnPoint->GetTransform().SetLocalPosition({DoubleDribbleEnemyMovement::LANE_X, 0, -5});
    game->enemyToSpawn = kTackler;

    // This reaches only the objects that exist by now, so a new shape has to be built above this
    // line or the camera will not draw it. The light and the camera may come later: they draw
    // nothing themselves and choose the layer by their masks.
    platform::Layers::SetLayerRecursively(*root, DoubleDribbleUI::RenderLayer());
    auto* light = SceneObject::Create("dribbleLight", root);
    light->GetTransform().SetLocalEulerAngles({50, 160, 0});
    light->AddComponent<platform::Light>()->cullingMask =
        platform::Layers::Mask(DoubleDribbleUI::RenderLayer());
    // The camera's moves are numbers about the lanes' middle (x 0.6, between 1.51 and 1.51 - 1.8), so
    // that the runner stays whole in the picture in either lane.
    auto* cameraRig = SceneObject::Create("cameraRig", root);
    cameraRig->GetTransform().SetLocalPosition(
        {DoubleDribblePlayerMovement::START_POSITION.x - DoubleDribblePlayerMovement::LANE_OFFSET / 2, 0, 0});
    auto* cameraObject = SceneObject::Create("mainCam", cameraRig);
    cameraObject->GetTransform().SetLocalPosition({0, 1.6f, 12.5f});
    cameraObject->GetTransform().SetLocalEulerAngles({8, 180, 0});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 50;
    camera->cullingMask = platform::Layers::Mask(DoubleDribbleUI::RenderLayer());
    camera->backgroundColor = {0.05f, 0.12f, 0.2f, 1};
    // 540 by 960 is half the 1080 by 1920 layout in each direction, a quarter of its pixels, and
    // keeps the 9:16 shape. The camera draws into this texture and the gameView shows the same
    // one, which is the only link between the scene and the page.
    auto target = platform::RenderTexture::Create(540, 960, 16, "dribbleView");
    camera->SetTargetTexture(target);
    view->SetTexture(target);
    game->mainCam = cameraObject;
}

PPMainButton* Button(SceneObject* parent, const std::string& name, platform::Vec2 position) {
    return P::Child(parent, name, {560, 140}, position)->GetSceneObject().AddComponent<PPMainButton>();
}

// At 800 by 260 a holder has room for the 800 by 240 text box that RegisterTemplate files under
// kTextBox.
SceneObject* Holder(SceneObject* parent, const std::string& name, platform::Vec2 position) {
    return &P::Child(parent, name, {800, 260}, position)->GetSceneObject();
}

// The overlay fills its parent whatever the parent's size, since Stretch replaces the size given
// first. It starts hidden, and its children can still be added while it is.
SceneObject* Overlay(SceneObject* parent, const std::string& name) {
    auto* rect = P::Child(parent, name, {1080, 1920});
    rect->Stretch();
    rect->GetSceneObject().SetActive(false);
    return &rect->GetSceneObject();
}

// The score display: the number, its icon and bar, and the five emitters of its pulse.
void BuildScore(DoubleDribbleUI* game, SceneObject* menu) {
    auto* score = &P::Child(menu, "scoreObj", {700, 260}, {0, 760})->GetSceneObject();
    game->scoreObj = score;
    game->scoreLine = P::Picture(score, "scoreLine", {640, 16}, ShapeSprites::RoundedRect(640, 16, 8),
                                 {1, 1, 1, 1}, {0, -100});
    game->scoreImg = P::Picture(score, "scoreImg", {110, 110}, P::Disc(110), {1, 1, 1, 1}, {-230, 0});
    game->scoreCounter = &P::Child(score, "scoreCounter", {300, 160})->GetSceneObject();
    game->scoreCountText = P::Caption(game->scoreCounter, "scoreCountText", {300, 160}, 120);
    auto* pulse = &P::Child(score, "pulse", {10, 10}, {230, 0})->GetSceneObject();
    // Particle sizes are canvas units: the holder gives them the pulse's scale.
    pulse->GetTransform().SetLocalScale({60, 60, 1});
    const Color white{1, 1, 1, 0.9f};
    // Under the holder's scale of 60 a particle of 0.3 is 18 canvas units wide.
    game->psTop = Emitter(pulse, "psTop", white, 0.3f, 0.4f);
    game->psTopMid = Emitter(pulse, "psTopMid", white, 0.3f, 0.4f);
    game->psMid = Emitter(pulse, "psMid", white, 0.3f, 0.4f);
    game->psBottomMid = Emitter(pulse, "psBottomMid", white, 0.3f, 0.4f);
    game->psBottom = Emitter(pulse, "psBottom", white, 0.3f, 0.4f);
    int row = 0;
    // The order of this list sets the rows: y runs 1, 0.5, 0, -0.5, -1 from psTop to psBottom,
    // which the scale turns into 60 to -60 canvas units.
    for (auto* ps : {game->psTop, game->psTopMid, game->psMid, game->psBottomMid, game->psBottom})
        ps->GetSceneObject().GetTransform().SetLocalPosition({0, 1.0f - 0.5f * static_cast<float>(row++), 0});
    // Unlike the five rows this system runs by itself, at 6 particles a second from the moment it
    // wakes, and ParticleAttraction is given the score's icon as their target.
    auto* psMain = Emitter(pulse, "psMain", {1, 0.9f, 0.4f, 0.8f}, 0.2f, 1.2f);
    psMain->emissionRate = 6;
    psMain->playOnAwake = true;
    auto* attraction = psMain->GetSceneObject().AddComponent<ParticleAttraction>();
    attraction->system = psMain;
    attraction->Target = &game->scoreImg->GetSceneObject();
}

} // namespace

platform::SceneObject* Training_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "DoubleDribbleUI");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slide = &slideRect->GetSceneObject();
    // The page template nests the slide two levels below the page's root, so a change to that
    // nesting has to be followed here.
    auto* page = slide->Parent()->Parent();
    // The picture of the pitch takes every press on the slide that no button takes.
    auto* viewRect = P::Child(slide, "gameView", {1080, 1920});
    viewRect->Stretch();
    auto* view = viewRect->GetSceneObject().AddComponent<platform::RawImage>();
    auto* game = slide->AddComponent<DoubleDribbleUI>();
    game->statOverlay = StatOverlayScript::PREFAB;
    game->textBoxToSpawn = kTextBox;
    game->getReadyLabelSpawnObject = kGetReady;
    game->praiseLabel = kPraise;
    game->praiseArray = {"Players/Training/MiniGame/Praise/Close Call",
                         "Players/Training/MiniGame/Praise/Great Dodge",
                         "Players/Training/MiniGame/Praise/Smooth Moves"};
    // Hangs on the page and not on the slide, so the 140 units kept free at the slide's edge do
    // not shorten it.
    game->miniGameHolder = &P::Child(page, "miniGameHolder", {1080, 1920})->GetSceneObject();
    BuildPitch(game, view);

    game->mainMenuUI = &P::Child(slide, "mainMenuUI", {1080, 600}, {0, -520})->GetSceneObject();
    // Buttons are 140 high and their centres 180 apart, here and on the end overlay, which leaves
    // a gap of 40.
    game->startGameBtn = Button(game->mainMenuUI, "startGameBtn", {0, 80});
    game->howToPlayBtn = Button(game->mainMenuUI, "howToPlayBtn", {0, -100});

    game->gameMenuUI = &P::Child(slide, "gameMenuUI", {1080, 1920})->GetSceneObject();
    BuildScore(game, game->gameMenuUI);
    game->gameStateObj = &P::Child(game->gameMenuUI, "gameStateObj", {10, 10})->GetSceneObject();
    game->skipToWinBtn = TemplateBlocks::Child(slide, "skipToWinBtn", {640, 120}, {0, -760})
                             ->GetSceneObject()
                             .AddComponent<PPMainButtonDivided>();

    // The red sheet covers the whole slide. Both its picture and its fade group are told to let
    // input through; otherwise it would swallow the presses meant for the game below it.
    auto* impact = P::Picture(slide, "fullScreenImpact", {1080, 1920}, nullptr, {0.9f, 0.05f, 0.05f, 0.6f});
    impact->GetSceneObject().GetComponent<platform::RectTransform>()->Stretch();
    impact->SetRaycastTarget(false);
    game->fullScreenImpact = impact->GetSceneObject().AddComponent<platform::FadeGroup>();
    game->fullScreenImpact->SetBlocksInput(false);

    game->tutorialOverlay1 = Overlay(slide, "tutorialOverlay1");
    game->tutorial1Textholder = Holder(game->tutorialOverlay1, "tutorial1Textholder", {0, 300});
    BuildBlip(game->tutorialOverlay1, "blip", {0, -300});
    BuildHand(game->tutorialOverlay1, {40, -360});
    game->tutorialOverlay2 = Overlay(slide, "tutorialOverlay2");
    game->tutorial2Textholder = Holder(game->tutorialOverlay2, "tutorial2Textholder", {0, 300});
    // A press on either half switches lanes.
    BuildBlip(game->tutorialOverlay2, "blipLeft", {-270, -300});
    BuildBlip(game->tutorialOverlay2, "blipRight", {270, -300});
    game->tutorialOverlay3 = Overlay(slide, "tutorialOverlay3");
    game->tutorial3Textholder = Holder(game->tutorialOverlay3, "tutorial3Textholder", {0, 300});
    game->praiseSpawnHolder = &P::Child(slide, "praiseSpawnHolder", {900, 140}, {0, 420})->GetSceneObject();

    // Built after the tutorial overlays and the praise holder, so it lies over them.
    game->endGameOverlay = Overlay(slide, "endGameOverlay");
    game->endTextBoxHolder = Holder(game->endGameOverlay, "endTextBoxHolder", {0, 250});
    // Each button sits at the centre of its own container, so hiding or moving the container takes
    // the button along.
    game->retryButtonContainer =
        &P::Child(game->endGameOverlay, "retryButtonContainer", {560, 140}, {0, -250})->GetSceneObject();
    game->retryBtn = Button(game->retryButtonContainer, "retryBtn", {0, 0});
    game->proceedButtonContainer =
        &P::Child(game->endGameOverlay, "proceedButtonContainer", {560, 140}, {0, -430})->GetSceneObject();
    game->proceedBtn = Button(game->proceedButtonContainer, "proceedBtn", {0, 0});

    page->AddComponent<Training_Page>()->pageState = PageState::MINIGAME_TRAINING;
    // The page is switched on only now that the game's fields are filled, so a behaviour woken by
    // this finds its objects and not null pointers. New parts belong above this line.
    page->SetActive(true);
    return page;
}

// Has to run before the page or one of the spawned parts is loaded by name. It stores builders
// only; each is run when its name is loaded, with the parent given then.
void Training_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    platform::Resources::Register(kTackler, BuildTackler);
    platform::Resources::Register(kTextBox, [](SceneObject* parent) {
        return &MiniGameTextBoxSystem::Build(parent, "textBox", 800, 240)->GetSceneObject();
    });
    platform::Resources::Register(kGetReady, [](SceneObject* parent) {
        return BuildLabel(parent, "getReadyLabel", "Game/Get ready", {1, 0.95f, 0.4f, 1});
    });
    platform::Resources::Register(kPraise, BuildPraise);
}

} // namespace Quorvela
