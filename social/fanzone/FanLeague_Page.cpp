/*
 * Builds the fan league page's object tree and stores its parts in the pointers of
 * FanLeague_Slide. RegisterTemplate hands Build to the resource registry; Build creates the slide
 * and its scroll area, then BuildGoals fills the upper part of the holder and BuildTable the
 * lower. Goals and table hang from the holder's top edge at fixed depths, so the slide can later
 * lengthen holder and frame for the rows without moving them.
 */
#include "social/fanzone/FanLeague_Page.h"

#include "core/localization/LocalizeHelper.h"
#include "social/fanzone/FanLeagueScrollerController.h"
#include "social/fanzone/FanLeague_Slide.h"
#include "social/fanzone/FanZoneLayout.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using L = FanZoneLayout;
using platform::SceneObject;
using platform::Vec2;

// The holder's height before the table's rows are added (two rows' worth are counted in).
constexpr float kHolderBase = 1150;

// A part hung from its parent's top edge, y below it.
platform::RectTransform* FromTop(platform::RectTransform* rect, float y) {
    // With anchor and pivot both at the top centre, y runs from the parent's top edge to the
    // part's own: -590 places the top 590 below. x is kept, so callers choose it when they create
    // the part.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    return rect;
}

platform::RectTransform* RectOf(SceneObject* object) {
    return object->GetComponent<platform::RectTransform>();
}

// A goal's block: its title, its chest and its claim button.
SceneObject* GoalBlock(SceneObject* parent, const std::string& name, float x, const std::string& title,
                       platform::FadeGroup*& group, platform::Image*& chest, PPMainButton*& claim) {
    // The group, chest and claim references are the slide's own fields, filled here. The block's
    // name also picks the child names: personalGoalHolderObj gets the personal ones, any other
    // name the season ones. At x -265 and 265 two blocks of 500 leave 30 between them.
    auto* block = L::Panel(parent, name, {500, 330}, {x, 0});
    FromTop(RectOf(block), -230);
    group = block->AddComponent<platform::FadeGroup>();
    L::Label(block, "title", {460, 44}, 30, {0, 130})->SetText(title);
    // No sprite yet: the slide sets it from the rarity in the reply.
    chest = TemplateBlocks::Picture(block, name == "personalGoalHolderObj" ? "personalChest" : "seasonChest",
                                    {130, 130}, nullptr, {1, 1, 1, 1}, {-150, 10});
    claim = L::Placer<PPMainButton>(
        block, name == "personalGoalHolderObj" ? "personalClaimButton" : "seasonClaimButton", {300, 90},
        {0, -110});
    return block;
}

void BuildGoals(FanLeague_Slide* s, SceneObject* holder) {
    s->improvementDescription = L::Label(holder, "improvementDescription", {980, 100}, 26, {0, 0});
    s->improvementDescription->SetWordWrapping(true);
    FromTop(RectOf(&s->improvementDescription->GetSceneObject()), -20);
    s->timerText = L::Label(holder, "timerText", {900, 50}, 30, {0, 0});
    FromTop(RectOf(&s->timerText->GetSceneObject()), -140);
    auto* countdown = L::Holder(holder, "countDownLabel", {10, 10}, {0, 0});
    TemplateBlocks::Caption(countdown, "text", {10, 10}, 10, {0, 0});
    s->countDownLabel = countdown->AddComponent<Countdown>();
    // The time is shown by timerText; this part only holds the settings the slide formats it with.
    s->countDownLabel->showText = false;

    auto* personal =
        GoalBlock(holder, "personalGoalHolderObj", -265, LocalizeHelper::Get("Clubs/FanSection/Reward"),
                  s->personalGoalHolderObj, s->personalChest, s->personalClaimButton);
    // One holder for the goal's description and both scores, so that the slide can hide them
    // together once the reward can be claimed.
    s->personalTextHolder = L::Holder(personal, "personalTextHolder", {300, 200}, {90, 20});
    s->personalGoalDescription =
        L::Label(s->personalTextHolder, "personalGoalDescription", {300, 110}, 20, {0, 40});
    s->personalGoalDescription->SetWordWrapping(true);
    s->personalGoalYouScore =
        L::Label(s->personalTextHolder, "personalGoalYouScore", {140, 50}, 30, {-75, -50});
    s->personalGoalAvgScore =
        L::Label(s->personalTextHolder, "personalGoalAvgScore", {140, 50}, 30, {75, -50});

    auto* season = GoalBlock(holder, "seasonGoalHolderObj", 265,
                             LocalizeHelper::Get("Tournaments/TourneyNames/Fan League"),
                             s->seasonGoalHolderObj, s->seasonChest, s->seasonClaimButton);
    s->seasonGoalHeaderObj = L::Holder(season, "seasonGoalHeaderObj", {300, 60}, {90, 60});
    L::Label(s->seasonGoalHeaderObj, "text", {300, 60}, 26, {0, 0})
        ->SetText(LocalizeHelper::Get("Matches/Postmatch/Victory"));
    // Shown by SetUpSeasonGoal when the season reward can be claimed.
    s->seasonGoalHeaderObj->SetActive(false);
    s->headerSeasonGoalLabel = L::Label(season, "headerSeasonGoalLabel", {300, 60}, 24, {90, 0});
    s->headerSeasonGoalLabel->SetText(LocalizeHelper::Get("Clubs/FanSection/Reward"));
    // The logo is centred where GoalBlock put the season chest; SetUpSeasonGoal shows one and
    // hides the other.
    s->clubLogo = L::Placer<PPClubLogoFrame>(season, "clubLogo", {120, 130}, {-150, 10});
}

