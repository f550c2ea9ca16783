/*
 * Builds the object tree of the club page in code and hands the slides pointers to the widgets
 * they drive. Build creates an inactive page, has each slide's builder add its part under a shared
 * container, and activates the page last, which is when Club_Page picks the slides to keep. The
 * slide objects start inactive too, so none wakes half wired. Positions are offsets from the
 * parent's centre with y upward, and sizes are full widths and heights: a widget at y 40 that is
 * 120 high spans -20 to 100.
 */
#include "club/page/Club_Page.h"

#include "match/before/ScreenBlocks.h"

#include "club/page/ClubFixtures_Slide.h"
#include "club/page/ClubHistory_Slide.h"
#include "club/page/ClubOwn_Slide.h"
#include "club/page/ClubPlayersScrollerController.h"
#include "club/page/ClubPlayers_Slide.h"
#include "club/page/ClubStaff_Slide.h"
#include "club/page/FixtureScrollerController.h"
#include "club/staff/ClubStaffLayout.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/badges/ReputationIcon_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;

using ScreenBlocks::Holder;
using ScreenBlocks::kLight;
using ScreenBlocks::kPanel;
using ScreenBlocks::Label;
using ScreenBlocks::Placer;

// The club page's panels take the taps that reach them.
SceneObject* Panel(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position) {
    return ScreenBlocks::Panel(parent, name, size, position, true);
}

// A slide object under the container, stretched, held inactive until the page has chosen its slides.
SceneObject* SlideObject(SceneObject* container, const std::string& name) {
    auto* rect = platform::RectTransform::Create(name, container);
    rect->Stretch();
    auto* object = &rect->GetSceneObject();
    object->AddComponent<platform::FadeGroup>();
    // Callers add the slide component after this, to an object already inactive, so it is not
    // enabled before its fields are filled.
    object->SetActive(false);
    return object;
}

// Callers put a FadeGroup on this holder or on a part of it, so that can fade while things
// parented to the slide object itself, such as a notice, are unaffected.
SceneObject* Content(SceneObject* slide, const std::string& name) {
    auto* rect = platform::RectTransform::Create(name, slide);
    rect->Stretch(0, 0, 0, 140);
    return &rect->GetSceneObject();
}

