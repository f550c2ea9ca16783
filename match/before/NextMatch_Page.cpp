// The next-match hub's layout: the two teams with their 3D players, the match panel, the no-match and
// no-league screens, the world-tour tab and the bottom row of tab buttons.
#include "match/before/NextMatch_Page.h"

#include "match/before/ButtonShine.h"
#include "match/before/LiveMatchEffect.h"
#include "match/before/NextMatchEffects.h"
#include "match/before/NextMatch_Slide.h"
#include "match/before/Next_Match_EntryAnimation.h"
#include "match/before/PlayerModelForMatch.h"
#include "match/before/TimerMatches.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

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

#include <string>
#include <vector>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

SceneObject* Holder(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position = {0, 0}) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float fontSize,
                      Vec2 position) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position);
    text->SetColor(kLight);
    return text;
}

// Makes an empty child of the given size and puts a component P on it. The caller gets the
// component, not the object, ready to store in a field of the slide.
template <class P> P* Placer(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return TemplateBlocks::Child(parent, name, size, position)->GetSceneObject().template AddComponent<P>();
}

CustomButton* Button(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    // The widget builder takes no position, so the button is moved after it has been made.
    button->GetSceneObject().GetTransform().SetLocalPosition({position.x, position.y, 0});
    return button;
}

// Drawn first, behind everything: slow flares and drifting silhouettes in dim colours.
void BuildBackdrop(SceneObject* slide) {
    auto* backdrop = Holder(slide, "backdrop", {1080, 900}, {0, 250});
    auto* effects = backdrop->AddComponent<NextMatchEffects>();
    // The fields' addresses, the positions and the names are matched by index, so a new flare
    // needs an entry in both arrays and a higher loop bound.
    platform::FadeGroup** flares[] = {&effects->flare1, &effects->flare2, &effects->flare3, &effects->flare4};
    const Vec2 flareAt[] = {{-300, 200}, {320, 160}, {-120, -150}, {260, -220}};
    // The group's alpha is 0 until FlareCycle raises it. Even at full fade a flare stays faint,
    // because its colour has an alpha of only 0.05.
    for (int i = 0; i < 4; ++i) {
        auto* flare =
            &TemplateBlocks::Picture(backdrop, "flare" + std::to_string(i + 1), {360, 360},
                                     ShapeSprites::Circle(360, true), {0.25f, 0.4f, 0.8f, 0.05f}, flareAt[i])
                 ->GetSceneObject();
        *flares[i] = flare->AddComponent<platform::FadeGroup>();
        (*flares[i])->SetAlpha(0);
    }
    effects->players = Holder(backdrop, "players", {1080, 400}, {0, -60});
    platform::SceneObject** silhouettes[] = {&effects->playerHome1, &effects->playerHome2,
                                             &effects->playerHome3, &effects->playerAway1,
                                             &effects->playerAway2, &effects->playerAway3};
    // The left end of each drift. NextMatchEffects holds the right ends as absolute positions, so
    // the two lists have to change together.
    const float silhouetteX[] = {-235, -165, -95, 55, 115, 165};
    const char* names[] = {"playerHome1", "playerHome2", "playerHome3",
                           "playerAway1", "playerAway2", "playerAway3"};
    for (int i = 0; i < 6; ++i)
        *silhouettes[i] = &TemplateBlocks::Picture(effects->players, names[i], {70, 190},
                                                   ShapeSprites::RoundedRect(70, 190, 30),
                                                   {0.09f, 0.12f, 0.22f, 0.5f}, {silhouetteX[i], 0})
                               ->GetSceneObject();
}

