/*
 * Exercises page switching from end to end: a real PageManager and SlideSwipeInput work on small
 * page templates registered by the fixture, in a TestWorld whose frames the tests step by hand.
 * ShowPage acts in two stages: the page object, its state and OnPageChange come within the call,
 * while slide data and the slides' OnShow follow one frame later, so a Step stands between a
 * switch and the checks on slides. History, options, jumps and redirects are then read back
 * through the manager. Separate tests cover how the page and background tables are read from JSON.
 */
#include "ui/navigation/PageManager.h"
#include "ui/helpers/RedirectLeagueSuperLeague.h"
#include "ui/navigation/AppStartState.h"
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"
#include "ui/navigation/SlideSwipeInput.h"
#include "ui/sound/SoundManager.h"

#include "model/Club.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "session/DataManager.h"

#include "core/BackgroundConfig.h"
#include "platform/ui/Image.h"
#include "session/TutorialManager.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/cards/FakePhotoShoot.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Quorvela {
namespace {

using platform::SceneObject;

// Also the distance between neighbouring slides: slide 1 rests at x = 800, and showing slide 2
// moves the container to -1600.
constexpr float kWidth = 800;

// Counts its OnShow calls by slide name.
std::map<std::string, int>& ShowCounts() {
    // One map serves the whole test process, so SetUp must clear it or counts would carry over.
    // Reading a name that was never shown inserts 0, which lets tests compare against 0 directly.
    static std::map<std::string, int> counts;
    return counts;
}

class CountingSlide : public Slide {
public:
    void OnShow() override { ++ShowCounts()[GetSceneObject().Name()]; }
};

// A page template: "Slides" holds the active slides, then the inactive ones.
void RegisterPage(const std::string& name, PageState state, int activeSlides, int inactiveSlides = 0) {
    // Captures by copy because the factory runs later, when ShowPage asks for the page and the
    // arguments of RegisterPage no longer exist.
    platform::Resources::Register("Pages/" + name, [=](SceneObject* parent) {
        auto* page = SceneObject::Create(name, parent);
        page->AddComponent<platform::RectTransform>();
        page->AddComponent<platform::FadeGroup>();
        auto* container = SceneObject::Create("Slides", page);
        container->AddComponent<platform::RectTransform>();
        // For ("Growing", 2, 1) this makes GrowingSlide0 and GrowingSlide1 active and
        // GrowingSlide2 inactive. The index in the name equals the child index in the container.
        for (int i = 0; i < activeSlides + inactiveSlides; ++i) {
            auto* slide = SceneObject::Create(name + "Slide" + std::to_string(i), container);
            slide->AddComponent<platform::RectTransform>();
            slide->AddComponent<platform::FadeGroup>();
            slide->AddComponent<CountingSlide>();
            if (i >= activeSlides)
                slide->SetActive(false);
        }
        // The behaviour is added last, as a template's editor values are set before it starts.
        page->AddComponent<GamePage>()->pageState = state;
        return page;
    });
}

// Gives each test a fresh canvas, page holder, manager and page table. The raw pointers only refer
// to objects of the scene; the fixture doesn't own them.
class PageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::RegisterStartTemplates();
        ShowCounts().clear();
        // The flag is static and changes how ShowPage records history, so it is reset both here
        // and in TearDown.
        TutorialManager::TutorialInProgress = false;
        auto* root = SceneObject::Create("Main");
        auto* canvas = SceneObject::Create("MainCanvas", root);
        canvas->AddComponent<platform::RectTransform>()->SetSizeDelta({kWidth, 600});
        holder = SceneObject::Create("PageHolder", canvas);
        holder->AddComponent<platform::RectTransform>();
        auto* managerObject = SceneObject::Create("PageManager", root);
        // The references are assigned after AddComponent, so they must all be in place before the
        // first ShowPage, which needs the holder to put the page in and the canvas for its width.
        manager = managerObject->AddComponent<PageManager>();
        swipe = managerObject->AddComponent<SlideSwipeInput>();
        manager->mainCanvas = canvas;
        manager->pageHolder = holder;
        manager->slideSwipeInput = swipe;
        // Replaces the quit dialog with a counter, so a test can tell that going back ran out of
        // history.
        manager->showQuitConfirmation = [this] { ++quitConfirmations; };

