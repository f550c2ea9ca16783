/*
 * Drives the mentality slider with simulated touches and checks what reaches the change callback,
 * the server route, the pitch and the caption. Open builds the slider, Slide turns slider values
 * into screen points for a press, drag and release, and Sent reads the posted values back from the
 * fake HTTP client. A change of value runs the callback at once, while a request goes out on
 * release and only outside the live editor. The last tests follow the caption's timer and its tie
 * to the selection.
 */
#include "tests/tactics/pitch/PitchFixture.h"

#include "core/localization/LocalizeHelper.h"
#include "session/TutorialManager.h"
#include "tactics/pitch/LineRendererProt.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/SliderTooltip.h"
#include "ui/visuals/MaterialProperties.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Quorvela::tactics_test {
namespace {

using Kind = Player::PersonalityType;

// Open must run first in each test: events is null until then, and PointFor and Slide read the
// slider through it.
class SliderEventsTest : public PitchFixture {
protected:
    static constexpr char kMentality[] = "/api/v1/tactics/set-mentality";

    SliderEventsTest() {
        http->Route(platform::HttpMethod::Post, kMentality,
                    platform::FakeHttpClient::Reply::With(200, R"({"data":{"success":true},"error":null})"));
    }

    // A 4-4-2 with a protective left back, and the slider beside it.
    void Open(bool live, int start) {
        auto players = Squad();
        players[1]->Personality->type = Kind::PROTECTIVE;
        Init(players, live);
        events = TacticsFieldTemplate::BuildMentalitySlider(canvas, field);
        // Hooked up before the start value is set, so a callback caused by the start value is
        // recorded too: starting on 6 leaves {6} in changes, starting on 4 leaves it empty.
        events->OnChange = [this](int value) { changes.push_back(value); };
        events->SetUpSlider(live);
        events->StartSliderValue(start);
        world.Step();
        // The start value's own redraw, if any, is over.
        world.Step();
    }

    // Where on the screen the slider shows a value.
    platform::Vec2 PointFor(int value) const {
        auto rect = platform::RectTransform::Of(&events->slider->GetSceneObject())->WorldRect();
        // Seven values span the height in six equal steps: 1 lies at rect.y, 4 at (4 - 1) / 6,
        // half the height further, and 7 at the full height.
        return {rect.x + rect.width / 2, rect.y + rect.height * static_cast<float>(value - 1) / 6};
    }
    // A press where the slider shows `from`, a drag to `to` and a release there.
    void Slide(int from, int to) {
        platform::Input::TouchDown(PointFor(from));
        // Press, move and release each get a frame of their own. With equal ends the move is left
        // out, which makes the gesture a plain tap.
        world.Step();
        if (to != from) {
            platform::Input::TouchMove(PointFor(to));
            world.Step();
        }
        platform::Input::TouchUp(PointFor(to));
        world.Step();
    }
    // The posted mentalities in request order, as the strings in the form fields. A request
    // without that field would add nothing, so the size counts values sent, not requests.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (auto& request : http->RequestsTo(kMentality))
            for (auto& [name, value] : request.request.fields)
                if (name == "mentality")
                    sent.push_back(value);
        return sent;
    }
    std::size_t LineCount() const {
        return field->GetSceneObject().GetComponent<LineRendererProt>()->RenderLines.size();
    }
    float Offset(const char* name) const { return field->brutMat->GetFloat(name); }

    SliderEvents* events = nullptr;
    std::vector<int> changes;
};