// One side's three players stand far off in the scene, where only their own camera sees them; its
// picture fills the side's group, which the entry animation slides in.
std::vector<SceneObject*> Stage(SceneObject* group, const std::string& side, float worldX) {
    // Both sides use the same layer, so the layer alone does not separate them. The 6000 units
    // between the two stages keep one side's players out of the other side's picture.
    const int layer = PlayerModelForMatch::RENDER_LAYER;
    auto* stage = SceneObject::Create(side + "Stage", group);
    // Set as a world position, so the group's place on the slide does not matter here. Anchors,
    // camera and light are all children of the stage: when the group slides in they move together,
    // and the view of the players does not change.
    stage->GetTransform().SetPosition({worldX, 0, 0});
    std::vector<SceneObject*> anchors;
    // The anchors stand at x -0.75, 0 and 0.75, and the comparison adds 0.2 in depth for the
    // middle one alone, which brings it nearer to the camera at 6.
    for (int i = 0; i < PlayerModelForMatch::MODELS_PER_SIDE; ++i) {
        auto* anchor = SceneObject::Create(side + "TeamHolder" + std::to_string(i), stage);
        // Facing the camera, a little apart.
        anchor->GetTransform().SetLocalPosition({-0.75f + 0.75f * i, 0, 0.2f * (i == 1)});
        anchor->GetTransform().SetLocalEulerAngles({0, 180, 0});
        // The order is kept, from the lowest x to the highest, and the index in this list is the
        // one in the anchor's name.
        anchors.push_back(anchor);
    }
    auto* cameraObject = SceneObject::Create(side + "Camera", stage);
    cameraObject->GetTransform().SetLocalPosition({0, 1.0f, 6.0f});
    cameraObject->GetTransform().SetLocalEulerAngles({0, 180, 0});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->fieldOfView = 30;
    camera->cullingMask = platform::Layers::Mask(layer);
    // Fully transparent, so the backdrop shows through around the players instead of a filled
    // rectangle.
    camera->backgroundColor = {0, 0, 0, 0};
    // As large as the picture that displays it, 400 by 600, so the image is neither stretched nor
    // squeezed. A change to one size needs the same change to the other.
    auto target = platform::RenderTexture::Create(400, 600, 16);
    camera->SetTargetTexture(target);
    auto* light = SceneObject::Create(side + "Light", stage);
    light->GetTransform().SetLocalEulerAngles({20, 160, 0});
    // The light has the same mask as the camera, so it falls on the players' layer and leaves
    // other layers alone.
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
    // Set off from the group's middle, so that the two sides meet without overlapping.
    auto* picture =
        TemplateBlocks::Child(group, side + "TeamPicture", {400, 600}, {worldX < 0 ? -150.0f : 200.0f, 0});
    // The camera draws into this texture and the picture shows it, which is the only link between
    // the stage and the slide.
    picture->GetSceneObject().AddComponent<platform::RawImage>()->SetTexture(target);
    return anchors;
}

// Gives the parts to three owners: the entry animation gets the groups it moves and fades, the
// model system gets the anchors to put players on, and the slide gets the name labels along with
// both components.
void BuildTeams(NextMatch_Slide* s, SceneObject* slide) {
    auto* teams = Holder(slide, "teams", {1080, 900}, {0, 250});
    auto* entry = teams->AddComponent<Next_Match_EntryAnimation>();
    s->modelIntroScript = entry;
    auto* models = teams->AddComponent<PlayerModelForMatch>();
    s->playerForMatchSystem = models;
    // The groups start beyond the edges of the 1080 wide holder, which lie at -540 and 540. The
    // home picture is centred at -600 - 150 = -750 and ends at -550; the away picture is centred
    // at 600 + 200 = 800 and begins at 600.
    entry->homePlayers = Holder(teams, "homePlayers", {400, 600}, {-600, -50});
    entry->awayPlayers = Holder(teams, "awayPlayers", {400, 600}, {600, -50});
    models->homeTeamHolders = Stage(entry->homePlayers, "home", -3000);
    models->awayTeamHolders = Stage(entry->awayPlayers, "away", 3000);
    // Each info block has a fade group of its own, so that both names of a team fade as one while
    // the labels inside belong to the slide.
    entry->homeInfo = Holder(teams, "homeInfo", {260, 160}, {-30, 330});
    entry->homeInfoFade = entry->homeInfo->AddComponent<platform::FadeGroup>();
    entry->awayInfo = Holder(teams, "awayInfo", {260, 160}, {30, 330});
    entry->awayInfoFade = entry->awayInfo->AddComponent<platform::FadeGroup>();
    s->homeTeamName = Label(entry->homeInfo, "homeTeamName", {260, 60}, 36, {0, 30});
    s->homeTeamManagerName = Label(entry->homeInfo, "homeTeamManagerName", {260, 44}, 26, {0, -30});
    s->awayTeamName = Label(entry->awayInfo, "awayTeamName", {260, 60}, 36, {0, 30});
    s->awayTeamManagerName = Label(entry->awayInfo, "awayTeamManagerName", {260, 44}, 26, {0, -30});
    // Not stored anywhere: the text is the same for every match, so nothing has to reach it later.
    auto* versus = Label(teams, "versus", {140, 80}, 52, {0, 330});
    versus->SetText("VS");
}