        RegisterPage("Two", PageState::CLUB, 2);
        RegisterPage("Three", PageState::INBOX, 3);
        RegisterPage("Growing", PageState::SETTINGS, 2, 1);
        RegisterPage("Single", PageState::OFFERS, 1);
        // Several states share the "Single" template, since tests on history and redirects look at
        // the state and not at the page's content. CROSS_PROMO is left out on purpose: the
        // unknown-page test depends on its absence.
        for (auto [state, path] : {std::pair{PageState::CLUB, "Two"},
                                   {PageState::INBOX, "Three"},
                                   {PageState::SETTINGS, "Growing"},
                                   {PageState::OFFERS, "Single"},
                                   {PageState::LOADING, "Single"},
                                   {PageState::MANAGER_HUB, "Single"},
                                   {PageState::PLAYERS_SQUAD, "Single"},
                                   {PageState::TOURNAMENTS_LEAGUE, "Single"},
                                   {PageState::TOURNAMENTS_SUPER_LEAGUE, "Single"}})
            config.pages.push_back({state, path, 0, true});
        manager->SetPageConfig(config);
    }

    void TearDown() override { TutorialManager::TutorialInProgress = false; }

    // Lists the entries behind the current page, oldest first. The current page is not among them;
    // it is held apart as CurrentHistoryElement.
    std::vector<PageState> HistoryStates() const {
        std::vector<PageState> states;
        for (auto& e : manager->History())
            states.push_back(e.GetPageState());
        return states;
    }
    // Skips children that wait for destruction, because the old page can still hang in the holder
    // in the frame of a switch. Without the check a test could look at the page being left.
    // Returns null when no live page remains.
    SceneObject* ShownPage() const {
        for (auto& child : holder->Children())
            if (!child->DestroyPending())
                return child.get();
        return nullptr;
    }

    // As a member it is built before SetUp creates objects and destroyed after TearDown, so the
    // scene has a world for the whole test.
    testing_support::TestWorld world;
    SceneObject* holder = nullptr;
    PageManager* manager = nullptr;
    SlideSwipeInput* swipe = nullptr;
    PageConfig config;
    int quitConfirmations = 0;
};

// Pins down the two stages of ShowPage. Code that listens to OnPageChange can rely on the state,
// but not yet on slide count, index or scripts; those are complete when OnPageDataUpdated fires.
TEST_F(PageManagerTest, TwoSlidePageIsCreatedAtOnceAndPublishesOneFrameLater) {
    int published = 0;
    PageManager::OnPageDataUpdated().Add([&] { ++published; });
    int changes = 0;
    PageManager::OnPageChange().Add([&] { ++changes; });

    manager->ShowPage(PageState::CLUB);
    ASSERT_NE(ShownPage(), nullptr);
    EXPECT_EQ(ShownPage()->Name(), "Two");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::CLUB);

    world.Step();
    EXPECT_EQ(published, 1);
    const PageInfo& info = manager->CurrentPageInfo();
    EXPECT_EQ(info.NumberOfSlides, 2);
    EXPECT_EQ(info.SlideIndex, 0);
    EXPECT_EQ(info.SlideName, "TwoSlide0");
    EXPECT_EQ(info.SlideScripts.size(), 2u);
    ASSERT_NE(info.PageOptions, nullptr);
    EXPECT_EQ(ShowCounts()["TwoSlide0"], 1);
    // Both slides receive the publication, but only the one at the current index counts as shown.
    EXPECT_EQ(ShowCounts()["TwoSlide1"], 0);
    auto* slides = ShownPage()->Find("Slides");
    // The second slide is already laid out one canvas width to the right and is fully transparent
    // until a swipe or jump reveals it.
    EXPECT_FLOAT_EQ(slides->Child(1)->GetTransform().LocalPosition().x, kWidth);
    EXPECT_FLOAT_EQ(slides->Child(1)->GetComponent<platform::FadeGroup>()->Alpha(), 0);
    // The page itself fades in: one frame after creation it is still under 0.1, and 0.4 seconds
    // later it has reached 1.
    EXPECT_LT(ShownPage()->GetComponent<platform::FadeGroup>()->Alpha(), 0.1f);
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(ShownPage()->GetComponent<platform::FadeGroup>()->Alpha(), 1);
}

// The studio's pictures are cleared once the new page is published, before anyone hears of the change.
TEST_F(PageManagerTest, APageChangeClearsThePicturesBeforeTellingOfIt) {
    auto photos = FakePhotoShoot::Install();
    // Starts at a value no count can have, so a handler that never ran is told apart from one that
    // ran before the clearing, which would see 0.
    int clearsSeen = -1;
    PageState stateSeen = PageState::EMPTY;
    auto subscription = PageManager::OnPageChange().Subscribe([&] {
        clearsSeen = photos->clears;
        stateSeen = manager->CurrentPageInfo().PageState;
    });
    manager->ShowPage(PageState::CLUB);
    EXPECT_EQ(clearsSeen, 1);
    EXPECT_EQ(stateSeen, PageState::CLUB);
    manager->ShowPage(PageState::INBOX);
    EXPECT_EQ(photos->clears, 2);
}

