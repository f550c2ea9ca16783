/*
 * Builds the manager hub page in code: a page with one slide that holds two alternative trees, the
 * normal hub and the investor tutorial. Build creates the slide component, and the Build...
 * helpers then create the parts section by section and store pointers to them in the slide or the
 * tutorial view. Most sections are left inactive, because this code only lays them out and does
 * not decide which are shown. RegisterTemplate makes Build available under the page's resource
 * path and has to run before that path is loaded.
 */
#include "home/hub/ManagerHub_Page.h"

#include "competitions/modals/SeasonEvaluation_Modal.h"
#include "home/hub/InvestorTutorialView.h"
#include "home/hub/ManagerHubFixtureScrollerController.h"
#include "home/hub/ManagerHub_Slide.h"

#include "core/RarityConfig.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/TextRevealer.h"
#include "ui/labels/Countdown.h"
#include "ui/visuals/CanisterStudio.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

const platform::Color kPanel{0.13f, 0.19f, 0.33f, 0.92f};
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

// Returns the object and not its rect, because callers mostly need it as a parent or to switch it
// on and off.
SceneObject* Holder(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
}

// The background is the first child, so whatever a caller adds to the panel comes after it. The
// sprite is generated for the panel's own size, with fractions cut off by the casts.
SceneObject* Panel(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* panel = Holder(parent, name, size, position);
    TemplateBlocks::Picture(panel, "panelBackground", size,
                            ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 24),
                            kPanel);
    return panel;
}

platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float fontSize, Vec2 position,
                      platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position, alignment);
    text->SetColor(kLight);
    return text;
}

// Makes an empty child of the given size and returns the component put on it. For the buttons the
// placed prefab is a separate matter: users of PPMainButton test PlacedPrefab() for null.
template <class P> P* Placer(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return TemplateBlocks::Child(parent, name, size, position)->GetSceneObject().template AddComponent<P>();
}

// The daily and rookie blocks have the same size and position, so they are alternatives: showing
// both would draw one over the other. Both start hidden.
void BuildQuests(ManagerHub_Slide* s, SceneObject* normal) {
    s->dailyQuestMainObj = Holder(normal, "dailyQuestMainObj", {1040, 360}, {0, 600});
    s->dailyQuestHeader = Label(s->dailyQuestMainObj, "dailyQuestHeader", {1000, 50}, 34, {0, 155});
    auto* list = TemplateBlocks::Child(s->dailyQuestMainObj, "dailyQuestsHolder", {1000, 280}, {0, -20});
    auto* layout = list->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    // With DailyQuest::WIDTH at 230, four tiles and three gaps take 980 of the holder's 1000
    // units; a fifth tile would not fit.
    layout->SetSpacing(20);
    layout->SetChildAlignment(platform::TextAlignment::Center);
    s->dailyQuestsHolder = &list->GetSceneObject();
    s->dailyQuestMainObj->SetActive(false);

    s->rookieQuestMainObj = Holder(normal, "rookieQuestMainObj", {1040, 360}, {0, 600});
    // Created before the header and the tiles, and as large as the whole block, so that it frames
    // them from behind.
    s->rookieQuestsRedBorder =
        &TemplateBlocks::Picture(s->rookieQuestMainObj, "rookieQuestsRedBorder", {1040, 360},
                                 ShapeSprites::Box(64, false), {0.85f, 0.2f, 0.2f, 1})
             ->GetSceneObject();
    s->rookieQuestHeader = Label(s->rookieQuestMainObj, "rookieQuestHeader", {1000, 50}, 34, {0, 155});
    auto* rookie = TemplateBlocks::Child(s->rookieQuestMainObj, "rookieQuestsHolder", {1000, 280}, {0, -20});
    auto* rookieLayout = rookie->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    rookieLayout->SetSpacing(20);
    rookieLayout->SetChildAlignment(platform::TextAlignment::Center);
    s->rookieQuestsHolder = &rookie->GetSceneObject();
    s->rookieQuestMainObj->SetActive(false);
}