// The whole panel is built inactive, and everything in it appears together when stateObjMatch is
// switched on. Parts with a further condition, such as the live mark, have a switch of their own.
void BuildMatchPanel(NextMatch_Slide* s, SceneObject* slide) {
    s->stateObjMatch = Holder(slide, "stateObjMatch", {1080, 1400}, {0, 0});
    auto* m = s->stateObjMatch;
    s->labelInTopMatch = Label(m, "labelInTopMatch", {1000, 60}, 30, {0, 560});
    // The countdown is put on the label's own object, here and for the label over the button, so
    // each clock is active only while its label is.
    s->countDownTimerTop = s->labelInTopMatch->GetSceneObject().AddComponent<Countdown>();
    // Added before the label at the same height, so that it lies behind the text.
    TemplateBlocks::Picture(m, "labelBackground", {900, 90}, ShapeSprites::RoundedRect(900, 90, 30), kPanel,
                            {0, -360});
    s->labelOverButtonMatch = Label(m, "labelOverButtonMatch", {880, 80}, 30, {0, -360});
    s->countDownTimer = s->labelOverButtonMatch->GetSceneObject().AddComponent<Countdown>();
    // The two buttons have the same size and place, one for each situation of the match. The one
    // added later would cover the other if both were shown.
    s->matchReadyButton = Button(m, "matchReadyButton", {520, 130}, {0, -500});
    s->matchPrepareButton = Button(m, "matchPrepareButton", {520, 130}, {0, -500});
    // A child of the ready button, so the shine appears and disappears with it and the prepare
    // button has none.
    auto* shine = TemplateBlocks::Child(&s->matchReadyButton->GetSceneObject(), "buttonShine", {120, 130});
    auto* sweep = shine->GetSceneObject().AddComponent<ButtonShine>();
    auto* glint = TemplateBlocks::Picture(&shine->GetSceneObject(), "shineObj", {120, 130},
                                          ShapeSprites::RoundedRect(120, 130, 30), {1, 1, 1, 0.5f});
    sweep->shineObj = glint->GetSceneObject().AddComponent<platform::FadeGroup>();
    sweep->shineObj->SetAlpha(0);
    // Stands just right of the button: the button ends at 260, and the mark, 60 wide around 300,
    // begins at 270.
    s->isLiveObj = &TemplateBlocks::Picture(m, "isLiveObj", {60, 60}, ShapeSprites::Circle(60, true),
                                            {0.9f, 0.15f, 0.15f, 1}, {300, -500})
                        ->GetSceneObject();
    s->isLiveObj->AddComponent<LiveMatchEffect>();
    s->isLiveObj->SetActive(false);
    m->SetActive(false);
}

// The season update has no match to count down to: the scene's own countdown runs while it shows, and
// at its end gives way to a kick-off button, which asks for the next match again.
void BuildSeasonTimer(SceneObject* parent) {
    auto* holder = Holder(parent, "seasonTimer", {900, 200}, {0, -90});
    auto* timer = holder->AddComponent<TimerMatches>();
    timer->timerObject = Holder(holder, "timerObject", {900, 120}, {0, 0});
    // The translated sentence has a place for the time, but here the time has its own label below,
    // so the placeholder is replaced by nothing.
    Label(timer->timerObject, "timerCaption", {900, 50}, 28, {0, 30})
        ->SetText(
            Extensions::ReplaceAll(LocalizeHelper::Get("Matches/NextMatch/Kicks off in"), "[countdown]", ""));
    timer->timeLeftText = Label(timer->timerObject, "timeLeftText", {900, 60}, 44, {0, -25});
    // Lies over the area of the timer, so only one of the two is meant to be seen: the timer is
    // active at first and the button is not.
    auto* button = Button(holder, "timerButtonObject", {520, 130}, {0, -10});
    timer->timerButtonObject = &button->GetSceneObject();
    // The button belongs to the timer's object, so the timer outlives the callback.
    button->Setup(LocalizeHelper::Get("Matches/Kick-off"), MainButtonColorPreset::ORANGE_IMPORTANT, [timer] {
        // The swap back to the timer comes before the reload, so the button cannot be pressed
        // again in the meantime, and it happens even without a page manager.
        timer->timerButtonObject->SetActive(false);
        timer->timerObject->SetActive(true);
        if (auto* pages = PageManager::Instance())
            pages->ReloadPage();
    });
    timer->timerButtonObject->SetActive(false);
}

