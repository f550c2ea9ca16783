/*
 * Simulates fingers on a three-slide page and checks how SlideSwipeInput turns them into slide
 * changes. A touch must first pass a locking distance, then gets a direction; a horizontal one
 * drags the container, and lifting starts a spring to the chosen slide. The slide index and the
 * publication follow after the spring and not at release, which is why tests count publications
 * and advance time before reading the result. Modals, blocks and jumps cut into this sequence at
 * different points. Input is set before a Step, since the component reads it once per frame.
 */
#include "ui/navigation/SlideSwipeInput.h"

#include "ui/modals/Modal.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/GamePage.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/Slide.h"
#include "ui/sound/SoundManager.h"

#include "session/TutorialManager.h"
#include "tests/support/TestWorld.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Quorvela {
namespace {

using platform::Input;
using platform::SceneObject;
using platform::Vec2;

// With the canvas equally wide, one pixel of finger movement is one unit of container movement, so
// expected positions can be read straight from the touch coordinates.
constexpr int kScreenWidth = 1080;
constexpr float kY = 900;

std::map<std::string, int>& ShowCounts() {
    // Shared by all tests of the process; SetUp empties it, and the release test empties it again
    // for each case.
    static std::map<std::string, int> counts;
    return counts;
}

class CountingSlide : public Slide {
public:
    void OnShow() override { ++ShowCounts()[GetSceneObject().Name()]; }
};

void RegisterPage(const std::string& name, PageState state, int slides) {
    // The copies in the lambda are needed because the template is built later, at the time of
    // ShowPage.
    platform::Resources::Register("Pages/" + name, [=](SceneObject* parent) {
        auto* page = SceneObject::Create(name, parent);
        page->AddComponent<platform::RectTransform>();
        page->AddComponent<platform::FadeGroup>();
        auto* container = SceneObject::Create("Slides", page);
        container->AddComponent<platform::RectTransform>();
        for (int i = 0; i < slides; ++i) {
            auto* slide = SceneObject::Create(name + "Slide" + std::to_string(i), container);
            slide->AddComponent<platform::RectTransform>();
            slide->AddComponent<platform::FadeGroup>();
            slide->AddComponent<CountingSlide>();
        }
        page->AddComponent<GamePage>()->pageState = state;
        return page;
    });
}

// A page manager with its swipe input on a 1080-pixel-wide screen at canvas scale 1, showing a page of
// three slides one unit of screen width apart.
class SlideSwipeInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShowCounts().clear();
        TutorialManager::TutorialInProgress = false;
        platform::DeviceInfo::SetScreen(kScreenWidth, 1920, 400);
        auto* root = SceneObject::Create("Main");
        auto* canvas = SceneObject::Create("MainCanvas", root);
        canvas->AddComponent<platform::RectTransform>()->SetSizeDelta({kScreenWidth, 1920});
        holder = SceneObject::Create("PageHolder", canvas);
        // Stretched over the canvas so that the holder has the full 1080 width, from which the
        // slide width is measured.
        holder->AddComponent<platform::RectTransform>()->Stretch();
        auto* managerObject = SceneObject::Create("PageManager", root);
        manager = managerObject->AddComponent<PageManager>();
        manager->mainCanvas = canvas;
        manager->pageHolder = holder;
        swipe = managerObject->AddComponent<SlideSwipeInput>();
        manager->slideSwipeInput = swipe;

        // "Three" is the page most tests swipe on; "Single" stands for pages with nothing to swipe
        // to, and gives the back key test a second page.
        RegisterPage("Three", PageState::INBOX, 3);
        RegisterPage("Single", PageState::OFFERS, 1);
        PageConfig config;
        config.pages.push_back({PageState::INBOX, "Three", 0, true});
        config.pages.push_back({PageState::OFFERS, "Single", 0, true});
        manager->SetPageConfig(config);

        SoundManager::RegisterTemplate();
        swipeClip = platform::AudioClip::Load("test/beep_250ms.wav");
        // Stops the set-up if the clip did not load. SwipeSoundPlayed compares clips, and a null
        // one could match a source that has no clip.
        ASSERT_TRUE(swipeClip);
        SoundManager::Instance()->soundConfig.generalSwipe.clip = swipeClip;

