// The match page's layout: the live slide, the match bar over it, the intro overlay, the finale panel
// and the message strip; the controller sits on the page object itself.
#include "match/page/Match_Page.h"
#include "match/tutorial/MatchTutorialOverlay.h"

#include "match/controller/MatchController.h"
#include "match/controller/MatchFinalePreparation.h"
#include "match/page/MatchBar.h"
#include "match/page/MatchCardsLiveMatch_Modal.h"
#include "match/page/MatchInfo_Slide.h"
#include "match/page/Match_Players_Slide.h"
#include "match/page/Match_Report_Slide.h"
#include "match/page/Match_Slide.h"
#include "match/page/Match_Stats_Slide.h"
#include "match/page/PostMatch_Modal.h"
#include "presentation/effects/MatchPreAnimation.h"
#include "presentation/effects/RotateShirt.h"
#include "tactics/live/LiveTactics_Modal.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {

// The two clubs' shirts of a final that starts later: two robots in the kits stand far off, where only
// the panel's own camera sees them, and its picture fills the panel below the countdown.
void BuildFinaleShirts(MatchFinalePreparation& countdown) {
    using platform::SceneObject;
    const int layer = MatchFinalePreparation::RENDER_LAYER;
    auto* panel = &countdown.GetSceneObject();
    auto* stage = SceneObject::Create("shirtStage", panel);
    stage->GetTransform().SetPosition({0, -9000, 0});
    for (int i = 0; i < 2; ++i) {
        auto* anchor = SceneObject::Create(i == 0 ? "club1tShirtModel" : "club2tShirtModel", stage);
        // Home on the left, away on the right, both facing the camera.
        anchor->GetTransform().SetLocalPosition({i == 0 ? -0.45f : 0.45f, 0, 0});
        anchor->GetTransform().SetLocalEulerAngles({0, 180, 0});
        anchor->AddComponent<RotateShirt>()->rightShirt = i == 1;
        (i == 0 ? countdown.club1Holder : countdown.club2Holder) = anchor;
    }
    auto* cameraObject = SceneObject::Create("shirtCamera", stage);
    cameraObject->GetTransform().SetLocalPosition({0, 1.3f, 2.6f});
    cameraObject->GetTransform().SetLocalEulerAngles({0, 180, 0});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 30;
    camera->cullingMask = platform::Layers::Mask(layer);
    camera->backgroundColor = {0, 0, 0, 0};
    auto target = platform::RenderTexture::Create(600, 400, 16, "FinaleShirts");
    camera->SetTargetTexture(target);
    auto* light = SceneObject::Create("shirtLight", stage);
    light->GetTransform().SetLocalEulerAngles({20, 160, 0});
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
    auto* picture = TemplateBlocks::Child(panel, "shirtsPicture", {600, 400}, {0, -40});
    picture->GetSceneObject().AddComponent<platform::RawImage>()->SetTexture(target);
}

} // namespace