void BuildTable(FanLeague_Slide* s, SceneObject* holder) {
    // 452 is the frame's height without rows; SetUpPageElements uses the same number when it adds
    // them, so both have to change together.
    auto* frame =
        TemplateBlocks::Picture(holder, "backgroundFrame", {1040, 452},
                                ShapeSprites::RoundedRect(1040, 600, 24), {0.13f, 0.19f, 0.33f, 0.92f});
    frame->SetRaycastTarget(false);
    s->backgroundFrame = FromTop(RectOf(&frame->GetSceneObject()), -590);
    auto* header = L::Holder(holder, "tableHeader", {1000, 60}, {0, 0});
    FromTop(RectOf(header), -610);
    // A label with a slash is a localization key, the others are printed as they are: Clubs/Club
    // is looked up, W is not.
    const std::pair<const char*, float> columns[] = {
        {"#", -460}, {"Clubs/Club", -175}, {"W", 55}, {"D", 135}, {"Fans", 240}, {"Users/Manager", 365}};
    for (const auto& [label, x] : columns) {
        const std::string text = std::string(label).find('/') != std::string::npos
                                     ? LocalizeHelper::Get(label)
                                     : std::string(label);
        L::Label(header, "column", {120, 40}, 22, {x, 0})->SetText(text);
    }
    // Height 0 until the slide knows the number of rows.
    auto* cells = TemplateBlocks::Child(holder, "cellHolder", {1000, 0}, {0, 0});
    s->cellHolder = FromTop(cells, -680);
    auto* list = cells->GetSceneObject().AddComponent<platform::RecyclingListView>();
    s->scroller = cells->GetSceneObject().AddComponent<FanLeagueScrollerController>();
    // The controller's own scroller is the list; FillData does nothing while it is null.
    s->scroller->scroller = list;
    // The invite button sits below the table, from the frame's bottom.
    auto* invite = TemplateBlocks::Child(&frame->GetSceneObject(), "friendsInviteBtn", {480, 90}, {0, 0});
    // Anchored to the bottom edge, the button moves down as the frame grows.
    invite->SetAnchors({0.5f, 0}, {0.5f, 0});
    invite->SetAnchoredPosition({0, 120});
    s->friendsInviteBtn = invite->GetSceneObject().AddComponent<PPMainButton>();
}

} // namespace

SceneObject* FanLeague_Page::Build(SceneObject* parent) {
    // The parts are wired before the behaviours wake.
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "FanLeague_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<FanLeague_Slide>();
    auto* content = platform::RectTransform::Create("content", slideObject);
    content->Stretch(0, 0, 0, 140);
    auto* root = &content->GetSceneObject();

    // The screen below the top bar, as every page's parts are placed: from the centre.
    auto* scroll = TemplateBlocks::Child(root, "scroll", {1080, 1780});
    auto* view = scroll->GetSceneObject().AddComponent<platform::ScrollView>();
    view->SetHorizontal(false);
    auto* holder = TemplateBlocks::Child(&scroll->GetSceneObject(), "holder", {1080, kHolderBase});
    FromTop(holder, 0);
    view->SetContent(holder);
    slide->holder = holder;
    BuildGoals(slide, &holder->GetSceneObject());
    BuildTable(slide, &holder->GetSceneObject());

    // The notices belong to the content, not the holder, so they do not scroll with the table.
    // Notice also fills relegatedObj, which the button below needs as its parent.
    slide->relegatedLabel = L::Notice(root, "relegatedObj", slide->relegatedObj);
    slide->relegatedBtn = L::Placer<PPMainButton>(slide->relegatedObj, "relegatedBtn", {400, 90}, {0, -220});
    L::Notice(root, "suPendingObj", slide->suPendingObj)->SetText(LocalizeHelper::Get("Misc/Season update"));

    page->AddComponent<FanLeague_Page>()->pageState = PageState::FANZONE_FAN_LEAGUE;
    // Comes last because the slide's OnEnable sets up the buttons and starts loading: it skips
    // parts that are still null, which would leave them without captions and callbacks.
    page->SetActive(true);
    return page;
}

void FanLeague_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