        manager->ShowPage(PageState::INBOX);
        // Lets the page publish its slides and settle before the counter below is added, so that
        // published starts at 0 and counts only what a test causes.
        world.Step(2);
        PageManager::OnPageDataUpdated().Add([this] { ++published; });
    }
    void TearDown() override { TutorialManager::TutorialInProgress = false; }

    // Looked up anew on each call, as the container belongs to the page on show and changes with
    // it.
    SceneObject* Container() const { return manager->CurrentPageInfo().SlideContainer.Get(); }
    float ContainerX() const { return Container()->GetTransform().LocalPosition().x; }
    float SlideAlpha(int i) const {
        return Container()->Child(i)->GetComponent<platform::FadeGroup>()->Alpha();
    }
    // The group of the page now on show. Its BlocksInput is turned off while a drag is under way,
    // which the tests use to see whether the page has its input back.
    platform::FadeGroup* PageGroup() const {
        return manager->CurrentPageInfo().Page.Get()->PageCanvasGroup();
    }
    // A modal manager with one modal; swiping stops while it shows.
    ModalManager* MakeModals() {
        auto* layer = SceneObject::Create("ModalLayer");
        // The layer is inactive while the manager's holder, table and template are put in place,
        // and is switched on last, so the manager starts with everything it needs.
        layer->SetActive(false);
        layer->AddComponent<platform::RectTransform>();
        auto* modalHolder = SceneObject::Create("ModalHolder", layer);
        modalHolder->AddComponent<platform::RectTransform>();
        auto* modals = layer->AddComponent<ModalManager>();
        modals->modalHolder = modalHolder;
        modals->modalConfig.modals = {{ModalType::CONFIRM, "SwipeTest_Modal"}};
        platform::Resources::Register("Modals/SwipeTest_Modal", [](SceneObject* parent) {
            auto* modal = SceneObject::Create("SwipeTest_Modal", parent);
            modal->AddComponent<platform::RectTransform>();
            modal->AddComponent<Modal>()->modalType = ModalType::CONFIRM;
            return modal;
        });
        layer->SetActive(true);
        return modals;
    }
    // Requires the clip and a playing source together, since a source can keep its clip after the
    // sound has been stopped.
    bool SwipeSoundPlayed() const {
        for (auto& source : SoundManager::Instance()->soundSources)
            if (source->Clip() == swipeClip && source->IsPlaying())
                return true;
        return false;
    }

    // A finger goes down, moves by step on each of `moves` frames, rests for `rest` frames and lifts.
    void Drag(Vec2 start, Vec2 step, int moves, int rest = 0) {
        // Down, each move and the lift get a frame of their own; several changes within one frame
        // would not be seen as separate steps. The whole gesture takes moves + rest + 2 frames.
        Input::TouchDown(start);
        world.Step();
        Vec2 at = start;
        for (int i = 0; i < moves; ++i) {
            at = at + step;
            Input::TouchMove(at);
            world.Step();
        }
        world.Step(rest);
        Input::TouchUp(at);
        world.Step();
    }

    testing_support::TestWorld world;
    SceneObject* holder = nullptr;
    PageManager* manager = nullptr;
    SlideSwipeInput* swipe = nullptr;
    std::shared_ptr<platform::AudioClip> swipeClip;
    int published = 0;
};

// On a 1080 px wide screen the locking distance equals 2 percent of the width (21.6) and the flick
// distance 10 percent (108). The touches in the other tests are chosen around these two limits.
TEST_F(SlideSwipeInputTest, MeasuresComeFromTheScreenAndThePageHolder) {
    EXPECT_FLOAT_EQ(swipe->swipeLockingSensitivity, 21.6f);
    EXPECT_FLOAT_EQ(swipe->flickSensitivity, 108);
    EXPECT_FLOAT_EQ(swipe->slideWidth, kScreenWidth);
    EXPECT_FLOAT_EQ(swipe->canvasScale, 1);
    EXPECT_EQ(SlideSwipeInput::Instance(), swipe);
    EXPECT_EQ(manager->CurrentPageInfo().NumberOfSlides, 3);
}

// One gesture from slide 0 with the slide it should end on. A negative stepX moves the finger
// left, towards slide 1.
struct ReleaseCase {
    const char* name;
    float stepX; // pixels per frame, three frames of movement
    int rest;    // frames held still before lifting
    int expectedSlide;
};