platform::SceneObject* Match_Page::Build(platform::SceneObject* parent) {
    auto* root = platform::RectTransform::Create(LOAD_PATH, parent);
    root->Stretch();
    auto* page = &root->GetSceneObject();
    // The parts are wired before the behaviours wake.
    page->SetActive(false);
    page->AddComponent<platform::FadeGroup>();
    auto* controller = page->AddComponent<MatchController>();

    auto* container = platform::RectTransform::Create("Slides", page);
    container->Stretch();
    auto* slide = Match_Slide::Build(&container->GetSceneObject());
    // Slides in the order of the end-of-match menu: live, players, information, statistics, report. The
    // three middle ones join half a second after the start.
    auto* players = Match_Players_Slide::Build(&container->GetSceneObject());
    auto* info = MatchInfo_Slide::Build(&container->GetSceneObject());
    auto* stats = Match_Stats_Slide::Build(&container->GetSceneObject());
    for (Slide* later : std::initializer_list<Slide*>{players, info, stats})
        later->GetSceneObject().SetActive(false);
    auto* report = Match_Report_Slide::Build(&container->GetSceneObject());
    controller->presenterContainer = &slide->GetSceneObject();
    controller->_matchSlide = slide->WeakThis<Slide>();

    auto* bar = MatchBar::Build(page);
    bar->GetSceneObject().SetActive(true);
    slide->matchbar = bar;

    auto* preAnimation = MatchPreAnimation::Build(page);

    auto* finale = TemplateBlocks::Child(page, "FinalePrepared", {900, 560}, {0, 200});
    auto* countdown = finale->GetSceneObject().AddComponent<MatchFinalePreparation>();
    countdown->timerLabel =
        TemplateBlocks::Caption(&finale->GetSceneObject(), "timerLabel", {600, 90}, 64, {0, 220});
    BuildFinaleShirts(*countdown);
    finale->GetSceneObject().SetActive(false);

    auto* strip = TemplateBlocks::Picture(page, "errorMessageHolder", {1000, 90}, nullptr,
                                          platform::Color{0.05f, 0.05f, 0.1f, 0.85f}, {0, -420});
    auto* label = TemplateBlocks::Caption(&strip->GetSceneObject(), "labelErrorMessage", {960, 80}, 28);
    strip->GetSceneObject().SetActive(false);

    // Over the slides and the bar, hidden until the controller shows them: the connection-lost panel, which
    // covers the screen so that only its refresh button answers, and the strip shown while a live match
    // catches up with its broadcast.
    auto* reconnect = TemplateBlocks::Picture(page, "reconnectPanel", {1080, 2400}, nullptr,
                                              platform::Color{0.02f, 0.02f, 0.06f, 0.88f});
    auto* reconnectObject = &reconnect->GetSceneObject();
    controller->reconnectText =
        TemplateBlocks::Caption(reconnectObject, "reconnectText", {900, 200}, 44, {0, 140});
    controller->reconnectButton =
        TemplateBlocks::Child(reconnectObject, "reconnectButton", {420, 120}, {0, -80})
            ->GetSceneObject()
            .AddComponent<PPMainButton>();
    controller->reconnectPanel = reconnectObject;
    reconnectObject->SetActive(false);
    auto* waiting = TemplateBlocks::Picture(page, "waitingOnBroadcastPanel", {1000, 200}, nullptr,
                                            platform::Color{0.05f, 0.05f, 0.1f, 0.85f}, {0, 300});
    controller->waitingOnBroadcastText =
        TemplateBlocks::Caption(&waiting->GetSceneObject(), "waitingOnBroadcastText", {960, 180}, 34);
    controller->waitingOnBroadcastPanel = &waiting->GetSceneObject();
    waiting->GetSceneObject().SetActive(false);

    // Above the slides and the bar; the tutorial match shows it.
    auto* overlay = MatchTutorialOverlay::Build(page);
    controller->tutorialOverlay = overlay->WeakThis<MatchTutorialOverlay>();
    if (slide->tacticsButton)
        overlay->tacticsButton = slide->tacticsButton->GetSceneObject().WeakThis();

    auto* matchPage = page->AddComponent<Match_Page>();
    matchPage->pageState = PageState::MATCHES_NEXTMATCH_MATCH_CENTER;
    matchPage->showTopAppBar = false;
    matchPage->slideContainer = &container->GetSceneObject();
    matchPage->matchSlide = slide;
    matchPage->playersSlide = players;
    matchPage->matchInfoSlide = info;
    matchPage->statsSlide = stats;
    matchPage->reportSlide = report;
    matchPage->iconsConfigEditor = IconsConfig::BuiltIn();
    matchPage->bar = bar;
    matchPage->preAnimation = preAnimation;
    matchPage->FinalePrepared = &finale->GetSceneObject();
    matchPage->errorMessageHolder = &strip->GetSceneObject();
    matchPage->labelErrorMessage = label;
    page->SetActive(true);
    return page;
}

void Match_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    MatchCardsLiveMatch_Modal::RegisterTemplate();
    LiveTactics_Modal::RegisterTemplate();
    PostMatch_Modal::RegisterTemplate();
}

} // namespace Quorvela
