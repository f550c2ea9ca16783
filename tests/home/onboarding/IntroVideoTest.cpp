/*
 * Drives the intro film page on a simulated clock and checks the hint before the film, the
 * subtitles, the Skip button, the sound and the ways out to the interview page. The page tests
 * open the page over a fake game server, move time on, click buttons, then read the slide's
 * fields, the reported tutorial steps and the page shown. The interview page is a stub, so
 * arriving there is what counts. One test renders a frame and reads its pixels, and the last one
 * checks the subtitle table without opening a page.
 */
#include "tests/home/onboarding/OnboardingTestSupport.h"

#include "home/onboarding/IntroVideo_Page.h"
#include "home/onboarding/IntroVideo_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "tests/support/ScreenPixels.h"
#include "ui/effects/SubtitlePlayer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

#include <cstdlib>

namespace Quorvela::testing_overlays {
namespace {

class IntroVideoTest : public OnboardingScene {
protected:
    // The base SetUp goes first, since it puts up the fake server and the widget templates. The
    // interview stub gives skipping, the film's end and a failed film a page to land on.
    void SetUp() override {
        OnboardingScene::SetUp();
        IntroVideo_Page::RegisterTemplate();
        ServePage(PageState::INTRO_VIDEO, IntroVideo_Page::LOAD_PATH, false);
        StubPage(PageState::TEAM_SELECT_INTERVIEW);
        StartTutorialAt(TutorialState::INTRO_VIDEO_START);
    }

    // The two steps let the page come up before its slide is looked up. Callers check the result
    // for null before using it.
    IntroVideo_Slide* Open() {
        pages->ShowPage(PageState::INTRO_VIDEO, false);
        world.Step(2);
        return ShownSlide<IntroVideo_Slide>();
    }

    // Steps until the film has played at least the given seconds.
    void PlayUntil(IntroVideo_Slide* slide, double seconds) {
        // The film's own clock is read, not the world's, because the film starts only after the
        // hint. The cap of 3600 frames ends the loop for a film that never gets there, so the test
        // fails on its expectations and does not hang.
        for (int frame = 0; frame < 30 * 120 && slide->videoPlayer->Time() < seconds; ++frame)
            world.Step();
    }

    // The sideways position tells hidden from shown: SKIP_PARKED_X when parked, SkipShownX() when
    // out.
    float SkipX(IntroVideo_Slide* slide) { return slide->skipVideo->GetTransform().LocalPosition().x; }
};

TEST_F(IntroVideoTest, TheFilmIsPreparedOnlyAfterTheHintAndTapsBeforeDoNothing) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->labelSoundOn->GetText(), LocalizeHelper::Get("Game/Sound on"));
    // The tap falls at 1.0 s and the checks at 2.9 s, while the hint still shows. A tap that
    // counted would keep the button out for three seconds, until 4.0 s, and so would be seen here.
    world.Advance(1.0);
    Click(slide->screenButton);
    world.Advance(1.9);
    EXPECT_FALSE(slide->skipButtonVisible);
    EXPECT_FLOAT_EQ(SkipX(slide), IntroVideo_Slide::SKIP_PARKED_X);
    EXPECT_FALSE(slide->videoPlayer->IsPrepared());
    EXPECT_TRUE(slide->holderSoundOn->ActiveSelf());
    world.Advance(0.5);
    EXPECT_TRUE(slide->videoPlayer->IsPlaying());
    EXPECT_FALSE(slide->holderSoundOn->ActiveSelf());
    EXPECT_EQ(slide->rawImage->GetColor(), (platform::Color{1, 1, 1, 1}));
    // A step reads as part * 100000 + step * 1000 + substep, so 101010 is part 1, step 1, substep
    // 10.
    EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"101010"}));

    // The bar grows with the film and the subtitle of the moment shows.
    PlayUntil(slide, 3.0);
    const float track = slide->playProgressBarBackground->GetRectTransform()->Width();
    EXPECT_GT(track, 0);
    const float length = static_cast<float>(slide->videoPlayer->Length());
    // The bar's width is the track's width times the share of the film played: 3 s of a 60 s film
    // would fill a twentieth. The tolerance takes in the fraction of a second by which PlayUntil
    // may overshoot.
    EXPECT_NEAR(slide->playProgressBar->GetRectTransform()->SizeDelta().x, track * 3.0f / length,
                track * 0.01f);
    ASSERT_FALSE(slide->subtitlePlayer->subtitleData.subtitles.empty());
    EXPECT_EQ(slide->subtitlePlayer->SubtitleTerm(), slide->subtitlePlayer->subtitleData.subtitles[0].term);
}