// The logo starts without a sprite and the texts start empty of match data; this function only
// places them and keeps the panel hidden.
void BuildNextMatch(ManagerHub_Slide* s, SceneObject* normal) {
    s->matchesObj = Panel(normal, "matchesObj", {1040, 300}, {0, 240});
    auto* m = s->matchesObj;
    s->nextMatchClubLogo =
        TemplateBlocks::Picture(m, "nextMatchClubLogo", {150, 150}, nullptr, {1, 1, 1, 1}, {-400, 20});
    // The texts stack above the button, which stays inside the panel.
    s->matchTypeLabel = Label(m, "matchTypeLabel", {560, 40}, 26, {60, 118});
    s->matchOpponent = Label(m, "matchOpponent", {560, 56}, 40, {60, 70});
    s->matchOpponentUser = Label(m, "matchOpponentUser", {560, 40}, 26, {60, 20});
    s->matchCountdown = Label(m, "matchCountdown", {600, 44}, 26, {60, -22});
    auto* countdown = Label(m, "countdownObj", {300, 40}, 24, {380, 118});
    s->countdownObj = countdown->GetSceneObject().AddComponent<Countdown>();
    // Centred at -94 and 96 high, the button reaches from -46 down to -142. That clears the
    // countdown text, which ends at -44, and the panel's lower edge at -150, so moving either text
    // or button needs both sums checked.
    s->nextMatchBtn = Placer<PPMainButton>(m, "nextMatchBtn", {420, 96}, {250, -94});
    // Lies across the same area as the match texts, so it is meant to replace them and starts
    // hidden.
    s->noMoreMatchesSeasonLabel = Label(m, "noMoreMatchesSeasonLabel", {900, 120}, 30, {0, 20});
    s->noMoreMatchesSeasonLabel->GetSceneObject().SetActive(false);
    s->matchesObj->SetActive(false);
}

// The fixtures panel itself is not stored in the slide; only its scroller controller and the "no
// matches" block are.
void BuildFixtures(ManagerHub_Slide* s, SceneObject* normal) {
    auto* fixtures = Panel(normal, "fixturesObj", {1040, 420}, {0, -150});
    auto* list = TemplateBlocks::Child(fixtures, "managerHubFixtureScroller", {1020, 400}, {0, 0});
    auto* listView = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    s->managerHubFixtureScrollerController =
        list->GetSceneObject().AddComponent<ManagerHubFixtureScrollerController>();
    // The controller and the list view sit on the same object but do not look each other up.
    // Without this link FillData would fill its rows and never attach them to a list.
    s->managerHubFixtureScrollerController->enhancedScroller = listView;
    // Takes the same place and size as the fixtures panel and is hidden until there is a reason to
    // show it.
    s->noMatchesObj = Holder(normal, "noMatchesObj", {1040, 420}, {0, -150});
    s->noMatchesLabel = Label(s->noMatchesObj, "noMatchesLabel", {900, 120}, 28, {0, 0});
    s->goToFixturesBtn = Placer<PPMainButton>(s->noMatchesObj, "goToFixturesBtn", {420, 96}, {0, -120});
    s->noMatchesObj->SetActive(false);
}

