/*
 * Builds the object tree of the fan section page and stores pointers to its parts in the slide,
 * which later fills and shows them. One builder handles each block: header, own info, rival info,
 * rank lists and duel. Own and rival variants are both built and share the same place, with the
 * rival side starting hidden, so the slide switches views by toggling objects instead of
 * rebuilding. Nothing here reads franchise data, and the page is activated only after all blocks
 * are wired.
 */
#include "social/fanzone/FanSection_Page.h"

#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "social/fanzone/FanSection_Slide.h"
#include "social/fanzone/FanZoneLayout.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/labels/Countdown.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using L = FanZoneLayout;
using platform::SceneObject;
using platform::Vec2;

const platform::Color kTimerBlue{0.1f, 0.35f, 0.75f, 1};
const platform::Color kTimerOrange{0.95f, 0.55f, 0.1f, 1};

// A manager row: the button with its league badge at the right end.
CustomButton* ManagerRow(SceneObject* parent, const std::string& name, float y, PPLeagueLevelBadge*& badge) {
    auto* button = L::Button(parent, name, {900, 80}, {0, y});
    badge = L::Placer<PPLeagueLevelBadge>(&button->GetSceneObject(), "leagueLevelBadge", {80, 80}, {400, 0});
    // Halving the 80 wide badge makes it cover x 380 to 420, clear of the button's right edge at
    // 450.
    badge->GetSceneObject().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    return button;
}

// The two scarf pictures sit inside the fade group and so fade as one. The logo and the title hang
// directly on the root and are not touched by that fade.
void BuildHeader(FanSection_Slide* s, SceneObject* root) {
    s->scarfCanvasGroup =
        L::Holder(root, "scarfCanvasGroup", {1040, 120}, {0, 800})->AddComponent<platform::FadeGroup>();
    auto* scarf = &s->scarfCanvasGroup->GetSceneObject();
    // These colours are only a start; the slide recolours both pictures from a club's kit. The
    // second stripe is 40 high on a scarf of 120, which leaves 40 of the main colour above and
    // below it.
    s->scarfMainColor =
        TemplateBlocks::Picture(scarf, "scarfMainColor", {1040, 120},
                                ShapeSprites::RoundedRect(1040, 120, 20), {0.2f, 0.3f, 0.6f, 1});
    s->scarfSecondaryColor = TemplateBlocks::Picture(scarf, "scarfSecondaryColor", {1040, 40},
                                                     ShapeSprites::Plain(), {1, 1, 1, 1});
    s->ownClubLogo = L::Placer<PPClubLogoFrame>(root, "ownClubLogo", {120, 130}, {-440, 675});
    s->clubTitleText = L::Label(root, "clubTitleText", {800, 70}, 50, {40, 675});
}

// Uses the same position and size as the rival panel, so only one of the two may be active at a
// time. The buttons cover x -500 to -20 and 20 to 500.
void BuildOwnInfo(FanSection_Slide* s, SceneObject* root) {
    s->clubInfoCanvas = L::FadingPanel(root, "clubInfoCanvas", {1040, 260}, {0, 470});
    auto* info = &s->clubInfoCanvas->GetSceneObject();
    s->buttonWorldRank = L::Button(info, "buttonWorldRank", {480, 130}, {-260, 40});
    s->buttonRegionRank = L::Button(info, "buttonRegionRank", {480, 130}, {260, 40});
    s->activeManagers = L::Label(info, "activeManagers", {900, 50}, 30, {0, -85});
}

// The rival counterpart of the own panel, with narrower rank buttons to make room for a logo on
// the left. At scale 0.7 the 90 wide logo takes 63 and ends near x -418, while the first button
// begins at -360.
void BuildRivalInfo(FanSection_Slide* s, SceneObject* root) {
    s->otherClubInfo = L::FadingPanel(root, "otherClubInfo", {1040, 260}, {0, 470});
    auto* info = &s->otherClubInfo->GetSceneObject();
    s->rivalClubLogo = L::Placer<PPClubLogoFrame>(info, "rivalClubLogo", {90, 100}, {-450, 60});
    s->rivalClubLogo->GetSceneObject().GetTransform().SetLocalScale({0.7f, 0.7f, 1});
    s->buttonWorldRankRival = L::Button(info, "buttonWorldRankRival", {420, 130}, {-150, 40});
    s->buttonCountryRankRival = L::Button(info, "buttonCountryRankRival", {420, 130}, {290, 40});
    s->otherFranchiseactiveManagers = L::Label(info, "otherFranchiseactiveManagers", {900, 50}, 30, {0, -85});
    // Hidden until the slide knows whose franchise it shows; OnShow then picks one of the two
    // panels.
    info->SetActive(false);
}