ClubOwn_Slide* BuildOverview(SceneObject* container) {
    auto* object = SlideObject(container, "ClubOwn_Slide");
    auto* s = object->AddComponent<ClubOwn_Slide>();
    auto* content = Content(object, "contentHolder");
    s->contentHolder = content->AddComponent<platform::FadeGroup>();

    // Four bands run down the slide with 20 between them: this panel covers 410 to 830, the rank
    // buttons 270 to 390, the manager panel -10 to 250 and the lower holder -590 to -30. Making
    // one taller means moving its neighbours.
    auto* head = Panel(content, "clubPanel", {1040, 420}, {0, 620});
    s->clubLogo = TemplateBlocks::Picture(head, "clubLogo", {180, 180}, nullptr, {1, 1, 1, 1}, {-400, 80});
    s->clubNameLabel = Label(head, "clubNameLabel", {600, 60}, 40, {60, 170});
    s->managerNameLabel = Label(head, "managerNameLabel", {600, 44}, 28, {60, 125});
    // The badge draws 120 high: its row sits below the manager's name and above the circles.
    s->leagueLabel = Label(head, "leagueLabel", {300, 40}, 26, {-40, 40});
    // At its drawn height the badge spans -20 to 100, between the lower edge of the manager's name
    // at 103 and the top of the circles at -35. The size given here is smaller, so do not judge
    // the free space by it.
    s->leagueBadge = Placer<PPLeagueLevelBadge>(head, "leagueBadge", {80, 80}, {150, 40});
    // The badge and its word side by side, inside the panel.
    s->reputationIcon = Placer<PPReputationIcon>(head, "reputationIcon", {300, 100}, {350, 80});
    const char* circles[] = {"circleAttack", "circleDefense", "circleMidfield", "circleGoalkeeper"};
    PPSkillCircle** slots[] = {&s->circleAttack, &s->circleDefense, &s->circleMidfield, &s->circleGoalkeeper};
    // Centres fall at -330, -110, 110 and 330, which leaves 70 between circles 150 wide. The names
    // and field addresses are read by the same index, so reorder both lists together.
    for (int i = 0; i < 4; ++i)
        *slots[i] = Placer<PPSkillCircle>(head, circles[i], {150, 150},
                                          {-330.0f + 220.0f * static_cast<float>(i), -110});

    auto* ranks = Holder(content, "rankButtons", {1040, 120}, {0, 330});
    s->buttonWorldRank = Placer<PPMainButton>(ranks, "buttonWorldRank", {300, 110}, {-350, 0});
    s->buttonCountryRank = Placer<PPMainButton>(ranks, "buttonCountryRank", {300, 110}, {0, 0});
    s->buttonClubRank = Placer<PPMainButton>(ranks, "buttonClubRank", {300, 110}, {350, 0});

    auto* manager = Panel(content, "managerPanel", {1040, 260}, {0, 120});
    s->experienceLevelLabel = Label(manager, "experienceLevelLabel", {900, 50}, 28, {0, 80});
    s->reputationBarPanel = Holder(manager, "reputationBarPanel", {900, 120}, {0, -20});
    s->experienceBar = Placer<PPProgressBar>(s->reputationBarPanel, "experienceBar", {700, 36}, {0, 10});
    s->experienceBarLabel = Label(s->reputationBarPanel, "experienceBarLabel", {700, 36}, 22, {0, -34});
    // Has the same place and size as reputationBarPanel, so the two are alternatives: showing both
    // would put the button over the bar. It starts hidden, which leaves the bar as the initial
    // state.
    s->levelUpPanel = Holder(manager, "levelUpPanel", {900, 120}, {0, -20});
    s->buttonLevelUp = Placer<PPMainButton>(s->levelUpPanel, "buttonLevelUp", {520, 100}, {0, 0});
    s->levelUpPanel->SetActive(false);

    auto* lower = Holder(content, "lowerHolder", {1040, 560}, {0, -310});
    s->bestPlayerCard = Placer<PPPlayerCard2D>(lower, "bestPlayerCard", {260, 360}, {-370, 60});
    auto* traits = Panel(lower, "traitsPanel", {700, 300}, {160, 120});
    for (std::size_t i = 0; i < s->traitLabels.size(); ++i) {
        // Rows start at 90 and step down by 90: 90, 0, -90. The panel is 300 high and ends at
        // -150, so a fourth trait would land at -180, outside it.
        const float y = 90.0f - 90.0f * static_cast<float>(i);
        s->traitLabels[i] = Label(traits, "traitLabel" + std::to_string(i), {340, 40}, 24, {-150, y},
                                  platform::TextAlignment::Left);
        s->traitSquares[i] =
            TemplateBlocks::Squares(traits, "traitSquares" + std::to_string(i), {240, 36}, {190, y});
    }
    s->financesButton = Placer<PPMainButton>(lower, "financesButton", {520, 120}, {160, -110});
    s->buttonChallenge = Placer<PPMainButton>(lower, "buttonChallenge", {340, 100}, {-350, -200});
    s->buttonSendMessage = Placer<PPMainButton>(lower, "buttonSendMessage", {340, 100}, {0, -200});
    s->buttonAddFriend = Placer<PPMainButton>(lower, "buttonAddFriend", {340, 100}, {350, -200});
    // Build gets no options and cannot tell whose club will be shown, so these three start hidden.
    for (auto* button : {s->buttonChallenge, s->buttonSendMessage, s->buttonAddFriend})
        button->GetSceneObject().SetActive(false);
    s->findClub = Placer<PPMainButton>(content, "findClub", {100, 100}, {460, 800});
    s->friendIconTemplate = TemplateBlocks::Picture(object, "friendIconTemplate", {60, 60},
                                                    ShapeSprites::Circle(60, true), {1, 0.6f, 0.2f, 1});
    s->friendIconTemplate->GetSceneObject().SetActive(false);

    // Parented to the slide rather than to contentHolder, so the content can be faded out with
    // this message still showing.
    s->noClubPanel = Panel(object, "noClubPanel", {900, 300}, {0, 0});
    s->noClubLabel = Label(s->noClubPanel, "noClubLabel", {860, 200}, 34, {0, 0});
    s->noClubPanel->SetActive(false);
    return s;
}