// The shared pointer is passed by value so that the coroutine's own frame keeps the counter alive
// across the suspension. The count goes up before the first wait, so it records releases begun,
// not finished.
platform::Task CountedRelease(std::shared_ptr<int> releases) {
    ++*releases;
    co_await platform::NextFrame();
}

TEST_F(PageManagerTest, MemoryIsReleasedAfterASwitchOnlyOnceTheAppHasStarted) {
    auto started = std::make_shared<bool>(false);
    auto releases = std::make_shared<int>(0);
    // The hooks belong to AppStartState itself and can outlive this test body. They hold shared
    // pointers by value, so a later call still finds live variables instead of a dead stack frame.
    AppStartState::appStarted = [started] { return *started; };
    AppStartState::releaseMemory = [releases] { return CountedRelease(releases); };
    manager->ShowPage(PageState::CLUB);
    world.Step(3);
    // The first switch ran with appStarted returning false, so the release was skipped and not
    // merely delayed: the later total is 1, not 2.
    EXPECT_EQ(*releases, 0);

    *started = true;
    manager->ShowPage(PageState::INBOX);
    world.Step(3);
    EXPECT_EQ(*releases, 1);
    EXPECT_EQ(manager->CurrentPageInfo().SlideName, "ThreeSlide0");
}

// The same start index 2 is used on both pages. It is the last valid one for three slides (0 to 2)
// and one too high for two slides (0 to 1), where the page opens on slide 0.
TEST_F(PageManagerTest, StartSlideFromOptionsAndOutOfRangeFallsBackToFirst) {
    // The final 0 leaves the option's 2 in force; only a start slide other than 0 is seen to
    // overwrite the option.
    manager->ShowPage(PageState::INBOX, PageOptions::GetInstance(PageManager::OPTS_START_SLIDE, 2), true, 0);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 2);
    EXPECT_EQ(manager->CurrentPageInfo().SlideName, "ThreeSlide2");
    auto* slides = ShownPage()->Find("Slides");
    // A start slide is reached by moving the container, here by -2 * 800 = -1600, while the slides
    // keep their places inside it.
    EXPECT_FLOAT_EQ(slides->GetTransform().LocalPosition().x, -2 * kWidth);
    EXPECT_EQ(ShowCounts()["ThreeSlide2"], 1);

    manager->ShowPage(PageState::CLUB, PageOptions::GetInstance(PageManager::OPTS_START_SLIDE, 2), true, 0);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
}

// The argument is written into the caller's own bag: opts is the same object before and after, and
// its entry changes from 0 to 2. A bag reused for another page therefore carries the new start
// slide along.
TEST_F(PageManagerTest, StartAtSlideArgumentReplacesTheOption) {
    auto opts = PageOptions::GetInstance(PageManager::OPTS_START_SLIDE, 0);
    manager->ShowPage(PageState::INBOX, opts, true, 2);
    EXPECT_EQ(opts->GetInt(PageManager::OPTS_START_SLIDE, -1), 2);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 2);
}

// Checks the order in which the start slide is chosen: first the numeric entry, then the name
// given by SetSlide, then slide 0. "ThreeSlide1" alone opens index 1, but together with the entry
// 2 it opens index 2.
TEST_F(PageManagerTest, APageOpensOnTheSlideItsOptionsName) {
    auto named = PageOptions::GetInstance();
    named->SetSlide("ThreeSlide1");
    manager->ShowPage(PageState::INBOX, named, true, 0);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 1);
    EXPECT_EQ(ShowCounts()["ThreeSlide1"], 1);

    // The start-slide entry wins over the name.
    auto both = PageOptions::GetInstance(PageManager::OPTS_START_SLIDE, 2);
    both->SetSlide("ThreeSlide1");
    manager->ShowPage(PageState::INBOX, both, true, 0);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 2);

    // A name the page does not have opens its first slide, with a warning.
    auto unknown = PageOptions::GetInstance();
    unknown->SetSlide("Nowhere");
    manager->ShowPage(PageState::INBOX, unknown, true, 0);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
    EXPECT_TRUE(world.Logged("no slide named \"Nowhere\"", platform::LogLevel::Warning));
}

// A page with nowhere to slide to still goes through the normal publication, so listeners get
// their data for it as well.
TEST_F(PageManagerTest, OnePageSlidePublishesOneSlide) {
    manager->ShowPage(PageState::OFFERS);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().NumberOfSlides, 1);
}