TEST_F(SliderEventsTest, StartingOnFourChangesNothingAndTheFirstNewValueIsSent) {
    Open(false, 4);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(events->firstTimeSkipped);
    EXPECT_EQ(events->currentSliderVal, 4);
    // A tap on the value already shown sends nothing (and never a mentality 0).
    Slide(4, 4);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(LineCount(), 0u);

    Slide(4, 6);
    // The drag jumps from 4 to 6 in one move, so 5 is never reported.
    EXPECT_EQ(changes, std::vector<int>{6});
    EXPECT_EQ(Sent(), std::vector<std::string>{"6"});
    EXPECT_EQ(Offset("_CenterOffset"), -0.04f);
    EXPECT_EQ(Offset("_WingOffset"), -0.05f);
    // The new stance moved the slots; the lines are drawn anew at the end of the frame.
    EXPECT_EQ(LineCount(), 2u);
    // A release without a new value sends nothing more.
    Slide(6, 6);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(SliderEventsTest, StartingOnSixRunsTheHandlerOnceWithoutLinesOrARequest) {
    Open(false, 6);
    EXPECT_EQ(changes, std::vector<int>{6});
    EXPECT_TRUE(events->firstTimeSkipped);
    EXPECT_EQ(events->savedSliderVal, 6);
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_EQ(Offset("_CenterOffset"), -0.04f);
    EXPECT_EQ(events->tooltip->text_Stance->GetText(), LocalizeHelper::Get("Matches/Mentality/Attacking"));
    EXPECT_TRUE(Sent().empty());
    // The start value used up no request, and the first real drag is sent straight away.
    Slide(6, 2);
    EXPECT_EQ(Sent(), std::vector<std::string>{"2"});
}

TEST_F(SliderEventsTest, AStartValueOutOfRangeIsClampedAndItsFirstReleaseSendsNothing) {
    Open(false, 9);
    EXPECT_EQ(events->slider->Value(), 7);
    EXPECT_EQ(changes, std::vector<int>{7});
    // The flag is still false after a start on 9, so the tap on 7 is used up turning it true and
    // sends nothing. The drag to 5 is then the first to be sent.
    EXPECT_FALSE(events->firstTimeSkipped);
    // The offsets follow the raw value, which has none.
    EXPECT_EQ(Offset("_CenterOffset"), 0);
    EXPECT_EQ(Offset("_WingOffset"), 0);
    Slide(7, 7);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(events->firstTimeSkipped);
    Slide(7, 5);
    EXPECT_EQ(Sent(), std::vector<std::string>{"5"});
}

TEST_F(SliderEventsTest, TheLiveEditorGetsEveryValueAndNothingIsSent) {
    Open(true, 3);
    // Drops anything the start value reported, so that front() belongs to the first drag.
    changes.clear();
    Slide(3, 5);
    Slide(5, 1);
    EXPECT_EQ(changes.front(), 5);
    EXPECT_EQ(changes.back(), 1);
    EXPECT_EQ(events->currentSliderVal, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(events->tooltip->liveTactics);
    // The live editor's caption sits at -35; the caption test below finds it at -31 in the normal
    // editor.
    EXPECT_EQ(platform::RectTransform::Of(&events->tooltip->GetSceneObject())->AnchoredPosition().y, -35);
}

TEST_F(SliderEventsTest, BeforeThePlacementTutorialStepTheSliderDoesNotMove) {
    // Set before Open, so the slider is already held back while it is being built and given its
    // start value.
    TutorialManager::TutorialInProgress = true;
    TutorialManager::CurrentTutorialState = TutorialState::BUILD_PLAYER_PLAYER_BUILT;
    Open(false, 4);
    Slide(4, 7);
    EXPECT_EQ(events->slider->Value(), 4);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SliderEventsTest, TheCaptionShowsWhileSelectedAndFadesTwoSecondsAfterTheLastChange) {
    Open(false, 4);
    auto* caption = &events->tooltip->GetSceneObject();
    auto* group = events->tooltip->canvasGroup;
    // Pressed by hand instead of through Slide, so the caption can be checked while the finger is
    // still down.
    platform::Input::TouchDown(PointFor(2));
    world.Step();
    EXPECT_TRUE(caption->ActiveSelf());
    EXPECT_EQ(events->tooltip->text_Stance->GetText(), LocalizeHelper::Get("Matches/Mentality/Defensive"));
    EXPECT_EQ(platform::RectTransform::Of(caption)->AnchoredPosition().x, -283.4f);
    EXPECT_EQ(platform::RectTransform::Of(caption)->AnchoredPosition().y, -31);
    platform::Input::TouchUp(PointFor(2));
    world.Advance(0.4);
    EXPECT_EQ(group->Alpha(), 1);
    // A new value 1.5 s in restarts the timer.
    world.Advance(1.1);
    events->slider->SetValue(3);
    // About 3.4 s after the release but only 1.9 s after the value 3: without the restart the
    // caption would be gone by now.
    world.Advance(1.9);
    EXPECT_TRUE(caption->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 1);
    // 2 s after the change the fade starts; it ends 0.3 s later and the caption hides at 0.5 s.
    world.Advance(0.45);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(caption->ActiveSelf());
    world.Advance(0.2);
    EXPECT_FALSE(caption->ActiveSelf());
    EXPECT_EQ(platform::EventSystem::Selected(), nullptr);
}

TEST_F(SliderEventsTest, LosingTheSelectionHidesTheCaption) {
    Open(false, 4);
    auto* caption = &events->tooltip->GetSceneObject();
    platform::Input::TouchDown(PointFor(5));
    world.Step();
    platform::Input::TouchUp(PointFor(5));
    world.Step();
    EXPECT_TRUE(caption->ActiveSelf());
    // Lifting the finger left the slider selected. Clearing the selection hides the caption at
    // once, with no frame or fade in between.
    platform::EventSystem::SetSelected(nullptr);
    EXPECT_FALSE(caption->ActiveSelf());
}

} // namespace
} // namespace Quorvela::tactics_test