ClubFixtures_Slide* BuildFixtures(SceneObject* container) {
    auto* object = SlideObject(container, "ClubFixtures_Slide");
    auto* s = object->AddComponent<ClubFixtures_Slide>();
    auto* content = Content(object, "contentHolder");
    s->contentHolder = content->AddComponent<platform::FadeGroup>();
    // The list starts fully transparent, and the alpha has to be raised before anything in it
    // shows. The filter button and season notice hang from the slide object, so this does not hide
    // them.
    s->contentHolder->SetAlpha(0);
    auto* list = TemplateBlocks::Child(content, "fixtureScroller", {1020, 1500}, {0, -60});
    auto* listView = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    s->controller = list->GetSceneObject().AddComponent<FixtureScrollerController>();
    s->controller->fixtureScroller = listView;
    auto* filter = Holder(object, "filterButton", {110, 110}, {460, 800});
    TemplateBlocks::Picture(filter, "graphics", {110, 110}, ShapeSprites::Circle(110, true), kPanel);
    TemplateBlocks::Picture(filter, "filterIcon", {56, 40}, ShapeSprites::Box(40, false), kLight);
    s->filterButton = TemplateBlocks::Input(filter);
    s->seasonUpdateNotice = Panel(object, "seasonUpdateNotice", {900, 260}, {0, 0});
    // The text is looked up once, at build time, so no pointer to this label is kept; only the
    // panel has to be switched on.
    Label(s->seasonUpdateNotice, "seasonUpdateLabel", {860, 200}, 30, {0, 0})
        ->SetText(LocalizeHelper::Get("Matches/NextMatch/New Season Starts Monday"));
    s->seasonUpdateNotice->SetActive(false);
    return s;
}