// Both lists fill the same area of one fading panel, so the fade covers whichever is active. The
// rows go into fixed arrays on the slide, where row i and badge i belong together.
void BuildRankLists(FanSection_Slide* s, SceneObject* root) {
    s->clubRankListCanvas = L::FadingPanel(root, "clubRankListCanvas", {1040, 680}, {0, -30});
    auto* lists = &s->clubRankListCanvas->GetSceneObject();

    s->rankListObj = L::Holder(lists, "rankListObj", {1040, 680}, {0, 0});
    auto* own = s->rankListObj;
    s->topManager = ManagerRow(own, "topManager", 280, s->leagueLevelBadgeTop);
    s->buttonShowMore = L::Placer<PPMainButton>(own, "buttonShowMore", {360, 70}, {0, 195});
    // Rows are 80 high and 90 apart: y is 95, 5 and -85 for i of 0, 1 and 2. The third ends at
    // -125, just above the button below, whose top is at -145. A fourth at -175 would overlap it,
    // so raising NEW_ROWS means moving what follows. Object names count from 1.
    for (int i = 0; i < FanSection_Slide::NEW_ROWS; ++i)
        s->newManagers[i] = ManagerRow(own, "newManagers" + std::to_string(i + 1),
                                       95 - 90 * static_cast<float>(i), s->leagueLevelBadgeNew[i]);
    s->showMoreNewManagers = L::Placer<PPMainButton>(own, "showMoreNewManagers", {360, 70}, {0, -180});
    s->friendsInviteButton = L::Placer<PPMainButton>(own, "friendsInviteButton", {480, 80}, {0, -275});
    // Shares its place with friendsInviteButton, and the slide's OnEnable hides this one. Showing
    // both would stack them.
    s->buttonInviteAFan = L::Placer<PPMainButton>(own, "buttonInviteAFan", {480, 80}, {0, -275});

    s->rivalRankListObj = L::Holder(lists, "rivalRankListObj", {1040, 680}, {0, 0});
    auto* rival = s->rivalRankListObj;
    s->rivalTeamName = L::Label(rival, "rivalTeamName", {900, 50}, 34, {0, 295});
    // The same spacing from 215 down: the fifth row, at -145, ends at -185, and the button below
    // starts at -225. A sixth row would run into it.
    for (int i = 0; i < FanSection_Slide::RIVAL_ROWS; ++i) {
        s->rivalManagers[i] = ManagerRow(rival, "rivalManagers" + std::to_string(i + 1),
                                         215 - 90 * static_cast<float>(i), s->leagueLevelBadgeRival[i]);
        // A row shows once the reply fills it.
        s->rivalManagers[i]->GetSceneObject().SetActive(false);
    }
    s->showMoreRival = L::Placer<PPMainButton>(rival, "showMoreRival", {360, 70}, {0, -260});
    rival->SetActive(false);
}