TEST_F(PageManagerTest, HistoryWalksBackToTheQuitConfirmation) {
    // The false keeps LOADING out of the history. Otherwise it would be the oldest entry, and
    // walking back would end on it instead of on CLUB.
    manager->ShowPage(PageState::LOADING, false, 0);
    manager->ShowPage(PageState::CLUB);
    manager->ShowPage(PageState::INBOX);
    manager->ShowPage(PageState::SETTINGS);
    world.Step();
    // Each recorded switch moves the previous current page to the end of the list, so after three
    // switches SETTINGS is current and CLUB and INBOX lie behind it.
    EXPECT_EQ(HistoryStates(), (std::vector{PageState::CLUB, PageState::INBOX}));
    EXPECT_EQ(manager->CurrentHistoryElement()->GetPageState(), PageState::SETTINGS);

    SoundManager::RegisterTemplate();
    auto back = platform::AudioClip::Load("test/beep_250ms.wav");
    // A known clip is put in the configuration so that the sound of going back can be recognised
    // on the source that plays it.
    SoundManager::Instance()->soundConfig.generalBack.clip = back;
    manager->HistoryGoBack();
    EXPECT_EQ(SoundManager::Instance()->soundSources[0]->Clip(), back);
    EXPECT_TRUE(SoundManager::Instance()->soundSources[0]->IsPlaying());
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::INBOX);
    EXPECT_EQ(ShownPage()->Name(), "Three");
    // Going back takes INBOX out of the list and makes it current. SETTINGS is dropped rather than
    // pushed, so there is no way forward to it.
    EXPECT_EQ(HistoryStates(), (std::vector{PageState::CLUB}));

    manager->HistoryGoBack();
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::CLUB);
    EXPECT_TRUE(HistoryStates().empty());
    EXPECT_EQ(quitConfirmations, 0);

    // CLUB is current and nothing lies behind it, so this call asks for confirmation and leaves
    // the page as it is.
    manager->HistoryGoBack();
    EXPECT_EQ(quitConfirmations, 1);
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::CLUB);
}

// The first comparison is between pointers: the history entry keeps the very bag that was passed
// to ShowPage, so changes made to it while the page was open would be there on return too.
TEST_F(PageManagerTest, GoingBackRestoresTheOptionsOfTheEntry) {
    auto opts = PageOptions::GetInstance("division_num", 3);
    manager->ShowPage(PageState::CLUB, opts);
    manager->ShowPage(PageState::INBOX);
    manager->HistoryGoBack();
    EXPECT_EQ(manager->GetPageOptions(), opts);
    EXPECT_EQ(manager->GetPageOptions()->GetInt("division_num", 0), 3);
}

// Showing the current page again is recorded only while the history is empty. Here CLUB becomes
// both current and the single entry behind itself, so one step back shows CLUB again and empties
// the list.
TEST_F(PageManagerTest, ReloadWithEmptyHistoryPushesTheSamePageOnce) {
    manager->ShowPage(PageState::CLUB);
    manager->ReloadPage();
    EXPECT_EQ(HistoryStates(), (std::vector{PageState::CLUB}));
    manager->HistoryGoBack();
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::CLUB);
    EXPECT_TRUE(HistoryStates().empty());
}

// The counterpart with something in the history: OFFERS already lies behind CLUB, so the second
// CLUB adds no entry and one step back would still lead to OFFERS.
TEST_F(PageManagerTest, SamePageAgainWithHistoryDoesNotPush) {
    manager->ShowPage(PageState::OFFERS);
    manager->ShowPage(PageState::CLUB);
    manager->ShowPage(PageState::CLUB);
    EXPECT_EQ(HistoryStates(), (std::vector{PageState::OFFERS}));
}

// During a tutorial pages change but the record stands still: after CLUB and INBOX the current
// element is still OFFERS. The history's current element and the page on screen can thus differ.
TEST_F(PageManagerTest, TutorialLeavesTheHistoryAlone) {
    manager->ShowPage(PageState::OFFERS);
    TutorialManager::TutorialInProgress = true;
    manager->ShowPage(PageState::CLUB);
    manager->ShowPage(PageState::INBOX);
    EXPECT_TRUE(HistoryStates().empty());
    EXPECT_EQ(manager->CurrentHistoryElement()->GetPageState(), PageState::OFFERS);
}

// The page is rebuilt with new options that carry the current slide and nothing else from the old
// bag: slide 2 survives, the entry "k" does not. OFFERS is shown first so that the history has an
// entry to compare.
TEST_F(PageManagerTest, ReloadPageAndSlideKeepsTheSlideAndTheHistory) {
    manager->ShowPage(PageState::OFFERS);
    manager->ShowPage(PageState::INBOX, PageOptions::GetInstance("k", 1), true, 2);
    world.Step();
    manager->ReloadPageAndSlide();
    EXPECT_EQ(HistoryStates(), (std::vector{PageState::OFFERS}));
    EXPECT_FALSE(manager->GetPageOptions()->Has("k"));
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 2);
}

