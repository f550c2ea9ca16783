/*
 * Checks the gradual reveal of a label's text and the subtitle player that swaps texts by time. A
 * reveal begins with Setup, advances as the world steps, and ends by restoring the label's colour
 * and running the callback; only one reveal can run on a revealer at a time. Progress is read from
 * the drawn character colours, not from the label's own colour, whose alpha is 0 while the reveal
 * runs.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/effects/SubtitlePlayer.h"

#include "platform/engine/Time.h"

namespace Quorvela::testing_overlays {
namespace {

class TextRevealerTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        auto* object = SceneObject::Create("Reveal", root);
        revealer = object->AddComponent<TextRevealer>();
        label = MakeText("Label", object);
        // The red, green and blue values differ, so a colour restored wrongly after a reveal shows
        // up in a single channel.
        label->SetColor({0.5f, 0.25f, 1, 1});
    }
    // How many laid-out characters show (are not transparent).
    int Shown() {
        int shown = 0;
        for (auto c : label->DrawnColors())
            shown += c.a > 0;
        return shown;
    }
    TextRevealer* revealer = nullptr;
    platform::Text* label = nullptr;
};

// With empty text the callback runs inside Setup itself. A null label starts nothing and does not
// run the callback, so the count stays at 1.
TEST_F(TextRevealerTest, EmptyLabelFinishesAtOnce) {
    int finished = 0;
    revealer->Setup(label, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(revealer->IsAnimating());
    revealer->Setup(nullptr, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST_F(TextRevealerTest, TenCharactersTakeFourStepsWithOneTick) {
    label->SetText("abcdefghij");
    int finished = 0;
    revealer->Setup(label, 0.5f, [&] { ++finished; });
    EXPECT_TRUE(revealer->IsAnimating());
    // The first step after Setup still shows nothing; characters appear from a later step on.
    world.Step();
    EXPECT_EQ(Shown(), 0);
    std::vector<int> steps;
    int tickAtStep = -1;
    double doneAt = 0, finishedAt = 0;
    while (!finished && steps.size() < 60) {
        world.Step();
        const int shown = Shown();
        // A count is noted only when it changes, so frames between two steps add nothing. Ten
        // characters give 3, 6, 9 and then 10, the last step having a single character left.
        if (revealer->IsAnimating() && shown > 0 && (steps.empty() || steps.back() != shown))
            steps.push_back(shown);
        if (tickAtStep < 0 && Playing("Tick") > 0)
            tickAtStep = static_cast<int>(steps.size());
        // The reveal stops animating before its callback runs. Both moments are noted so that the
        // pause of about 0.05 s between them can be checked.
        if (!revealer->IsAnimating() && doneAt == 0)
            doneAt = platform::Time::TimeSinceStart();
        if (finished)
            finishedAt = platform::Time::TimeSinceStart();
    }
    EXPECT_EQ(steps, (std::vector<int>{3, 6, 9, 10}));
    EXPECT_EQ(tickAtStep, 3);
    int ticks = 0;
    // Counts the sources that were given the clip, whether or not they still play, so a second
    // tick on another source would be noticed.
    for (auto& source : sound->soundSources)
        ticks += source->Clip() == clips["Tick"];
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Shown(), 10);
    EXPECT_FLOAT_EQ(label->GetColor().b, 1);
    EXPECT_NEAR(finishedAt - doneAt, 0.05, 0.034);
}

TEST_F(TextRevealerTest, SecondSetupDuringARevealIsIgnored) {
    label->SetText("some words to show");
    int first = 0, second = 0;
    revealer->Setup(label, [&] { ++first; });
    world.Advance(0.2);
    // The second callback is dropped, not queued: it has not run long after the first reveal is
    // over.
    revealer->Setup(label, [&] { ++second; });
    world.Advance(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(TextRevealerTest, TagsMakeStepsThatChangeNothing) {
    // Nine raw characters, of which only two are laid out. Both show from the first recorded
    // frame, yet the reveal goes on for the steps that fall on the tags.
    label->SetText("<b>ab</b>");
    ASSERT_EQ(label->GetTextInfo().CharacterCount(), 2);
    revealer->Setup(label, 0, nullptr);
    world.Step(2);
    std::vector<int> shown;
    while (revealer->IsAnimating() && shown.size() < 10) {
        world.Step();
        shown.push_back(Shown());
    }
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], 2);
    EXPECT_EQ(shown[1], 2);
}

TEST_F(TextRevealerTest, InterruptedRevealRestoresTheLabelAndAllowsTheNext) {
    label->SetText("a text that will not finish");
    revealer->Setup(label, [] {});
    world.Advance(0.3);
    ASSERT_TRUE(revealer->IsAnimating());
    EXPECT_FLOAT_EQ(label->GetColor().a, 0);
    // Deactivating the object breaks off the reveal. It must give the label its colour back and
    // clear the animating state, or the next Setup would be ignored as a second one.
    revealer->GetSceneObject().SetActive(false);
    EXPECT_FALSE(revealer->IsAnimating());
    EXPECT_FLOAT_EQ(label->GetColor().a, 1);
    EXPECT_NEAR(label->GetColor().g, 0.25f, 0.003f);

    revealer->GetSceneObject().SetActive(true);
    int finished = 0;
    label->SetText("again");
    revealer->Setup(label, [&] { ++finished; });
    world.Advance(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Shown(), 5);
}

TEST_F(TextRevealerTest, RevealerOnTheLabelItselfStillFinishes) {
    // Screens often keep the revealer on the label's own object or on a panel above it.
    for (bool onLabel : {true, false}) {
        auto* panel = SceneObject::Create("Panel", root);
        auto* own = MakeText("Own", panel);
        // On the first pass the revealer shares the label's object, on the second it sits on the
        // parent panel. Both must finish and restore the label.
        auto* self = (onLabel ? &own->GetSceneObject() : panel)->AddComponent<TextRevealer>();
        own->SetText("<color=#ff0000>red</color> words");
        int finished = 0;
        self->Setup(own, [&] { ++finished; });
        world.Advance(1.5);
        EXPECT_EQ(finished, 1) << onLabel;
        EXPECT_FALSE(self->IsAnimating()) << onLabel;
        EXPECT_FLOAT_EQ(own->GetColor().a, 1) << onLabel;
        // The colour tag shows again after the fresh layout.
        ASSERT_FALSE(own->DrawnColors().empty());
        EXPECT_EQ(own->DrawnColors().front().r, 255) << onLabel;
        EXPECT_EQ(own->DrawnColors().front().g, 0) << onLabel;
    }
}

TEST_F(TextRevealerTest, LabelDestroyedMidwayEndsTheReveal) {
    auto* other = MakeText("Other", root);
    other->SetText("going away soon");
    int finished = 0;
    revealer->Setup(other, [&] { ++finished; });
    world.Advance(0.2);
    // The revealer outlives its label here. The reveal must end without running the callback,
    // since the text was never fully shown.
    other->GetSceneObject().Destroy();
    world.Advance(1);
    EXPECT_FALSE(revealer->IsAnimating());
    EXPECT_EQ(finished, 0);
}

TEST_F(TextRevealerTest, SubtitlesFollowTheirWindowsAndChangeOnlyAtTheEdges) {
    auto* object = SceneObject::Create("Subtitles", root);
    auto* player = object->AddComponent<SubtitlePlayer>();
    player->subtitleLabel = label;
    // Windows include both ends: at 1 and at 2 the first text shows. The first two overlap from
    // 1.5 to 2, and there the earlier entry wins, so 1.7 gives Okay and 2.5 gives Retry.
    player->subtitleData.subtitles = {
        {"Misc/Buttons/Okay", {1, 2}}, {"Game/Retry", {1.5f, 4}}, {"Game/Abort", {5, 6}}};
    struct Case {
        float time;
        const char* text;
    };
    for (auto c : {Case{0.5f, ""}, Case{1, "Okay"}, Case{1.7f, "Okay"}, Case{2, "Okay"}, Case{2.5f, "Retry"},
                   Case{4.5f, ""}, Case{6, "Abort"}}) {
        player->Playback(c.time);
        EXPECT_EQ(label->GetText(), c.text) << c.time;
    }
    // Leaving the last window clears the label once. The call at 8 finds no change of subtitle and
    // so must not overwrite text set by hand.
    player->Playback(7);
    EXPECT_EQ(label->GetText(), "");
    // Between windows the label is left alone.
    label->SetText("by hand");
    player->Playback(8);
    EXPECT_EQ(label->GetText(), "by hand");
}

} // namespace
} // namespace Quorvela::testing_overlays