// Creates four panels, for the gift timer, Facebook, achievements and manager info, at the same
// place and size. They compete for one slot at the bottom of the hub, so all are left inactive and
// no more than one should be shown at a time.
void BuildGiftAndInfo(ManagerHub_Slide* s, SceneObject* normal) {
    s->rewardTimerObj = Panel(normal, "rewardTimerObj", {1040, 300}, {0, -560});
    auto* g = s->rewardTimerObj;
    // The layout's own gift picture, for the gifts that name no chest of their own.
    s->rewardGiftObj = TemplateBlocks::Picture(g, "rewardGiftObj", {200, 200},
                                               RarityConfig::Instance().chestCommon, {1, 1, 1, 1}, {-300, 0});
    s->rewardGiftObj->SetPreserveAspect(true);
    s->timeLeftRewardLabel = Label(g, "timeLeftRewardLabel", {500, 70}, 48, {150, 0});
    // Shares its centre with rewardGiftObj, so the canister and the flat gift picture are
    // alternatives as well.
    s->canisterMainHolderObj = Holder(g, "canisterMainHolderObj", {220, 220}, {-300, 0});
    // The canister stands in a studio of its own, seen by its camera only while the view shows.
    const auto view = CanisterStudio::BuildView(s->canisterMainHolderObj, {220, 220}, {0, 0},
                                                s->canisterMainHolderObj, {0, -24000, 0});
    s->canisterImage = view.image;
    s->canisterCam = view.camera;
    s->canisterHolder = view.holder;
    s->canisterMainHolderObj->SetActive(false);
    s->rewardTimerObj->SetActive(false);

    s->facebookObj = Panel(normal, "facebookObj", {1040, 300}, {0, -560});
    s->fbHeader = Label(s->facebookObj, "fbHeader", {900, 50}, 34, {0, 90});
    s->fbDescription = Label(s->facebookObj, "fbDescription", {900, 80}, 26, {0, 20});
    s->fbConnectBtn = Placer<PPMainButton>(s->facebookObj, "fbConnectBtn", {420, 96}, {0, -90});
    s->facebookObj->SetActive(false);

    s->achObj = Panel(normal, "achObj", {1040, 300}, {0, -560});
    auto* a = s->achObj;
    s->achIconBorder =
        TemplateBlocks::Picture(a, "achIconBorder", {170, 170}, nullptr, {1, 1, 1, 1}, {-400, 20});
    // Added after the border at the same centre; 140 inside 170 leaves a rim of 15 on each side.
    s->achIcon = TemplateBlocks::Picture(a, "achIcon", {140, 140}, nullptr, {1, 1, 1, 1}, {-400, 20});
    s->achName = Label(a, "achName", {560, 50}, 32, {0, 100});
    s->achDescription = Label(a, "achDescription", {560, 70}, 22, {0, 40});
    s->achProgressBar = Placer<PPProgressBar>(a, "achProgressBar", {460, 36}, {0, -20});
    s->achProgressLabel = Label(a, "achProgressLabel", {460, 36}, 22, {0, -60});
    s->achGiftImg = TemplateBlocks::Picture(a, "achGiftImg", {120, 120}, nullptr, {1, 1, 1, 1}, {400, 40});
    s->achGiftImg->GetSceneObject().SetActive(false);
    const auto& rarity = RarityConfig::Instance();
    // Ordered from common to mythical, so a position in this list stands for a rarity. Keep the
    // order when adding or replacing a sprite.
    s->giftImageSprites = {rarity.chestCommon,    rarity.chestUncommon, rarity.chestRare,
                           rarity.chestSuperRare, rarity.chestEpic,     rarity.chestLegendary,
                           rarity.chestMythical};
    // The two badges stand left and right of the centre at the same height, the current league
    // first and the goal second.
    s->currentLeague = Placer<PPLeagueLevelBadge>(a, "currentLeague", {90, 90}, {-120, -30});
    s->goalLeague = Placer<PPLeagueLevelBadge>(a, "goalLeague", {90, 90}, {120, -30});
    // Wraps the glow and the claim button, so one SetActive call shows or hides both.
    s->achievementClaimObject = Holder(a, "achievementClaimObject", {460, 120}, {0, -80});
    s->achievementClaimGlowImage =
        &TemplateBlocks::Picture(s->achievementClaimObject, "achievementClaimGlowImage", {440, 110},
                                 ShapeSprites::RoundedRect(440, 110, 40), {1, 0.7f, 0.2f, 0.4f})
             ->GetSceneObject();
    s->buttonAchievementClaim =
        Placer<PPMainButton>(s->achievementClaimObject, "buttonAchievementClaim", {400, 96}, {0, 0});
    s->achievementClaimObject->SetActive(false);
    s->btnSeeAllAchievements = Placer<PPMainButton>(a, "btnSeeAllAchievements", {360, 80}, {300, -110});
    s->achObj->SetActive(false);

    s->managerInfoObj = Panel(normal, "managerInfoObj", {1040, 300}, {0, -560});
    auto* mi = s->managerInfoObj;
    s->managerInfoHeader = Label(mi, "managerInfoHeader", {900, 50}, 34, {0, 110});
    s->managerName = Label(mi, "managerName", {900, 50}, 32, {0, 60});
    s->managerXPLabel = Label(mi, "managerXPLabel", {900, 40}, 24, {0, 15});
    s->managerProgressBar = Placer<PPProgressBar>(mi, "managerProgressBar", {600, 36}, {0, -30});
    s->managerProgressLabel = Label(mi, "managerProgressLabel", {600, 36}, 22, {0, -68});
    // The label is a child of this holder and so appears and disappears together with the effect.
    s->levelUpEffect = Holder(mi, "levelUpEffect", {600, 60}, {0, -40});
    s->staffUpgradeAvailableLabel =
        Label(s->levelUpEffect, "staffUpgradeAvailableLabel", {600, 50}, 26, {0, 0});
    s->levelUpEffect->SetActive(false);
    s->managerInfoBtn = Placer<PPMainButton>(mi, "managerInfoBtn", {360, 80}, {300, -110});
    s->managerInfoObj->SetActive(false);
}