// A state missing from the table still takes effect as the current state, and the old page is
// removed all the same. The holder ends up empty, so code reading CurrentPageInfo can't take a
// valid state as proof that a page exists.
TEST_F(PageManagerTest, UnknownPageLogsAndShowsNothingNew) {
    manager->ShowPage(PageState::CLUB);
    world.Step();
    manager->ShowPage(PageState::CROSS_PROMO);
    EXPECT_TRUE(world.Logged("Page definition doesnt exist. Current State>>CROSS_PROMO"));
    // The old page leaves the holder only when its pending destruction is carried out, hence the
    // frame before the child count is read.
    world.Step();
    EXPECT_EQ(holder->ChildCount(), 0u);
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::CROSS_PROMO);
}

// Each active slide listens once to OnPageDataUpdated. After the switch only SingleSlide0 may
// remain; had the two slides of "Two" stayed subscribed, the count would be 3 and they would react
// to data of a page that is gone.
TEST_F(PageManagerTest, OldSlidesAreUnsubscribedAtTheSwitch) {
    manager->ShowPage(PageState::CLUB);
    world.Step();
    manager->ShowPage(PageState::OFFERS);
    world.Step();
    EXPECT_EQ(ShowCounts()["TwoSlide0"], 1);
    EXPECT_EQ(ShowCounts()["SingleSlide0"], 1);
    EXPECT_EQ(PageManager::OnPageDataUpdated().Count(), 1u);
}

// A jump without animation does everything inside the call: index, options, position, OnShow and
// callback. With animation the callback waits for the end of the movement.
TEST_F(PageManagerTest, GoToSlidePublishesAndShowsTheTarget) {
    manager->ShowPage(PageState::CLUB);
    world.Step();
    bool finished = false;
    manager->GoToSlide(1, false, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 1);
    EXPECT_EQ(manager->CurrentPageInfo().SlideName, "TwoSlide1");
    // The jump also records the slide in the page's options, so the bag describes where the user
    // is and not only where the page was opened.
    EXPECT_EQ(manager->GetPageOptions()->SlideWithHierarchyName(), "TwoSlide1");
    EXPECT_EQ(ShowCounts()["TwoSlide1"], 1);
    EXPECT_FLOAT_EQ(ShownPage()->Find("Slides")->GetTransform().LocalPosition().x, -kWidth);

    finished = false;
    manager->GoToSlide(0, true, [&] { finished = true; });
    EXPECT_FALSE(finished);
    world.Advance(0.6);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(ShownPage()->Find("Slides")->GetTransform().LocalPosition().x, 0, 0.01);
    // Slide 0 was shown when the page opened and again on the way back, which makes 2.
    EXPECT_EQ(ShowCounts()["TwoSlide0"], 2);

    finished = false;
    // Neither an index outside the page nor a jump while sliding is blocked calls the callback. A
    // caller that waits for it would wait forever in these cases.
    manager->GoToSlide(5, false, [&] { finished = true; });
    PageManager::BlockSliding();
    manager->GoToSlide(1, false, [&] { finished = true; });
    EXPECT_FALSE(finished);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
}

// While the force flag is set, UnblockSliding has no effect. SetBlockSliding(false) does not
// consult the flag and lifts the block directly.
TEST_F(PageManagerTest, ForcedBlockRefusesUnblocking) {
    PageManager::BlockSliding();
    PageManager::forceBlockSliding = true;
    PageManager::UnblockSliding();
    EXPECT_TRUE(swipe->blockSlideMovement);
    PageManager::SetBlockSliding(false);
    EXPECT_FALSE(swipe->blockSlideMovement);
}

// ShowSlide only activates the slide and asks for a new layout. Until the next frame
// CurrentPageInfo still describes two slides, so its count and indices must not be taken as
// current right after the call.
TEST_F(PageManagerTest, ShowingAnInactiveSlideRelaysOutOneFrameLater) {
    manager->ShowPage(PageState::SETTINGS);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().NumberOfSlides, 2);
    auto* page = ShownPage()->GetComponent<GamePage>();
    auto* hidden = ShownPage()->Find("Slides/GrowingSlide2")->GetComponent<Slide>();
    page->ShowSlide(hidden);
    EXPECT_EQ(manager->CurrentPageInfo().NumberOfSlides, 2);
    world.Step();
    EXPECT_EQ(manager->CurrentPageInfo().NumberOfSlides, 3);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
    // The new layout publishes again with the index still at 0, so the visible slide gets a second
    // OnShow, while the slide just added is present but not the one on screen.
    EXPECT_EQ(ShowCounts()["GrowingSlide0"], 2);
    EXPECT_EQ(ShowCounts()["GrowingSlide2"], 0);
}

