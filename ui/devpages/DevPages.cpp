/*
 * Builds two developer pages entirely in code and makes them available to the page manager.
 * Install is the entry: it checks whether the pages are permitted, registers the widget templates
 * they depend on, registers one builder per page and adds the missing page definitions to the
 * configuration. The builders run later, when a page is loaded; each makes a page root with a
 * slide, fills the slide's fields with placers and finally tags the root with its page state. The
 * slide behaviours work on those fields.
 */
#include "ui/devpages/DevPages.h"

#include "core/Config.h"
#include "session/TutorialManager.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/cards/CardTemplates.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/devpages/DevPageActions.h"
#include "ui/devpages/ModelTest_Slide.h"
#include "ui/devpages/Test_Slide.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/navigation/PageManager.h"
#include "ui/photo/PhotoShootRequester.h"
#include "ui/photo/PlayerModelControls.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Transform3D.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

// A page root with its slide container and one slide of behaviour S.
template <class S> S* PageWithSlide(SceneObject* parent, const char* name, SceneObject** page) {
    // The result is a tree of page, "Slides" container and slide, each stretched. The page root
    // goes back through the out parameter and the slide behaviour through the return value.
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->Stretch();
    *page = &rect->GetSceneObject();
    (*page)->AddComponent<platform::FadeGroup>();
    auto* container = platform::RectTransform::Create("Slides", *page);
    container->Stretch();
    auto* slideRect =
        platform::RectTransform::Create(std::string(name) + "Slide", &container->GetSceneObject());
    slideRect->Stretch();
    slideRect->GetSceneObject().AddComponent<platform::FadeGroup>();
    // The behaviour sits on the slide, while the page root gets its own component from the
    // builder.
    return slideRect->GetSceneObject().AddComponent<S>();
}

template <class P>
P* Placer(SceneObject* slide, const std::string& name, Vec2 size, Vec2 position, float scale = 1) {
    auto* rect = TemplateBlocks::Child(slide, name, size, position);
    // The size stays the design size and the scale shrinks the whole widget: 400 by 520 at 0.85
    // shows as 340 by 442.
    rect->GetTransform().SetLocalScale({scale, scale, 1});
    return rect->GetSceneObject().AddComponent<P>();
}

// The player model of the model page, seen by its own camera on a layer of its own and drawn into a
// picture of the slide. It stands far from everything else so that no other camera frames it.
void BuildModelStudio(ModelTest_Slide* slide, SceneObject* page) {
    // Builds without the game (interface tests) have no model template: the page shows its buttons only.
    if (!PrefabResourceLoader::Load(PrefabResourceType::PLAYER_MODEL))
        return;
    auto* view = TemplateBlocks::Child(&slide->GetSceneObject(), "ModelView", {700, 900}, {0, 480});
    auto* picture = view->GetSceneObject().AddComponent<platform::RawImage>();
    // The picture is for display only and must not catch touches.
    picture->SetRaycastTarget(false);
    // A child of the page rather than of the slide, so the 3D objects stay apart from the slide's
    // widgets.
    auto* studio = SceneObject::Create("ModelStudio", page);
    studio->GetTransform().SetLocalPosition({1000, 0, 0});
    auto* model = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, studio);
    if (!model)
        return;
    slide->playerModel = model->GetComponent<PlayerModelControls>();
    // Clip names are collected in the animator's order; a model without an animator leaves the
    // list empty.
    if (auto* animator = model->GetComponent<platform::Animator>())
        for (const auto& clip : animator->Clips())
            slide->clipsForAnimations.push_back(clip.name);
    int layer = platform::Layers::NameToLayer("ModelPreview");
    // Every object below the model needs the layer as well, since the camera's mask would leave
    // out a part that stayed on another one.
    platform::Layers::SetLayerRecursively(*model, layer);
    auto* lightObject = SceneObject::Create("Light", studio);
    lightObject->GetTransform().SetLocalEulerAngles({35, 20, 0});
    // The mask confines this light to the preview layer, so it doesn't brighten other 3D content.
    lightObject->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
    auto* cameraObject = SceneObject::Create("Camera", studio);
    // Relative to the studio, so the camera keeps its framing wherever the studio is put: 1 up and
    // 3.6 along negative z from the studio's origin.
    cameraObject->GetTransform().SetLocalPosition({0, 1.0f, -3.6f});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 38;
    camera->cullingMask = platform::Layers::Mask(layer);
    camera->backgroundColor = {0.16f, 0.2f, 0.3f, 1};
    // The camera draws into this texture and the slide's picture shows the same one, which is how
    // the model gets into the interface. It has fewer pixels than the 700 by 900 view has units,
    // so the image is scaled up.
    auto target = platform::RenderTexture::Create(380, 500, 16, "ModelView");
    camera->SetTargetTexture(target);
    picture->SetTexture(target);
}

} // namespace