// The white subtitles read on their dark band, and the Skip button stands out, whatever the film shows.
TEST_F(IntroVideoTest, TheSubtitleAndSkipButtonReadOverTheFilm) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    pages->mainCanvas->AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // Four seconds get past the hint, and PlayUntil reaches a moment that has a subtitle. The half
    // second after the tap lets the button finish moving in, well within its three seconds on
    // screen.
    world.Advance(4.0);
    PlayUntil(slide, 3.0);
    Click(slide->screenButton);
    world.Advance(0.5);
    ASSERT_FALSE(slide->subtitlePlayer->subtitleLabel->GetText().empty());
    const auto path = world.DataFolder() / "intro.png";
    ASSERT_TRUE(renderer->Capture(path));
    auto shot = platform::LoadTexture(path);
    ASSERT_TRUE(shot);
    // Setting the variable to a file path keeps a copy of the picture to look at; when it is
    // unset, getenv gives null and no copy is written.
    if (const char* keep = std::getenv("QUORVELA_KEEP_INTRO_SHOT"))
        platform::SavePng(*shot, keep);
    // Rows count upwards from the bottom of the picture: h / 4 to h / 2 lies below the middle, h /
    // 2 to h * 3 / 4 above it.
    const int w = shot->Width(), h = shot->Height();
    // The subtitle line's white letters below the middle of the frame, on the dark band that keeps them
    // readable over the film.
    EXPECT_TRUE(testing_support::BoxHas(*shot, w / 4, h / 4, w * 3 / 4, h / 2, {1, 1, 1}, 20));
    const auto band =
        platform::RectTransform::Of(slide->subtitlePlayer->subtitleLabel->GetSceneObject().Parent())
            ->WorldRect();
    // The sample is taken four pixels inside the corner where x and y are smallest, clear of the
    // band's edge. The three channels are summed, so the limit of 0.5 means about 0.17 each on
    // average.
    const auto beside =
        testing_support::At(*shot, static_cast<int>(band.x) + 4, static_cast<int>(band.y) + 4);
    EXPECT_LT(beside.r + beside.g + beside.b, 0.5f) << "the band under the subtitles is not dark";
    // The Skip button, shown at the right above the middle, stands out from the frame.
    bool skipSeen = false;
    for (int y = h / 2; y < h * 3 / 4 && !skipSeen; y += 2)
        for (int x = w / 2; x < w && !skipSeen; x += 2)
            skipSeen = !testing_support::Near(testing_support::At(*shot, x, y),
                                              IntroVideo_Page::FILM_STAND_IN, 0.3f);
    EXPECT_TRUE(skipSeen);
}

TEST_F(IntroVideoTest, ATapShowsTheSkipButtonForThreeSecondsWhateverFurtherTaps) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    world.Advance(4.0);
    Click(slide->screenButton);
    EXPECT_TRUE(slide->skipButtonVisible);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(SkipX(slide), slide->SkipShownX());
    // Shown, the whole button is on the screen.
    const auto box = platform::RectTransform::Of(&slide->skipVideo->GetSceneObject())->WorldRect();
    const auto screen = platform::RectTransform::Of(&slide->GetSceneObject())->WorldRect();
    EXPECT_LE(box.XMax(), screen.XMax());
    world.Advance(1.5);
    // This tap comes 1.8 s after the first. If it started the three seconds afresh, the button
    // would stay until 4.8 s and still be out at the check at 3.3 s.
    Click(slide->screenButton);
    world.Advance(1.3); // 3.1 s after the first tap: on its way out
    world.Advance(0.2);
    EXPECT_FALSE(slide->skipButtonVisible);
    EXPECT_FLOAT_EQ(SkipX(slide), IntroVideo_Slide::SKIP_PARKED_X);
    // The next tap shows it again.
    Click(slide->screenButton);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(SkipX(slide), slide->SkipShownX());
}