ClubHistory_Slide* BuildHistory(SceneObject* container) {
    auto* object = SlideObject(container, "ClubHistory_Slide");
    auto* s = object->AddComponent<ClubHistory_Slide>();
    auto* content = Content(object, "content");
    s->content = content->AddComponent<platform::FadeGroup>();

    auto* trophies = Panel(content, "trophiesPanel", {1040, 240}, {0, 640});
    const char* names[] = {"leagueGold", "leagueSilver", "leagueBronze", "cupGold",
                           "cupSilver",  "clGold",       "clSilver"};
    // Each count on its medal, under the name of its competition.
    const platform::Color medals[] = {platform::Color::FromBytes(214, 175, 55),
                                      platform::Color::FromBytes(176, 184, 196),
                                      platform::Color::FromBytes(176, 112, 62)};
    // Index into medals for each name above: 0 gold, 1 silver, 2 bronze. Only the league has a
    // bronze, so 2 occurs once.
    const int medalOf[] = {0, 1, 2, 0, 1, 0, 1};
    // The size of trophyLabels drives the loop, while names and medalOf hold seven entries each; a
    // longer array would need both extended, or the loop would read past their ends.
    for (std::size_t i = 0; i < s->trophyLabels.size(); ++i) {
        const float x = -420.0f + 140.0f * static_cast<float>(i);
        // The disc is made before its label, at the same centre, so the count lies on top. It
        // ignores raycasts, which leaves taps to the panel behind.
        TemplateBlocks::Picture(trophies, std::string(names[i]) + "Medal", {84, 84}, TemplateBlocks::Disc(84),
                                medals[medalOf[i]], {x, -10})
            ->SetRaycastTarget(false);
        s->trophyLabels[i] = Label(trophies, names[i], {130, 60}, 36, {x, -10});
    }
    // Each caption is centred over its own medals: the league's three stand at -420, -280 and
    // -140, so its term goes to -280; the cup's at 0 and 140 give 70; the Champions League's at
    // 280 and 420 give 350.
    const struct {
        const char* term;
        float x;
    } competitions[] = {{"Tournaments/TourneyNames/League", -280},
                        {"Tournaments/TourneyNames/Cup", 70},
                        {"Tournaments/TourneyNames/Champions League", 350}};
    for (const auto& competition : competitions)
        Label(trophies, std::string("caption") + competition.term, {400, 44}, 26, {competition.x, 80})
            ->SetText(LocalizeHelper::Get(competition.term));

    auto* stats = Panel(content, "statsPanel", {1040, 420}, {0, 280});
    // Addresses of the slide's fields, so that one loop can create the labels and store them. The
    // three lists share one index and must keep the same order; swapping two entries in just one
    // would put a value under the wrong caption.
    platform::Text** statLabels[] = {&s->matchesLabel, &s->wonLabel,    &s->drawnLabel,         &s->lostLabel,
                                     &s->goalsLabel,   &s->pointsLabel, &s->goalDifferenceLabel};
    const char* statNames[] = {"matchesLabel", "wonLabel",    "drawnLabel",         "lostLabel",
                               "goalsLabel",   "pointsLabel", "goalDifferenceLabel"};
    const char* statTerms[] = {"Clubs/History/Matches",        "Clubs/History/Won",   "Clubs/History/Drawn",
                               "Clubs/History/Lost",           "Clubs/History/Goals", "Clubs/History/Points",
                               "Clubs/History/Goal difference"};
    for (int i = 0; i < 7; ++i) {
        const float x = -420.0f + 140.0f * static_cast<float>(i);
        *statLabels[i] = Label(stats, statNames[i], {140, 50}, 30, {x, 100});
        Label(stats, std::string(statNames[i]) + "Caption", {140, 40}, 20, {x, 150})
            ->SetText(LocalizeHelper::Get(statTerms[i]));
    }
    s->foundedLabel = Label(stats, "foundedLabel", {1000, 44}, 26, {0, 10});
    s->lastLoginLabel = Label(stats, "lastLoginLabel", {1000, 44}, 26, {0, -50});
    s->statsButton = Placer<PPMainButton>(stats, "statsButton", {300, 100}, {-340, -150});
    s->achievementsButton = Placer<PPMainButton>(stats, "achievementsButton", {300, 100}, {0, -150});
    s->recordsButton = Placer<PPMainButton>(stats, "recordsButton", {300, 100}, {340, -150});

    auto* achievement = Panel(content, "achievementPanel", {1040, 380}, {0, -160});
    s->achievementObj = achievement;
    // Border and icon share a centre, with the border made first: 170 against 140 leaves a rim of
    // 15 on each side. Both start without a sprite.
    s->achievementIconBorder = TemplateBlocks::Picture(achievement, "achievementIconBorder", {170, 170},
                                                       nullptr, {1, 1, 1, 1}, {-400, 40});
    s->achievementIcon = TemplateBlocks::Picture(achievement, "achievementIcon", {140, 140}, nullptr,
                                                 {1, 1, 1, 1}, {-400, 40});
    s->achievementName = Label(achievement, "achievementName", {560, 50}, 30, {60, 120});
    s->achievementProgress = Label(achievement, "achievementProgress", {560, 40}, 24, {60, 5});
    s->achievementProgressBar =
        Placer<PPProgressBar>(achievement, "achievementProgressBar", {460, 36}, {60, -40});

    auto* record = Panel(content, "recordPanel", {1040, 240}, {0, -520});
    s->recordTitleLabel = Label(record, "recordTitleLabel", {900, 44}, 28, {0, 80});
    s->recordScoreLabel = Label(record, "recordScoreLabel", {900, 60}, 44, {0, 20});
    s->recordOpponentLabel = Label(record, "recordOpponentLabel", {900, 40}, 26, {0, -40});
    s->recordDateLabel = Label(record, "recordDateLabel", {900, 36}, 22, {0, -85});
    return s;
}