bool DevPages::Allowed() {
    // Either condition is enough: a debug configuration or the tutorial's testing mode.
    return Config::DEBUG() || TutorialManager::IsInTestingMode;
}

SceneObject* DevPages::BuildTestPage(SceneObject* parent) {
    SceneObject* page = nullptr;
    auto* slide = PageWithSlide<Test_Slide>(parent, TEST_PAGE, &page);
    auto* s = &slide->GetSceneObject();
    slide->buttonDivided = Placer<PPMainButtonDivided>(s, "ButtonDivided", {600, 130}, {0, 860});
    slide->progressBar = Placer<PPProgressBar>(s, "ProgressBar", {600, 48}, {0, 745});
    slide->checkBox = Placer<PPFormButtonCheckBox>(s, "CheckBox", {900, 110}, {0, 640});
    slide->radioButtonA = Placer<PPFormButtonRadio>(s, "RadioButtonA", {900, 110}, {0, 515});
    slide->radioButtonB = Placer<PPFormButtonRadio>(s, "RadioButtonB", {900, 110}, {0, 395});
    slide->radioButtonC = Placer<PPFormButtonRadio>(s, "RadioButtonC", {900, 110}, {0, 275});
    slide->button = Placer<PPMainButton>(s, "Button", {600, 130}, {0, 140});
    // Pointers to the slide's fields, so the loop can assign them; each array must keep the order
    // of its name array.
    PPSkillCircle** groupA[] = {&slide->skillCircleA, &slide->skillCircleB, &slide->skillCircleC};
    PPSkillCircle** groupB[] = {&slide->skillCircleAA, &slide->skillCircleBB, &slide->skillCircleCC};
    const char* namesA[] = {"SkillCircleA", "SkillCircleB", "SkillCircleC"};
    const char* namesB[] = {"SkillCircleAA", "SkillCircleBB", "SkillCircleCC"};
    // The three circles of a group start on one shared spot, x -430 for the first group and 80 for
    // the second.
    for (int i = 0; i < 3; ++i) {
        *groupA[i] = Placer<PPSkillCircle>(s, namesA[i], {102, 102}, {-430, 0});
        *groupB[i] = Placer<PPSkillCircle>(s, namesB[i], {102, 102}, {80, 0});
    }
    PPSkillCircle** singles[] = {&slide->skillCircleAAA, &slide->skillCircleBBB, &slide->skillCircleCCC,
                                 &slide->skillCircleDDD};
    const char* singleNames[] = {"SkillCircleAAA", "SkillCircleBBB", "SkillCircleCCC", "SkillCircleDDD"};
    // Steps of 260 from -390 give x -390, -130, 130 and 390, a row centred on the slide.
    for (int i = 0; i < 4; ++i)
        *singles[i] = Placer<PPSkillCircle>(s, singleNames[i], {102, 102}, {-390.0f + 260.0f * i, -140});
    slide->dnaCard = Placer<PPDNACard>(s, "DNACard", {400, 520}, {-300, -520}, 0.85f);
    slide->playerCard = Placer<PPPlayerCard2D>(s, "PlayerCard", {260, 360}, {40, -470}, 0.9f);
    slide->clubLogoA = Placer<PPClubLogoFrame>(s, "ClubLogoA", {160, 180}, {290, -360}, 0.9f);
    slide->clubLogoB = Placer<PPClubLogoFrame>(s, "ClubLogoB", {160, 180}, {450, -360}, 0.9f);
    slide->llb1 = Placer<PPLeagueLevelBadge>(s, "Llb1", {120, 120}, {290, -580});
    slide->llb2 = Placer<PPLeagueLevelBadge>(s, "Llb2", {120, 120}, {450, -580});
    auto* shirt = TemplateBlocks::Child(s, "Req", {220, 220}, {370, -800});
    auto* picture = shirt->GetSceneObject().AddComponent<platform::RawImage>();
    picture->SetRaycastTarget(false);
    slide->req = shirt->GetSceneObject().AddComponent<PhotoShootRequester>();
    // The requester shares an object with the picture and is pointed at it here.
    slide->req->rawImage = picture;
    slide->spriteTest = TemplateBlocks::Picture(s, "SpriteTest", {120, 120}, ShapeSprites::Circle(120, true),
                                                {1, 1, 1, 1}, {40, -800});
    // The game's own entries: a row along the bottom edge, left of the shirt picture.
    const auto& actions = DevPageActions::All();
    // Two columns that fill from the bottom up: the first action lands at (-290, -915), the second
    // at (60, -915), the third at (-290, -830). At scale 0.9 a button measures 324 by 72, which
    // leaves gaps of 26 and 13. The buttons are stored in the order of the actions, so the same
    // index fits both lists, while the object names count from 1.
    for (std::size_t i = 0; i < actions.size(); ++i)
        slide->actionButtons.push_back(Placer<PPMainButton>(
            s, "DevAction" + std::to_string(i + 1), {360, 80},
            {-290.0f + 350.0f * static_cast<float>(i % 2), -915.0f + 85.0f * static_cast<float>(i / 2)},
            0.9f));
    // The state must be the one Install pairs with this page's path.
    page->AddComponent<Test_Page>()->pageState = PageState::DEVELOPER_TEST_PAGE;
    return page;
}