// The backgrounds of the screens without a match, one for each way a competition stands.
void LoadOtherBackgrounds(NextMatch_Slide* s) {
    s->winnerBackgroundSpriteLeague = TemplateBlocks::BuiltIn("pictures/nextmatch/winner_league.png");
    s->winnerBackgroundSpriteCup = TemplateBlocks::BuiltIn("pictures/nextmatch/winner_cup.png");
    s->winnerBackgroundSpriteCL = TemplateBlocks::BuiltIn("pictures/nextmatch/winner_cl.png");
    s->runnerUpBackgroundSprite = TemplateBlocks::BuiltIn("pictures/nextmatch/runner_up.png");
    s->noMatchesBackgroundSprite = TemplateBlocks::BuiltIn("pictures/nextmatch/no_matches.png");
    s->notQualifiedBackgroundSpriteCup = TemplateBlocks::BuiltIn("pictures/nextmatch/not_qualified_cup.png");
    s->notQualifiedBackgroundSpriteCL = TemplateBlocks::BuiltIn("pictures/nextmatch/not_qualified_cl.png");
    s->knockedOutBackgroundSpriteCup = TemplateBlocks::BuiltIn("pictures/nextmatch/knocked_out_cup.png");
    s->knockedOutBackgroundSpriteCL = TemplateBlocks::BuiltIn("pictures/nextmatch/knocked_out_cl.png");
    s->waitingForDrawBackgroundSprite = TemplateBlocks::BuiltIn("pictures/nextmatch/waiting_draw.png");
    s->waitingCupBackgroundSprite = TemplateBlocks::BuiltIn("pictures/nextmatch/waiting_cup.png");
    s->waitingCLBackgroundSprite = TemplateBlocks::BuiltIn("pictures/nextmatch/waiting_cl.png");
    s->seasonUpdateBackgroundSprite = TemplateBlocks::BuiltIn("pictures/nextmatch/season_update.png");
}

void BuildOtherStates(NextMatch_Slide* s, SceneObject* slide) {
    LoadOtherBackgrounds(s);
    s->stateObjOther = Holder(slide, "stateObjOther", {1000, 1000}, {0, 100});
    auto* o = s->stateObjOther;
    // Built without a picture of its own; the sprites loaded above are kept on the slide to be
    // placed in it.
    s->backgroundImageOther =
        TemplateBlocks::Picture(o, "backgroundImageOther", {900, 700}, nullptr, {1, 1, 1, 1}, {0, 150});
    s->headerNoMatch = Label(o, "headerNoMatch", {900, 80}, 44, {0, -260});
    s->subHeaderNoMatch = Label(o, "subHeaderNoMatch", {900, 60}, 30, {0, -330});
    s->matchOtherButton = Placer<PPMainButton>(o, "matchOtherButton", {480, 110}, {0, -450});
    // Takes the space of the two headers and reaches down to matchOtherButton, so it starts hidden
    // and would overlap them if all were shown.
    s->seasonUpdateObj = Holder(o, "seasonUpdateObj", {900, 200}, {0, -300});
    Label(s->seasonUpdateObj, "seasonUpdateLabel", {900, 80}, 40, {0, 60})
        ->SetText(LocalizeHelper::Get("Misc/Season update"));
    BuildSeasonTimer(s->seasonUpdateObj);
    s->seasonUpdateObj->SetActive(false);
    o->SetActive(false);

    // A sibling of stateObjOther and not a child, so it can be shown while that screen stays off.
    s->stateNoLeague = Holder(slide, "stateNoLeague", {1000, 400}, {0, 100});
    s->labelNoLeague = Label(s->stateNoLeague, "labelNoLeague", {900, 300}, 34, {0, 0});
    s->stateNoLeague->SetActive(false);
}