// Hiding and showing within one frame must cancel out. One listener per slide gives 2; a slide
// that subscribed again without leaving first would make it 3 and get each publication twice.
TEST_F(PageManagerTest, HidingAndShowingASlideKeepsOneSubscription) {
    manager->ShowPage(PageState::CLUB);
    world.Step();
    auto* page = ShownPage()->GetComponent<GamePage>();
    auto* second = ShownPage()->Find("Slides/TwoSlide1")->GetComponent<Slide>();
    page->HideSlide(second);
    page->ShowSlide(second);
    world.Step();
    EXPECT_EQ(PageManager::OnPageDataUpdated().Count(), 2u);
}

// Takes out the middle slide to check that the count closes up from 3 to 2 and that the removed
// slide's subscription goes with it. Passing null is accepted and changes nothing.
TEST_F(PageManagerTest, RemovedSlideIsGoneAfterTheRelayout) {
    manager->ShowPage(PageState::INBOX);
    world.Step();
    auto* page = ShownPage()->GetComponent<GamePage>();
    page->RemoveSlide(ShownPage()->Find("Slides/ThreeSlide1")->GetComponent<Slide>());
    page->RemoveSlide(nullptr);
    world.Step(2);
    EXPECT_EQ(manager->CurrentPageInfo().NumberOfSlides, 2);
    EXPECT_EQ(PageManager::OnPageDataUpdated().Count(), 2u);
}

// With no page shown the result is never null, but each call makes a new bag. An entry added to
// one is therefore lost to the next call.
TEST_F(PageManagerTest, OptionsWithoutPageAreAFreshEmptyBag) {
    auto a = manager->GetPageOptions();
    auto b = manager->GetPageOptions();
    EXPECT_EQ(a->Count(), 0u);
    EXPECT_NE(a, b);
}

// Options can be attached after the page is open. They belong to the current entry, move with it
// into the history when INBOX is shown, and come back when that entry is restored.
TEST_F(PageManagerTest, AddOptionsToCurrentPageHistoryIsRestoredOnReturn) {
    manager->ShowPage(PageState::CLUB);
    manager->AddOptionsToCurrentPageHistory(PageOptions::GetInstance("tab", 2));
    manager->ShowPage(PageState::INBOX);
    manager->HistoryGoBack();
    EXPECT_EQ(manager->GetPageOptions()->GetInt("tab", 0), 2);
}

// The first manager stays the shared instance. The frame in between lets the second one's removal
// happen before the check.
TEST_F(PageManagerTest, SecondManagerDestroysItself) {
    auto* other = SceneObject::Create("Other");
    other->AddComponent<PageManager>();
    world.Step();
    EXPECT_EQ(PageManager::Instance(), manager);
}

// Navigate is static and finds the manager through its instance. The text "42" is converted by
// GetLong, and the false leaves no history element at all, as nothing was recorded before.
TEST_F(PageManagerTest, NavigateReachesTheRunsPageManager) {
    PageManager::Navigate(PageState::CLUB, PageOptions::FromEntries({{"matchId", "42"}}), false, 1);
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::CLUB);
    EXPECT_EQ(manager->GetPageOptions()->GetLong("matchId", 0), 42);
    EXPECT_FALSE(manager->CurrentHistoryElement());
}

// The division type decides the page: "ll" leads to the league page, "sl" to the super league
// page. The redirect passes the given entries on and adds its own, such as "group".
TEST_F(PageManagerTest, LeagueRedirectChoosesThePageByDivision) {
    auto normal = PageOptions::GetInstance("division_num", 2);
    normal->Add("division_type", std::string("ll"));
    RedirectLeagueSuperLeague::RedirectViaPageOptions(normal);
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::TOURNAMENTS_LEAGUE);
    auto opts = manager->GetPageOptions();
    EXPECT_EQ(opts->GetInt("division_num", 0), 2);
    EXPECT_EQ(opts->GetString("division_type"), "ll");
    EXPECT_TRUE(opts->Has("group"));
    EXPECT_FALSE(opts->Has("forced_pd"));

    auto silver = PageOptions::GetInstance("division_num", 2);
    silver->Add("division_type", std::string("sl"));
    RedirectLeagueSuperLeague::RedirectViaPageOptions(silver);
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::TOURNAMENTS_SUPER_LEAGUE);
    // Has is needed next to GetBool, because GetBool returns false for a missing entry as well.
    // Only the pair proves that forced_pd was set, and set to false.
    EXPECT_TRUE(manager->GetPageOptions()->Has("forced_pd"));
    EXPECT_FALSE(manager->GetPageOptions()->GetBool("forced_pd"));

    RedirectLeagueSuperLeague::GoToDefaultPremierDivision();
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::TOURNAMENTS_SUPER_LEAGUE);
    EXPECT_TRUE(manager->GetPageOptions()->GetBool("forced_pd"));
    EXPECT_EQ(manager->GetPageOptions()->GetString("division_type"), "pd");
}

