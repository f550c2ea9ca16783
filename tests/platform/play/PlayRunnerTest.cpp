/*
 * These tests run short play scripts against a small page built in a test world and check what the
 * steps do to it. PlayPage builds the screen, parses a script, starts a PlayRunner on the world's
 * engine and steps frames until it ends. The outcome is read from the runner's status and failure
 * line, and from counters raised by the buttons' click handlers. Rects are given as x, y, width
 * and height, with y growing downwards.
 */
#include "platform/play/PlayRunner.h"
#include "platform/play/PlayTargets.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/play/PlayRecorder.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;

namespace {

// Takes every request and answers none: the runner only notes their addresses.
struct SilentHttp : HttpClient {
    // Ids count up from 1, so no two requests share one.
    HttpRequestId Send(HttpRequest, HttpCallback) override { return ++sent; }
    void Cancel(HttpRequestId) override {}
    void Poll() override {}
    std::size_t InFlight() const override { return 0; }
    HttpRequestId sent = 0;
};

// A page with a kick-off button (labelled "Kick off") and a second button, as a screen shows them;
// a modal's full-screen blocker with its close button can be put above it.
struct PlayPage {
    // Declared before the runner, so it is destroyed after it: members go in reverse order, and
    // the runner was started on this world's engine.
    testing_support::TestWorld world;
    SceneObject* canvas = nullptr;
    Button* kickoff = nullptr;
    int kickoffs = 0, closes = 0;
    std::string page = "MATCHES_NEXTMATCH";
    std::vector<std::string> modals;
    std::unique_ptr<PlayRunner> runner;