TEST_F(SlideSwipeInputTest, FlickOrLongDragPicksTheNeighbourOnRelease) {
    // At 30 frames a second: three moves and the lift take 4 frames (0.13 s); 11 more make it 0.5 s.
    const ReleaseCase cases[] = {
        {"120 px left, fast", -40, 0, 1},
        {"120 px left, slow", -40, 11, 0},
        {"390 px left, slow (over a third of the slide)", -130, 11, 1},
        {"90 px left, fast (under the flick distance)", -30, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the container back on slide 0. It must come before the counters are reset, because
        // a jump publishes and shows a slide itself.
        manager->GoToSlide(0, false);
        SoundManager::Instance()->StopSoundPlayback();
        published = 0;
        ShowCounts().clear();
        Drag({800, kY}, {c.stepX, 0}, 3, c.rest);
        // The spring runs after every one of these releases, also when it only returns to slide 0.
        // The sound is kept for a real change of slide.
        EXPECT_TRUE(swipe->sliderAnimating);
        EXPECT_EQ(SwipeSoundPlayed(), c.expectedSlide != 0);
        world.Advance(2);
        EXPECT_FALSE(swipe->sliderAnimating);
        EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, c.expectedSlide);
        EXPECT_NEAR(ContainerX(), -kScreenWidth * c.expectedSlide, 0.5);
        EXPECT_EQ(published, c.expectedSlide != 0 ? 1 : 0);
        EXPECT_EQ(ShowCounts()["ThreeSlide1"], c.expectedSlide == 1 ? 1 : 0);
        // At rest only the current slide is opaque; those revealed during the drag are hidden
        // again.
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(SlideAlpha(i), i == c.expectedSlide ? 1 : 0) << i;
    }
}

// The first move of 50 px is over the locking distance and purely horizontal, so the same frame
// registers the swipe, makes the neighbour visible and moves the container by the full 50.
TEST_F(SlideSwipeInputTest, ContainerFollowsTheFingerAndRevealsTheNextSlide) {
    Input::TouchDown({800, kY});
    world.Step();
    Input::TouchMove({750, kY});
    world.Step();
    EXPECT_TRUE(swipe->IsScrollingHorizontally());
    EXPECT_TRUE(swipe->swipeRegistered);
    // The page gives up its input during the drag, so the finger that moves it can't also press
    // something on it. Lifting hands the input back at once, before the spring has finished.
    EXPECT_FALSE(PageGroup()->BlocksInput());
    EXPECT_FLOAT_EQ(ContainerX(), -50);
    EXPECT_FLOAT_EQ(SlideAlpha(1), 1);
    Input::TouchMove({700, kY});
    world.Step();
    EXPECT_FLOAT_EQ(ContainerX(), -100);
    Input::TouchUp({700, kY});
    world.Step();
    EXPECT_FALSE(swipe->swipeRegistered);
    EXPECT_TRUE(PageGroup()->BlocksInput());
    EXPECT_FALSE(swipe->IsScrollingHorizontally());
}

TEST_F(SlideSwipeInputTest, DraggingPastTheFirstSlideIsDampedBoundedAndSpringsBackSilently) {
    Input::TouchDown({100, kY});
    world.Step();
    Input::TouchMove({200, kY});
    world.Step();
    EXPECT_FLOAT_EQ(ContainerX(), 100); // the container was at 0, so the first move is whole
    Input::TouchMove({300, kY});
    world.Step();
    EXPECT_FLOAT_EQ(ContainerX(), 130); // past the end: 0.3 of the finger
    float x = 300;
    // At 0.3 of 200 px each frame adds 60, so 40 moves from 130 would reach 2530. The container
    // must stop at one slide width, 1080, instead.
    for (int i = 0; i < 40; ++i) {
        x += 200;
        Input::TouchMove({x, kY});
        world.Step();
        ASSERT_LE(ContainerX(), kScreenWidth);
    }
    EXPECT_FLOAT_EQ(ContainerX(), kScreenWidth);
    Input::TouchUp({x, kY});
    world.Step();
    // The target is the slide the drag started on, so there is neither a sound nor, after the
    // spring, a publication.
    EXPECT_FALSE(SwipeSoundPlayed());
    world.Advance(2);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
    EXPECT_NEAR(ContainerX(), 0, 0.5);
    EXPECT_EQ(published, 0);
}