// Options without a division leave the choice to the player's own club. Before a club is set the
// super league page opens; a club with LeagueType NORMAL leads to the league page with no entries
// added.
TEST_F(PageManagerTest, LeagueRedirectWithoutDivisionFollowsTheOwnClub) {
    RedirectLeagueSuperLeague::RedirectViaPageOptions(PageOptions::GetInstance());
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::TOURNAMENTS_SUPER_LEAGUE);
    auto club = std::make_shared<Club>();
    club->LeagueType = LeaguelLevelType::NORMAL;
    DataManager::Instance().SetClub(club);
    RedirectLeagueSuperLeague::RedirectViaPageOptions(PageOptions::GetInstance());
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::TOURNAMENTS_LEAGUE);
    EXPECT_EQ(manager->GetPageOptions()->Count(), 0u);
}

// A state may be written as a name or as a number. The second entry, with 8, comes out first as
// MANAGER_HUB, which shows that pages are ordered by state and not as listed. An absent
// showTopAppBar counts as true.
TEST(PageConfigTest, ReadsNamesAndNumbersAndSortsByState) {
    auto table = platform::Json::parse(R"({"pages": [
        {"pageState": "CLUB", "loadPath": "Club", "background": 2},
        {"pageState": 8, "loadPath": "Hub", "showTopAppBar": false}]})");
    auto config = PageConfig::FromJson(table);
    ASSERT_TRUE(config);
    ASSERT_EQ(config->pages.size(), 2u);
    EXPECT_EQ(config->pages[0].pageState, PageState::MANAGER_HUB);
    EXPECT_FALSE(config->pages[0].showTopAppBar);
    EXPECT_TRUE(config->GetPageDefinition(PageState::CLUB)->showTopAppBar);
    EXPECT_EQ(config->GetPageDefinition(PageState::CLUB)->background, 2);
    EXPECT_FALSE(config->CheckIfPageExists(PageState::INBOX));
}