void BuildWorldTour(NextMatch_Slide* s, SceneObject* slide) {
    s->challengeObj = Holder(slide, "challengeObj", {1000, 1000}, {0, 0});
    auto* c = s->challengeObj;
    s->worldTourPicture =
        &TemplateBlocks::Picture(c, "worldTourPicture", {800, 500}, nullptr, {0.2f, 0.3f, 0.55f, 1}, {0, 150})
             ->GetSceneObject();
    // Same size and place as the match panel's buttons, and the live mark and the countdown line
    // repeat that panel's places too, so the main button does not jump when the tab changes.
    s->worldTourButton = Placer<PPMainButton>(c, "worldTourButton", {520, 130}, {0, -500});
    s->worldTourButtonLive =
        &TemplateBlocks::Picture(c, "worldTourButtonLive", {60, 60}, ShapeSprites::Circle(60, true),
                                 {0.9f, 0.15f, 0.15f, 1}, {300, -500})
             ->GetSceneObject();
    s->worldTourButtonLive->SetActive(false);
    s->campaignWTObject = Holder(c, "campaignWTObject", {900, 90}, {0, -360});
    s->countdownWTCanvasGroup = s->campaignWTObject->AddComponent<platform::FadeGroup>();
    // Hidden by alpha and not by deactivation: switching on challengeObj does not reveal the line,
    // it has to be faded in as well.
    s->countdownWTCanvasGroup->SetAlpha(0);
    s->campaignWTLabel = Label(s->campaignWTObject, "campaignWTLabel", {880, 80}, 28, {0, 0});
    s->countdownWTCampaign = s->campaignWTLabel->GetSceneObject().AddComponent<Countdown>();
    c->SetActive(false);
}

void BuildBottom(NextMatch_Slide* s, SceneObject* slide) {
    // The row's home is 360 below this anchor; it waits 240 further down, off the screen.
    auto* anchor = Holder(slide, "bottomAnchor", {1080, 10}, {0, -500});
    s->buttomButtonsHolder = Holder(anchor, "buttomButtonsHolder", {1080, 150}, {0, -360});
    s->buttomButtonsFade = s->buttomButtonsHolder->AddComponent<platform::FadeGroup>();
    s->buttomButtonsFade->SetAlpha(0);
    // Matched by index with the names below; the order is also the order of the tabs from left to
    // right.
    PPMainButton** tabs[] = {&s->buttonSelectionLeague, &s->buttonSelectionCup, &s->buttonSelectionCL,
                             &s->buttonSelectionChallenges};
    const char* names[] = {"buttonSelectionLeague", "buttonSelectionCup", "buttonSelectionCL",
                           "buttonSelectionChallenges"};
    // The centres are 264 apart, at -396, -132, 132 and 396. With tabs 250 wide that leaves gaps
    // of 14, and the row reaches from -521 to 521, inside the holder's 1080.
    for (int i = 0; i < 4; ++i)
        *tabs[i] =
            Placer<PPMainButton>(s->buttomButtonsHolder, names[i], {250, 130}, {-396.0f + 264.0f * i, 0});
    // An empty holder at the same place as the tab row, inactive until something is put there.
    s->buttomTutorialHolder = Holder(anchor, "buttomTutorialHolder", {1080, 150}, {0, -360});
    s->buttomTutorialHolder->SetActive(false);
}

} // namespace

// The helpers run in drawing order: the backdrop goes first and the bottom row last, so the row
// lies above the panels. Each helper except the first fills fields of the slide, which is why the
// slide component is added before them.
SceneObject* NextMatch_Page::Build(SceneObject* parent) {
    // The parts are wired before the behaviours wake.
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "NextMatch_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide is two levels below the page object, and the page is what gets the page component
    // and is returned.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<NextMatch_Slide>();
    BuildBackdrop(slideObject);
    BuildTeams(slide, slideObject);
    BuildMatchPanel(slide, slideObject);
    BuildOtherStates(slide, slideObject);
    BuildWorldTour(slide, slideObject);
    BuildBottom(slide, slideObject);
    page->AddComponent<NextMatch_Page>()->pageState = PageState::MATCHES_NEXTMATCH;
    // Kept as the last step, after the slide's fields and the page state are set.
    page->SetActive(true);
    return page;
}

void NextMatch_Page::RegisterTemplate() {
    // Only the builder is registered here; the tree is made when the resource is asked for. The
    // key is built from the same LOAD_PATH that names the page in Build.
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