// The mirror image at the other end: from -2160 the first 100 px count in full, giving -2260, and
// the next 100 only as 30, giving -2290.
TEST_F(SlideSwipeInputTest, DraggingPastTheLastSlideIsDampedToo) {
    manager->GoToSlide(2, false);
    Input::TouchDown({800, kY});
    world.Step();
    Input::TouchMove({700, kY});
    world.Step();
    EXPECT_FLOAT_EQ(ContainerX(), -2 * kScreenWidth - 100); // from the last slide itself the move is whole
    Input::TouchMove({600, kY});
    world.Step();
    EXPECT_FLOAT_EQ(ContainerX(), -2 * kScreenWidth - 130);
}

// A touch is horizontal only if its sideways part is more than twice its vertical part. The
// direction is settled once, at the first move over the locking distance, so the 500 px moved left
// afterwards scroll nothing.
TEST_F(SlideSwipeInputTest, ASteepFirstMoveLocksTheTouchOutOfSwiping) {
    Input::TouchDown({800, kY});
    world.Step();
    Input::TouchMove({830, kY + 20}); // 30 is not above twice 20
    world.Step();
    EXPECT_TRUE(swipe->scrollDirectionAssigned);
    EXPECT_FALSE(swipe->IsScrollingHorizontally());
    // Registering and direction are separate: the swipe is registered because the finger moved far
    // enough, even though it may not scroll.
    EXPECT_TRUE(swipe->swipeRegistered);
    for (int i = 1; i <= 5; ++i) {
        Input::TouchMove({830.0f - 100 * i, kY + 20});
        world.Step();
    }
    EXPECT_FLOAT_EQ(ContainerX(), 0);
    Input::TouchUp({330, kY + 20});
    world.Step();
    world.Advance(1);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
    EXPECT_FALSE(swipe->sliderAnimating);
    EXPECT_EQ(published, 0);
}

// Below the limit no state is touched: the direction stays open, the container stays put and the
// page keeps its input, so small movements of a finger don't disturb a tap.
TEST_F(SlideSwipeInputTest, MovesBelowTheLockingDistanceDoNothing) {
    Input::TouchDown({800, kY});
    world.Step();
    Input::TouchMove({780, kY}); // 20 px is not above 21.6
    world.Step();
    EXPECT_FALSE(swipe->swipeRegistered);
    EXPECT_FALSE(swipe->scrollDirectionAssigned);
    EXPECT_FLOAT_EQ(ContainerX(), 0);
    EXPECT_TRUE(PageGroup()->BlocksInput());
}

// Two levels of refusal. A visible modal makes SlidingAllowed false for fingers, while code can
// still call GoToSlide; BlockSliding stops both, and the refused jump does not call its callback.
TEST_F(SlideSwipeInputTest, AnOpenModalOrABlockStopsSwipesButOnlyTheBlockStopsJumps) {
    auto* modals = MakeModals();
    ASSERT_NE(modals->SetModalAndShow(ModalType::CONFIRM), nullptr);
    ASSERT_TRUE(modals->ModalIsVisible());
    EXPECT_FALSE(swipe->SlidingAllowed());
    Drag({800, kY}, {-40, 0}, 3);
    world.Advance(1);
    EXPECT_FLOAT_EQ(ContainerX(), 0);
    EXPECT_EQ(published, 0);

    bool finished = false;
    manager->GoToSlide(1, false, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 1);

    // Hiding may take some frames, so time passes before the modal is expected to be gone and
    // swiping allowed.
    modals->ForceHide();
    world.Advance(1);
    ASSERT_FALSE(modals->ModalIsVisible());
    EXPECT_TRUE(swipe->SlidingAllowed());

    PageManager::BlockSliding();
    EXPECT_TRUE(swipe->GetBlockSliding());
    EXPECT_FALSE(swipe->SlidingAllowed());
    finished = false;
    manager->GoToSlide(2, false, [&] { finished = true; });
    EXPECT_FALSE(finished);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 1);
}

// SlidingAllowed depends on the number of slides too, so even 300 px on a one-slide page doesn't
// move the container, not even damped.
TEST_F(SlideSwipeInputTest, OneSlidePageDoesNotSwipe) {
    manager->ShowPage(PageState::OFFERS);
    world.Step(2);
    EXPECT_FALSE(swipe->SlidingAllowed());
    Drag({800, kY}, {-100, 0}, 3);
    EXPECT_FLOAT_EQ(ContainerX(), 0);
}