// Wires the parts that InvestorTutorialView animates. Several start states here are relied on by
// its tweens, such as the burst at alpha 0 and the hidden chest light, so change them together.
void BuildInvestorView(ManagerHub_Slide* s, SceneObject* tutorial) {
    auto* v = tutorial->AddComponent<InvestorTutorialView>();
    s->investorView = v;
    // The investor stands at the top left, the speech to the right; the view moves the picture by its
    // local position, so its holder sets where that position lands and its pivot keeps it on the screen.
    auto* stand = Holder(tutorial, "investorStand", {0, 0}, {0, 380});
    v->investorImage = TemplateBlocks::Picture(stand, "investorImage", {268, 400},
                                               TemplateBlocks::BuiltIn("pictures/staff/investor.png"),
                                               {1, 1, 1, 1}, {-458, -623});
    // With the pivot in the lower left corner the local position is that corner. After the slide
    // to y -97 the picture stands at 380 - 97 = 283, just above the name label, whose top edge is
    // at 235 + 45 = 280.
    if (auto* rect = platform::RectTransform::Of(&v->investorImage->GetSceneObject()))
        rect->SetPivot({0, 0});
    v->investorNameLabel = Label(tutorial, "investorNameLabel", {320, 90}, 32, {-308, 235});
    v->descriptionBackground =
        &TemplateBlocks::Picture(tutorial, "descriptionBackground", {580, 320},
                                 ShapeSprites::RoundedRect(580, 320, 30), kPanel, {200, 500})
             ->GetSceneObject();
    v->taskMainDescription = Label(tutorial, "taskMainDescription", {530, 280}, 30, {200, 500});
    v->taskMainDescriptionTextRevealer =
        v->taskMainDescription->GetSceneObject().AddComponent<TextRevealer>();
    for (int i = 0; i < InvestorTutorialView::TASKS; ++i) {
        // Gives -280, 0 and 280. With rows 260 wide that leaves a gap of 20 between them.
        const float x = -280.0f + 280.0f * i;
        auto* row = Panel(tutorial, "taskObj" + std::to_string(i), {260, 300}, {x, 40});
        v->taskObjs[i] = row;
        v->taskNameLabel[i] = Label(row, "taskNameLabel", {240, 80}, 28, {0, 95});
        v->taskStateLabel[i] = Label(row, "taskStateLabel", {240, 40}, 24, {0, 25});
        // Holds what a row shows while its task is unfinished. TaskState switches this holder off
        // for a finished row, which takes the start button and hideElement with it.
        v->taskDefaultViewHolder[i] = Holder(row, "taskDefaultViewHolder", {260, 300}, {0, 0});
        auto* hide = TemplateBlocks::Child(v->taskDefaultViewHolder[i], "hideElement", {240, 60}, {0, 100});
        v->hideElement[i] = hide->GetSceneObject().AddComponent<platform::FadeGroup>();
        v->taskStartBtn[i] =
            Placer<PPMainButton>(v->taskDefaultViewHolder[i], "taskStartBtn", {220, 90}, {0, -90});
        // A child of the row at the start button's own position, because StartTask hides the
        // button and shows this in its place.
        v->activityIndicator[i] = &TemplateBlocks::Picture(row, "activityIndicator", {50, 50},
                                                           ShapeSprites::Circle(50, false), kLight, {0, -90})
                                       ->GetSceneObject();
        v->activityIndicator[i]->SetActive(false);
        // Belongs to the row and not to the default holder, since it has to be visible exactly
        // when that holder is switched off.
        v->taskCompletedIcon[i] =
            TemplateBlocks::Picture(row, "taskCompletedIcon", {100, 100}, ShapeSprites::Circle(100, true),
                                    {0.3f, 0.8f, 0.4f, 1}, {0, -80});
        v->taskCompletedIcon[i]->GetSceneObject().SetActive(false);
        auto* burst = TemplateBlocks::Child(row, "taskCompleteEffect", {160, 160}, {0, -80});
        v->taskCompleteEffect[i] = burst->GetSceneObject().AddComponent<platform::FadeGroup>();
        // Invisible until AnimateCheckmark fades it in; the object itself stays active.
        v->taskCompleteEffect[i]->SetAlpha(0);
    }
    v->progressbarHolder = Holder(tutorial, "progressbarHolder", {800, 50}, {0, -190});
    v->progressBarTutorial =
        Placer<PPProgressBar>(v->progressbarHolder, "progressBarTutorial", {800, 40}, {0, 0});
    // Stays hidden until the view's speech callback switches it on, and is not shown at all for
    // task 4.
    v->progressbarHolder->SetActive(false);
    v->taskChestImage =
        &TemplateBlocks::Picture(tutorial, "taskChestImage", {220, 220},
                                 RarityConfig::Instance().chestSuperRare, {1, 1, 1, 1}, {300, -400})
             ->GetSceneObject();
    // A child of the chest, so it scales along with it. The view turns it on only after the
    // chest's grow tween has finished in tasks 1 to 3.
    v->chestLightEffect = Holder(v->taskChestImage, "chestLightEffect", {300, 300}, {0, 0});
    v->chestLightEffect->SetActive(false);
    v->taskClaimBtn = Placer<PPMainButton>(tutorial, "taskClaimBtn", {420, 110}, {300, -580});
}

} // namespace