TEST_F(IntroVideoTest, SkippingReportsTheWholeSecondsPlayedAndOpensTheInterview) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    world.Advance(4.0);
    PlayUntil(slide, 12.3);
    Click(slide->screenButton);
    // Stopping near 12.7 s tells cutting off from rounding: the report must say 12, where rounding
    // would give 13. The assert below makes sure that the film has not run on into the next
    // second.
    PlayUntil(slide, 12.7);
    ASSERT_LT(slide->videoPlayer->Time(), 13.0);
    Click(slide->skipVideo);
    world.Step(3);
    EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"101010", "101011:12"}));
    EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT_INTERVIEW);
    EXPECT_TRUE(pages->History().empty());
}

TEST_F(IntroVideoTest, TheFilmsSoundPlaysOnTheMusicSourceUntilItIsSkipped) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(sound, nullptr);
    world.Advance(2.0);
    EXPECT_FALSE(sound->IsMusicSourcePlaying()) << "silent while the hint shows";
    world.Advance(2.0);
    ASSERT_TRUE(slide->videoPlayer->IsPlaying());
    EXPECT_TRUE(sound->IsMusicSourcePlaying());
    // The clip's name shows that the music source carries the film's own sound and not some other
    // music.
    ASSERT_TRUE(sound->musicSource->Clip());
    EXPECT_EQ(sound->musicSource->Clip()->Name(), "video/intro.wav");
    PlayUntil(slide, 5.0);
    Click(slide->screenButton);
    world.Step();
    Click(slide->skipVideo);
    world.Step(3);
    EXPECT_FALSE(sound->IsMusicSourcePlaying()) << "the film's sound ends with it";
}

TEST_F(IntroVideoTest, TheFilmsEndIsReportedAndOpensTheInterview) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    world.Advance(4.0);
    const double length = slide->videoPlayer->Length();
    ASSERT_GT(length, 0);
    // The film is already playing, so its whole length and half a second more surely pass its end.
    // A film seen to the end reports 101020 without seconds, unlike the 101011 of a skip.
    world.Advance(length + 0.5);
    EXPECT_EQ(ReportedSteps(), (std::vector<std::string>{"101010", "101020"}));
    EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT_INTERVIEW);
}

TEST_F(IntroVideoTest, AFilmThatCannotBePreparedLeavesForTheInterviewWithoutAStep) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // The clip is swapped while the hint still shows, before the film is prepared, so it is the
    // preparation that fails.
    slide->videoPlayer->SetClip("no-such-film");
    world.Advance(4.0);
    // The error line itself is written in debug builds only.
    EXPECT_TRUE(world.Logged("no-such-film", platform::LogLevel::Warning));
    EXPECT_EQ(ShownPage(), PageState::TEAM_SELECT_INTERVIEW);
    EXPECT_TRUE(ReportedSteps().empty());
    EXPECT_EQ(TutorialManager::CurrentTutorialState, TutorialState::INTRO_VIDEO_START);
}

TEST(IntroSubtitlesTest, TheBuiltInTableLoadsAndAMissingOneGivesNone) {
    testing_support::TestWorld world;
    const auto shipped = IntroVideo_Page::LoadSubtitles(IntroVideo_Page::SUBTITLES);
    ASSERT_FALSE(shipped.subtitles.empty());
    for (const auto& subtitle : shipped.subtitles) {
        EXPECT_FALSE(LocalizeHelper::Get(subtitle.term).empty()) << subtitle.term;
        EXPECT_LT(subtitle.time.first, subtitle.time.second) << subtitle.term;
    }
    const auto length = platform::VideoPlayer::ClipLength(IntroVideo_Page::CLIP);
    ASSERT_TRUE(length);
    // The table is taken to be in time order, so the end of its last entry stands for the end of
    // the whole table.
    EXPECT_LE(shipped.subtitles.back().time.second, *length);

    // A missing table is no failure for the caller: it gets an empty list, and the path goes to
    // the log.
    EXPECT_TRUE(IntroVideo_Page::LoadSubtitles("config/noSuchSubtitles.json").subtitles.empty());
    EXPECT_TRUE(world.Logged("config/noSuchSubtitles.json"));
}

} // namespace
} // namespace Quorvela::testing_overlays