// The first drag chooses slide 1, but the index stays 0 while the spring is under way. A second
// drag that ends on slide 0 therefore changes nothing in the end, and neither publication nor
// OnShow may leak out from the interrupted spring.
TEST_F(SlideSwipeInputTest, ADragEndingBackOnTheStartSlideDuringTheSpringPublishesNothing) {
    Drag({800, kY}, {-40, 0}, 3);
    world.Step(2); // springing towards slide 1
    ASSERT_TRUE(swipe->sliderAnimating);
    const float halfway = ContainerX();
    // Between -120, where the finger let go, and the target at -1080: the spring has moved but not
    // yet arrived.
    EXPECT_LT(halfway, -120);
    EXPECT_GT(halfway, -kScreenWidth + 1);

    Input::TouchDown({300, kY});
    world.Step(3); // a finger down holds the spring
    EXPECT_FLOAT_EQ(ContainerX(), halfway);
    Vec2 at{300, kY};
    for (int i = 0; i < 3; ++i) {
        at = at + Vec2{40, 0};
        Input::TouchMove(at);
        world.Step();
    }
    // The first move after the rest is spread over the rest (13 px a frame, under the locking
    // distance); the two after it move the container from where the spring left it.
    EXPECT_FLOAT_EQ(ContainerX(), halfway + 80);
    Input::TouchUp(at);
    world.Step();
    world.Advance(2);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
    EXPECT_NEAR(ContainerX(), 0, 0.5);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(ShowCounts()["ThreeSlide1"], 0);
}

// The full way of a successful swipe. The index, the slide's name and the page's options change
// together, and one publication reports them; the drag to the right then does the same in the
// other direction.
TEST_F(SlideSwipeInputTest, SwipeFromFirstToSecondSlidePublishesOnce) {
    Drag({800, kY}, {-40, 0}, 3);
    world.Advance(2);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(ShowCounts()["ThreeSlide1"], 1);
    EXPECT_EQ(manager->CurrentPageInfo().SlideName, "ThreeSlide1");
    EXPECT_EQ(manager->GetPageOptions()->SlideWithHierarchyName(), "ThreeSlide1");

    Drag({300, kY}, {40, 0}, 3); // and back
    world.Advance(2);
    EXPECT_EQ(published, 2);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
}

TEST_F(SlideSwipeInputTest, AnimatedJumpEasesOutInHalfASecondAndReleasesTheDrag) {
    // Sets up the state of a drag in progress, with the page's input off, without a finger. The
    // jump has to clear it, or the page would stay without input.
    swipe->SetSwipeInProgress(true);
    ASSERT_FALSE(PageGroup()->BlocksInput());
    bool finished = false;
    swipe->GoToSlide(2, true, [&] { finished = true; });
    // All slides are made visible for the journey, since slide 1 passes across the screen on the
    // way from 0 to 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(SlideAlpha(i), 1) << i;
    // Three frames are 0.1 s of the half second, yet the container is already past 1080 of its
    // 2160 units.
    world.Step(3);
    EXPECT_FALSE(finished);
    EXPECT_LT(ContainerX(), -kScreenWidth); // an exponential ease-out covers most of the way early
    world.Advance(0.5);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(ContainerX(), -2 * kScreenWidth);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(ShowCounts()["ThreeSlide2"], 1);
    EXPECT_TRUE(PageGroup()->BlocksInput());
    EXPECT_FALSE(swipe->swipeRegistered);
}

// The jump takes over from the spring, whose own result is dropped: had it still ended, the
// container would be pulled to slide 1 and a second publication would follow.
TEST_F(SlideSwipeInputTest, JumpDuringASpringPublishesOnlyTheJump) {
    Drag({800, kY}, {-40, 0}, 3);
    world.Step();
    ASSERT_TRUE(swipe->sliderAnimating);
    swipe->GoToSlide(2, false);
    EXPECT_EQ(published, 1);
    world.Advance(2);
    EXPECT_EQ(published, 1);
    EXPECT_FLOAT_EQ(ContainerX(), -2 * kScreenWidth);
}

// Valid indices are 0 to 2. Just outside either end, with or without animation, the call does
// nothing and does not report completion.
TEST_F(SlideSwipeInputTest, JumpOutsideThePageIsIgnored) {
    bool finished = false;
    swipe->GoToSlide(3, false, [&] { finished = true; });
    swipe->GoToSlide(-1, true, [&] { finished = true; });
    world.Advance(1);
    EXPECT_FALSE(finished);
    EXPECT_EQ(published, 0);
}