// Creates the whole page under parent and returns its root object. Parts are created inside
// inactive holders or switched off at the end of their section, and the page is activated as the
// very last step.
SceneObject* ManagerHub_Page::Build(SceneObject* parent) {
    // The parts are wired before the behaviours wake.
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "ManagerHub_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    // The slide sits two levels below the page root, so this depends on the nesting that
    // PageWithOneSlide produces.
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<ManagerHub_Slide>();

    auto* normal = platform::RectTransform::Create("normalHolder", slideObject);
    normal->Stretch(0, 0, 0, 140);
    slide->normalHolder = &normal->GetSceneObject();
    BuildQuests(slide, slide->normalHolder);
    BuildNextMatch(slide, slide->normalHolder);
    BuildFixtures(slide, slide->normalHolder);
    BuildGiftAndInfo(slide, slide->normalHolder);
    // Both this holder and the tutorial one are left inactive, so a freshly built page shows
    // neither until one is switched on.
    slide->normalHolder->SetActive(false);

    auto* tutorial = platform::RectTransform::Create("tutorialHolder", slideObject);
    tutorial->Stretch(0, 0, 0, 140);
    slide->tutorialHolder = &tutorial->GetSceneObject();
    BuildInvestorView(slide, slide->tutorialHolder);
    slide->tutorialHolder->SetActive(false);

    // The state is set before the page is activated, so code that runs on activation already finds
    // it.
    page->AddComponent<ManagerHub_Page>()->pageState = PageState::MANAGER_HUB;
    page->SetActive(true);
    return page;
}

// Passes Build as a function, so nothing is created at registration. The season evaluation modal's
// template is registered along with the page, which means callers need no separate call for it.
void ManagerHub_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
    SeasonEvaluation_Modal::RegisterTemplate();
}

} // namespace Quorvela