// One bad entry refuses the whole table. The cases are: no page list, no state, a number that is
// no accepted state, no load path, the EMPTY state, and a number where a boolean is required.
TEST(PageConfigTest, RejectsMalformedTables) {
    for (const char* text :
         {R"({})", R"({"pages": [{"loadPath": "X"}]})", R"({"pages": [{"pageState": 10, "loadPath": "X"}]})",
          R"({"pages": [{"pageState": "CLUB"}]})", R"({"pages": [{"pageState": "EMPTY", "loadPath": "X"}]})",
          R"({"pages": [{"pageState": "CLUB", "loadPath": "X", "showTopAppBar": 1}]})"}) {
        // Declared inside the loop so that a message left by one case can't satisfy the check of
        // the next.
        std::string error;
        EXPECT_FALSE(PageConfig::FromJson(platform::Json::parse(text), &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(PageConfigTest, APreloadedTemplateServesTheFirstOpeningOnly) {
    testing_support::TestWorld world;
    int fromResources = 0, preloaded = 0;
    platform::Resources::Register("Pages/Club", [&](platform::SceneObject* parent) {
        ++fromResources;
        return platform::SceneObject::Create("Club", parent);
    });
    auto config = PageConfig::FromJson(platform::Json::parse(
        R"({"pages": [{"pageState": "CLUB", "loadPath": "Club"}, {"pageState": "INBOX", "loadPath": "Gone"}],
            "pagesToPreload": ["CLUB", "INBOX"]})"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->pagesToPreload, (std::vector<PageState>{PageState::CLUB, PageState::INBOX}));
    // CLUB has a registered template and is kept; "Gone" has none, so INBOX is passed over without
    // failing the rest.
    config->PreloadPagePrefabs();
    EXPECT_TRUE(config->CheckIfPageIsPreloaded(PageState::CLUB));
    EXPECT_FALSE(config->CheckIfPageIsPreloaded(PageState::INBOX)) << "no template, nothing kept";
    // A template kept at hand is used once, then the registry loads from resources.
    config->preloadedPagePrefabs.front().pagePrefab = [&](platform::SceneObject* parent) {
        ++preloaded;
        return platform::SceneObject::Create("Club", parent);
    };
    auto* holder = platform::SceneObject::Create("Holder");
    const PageDefinition& club = *config->GetPageDefinition(PageState::CLUB);
    EXPECT_NE(config->LoadPagePrefab(club, holder), nullptr);
    EXPECT_NE(config->LoadPagePrefab(club, holder), nullptr);
    EXPECT_EQ(preloaded, 1);
    // Two pages were loaded, the first from the kept template and the second from the registry. A
    // count of 1 also shows that preloading only looked the template up and did not build a page
    // with it.
    EXPECT_EQ(fromResources, 1);
    EXPECT_FALSE(config->CheckIfPageIsPreloaded(PageState::CLUB));
    std::string error;
    // A name in pagesToPreload that is no state fails the whole table, unlike a known page whose
    // template can't be found.
    EXPECT_FALSE(PageConfig::FromJson(platform::Json::parse(R"({"pages": [], "pagesToPreload": ["NOPE"]})"), &error));
    EXPECT_FALSE(error.empty());
}

// A problem with the shipped table would show up only as a log entry, so the absence of one is the
// check.
TEST(PageConfigTest, BuiltInTableLoads) {
    testing_support::TestWorld world;
    PageConfig::Load();
    EXPECT_FALSE(world.Logged("page table"));
}

} // namespace
} // namespace Quorvela

namespace Quorvela {
namespace {

// The third field of a page definition picks the backdrop. A number with no picture behind it
// leaves the image as it was, so a faulty entry shows the earlier backdrop and not an empty one.
TEST_F(PageManagerTest, ThePageDefinitionChoosesTheBackdrop) {
    auto* backdrop = SceneObject::Create("Backdrop")->AddComponent<platform::Image>();
    // Starts disabled, so that finding it enabled afterwards proves that showing a page switched
    // it on.
    backdrop->SetEnabled(false);
    manager->pageBackground = backdrop;
    PageConfig withBackdrops;
    withBackdrops.pages.push_back({PageState::CLUB, "Two", static_cast<int>(BackgroundType::LANDING), true});
    withBackdrops.pages.push_back({PageState::INBOX, "Three", 99, true}); // no such backdrop
    manager->SetPageConfig(withBackdrops);

    manager->ShowPage(PageState::CLUB);
    ASSERT_NE(backdrop->GetSprite(), nullptr);
    EXPECT_TRUE(backdrop->Enabled());
    EXPECT_NE(backdrop->GetSprite()->name.find("landing"), std::string::npos);
    auto landing = backdrop->GetSprite();
    world.Step(3);
    manager->ShowPage(PageState::INBOX);
    world.Step(3);
    EXPECT_EQ(backdrop->GetSprite(), landing); // the previous backdrop stays
}

TEST(BackgroundConfigTest, EveryTypeHasAPictureAndBadEntriesAreSkipped) {
    testing_support::TestWorld world;
    // Walks the numeric values from 0 up to MARKET_TRANSFER, so a type placed after that one would
    // need the bound moved to be covered.
    for (int type = 0; type <= static_cast<int>(BackgroundType::MARKET_TRANSFER); ++type)
        EXPECT_NE(BackgroundConfig::Instance().GetBackgroundSprite(static_cast<BackgroundType>(type)),
                  nullptr)
            << type;
    // Of the four entries the second has an unknown type and the third no load path; both are
    // dropped with a log entry. "cup" and "scarf" remain, so index 1 is SCARF. A page table, by
    // contrast, is refused as a whole.
    auto config = BackgroundConfig::FromJson(platform::Json::parse(R"({"backgrounds": [
        {"loadPath": "cup", "backgroundType": "CUP"}, {"loadPath": "x", "backgroundType": "NOPE"},
        {"backgroundType": 3}, {"loadPath": "scarf", "backgroundType": 6}]})"));
    ASSERT_EQ(config.backgrounds.size(), 2u);
    EXPECT_EQ(config.backgrounds[1].backgroundType, BackgroundType::SCARF);
    EXPECT_EQ(config.GetBackgroundSprite(BackgroundType::LEAGUE), nullptr);
    EXPECT_TRUE(
        world.Logged("an entry of backgrounds without loadPath or a known backgroundType is skipped"));
    EXPECT_TRUE(BackgroundConfig::FromJson(platform::Json::array()).backgrounds.empty());
    EXPECT_TRUE(world.Logged("background table: no list backgrounds"));
}

} // namespace
} // namespace Quorvela