    PlayPage() {
        canvas = ui_test::MakeCanvas("Canvas");
        auto* panel = ui_test::Place("Panel", canvas, {0, 0, 1080, 1920});
        kickoff = MakeButton("Kickoff_Button", &panel->GetSceneObject(), {400, 300, 280, 120}, "Kick off");
        kickoff->OnClick.Add([this] { ++kickoffs; });
        MakeButton("Tactics_Button", &panel->GetSceneObject(), {400, 600, 280, 120}, "Tactics");
    }
    // The image takes the pointer and carries the Button. The label fills the same area but is no
    // raycast target, so a finger on the text reaches the image beneath.
    Button* MakeButton(const std::string& name, SceneObject* parent, Rect at, const std::string& label) {
        auto* image = ui_test::PlaceImage(name, parent, at);
        auto* text = ui_test::Place("Label", &image->GetSceneObject(), {0, 0, at.width, at.height});
        auto* t = text->GetSceneObject().AddComponent<Text>();
        t->SetText(label);
        t->SetRaycastTarget(false);
        return image->GetSceneObject().AddComponent<Button>();
    }
    // The canvas order of 10 puts the blocker above the page, where it catches taps meant for the
    // buttons below. The modal list is set by hand, because the runner learns of modals through a
    // hook and not from the objects.
    void OpenModal() {
        auto* over = ui_test::MakeCanvas("Modals", 10);
        ui_test::PlaceImage("Blocker", over, {0, 0, 1080, 1920}, {0, 0, 0, 0.5f});
        MakeButton("Close_Button", over, {900, 1700, 120, 120}, "Close")->OnClick.Add([this] { ++closes; });
        modals = {"MAIN_MENU"};
    }
    void Play(const std::string& text) {
        std::string error;
        auto script = PlayScript::Parse(text, error);
        // A parse error ends only this helper, since ASSERT_TRUE returns from the function it
        // stands in.
        ASSERT_TRUE(script) << error;
        Play(std::move(*script));
    }
    // The hooks read the members each time they are called, so page or modal changes made while a
    // script runs are seen. Calling this again replaces the runner but keeps the page and its
    // counters.
    void Play(PlayScript script) {
        PlayHooks hooks;
        hooks.page = [this] { return page; };
        hooks.modals = [this] { return modals; };
        runner = std::make_unique<PlayRunner>(std::move(script), std::move(hooks));
        runner->Start(world.Engine());
    }
    // Frames until the script ends, at most `seconds` of clock time.
    void Finish(double seconds = 20) {
        // Thirty frames make a second of clock time, so the default of 20 allows 600 steps.
        // Running out is not an error here; tests that depend on the end check Finished
        // themselves.
        for (int i = 0; i < seconds * 30 && !runner->Finished(); ++i)
            world.Step();
    }
};

// The page is a base class, so tests use its members directly, and each test gets a new one.
struct PlayRunnerTest : ::testing::Test, PlayPage {};

// The same button is found by a path, where "*" stands in for Panel, by its object name and by its
// label. Three taps must give three clicks.
TEST_F(PlayRunnerTest, TapsByPathByNameAndByTheTextShown) {
    Play("tap Canvas/*/Kickoff_Button\n"
         "tap Kickoff_Button\n"
         "tap \"Kick off\"\n"
         "expect text Kickoff_Button Kick off\n"
         "expect page MATCHES_NEXTMATCH\n");
    Finish();
    ASSERT_TRUE(runner->Finished());
    EXPECT_EQ(runner->Status(), 0) << runner->Failure();
    EXPECT_EQ(kickoffs, 3);
}

// Each case makes the same tap impossible in another way and expects the same form of report. It
// is a plain TEST because every case builds its own page.
TEST(PlayRunnerFailureTest, AStepAFingerCannotDoFailsWithTheLineThePageTheModalsAndWhatIsTappable) {
    const struct {
        const char* name;
        std::function<void(PlayPage&)> arrange;
        // A piece of the expected failure text. "(4" matches an x in the four hundreds, near the
        // label's left edge; the button's centre, 400 + 140 = 540, would print "(5".
        const char* problem;
    } kCases[] = {
        // The label's glyphs, drawn at its rect's top left, are where the tap goes.
        {"covered by a modal", [](PlayPage& t) { t.OpenModal(); }, "covered at (4"},
        {"covered, and by what", [](PlayPage& t) { t.OpenModal(); }, ") by Modals/Blocker"},
        {"disabled", [](PlayPage& t) { t.kickoff->SetInteractable(false); }, "not enabled"},
        {"inactive", [](PlayPage& t) { t.kickoff->GetSceneObject().SetActive(false); }, "not shown"},
        {"a two-line label, matched and listed on one line",
         [](PlayPage& t) {
             // Changes the first Text found under the page's canvas, which is the kick-off label
             // because that button is made first. The script's "Kick off" must still match it
             // across the line break.
             t.OpenModal();
             t.canvas->GetComponentInChildren<Text>()->SetText("Kick\noff");
         },
         "covered"},
        {"off screen",
         [](PlayPage& t) {
             // Moves the button to x 1500, past the right edge of the 1080 wide panel.
             RectTransform::Of(&t.kickoff->GetSceneObject())->SetAnchoredPosition({1500, 300});
         },
         "off screen"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PlayPage t;
        c.arrange(t);
        t.Play("wait 0.1\n\ntap \"Kick off\"\ntap Tactics_Button\n");
        t.Finish();
        ASSERT_TRUE(t.runner->Finished());
        EXPECT_EQ(t.runner->Status(), PlayRunner::kFailed);
        EXPECT_EQ(t.kickoffs, 0);
        const std::string& line = t.runner->Failure();
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        EXPECT_EQ(line.rfind("play: line 3: tap \"Kick off\": \"Kick off\" ", 0), 0u) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        // The whole report has to fit on one line, even when a label in it contains a line break.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_NE(line.find("; page MATCHES_NEXTMATCH"), std::string::npos) << line;
        // Without a modal, Tactics_Button is the one still tappable. With the blocker up it is
        // covered, so the list must name the modal's close button and leave Tactics_Button out.
        if (t.modals.empty()) {
            EXPECT_NE(line.find("modals: none"), std::string::npos) << line;
            EXPECT_NE(line.find("tappable: Tactics_Button \"Tactics\""), std::string::npos) << line;
        } else {
            EXPECT_NE(line.find("modals: MAIN_MENU"), std::string::npos) << line;
            EXPECT_NE(line.find("tappable: Close_Button \"Close\""), std::string::npos) << line;
            EXPECT_EQ(line.find("Tactics_Button"), std::string::npos) << line;
        }
    }
}

// Two buttons side by side under one object that takes no taps itself, counting their clicks.
struct Halves {
    // The click handlers hold references to these counters, so a Halves object must stay where it
    // was built for as long as its buttons can be clicked.
    int left = 0, right = 0;
    Halves(SceneObject* parent, Rect at) {
        // The parent gets a rect but no image, so a pointer inside it hits one of the two
        // children.
        auto* row = ui_test::Place("Halves", parent, at);
        auto half = [&](const char* name, float x, int& clicks) {
            auto* image = ui_test::PlaceImage(name, &row->GetSceneObject(), {x, 0, at.width / 2, at.height});
            image->GetSceneObject().AddComponent<Button>()->OnClick.Add([&clicks] { ++clicks; });
        };
        half("Left", 0, left);
        half("Right", at.width / 2, right);
    }
};

// The numbers after "at" are fractions of the target's rect. With x from 40 to 1040, 0.25 is 290
// in the left half, and 0.75 and 0.9 are 790 and 940 in the right one. The 0.5 before "at" in the
// press step is its duration.
TEST_F(PlayRunnerTest, ATapOrAPressLandsAtThePointOfItsTargetThatItNames) {
    Halves halves(canvas, {40, 1000, 1000, 200});
    Play("tap Halves at 0.25 0.5\n"
         "tap Halves at 0.75 0.5\n"
         "press Halves 0.5 at 0.9 0.1\n");
    Finish();
    EXPECT_EQ(runner->Status(), 0) << runner->Failure();
    EXPECT_EQ(halves.left, 1);
    EXPECT_EQ(halves.right, 2);
}

// A text is tapped where its glyphs are drawn, through every scale of the frames above it: a price
// written at the left of a wide label lies over the left button, whatever the label's middle covers.
TEST_F(PlayRunnerTest, ATextInAScaledFrameIsTappedWhereItIsDrawn) {
    auto* frame = ui_test::Place("Frame", canvas, {0, 1000, 1080, 400});
    frame->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Halves halves(&frame->GetSceneObject(), {40, 0, 1000, 300});
    // Covers both halves exactly, so its middle, at 40 + 500 = 540 in the frame, is where the
    // right button begins. Only a tap aimed at the left-aligned glyphs hits the left one.
    auto* price = ui_test::Place("Price", &frame->GetSceneObject(), {40, 0, 1000, 300});
    auto* text = price->GetSceneObject().AddComponent<Text>();
    text->SetText("4.99");
    text->SetAlignment(TextAlignment::Left);
    text->SetRaycastTarget(false);
    Play("tap \"4.99\"\n");
    Finish();
    EXPECT_EQ(runner->Status(), 0) << runner->Failure();
    EXPECT_EQ(halves.left, 1);
    EXPECT_EQ(halves.right, 0);
}

// A label laid over its button as the button's sibling takes no taps: the finger on it works the button.
TEST_F(PlayRunnerTest, ALabelOverItsButtonPassesTheTapToIt) {
    // The widget has no image or button of its own. Label and button are siblings, so a click
    // could not reach the button by passing from the label up to its parents.
    auto* widget = ui_test::Place("ModalButton", canvas, {200, 1200, 400, 90});
    int picked = 0;
    ui_test::PlaceImage("btn", &widget->GetSceneObject(), {0, 10, 400, 70})
        ->GetSceneObject()
        .AddComponent<Button>()
        ->OnClick.Add([&] { ++picked; });
    // The label spans 0 to 90 and the button 10 to 80, so the centred text, around 45, lies over
    // the button.
    auto* label = ui_test::Place("textLabel", &widget->GetSceneObject(), {0, 0, 400, 90});
    auto* text = label->GetSceneObject().AddComponent<Text>();
    text->SetText("Division 2");
    text->SetAlignment(TextAlignment::Center);
    text->SetRaycastTarget(false);
    Play("tap \"Division 2\"\n");
    Finish();
    EXPECT_EQ(runner->Status(), 0) << runner->Failure();
    EXPECT_EQ(picked, 1);
}

// Text goes only into a field being edited; typed with none, the step fails rather than drop it.
TEST_F(PlayRunnerTest, TypedTextNeedsAFocusedField) {
    auto* holder = ui_test::Place("searchField", canvas, {100, 1500, 600, 90});
    // Its background, drawn by a child, takes no taps: the field's own area must.
    ui_test::PlaceImage("background", &holder->GetSceneObject(), {0, 0, 600, 90})->SetRaycastTarget(false);
    auto* field = holder->GetSceneObject().AddComponent<InputField>();
    Play("type Robo\n");
    Finish();
    EXPECT_EQ(runner->Status(), PlayRunner::kFailed);
    EXPECT_EQ(runner->Failure().rfind("play: line 1: type Robo: no text field has the focus", 0), 0u)
        << runner->Failure();
    // A second script on the same page: the tap gives the field the focus that the first script
    // lacked, and then the same text is accepted.
    Play("tap searchField\ntype Robo\n");
    Finish();
    EXPECT_EQ(runner->Status(), 0) << runner->Failure();
    EXPECT_EQ(field->GetText(), "Robo");
}

TEST_F(PlayRunnerTest, WaitsEndOnWhatTheyWaitForOrFailAtTheirTimeOut) {
    auto fake = std::make_shared<SilentHttp>();
    Play("wait-for shown \"Full time\" 5\n"
         "wait-for request match/get-match 2\n"
         "wait-for log feed: match ended\n"
         "wait-for gone Kickoff_Button 1\n");
    // Requests must go through the returned client to be noticed; sending straight to the fake
    // would bypass the runner.
    auto watched = runner->WatchRequests(fake);
    auto* banner = ui_test::Place("Banner", canvas, {0, 1500, 1080, 100});
    banner->GetSceneObject().AddComponent<Text>()->SetText("Full time");
    // The text exists but is hidden, so "shown" must not be satisfied yet. Two seconds pass below,
    // well inside that wait's limit of 5.
    banner->GetSceneObject().SetActive(false);
    world.Advance(2);
    EXPECT_FALSE(runner->Finished());
    banner->GetSceneObject().SetActive(true);
    // Sent before another frame has run, while the first wait is still the current step. The
    // request wait must therefore also accept a request made before its own turn came.
    watched->Send({.url = "http://127.0.0.1/api/v1/match/get-match"}, {});
    world.Advance(0.5);
    // The script names only the end of this message, so a partial match is enough. The half second
    // before it lets the runner reach the log step first.
    Log::Info("live feed: match ended");
    world.Advance(0.5);
    EXPECT_FALSE(runner->Finished()); // the kick-off button is still there
    Finish(2);
    ASSERT_TRUE(runner->Finished());
    EXPECT_EQ(runner->Status(), PlayRunner::kFailed);
    EXPECT_EQ(runner->Failure().rfind("play: line 4: wait-for gone Kickoff_Button 1: timed out after 1 s", 0),
              0u)
        << runner->Failure();
}

// A pointer points with its tip: the step passes once the tip, bobbing in, lies inside the target's rect,
// though the pointer's centre stays outside it; a tip that stays out fails the step with both places.
TEST_F(PlayRunnerTest, APointerIsCheckedByItsTipInsideItsTarget) {
    // The tip's centre is at 500 + 38 + 2 = 540 across and 450 + 2 = 452 down, below the button's
    // lower edge at 420.
    auto* pointer = ui_test::PlaceImage("Pointer", canvas, {500, 450, 80, 120});
    ui_test::Place("Tip", &pointer->GetSceneObject(), {38, 0, 4, 4});
    Play("expect pointing Pointer Kickoff_Button\n"
         "expect pointing Pointer Tactics_Button\n");
    world.Advance(0.5);
    EXPECT_FALSE(runner->Finished()) << "the tip is 30 above the button";
    // Now the tip's centre is at (540, 402), inside the button, while the pointer's own centre,
    // (540, 460), is still outside. The first step passes and the second starts, whose target
    // begins only at 600.
    pointer->GetRectTransform()->SetAnchoredPosition({500, 400});
    Finish(3);
    ASSERT_TRUE(runner->Finished());
    EXPECT_EQ(runner->Status(), PlayRunner::kFailed);
    EXPECT_EQ(
        runner->Failure().rfind("play: line 2: expect pointing Pointer Tactics_Button: the point of "
                                "Pointer at (540, 402) lies outside Tactics_Button (400, 600) to (680, 720)",
                                0),
        0u)
        << runner->Failure();
}

TEST_F(PlayRunnerTest, EachRequestWaitTakesTheNextRequestInOrder) {
    auto fake = std::make_shared<SilentHttp>();
    Play("wait-for request user/refresh 1\nwait-for request user/refresh 1\n");
    auto watched = runner->WatchRequests(fake);
    watched->Send({.url = "http://h/api/v1/user/refresh"}, {});
    Finish(3);
    ASSERT_TRUE(runner->Finished());
    EXPECT_EQ(runner->Status(), PlayRunner::kFailed);
    EXPECT_EQ(runner->Failure().rfind("play: line 2:", 0), 0u) << runner->Failure();
}

TEST_F(PlayRunnerTest, DragsAndPressesGoThroughThePointerAsAFingerWould) {
    // Records what a dragged object is told, adding up the movement of every drag event so the
    // total can be compared with the distance between the two objects.
    struct Dragged : Component, BeginDragHandler, DragHandler, EndDragHandler {
        Vec2 moved;
        bool ended = false;
        void OnBeginDrag(PointerEventData&) override {}
        void OnDrag(PointerEventData& e) override { moved = moved + e.delta; }
        void OnEndDrag(PointerEventData&) override { ended = true; }
    };
    auto* robot = ui_test::PlaceImage("Robot_3", canvas, {100, 1000, 100, 100})
                      ->GetSceneObject()
                      .AddComponent<Dragged>();
    ui_test::PlaceImage("Slot_4", canvas, {700, 1300, 100, 100});
    Play("drag Robot_3 to Slot_4\npress \"Kick off\" 1\n");
    Finish();
    EXPECT_EQ(runner->Status(), 0) << runner->Failure();
    EXPECT_TRUE(robot->ended);
    // From centre to centre the drag goes from (150, 1050) to (750, 1350), which is 600 across and
    // 300 down. Movement missing from the drag events would leave the sum short.
    EXPECT_NEAR(robot->moved.x, 600, 1);
    EXPECT_NEAR(robot->moved.y, 300, 1);
    // Held for a full second, the press still counts as one click when it is let go.
    EXPECT_EQ(kickoffs, 1);
}

// Records live input into a file, loads it as a script and plays it on the same page. The steps
// are compared as text first, so a wrong recording can be told from a wrong replay.
TEST_F(PlayRunnerTest, WhatIsRecordedReplaysToTheSameTaps) {
    const auto file = world.DataFolder() / "recorded.play";
    std::string error;
    auto recorder = PlayRecorder::Open(file, error);
    ASSERT_TRUE(recorder) << error;
    recorder->AttachTo(world.Engine());
    world.Advance(1);
    Input::Tap({540, 360}); // on the kick-off button's label
    world.Step(3);
    world.Advance(0.5);
    Input::Tap({540, 660});
    world.Step(3);
    Input::PressKey(Key::Escape);
    world.Step(3);
    // Recording ends before the file is loaded and replayed, so the replay does not write into it.
    recorder.reset();
    EXPECT_EQ(kickoffs, 1);

    auto script = PlayScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> lines;
    for (const auto& step : script->steps)
        lines.push_back(step.source);
    // Taps are saved as object paths, not as points, and Escape as "key back". The second wait is
    // the three frames, 0.1 s, plus the 0.5 s between the taps.
    EXPECT_EQ(lines, (std::vector<std::string>{"wait 1.1", "tap Canvas/Panel/Kickoff_Button", "wait 0.6",
                                               "tap Canvas/Panel/Tactics_Button", "key back"}));
    Play(std::move(*script));
    Finish();
    EXPECT_EQ(runner->Status(), 0) << runner->Failure();
    // One click came from the live tap and one from the replay.
    EXPECT_EQ(kickoffs, 2);
}

// A card face on a world canvas, shown by a screen camera's picture: the tap goes along the camera's ray.
TEST_F(PlayRunnerTest, TapsAButtonOnACardFaceThroughTheCameraPicture) {
    auto* card = RectTransform::Create("Card");
    card->GetSceneObject().AddComponent<WorldCanvas>();
    card->GetTransform().SetLocalPosition({0, 0, 6});
    // Scales the card's 300 by 400 units down to 3 by 4 in the world, where it stands at depth 6.
    card->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    card->SetSizeDelta({300, 400});
    auto* buy = RectTransform::Create("ButtonBuy", &card->GetSceneObject());
    buy->SetSizeDelta({120, 60});
    // Placed away from the card's middle, so the tap has to be worked out for the button itself.
    buy->SetAnchoredPosition({40, -100});
    buy->GetSceneObject().AddComponent<Image>();
    int bought = 0;
    buy->GetSceneObject().AddComponent<Button>()->OnClick.Add([&] { ++bought; });
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const float w = static_cast<float>(DeviceInfo::ScreenWidth()),
                h = static_cast<float>(DeviceInfo::ScreenHeight());
    // The camera's rect is in fractions of the screen, hence the divisions: the picture fills a
    // 400 by 400 area starting at (300, 600). A tap computed as if the camera filled the whole
    // screen would land elsewhere.
    camera->rect = {300 / w, 600 / h, 400 / w, 400 / h};
    camera->SetCanvas(ui_test::MakeCanvas("CardOverlay", 5)->GetComponent<Canvas>());
    world.Step();
    Play("tap Card/ButtonBuy\n");
    Finish();
    EXPECT_EQ(runner->Status(), 0) << runner->Failure();
    EXPECT_EQ(bought, 1);
    RenderSystem::Install(nullptr);
}

} // namespace