ClubPlayers_Slide* BuildPlayers(SceneObject* container) {
    auto* object = SlideObject(container, "ClubPlayers_Slide");
    auto* s = object->AddComponent<ClubPlayers_Slide>();
    auto* content = Content(object, "content");
    auto* cards = Holder(content, "cardHolder", {1040, 400}, {0, 560});
    // The FadeGroup is on the card row only, not on the whole content as in the three builders
    // above, so the list below does not fade with the cards.
    s->cardHolder = cards->AddComponent<platform::FadeGroup>();
    PPPlayerCard2D** placers[] = {&s->placerGoalKeeper, &s->placerDefence, &s->placerMidfield,
                                  &s->placerAttacker};
    const char* names[] = {"cardGoalKeeper", "cardDefence", "cardMidfield", "cardAttacker"};
    for (int i = 0; i < 4; ++i)
        *placers[i] = Placer<PPPlayerCard2D>(cards, names[i], {220, 320},
                                             {-390.0f + 260.0f * static_cast<float>(i), 0});
    s->descriptionBar = Panel(content, "descriptionBar", {1040, 60}, {0, 320});
    const char* headers[] = {"headerName", "headerGames",  "headerGoals", "headerAssists",
                             "headerMom",  "headerRating", "headerCards"};
    // The first column is a wide one, from -410 to -150; the other six are 60 wide and step by 62
    // from -70, which puts the last centre at 240.
    for (int i = 0; i < 7; ++i)
        Label(s->descriptionBar, headers[i], {i == 0 ? 260.0f : 60.0f, 40}, 20,
              {i == 0 ? -280.0f : -70.0f + 62.0f * static_cast<float>(i - 1), 0});
    auto* list = TemplateBlocks::Child(content, "playersScroller", {1020, 1060}, {0, -260});
    s->scroller = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    s->controller = list->GetSceneObject().AddComponent<ClubPlayersScrollerController>();
    s->controller->scroller = s->scroller;
    // The back pointer lets the controller reach its slide. The scroller is held by both, so
    // replacing it means updating two fields.
    s->controller->slideParent = s;
    return s;
}

} // namespace

SceneObject* Club_Page::Build(SceneObject* parent) {
    auto* root = platform::RectTransform::Create(LOAD_PATH, parent);
    root->Stretch();
    auto* page = &root->GetSceneObject();
    // Inactive while it is being wired: Club_Page::OnEnable reads the slide pointers and makes its
    // choice only once, so an enable at this point would find them null and no later one would
    // make up for it.
    page->SetActive(false);
    page->AddComponent<platform::FadeGroup>();
    auto* container = platform::RectTransform::Create("Slides", page);
    container->Stretch();
    auto* slides = &container->GetSceneObject();

    auto* clubPage = page->AddComponent<Club_Page>();
    clubPage->pageState = PageState::CLUB;
    clubPage->slideContainer = slides;
    clubPage->slideHolder = slides;
    // The order of the slides on the page.
    clubPage->main = BuildOverview(slides);
    clubPage->staff = BuildStaffSlide(SlideObject(slides, "ClubStaff_Slide"));
    clubPage->fixtures = BuildFixtures(slides);
    clubPage->history = BuildHistory(slides);
    clubPage->players = BuildPlayers(slides);
    // All five slide pointers are set by now. Under an active parent this triggers OnEnable, so
    // the caller gets back a page whose slides are already chosen.
    page->SetActive(true);
    return page;
}

} // namespace Quorvela