// Builds the quest block as a common top part, with text, timer and gift sprites, and two holders
// of equal size below it, one for the running duel and one for claiming the reward.
void BuildDuel(FanSection_Slide* s, SceneObject* root) {
    auto* duel = L::Panel(root, "questBlock", {1040, 480}, {0, -630});
    s->improveText = L::Label(duel, "improveText", {980, 60}, 24, {0, 205});
    s->improveText->SetWordWrapping(true);
    s->questTimerBG = TemplateBlocks::Picture(duel, "questTimerBG", {520, 56},
                                              ShapeSprites::RoundedRect(520, 56, 20), {1, 1, 1, 1}, {0, 145});
    // The colour is baked into the sprite while the picture itself stays white, so changing the
    // timer's look means changing the sprite, not tinting the picture. The orange one is made now
    // and kept on the slide next to it.
    s->questTimerBG->SetSprite(TemplateBlocks::Tinted(ShapeSprites::RoundedRect(520, 56, 20), kTimerBlue));
    s->questTimerBackgroundOrange =
        TemplateBlocks::Tinted(ShapeSprites::RoundedRect(520, 56, 20), kTimerOrange);
    s->questTimer = L::Label(duel, "questTimer", {500, 50}, 28, {0, 145});
    auto* countdown = L::Holder(duel, "countDownLabel", {10, 10}, {0, 0});
    TemplateBlocks::Caption(countdown, "text", {10, 10}, 10, {0, 0});
    s->countDownLabel = countdown->AddComponent<Countdown>();
    // The countdown's own text is switched off; the time has a separate label, questTimer.
    s->countDownLabel->showText = false;
    // Pushed in order of rarity, so the sprite for a rarity sits at index rarity - 1: rarity 3 is
    // at index 2. This relies on the vector being empty, as it is for a slide that was just added.
    for (int rarity = 1; rarity <= 7; ++rarity)
        s->giftImageSprites.push_back(RarityConfig::Instance().GetChest(rarity, false));

    s->questDuelHolder = L::Holder(duel, "questDuelHolder", {1040, 360}, {0, -60});
    auto* running = s->questDuelHolder;
    s->questDescription = L::Label(running, "questDescription", {760, 60}, 28, {-60, 120});
    s->questGiftImgSmall =
        TemplateBlocks::Picture(running, "questGiftImgSmall", {90, 90}, nullptr, {1, 1, 1, 1}, {440, 120});
    s->homeTeamLogo =
        TemplateBlocks::Picture(running, "homeTeamLogo", {90, 100}, nullptr, {1, 1, 1, 1}, {-440, 20});
    s->awayTeamLogo =
        TemplateBlocks::Picture(running, "awayTeamLogo", {90, 100}, nullptr, {1, 1, 1, 1}, {440, 20});
    s->questHomeTeamName = L::Label(running, "questHomeTeamName", {300, 44}, 28, {-240, 40}, true);
    s->questAwayTeamName = L::Label(running, "questAwayTeamName", {300, 44}, 28, {240, 40});
    // Home texts start at the left edge of their box, x -390, right beside the home logo that ends
    // at -395. The away side mirrors this, ending at 390 beside a logo that begins at 395.
    s->questHomeTeamName->SetAlignment(platform::TextAlignment::Left);
    s->questAwayTeamName->SetAlignment(platform::TextAlignment::Right);
    s->questHomeTeamPoints = L::Label(running, "questHomeTeamPoints", {300, 44}, 32, {-240, -5});
    s->questAwayTeamPoints = L::Label(running, "questAwayTeamPoints", {300, 44}, 32, {240, -5});
    s->questHomeTeamPoints->SetAlignment(platform::TextAlignment::Left);
    s->questAwayTeamPoints->SetAlignment(platform::TextAlignment::Right);
    s->progressBar = L::Placer<PPProgressBar>(running, "progressBar", {940, 40}, {0, -90});
    s->progressBar->sizePreset = PPProgressBar::ProgressSquaresSize::FREE;

    s->questClaimHolder = L::Holder(duel, "questClaimHolder", {1040, 360}, {0, -60});
    auto* claim = s->questClaimHolder;
    s->questClaimDescription = L::Label(claim, "questClaimDescription", {940, 60}, 28, {0, 120});
    s->questGiftImg =
        TemplateBlocks::Picture(claim, "questGiftImg", {150, 150}, nullptr, {1, 1, 1, 1}, {-250, -20});
    s->questClaimRewardLabel = L::Label(claim, "questClaimRewardLabel", {300, 44}, 28, {-250, -120});
    s->buttonClaimReward = L::Placer<PPMainButton>(claim, "buttonClaimReward", {400, 100}, {200, -40});
    // Only one holder may be visible, as they overlap fully; the running duel is the one active at
    // first.
    claim->SetActive(false);
}

} // namespace

// Assembles the page; the slide object lies two levels below the page object, hence the double
// Parent call.
SceneObject* FanSection_Page::Build(SceneObject* parent) {
    // The parts are wired before the behaviours wake.
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "FanSection_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<FanSection_Slide>();
    auto* content = platform::RectTransform::Create("content", slideObject);
    content->Stretch(0, 0, 0, 140);
    auto* root = &content->GetSceneObject();

    // The builders can run in any order among themselves but must all finish before the page is
    // activated. The slide's OnEnable passes over null buttons, so one wired later would miss the
    // click handler given there.
    BuildHeader(slide, root);
    BuildOwnInfo(slide, root);
    BuildRivalInfo(slide, root);
    BuildRankLists(slide, root);
    BuildDuel(slide, root);
    // Notice returns the text and stores the notice object through its last argument. This text is
    // kept because the slide writes it when a reply calls for it, while the season text below is
    // fixed and needs no pointer.
    slide->changeClubText = L::Notice(root, "changeClubObj", slide->changeClubObj);
    L::Notice(root, "seasonUpdateObj", slide->seasonUpdateObj)
        ->SetText(LocalizeHelper::Get("Misc/Season update"));

    page->AddComponent<FanSection_Page>()->pageState = PageState::FANZONE_FANSECTION;
    page->SetActive(true);
    return page;
}

// Hands over Build as a function; no page object is made at this point.
void FanSection_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