// The drag is ended by the modal while the finger is still down, so the page's input comes back
// without waiting for a lift. The spring waits too: it runs only once the modal is hidden, and
// returns to slide 0 because the slide was never changed.
TEST_F(SlideSwipeInputTest, ACoverOpeningMidDragEndsItAndTheContainerReturnsAfterwards) {
    auto* modals = MakeModals();
    Input::TouchDown({800, kY});
    world.Step();
    Input::TouchMove({700, kY});
    world.Step();
    ASSERT_FALSE(PageGroup()->BlocksInput());
    modals->SetModalAndShow(ModalType::CONFIRM);
    world.Step();
    EXPECT_TRUE(PageGroup()->BlocksInput());
    EXPECT_FALSE(swipe->swipeRegistered);
    Input::TouchUp({700, kY});
    world.Advance(1);
    EXPECT_FLOAT_EQ(ContainerX(), -100); // the page stays put under the modal
    modals->ForceHide();
    world.Advance(2);
    EXPECT_NEAR(ContainerX(), 0, 0.5);
    EXPECT_EQ(manager->CurrentPageInfo().SlideIndex, 0);
    EXPECT_EQ(published, 0);
}

// INBOX is the only entry behind OFFERS. The frames after the press would reveal a key that is
// handled again, and the history must be used up by exactly one step.
TEST_F(SlideSwipeInputTest, BackKeyGoesBackOncePerPress) {
    manager->ShowPage(PageState::OFFERS);
    world.Step(2);
    ASSERT_TRUE(manager->HistoryExists());
    Input::PressKey(platform::Key::Escape);
    world.Step();
    EXPECT_TRUE(SlideSwipeInput::BackButtonIsPressed());
    world.Step(3);
    EXPECT_EQ(manager->CurrentPageInfo().PageState, PageState::INBOX);
    EXPECT_FALSE(manager->HistoryExists());
}

TEST_F(SlideSwipeInputTest, TouchOrMousePressedFollowsTheFinger) {
    EXPECT_FALSE(SlideSwipeInput::TouchOrMousePressed());
    Input::TouchDown({10, 10});
    world.Step();
    EXPECT_TRUE(SlideSwipeInput::TouchOrMousePressed());
    Input::TouchUp({10, 10});
    world.Step(2);
    EXPECT_FALSE(SlideSwipeInput::TouchOrMousePressed());
}

// Only the component goes, not the object that holds it. That matters because the input shares its
// object with other components, as it does with PageManager in SetUp.
TEST_F(SlideSwipeInputTest, ASecondInputRemovesItselfAndKeepsItsObject) {
    auto* other = SceneObject::Create("OtherInput");
    other->AddComponent<platform::RectTransform>();
    other->AddComponent<SlideSwipeInput>();
    world.Step();
    EXPECT_EQ(SlideSwipeInput::Instance(), swipe);
    EXPECT_EQ(other->GetComponent<SlideSwipeInput>(), nullptr);
    EXPECT_NE(other->GetComponent<platform::RectTransform>(), nullptr);
}

// A publication can mean that the slides changed under the finger, so the direction found earlier
// is dropped. The next move, 100 px left with no vertical part, is judged by itself and scrolls,
// although the touch began too steep.
TEST_F(SlideSwipeInputTest, APublicationMidDragFindsTheDirectionAfresh) {
    Input::TouchDown({800, kY});
    world.Step();
    Input::TouchMove({830, kY + 20}); // steep: not horizontal
    world.Step();
    ASSERT_TRUE(swipe->scrollDirectionAssigned);
    PageManager::OnPageDataUpdated().Invoke();
    EXPECT_FALSE(swipe->scrollDirectionAssigned);
    Input::TouchMove({730, kY + 20});
    world.Step();
    EXPECT_TRUE(swipe->IsScrollingHorizontally());
    EXPECT_FLOAT_EQ(ContainerX(), -100);
    Input::TouchUp({730, kY + 20});
    world.Step();
}

// Compares with a starting count, since the slides and the fixture's counter listen to the same
// event. A subscription left behind after a touch would add one listener per touch.
TEST_F(SlideSwipeInputTest, ListensToPublicationsOnlyWhileAFingerIsDown) {
    const auto listeners = PageManager::OnPageDataUpdated().Count();
    Input::TouchDown({800, kY});
    world.Step();
    EXPECT_EQ(PageManager::OnPageDataUpdated().Count(), listeners + 1);
    Input::TouchUp({800, kY});
    world.Step();
    EXPECT_EQ(PageManager::OnPageDataUpdated().Count(), listeners);
}

} // namespace
} // namespace Quorvela