SceneObject* DevPages::BuildModelTestPage(SceneObject* parent) {
    SceneObject* page = nullptr;
    auto* slide = PageWithSlide<ModelTest_Slide>(parent, MODEL_TEST_PAGE, &page);
    auto* s = &slide->GetSceneObject();
    // Fields and names are matched by position, so a new button needs an entry in both arrays and
    // a higher loop count.
    PPMainButton** buttons[] = {&slide->spawnButton,       &slide->poseButton,      &slide->animationButton,
                                &slide->randomTroopMember, &slide->randomShirtOnly, &slide->randomUpperBody,
                                &slide->randomKit};
    const char* names[] = {"SpawnButton",     "PoseButton",      "AnimationButton", "RandomTroopMember",
                           "RandomShirtOnly", "RandomUpperBody", "RandomKit"};
    // The column runs from y -185 down to -185 - 112 * 6 = -857. Each button is 110 * 0.9 = 99
    // high, so 13 remain between neighbours.
    for (int i = 0; i < 7; ++i)
        *buttons[i] = Placer<PPMainButton>(s, names[i], {600, 110}, {0, -185.0f - 112.0f * i}, 0.9f);
    slide->unknownCheckBox = Placer<PPFormButtonCheckBox>(s, "UnknownCheckBox", {900, 110}, {0, -72});
    // Comes after the controls and may return early, in which case the page still works as a set
    // of buttons.
    BuildModelStudio(slide, page);
    page->AddComponent<ModelTest_Page>()->pageState = PageState::DEVELOPER_MODEL_TEST_PAGE;
    return page;
}

bool DevPages::Install(PageManager& pages, bool testingMode) {
    // A caller in testing mode skips the Allowed check. On refusal nothing has been registered and
    // the configuration is unchanged.
    if (!testingMode && !Allowed())
        return false;
    // The pages are made of placers for these widgets, so the templates have to be registered
    // before a page is built.
    WidgetTemplates::RegisterAll();
    CardTemplates::RegisterAll();
    BadgeTemplates::RegisterAll();
    // Only the builder function is handed over here. The resource name carries the "Pages/"
    // prefix, whereas the definition's loadPath below is the bare page name.
    platform::Resources::Register(std::string("Pages/") + TEST_PAGE, BuildTestPage);
    platform::Resources::Register(std::string("Pages/") + MODEL_TEST_PAGE, BuildModelTestPage);
    // A local copy is edited and given back through SetPageConfig; without that call the added
    // pages would be lost.
    auto config = pages.PageConfig();
    for (auto [state, path] : {std::pair{PageState::DEVELOPER_TEST_PAGE, TEST_PAGE},
                               std::pair{PageState::DEVELOPER_MODEL_TEST_PAGE, MODEL_TEST_PAGE}}) {
        // A definition the configuration already has for the state is kept as it is, so the page
        // isn't listed twice.
        if (config.CheckIfPageExists(state))
            continue;
        PageDefinition definition;
        definition.pageState = state;
        definition.loadPath = path;
        definition.showTopAppBar = false;
        config.pages.push_back(definition);
    }
    pages.SetPageConfig(std::move(config));
    return true;
}

} // namespace Quorvela
