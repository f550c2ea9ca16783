/*
 * Checks the controller's own rules once a match is in hand, along with the header texts and the
 * finale countdown. SetMatch gets a match object directly, with true for a replay and false for a
 * match to be played, and the tests then read the controller's fields or count its events. The
 * stored speed, the tutorial flag and the match type are put in place before SetMatch, which acts
 * on them. Delays are passed on the world's clock, so no test waits in real time. Sounds are told
 * apart by comparing clip pointers.
 */
#include "tests/match/MatchTestSupport.h"

#include "match/controller/MatchDescription.h"
#include "match/controller/MatchFinalePreparation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Settings.h"
#include "platform/text/RichText.h"
#include "presentation/PlayerModel.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/sound/SoundManager.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::Json;
using Mode = MatchController::MatchRunningType;

// Swaps just the pace table, so the rest of the match stays the sample's.
Json WithReplay(Json reliveTimeouts) {
    Json match = match_test::MatchObject();
    match["settings"]["relive_timeouts"] = std::move(reliveTimeouts);
    return match;
}

// x1 to x3 are the expected paces in seconds: the table's value times base, with base in
// milliseconds. A value of 1.5 with base 600 gives 0.9.
struct PaceCase {
    const char* name;
    Json reliveTimeouts;
    int storedSpeed; // -1: nothing stored
    float x1, x2, x3;
    int speedSetting;
    bool clipMode;
};

class ReplayPaceTest : public ::testing::TestWithParam<PaceCase> {
protected:
    match_test::ControllerWorld w;
};

TEST_P(ReplayPaceTest, PacesComeFromTheReliveTimeoutsAndTheStoredSpeed) {
    const auto& c = GetParam();
    // Has to be stored before SetMatch, which reads it while preparing the replay. With nothing
    // stored the setting comes out as 2.
    if (c.storedSpeed >= 0)
        platform::Settings::SetInt(MatchController::PREF_ACTION_SPEED, c.storedSpeed);
    w.controller->SetMatch(WithReplay(c.reliveTimeouts), true);
    EXPECT_EQ(w.controller->matchRunningType, Mode::RELIVE);
    EXPECT_FLOAT_EQ(w.controller->_actionSpeed1x, c.x1);
    EXPECT_FLOAT_EQ(w.controller->_actionSpeed2x, c.x2);
    EXPECT_FLOAT_EQ(w.controller->_actionSpeed3x, c.x3);
    EXPECT_EQ(w.controller->actionSpeedSetting, c.speedSetting);
    // Speed 4 is not a fourth pace: it switches to clips, and the three text paces are still
    // worked out.
    EXPECT_EQ(w.controller->useMatchSequence, c.clipMode);
    EXPECT_TRUE(w.sockets.empty()) << "a replay needs no feed";
}

// In the third row 2, 1 and 0.25 with base 800 become 1.6, 0.8 and 0.2. The last row has equal
// table values, so there the speed setting is what tells the stored choice.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayPaceTest,
    ::testing::Values(PaceCase{"BaseOneSecond", Json{{"1", 1.5}, {"2", 1}, {"3", 0.5}, {"base", 1000}}, -1,
                               1.5f, 1.0f, 0.5f, 2, false},
                      PaceCase{"BaseScalesEachPace", Json{{"1", 1.5}, {"2", 1}, {"3", 0.5}, {"base", 600}}, 1,
                               0.9f, 0.6f, 0.3f, 1, false},
                      PaceCase{"SpeedFourIsClipMode", Json{{"1", 2}, {"2", 1}, {"3", 0.25}, {"base", 800}}, 4,
                               1.6f, 0.8f, 0.2f, 4, true},
                      PaceCase{"StoredSpeedThree", Json{{"1", 1}, {"2", 1}, {"3", 1}, {"base", 250}}, 3,
                               0.25f, 0.25f, 0.25f, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct TutorialCase {
    int storedCount; // -1: nothing stored
    const char* announced;
};

class TutorialAnnouncementTest : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialAnnouncementTest, TheTutorialCountChoosesTheAnnouncement) {
    match_test::ControllerWorld w;
    if (GetParam().storedCount >= 0)
        platform::Settings::SetInt(MatchController::PLAYER_PREF_TUT_MATCH_TIME, GetParam().storedCount);
    // Each handler overwrites the text, so if both events were raised the later one would show.
    std::string announced;
    w.controller->OnMatchAvailable.Add([&](auto, auto) { announced = "available"; });
    w.controller->OnMatchLoadSkipAnim.Add([&](auto, auto) { announced = "skipanim"; });
    // Set before SetMatch, which takes its running type from it. The false passed below would
    // otherwise mean a match played live.
    w.controller->isTut = true;
    w.controller->SetMatch(match_test::MatchObject(), false);
    EXPECT_EQ(w.controller->matchRunningType, Mode::TUTORIALMATCH);
    EXPECT_EQ(announced, GetParam().announced);
    EXPECT_FALSE(w.controller->MatchButtonsLocked());
}

// The counts sit on both sides of the limit: nothing stored or 2 still gets the full announcement,
// and from 3 on the intro is skipped.
INSTANTIATE_TEST_SUITE_P(Counts, TutorialAnnouncementTest,
                         ::testing::Values(TutorialCase{-1, "available"}, TutorialCase{2, "available"},
                                           TutorialCase{3, "skipanim"}, TutorialCase{7, "skipanim"}));

struct AtmosphereCase {
    const char* matchType;
    // Seconds after SetMatch at which the atmosphere takes over the music source.
    double atmosphereAt;
};

class StartDelayTest : public ::testing::TestWithParam<AtmosphereCase> {
protected:
    // The sound template is registered before the instance is asked for. Both clips must have
    // loaded, since the test tells them apart by pointer and two null clips would look the same.
    void SetUp() override {
        SoundManager::RegisterTemplate();
        sound = SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
        menuMusic = platform::AudioClip::Load("test/tone_1s_stereo.wav");
        atmosphere = platform::AudioClip::Load("test/beep_250ms.wav");
        ASSERT_TRUE(menuMusic && atmosphere);
        sound->soundConfig.matchBackgroundAtmosphere.clip = atmosphere;
    }
    match_test::ControllerWorld w;
    SoundManager* sound = nullptr;
    std::shared_ptr<platform::AudioClip> menuMusic, atmosphere;
};

TEST_P(StartDelayTest, TheMusicGivesWayToTheAtmosphereAndTheMatchStartsAfterThreeSeconds) {
    const auto& c = GetParam();
    Json match = match_test::MatchObject();
    // The type is set on the controller, as the match object passed to SetMatch is the unchanged
    // sample.
    w.controller->matchType = c.matchType;
    int starts = 0;
    w.controller->OnMatchStart.Add([&] { ++starts; });
    // Music has to be playing at a clear volume first, or the fade to below 0.1 would prove
    // nothing.
    sound->PlayClip(sound->musicSource, menuMusic, 0.8f, false, {});
    w.controller->SetMatch(match, false);

    w.world.Advance(2.9);
    EXPECT_EQ(starts, 0);
    // Leaves the clock a tenth of a second before the atmosphere is due: 2.9 and 0.2 and 0.3 make
    // 3.4 for a change at 3.5.
    if (c.atmosphereAt > 3.2) {
        w.world.Advance(0.2);
        EXPECT_EQ(starts, 1) << "the match starts before the atmosphere";
        w.world.Advance(c.atmosphereAt - 3.2);
    }
    EXPECT_NE(sound->musicSource->Clip(), atmosphere) << "not yet";
    EXPECT_LT(sound->musicSource->Volume(), 0.1f) << "the music has faded";
    w.world.Advance(0.2);
    EXPECT_EQ(sound->musicSource->Clip(), atmosphere);
    EXPECT_EQ(starts, 1);
}

INSTANTIATE_TEST_SUITE_P(Types, StartDelayTest,
                         ::testing::Values(AtmosphereCase{"l", 3.5}, AtmosphereCase{"c", 3.0},
                                           AtmosphereCase{"wt", 3.0}),
                         [](const auto& info) { return std::string(info.param.matchType); });

TEST(MatchStart, AForfeitStartsOnceEvenWithTheStartDelay) {
    match_test::ControllerWorld w;
    Json match = match_test::MatchObject();
    // nomatch holds the id of the club that wins without playing, here the away club.
    match["report"]["nomatch"] = 5002;
    match["report"]["home_score"] = 0;
    match["report"]["away_score"] = 3;
    int starts = 0;
    w.controller->OnMatchStart.Add([&] { ++starts; });
    w.controller->SetMatch(match, false);
    EXPECT_TRUE(w.controller->forfeit);
    EXPECT_EQ(w.controller->forfeitWinner, 5002);
    EXPECT_EQ(w.controller->awayForfeitScore, 3);
    // The start is raised inside SetMatch, without the usual delay. The four seconds below go past
    // the three-second delay to show that it adds no second start.
    EXPECT_EQ(starts, 1);
    w.world.Advance(4);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(w.controller->matchStats.empty()) << "a forfeit prepares no statistics";
}

TEST(MatchStart, PlayStartsTheEngineAndTheTutorialHookOnce) {
    match_test::ControllerWorld w;
    int tutorialStarts = 0;
    w.controller->OnTutStart.Add([&] { ++tutorialStarts; });
    w.controller->Play();
    // Resuming after a pause goes through Play again, so the hook must be tied to the first call
    // and not to each one.
    w.controller->Pause();
    w.controller->Play();
    EXPECT_TRUE(w.controller->matchActive);
    EXPECT_TRUE(w.controller->_running);
    EXPECT_EQ(tutorialStarts, 1);
}

TEST(MatchClock, ClockOperationsCountSixtyUnitsAMinute) {
    match_test::ControllerWorld w;
    auto& c = *w.controller;
    // These are the values of a controller that has not been given a match yet.
    EXPECT_EQ(c.currentMinute, 1);
    EXPECT_EQ(c.lastMinute, -1);
    EXPECT_EQ(c.subs, 3);
    EXPECT_EQ(c.movesLeft, 5);
    c.SetMatchTimeMinutes(12);
    EXPECT_FLOAT_EQ(c._timeGoneBy, 720);
    // A quarter into minute 12. The jump goes to the start of minute 13, 13 times 60, and does not
    // just add 60 to give 795.
    c._timeGoneBy = 735;
    c.JumpToNextMinute();
    EXPECT_FLOAT_EQ(c._timeGoneBy, 780);
    // The first number becomes the current minute and sets the clock, 30 times 60; the second is
    // the last minute handled.
    c.ResetMins(30, 29);
    EXPECT_EQ(c.lastMinute, 29);
    EXPECT_FLOAT_EQ(c._timeGoneBy, 1800);
}

TEST(MatchButtons, SettingTheLockRaisesItsEventEveryTime) {
    match_test::ControllerWorld w;
    int raised = 0;
    w.controller->OnMatchButtonsLocked.Add([&] { ++raised; });
    w.controller->SetMatchButtonsLocked(false);
    w.controller->SetMatchButtonsLocked(true);
    // Setting the same value again raises the event too, so listeners must not take it as a sign
    // that the lock has changed.
    w.controller->SetMatchButtonsLocked(true);
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(w.controller->MatchButtonsLocked());
}

TEST(MatchScreen, TheScreenStaysOnWhileTheControllerIsEnabledAndMusicChangesOnlyForAnActiveMatch) {
    match_test::ControllerWorld w;
    SoundManager::RegisterTemplate();
    auto* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    auto background = platform::AudioClip::Load("test/tone_1s_stereo.wav");
    // Set to a clip of its own, so that a switch to the menu music can be recognised on the music
    // source.
    sound->soundConfig.generalMusicBackground.clip = background;
    EXPECT_TRUE(platform::DeviceInfo::ScreenNeverSleeps());

    w.controller->SetEnabled(false);
    EXPECT_FALSE(platform::DeviceInfo::ScreenNeverSleeps());
    EXPECT_NE(sound->musicSource->Clip(), background) << "no active match: the music is left alone";

    w.controller->SetEnabled(true);
    // Play marks the match as active. Without it, disabling the controller lets the screen sleep
    // but does not touch the music.
    w.controller->Play();
    w.controller->SetEnabled(false);
    EXPECT_EQ(sound->musicSource->Clip(), background);
}

struct HeaderCase {
    const char* name;
    std::string matchType;
    bool tutorial;
    // No information and information with null fields are different cases: the first leaves out
    // the separator, the second keeps it.
    Json info; // null: no tournament information
    std::string header;
};

// The header is built by a static function from its arguments, so a world is enough and no
// controller is needed.
class MatchHeaderTest : public ::testing::TestWithParam<HeaderCase> {
protected:
    testing_support::TestWorld world;
};

TEST_P(MatchHeaderTest, NamesTheCompetitionAndItsStage) {
    const auto& c = GetParam();
    EXPECT_EQ(MatchDescription::Header(c.matchType, c.tutorial, c.info.is_null() ? nullptr : &c.info),
              c.header);
}

// The tutorial flag wins over type and match day, and an unknown type reads as a friendly. Once
// information is given, " - " follows the name even if nothing comes after it, hence "League - ".
// A leg result brings its own separator, so with no country or round the two meet in "Cup -  -
// First leg 2-1".
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchHeaderTest,
    ::testing::Values(
        HeaderCase{"League", "l", false, nullptr, "League"},
        HeaderCase{"ChampionsLeagueFinal", "clf", false, nullptr, "Champions League"},
        HeaderCase{"ChampionsLeagueKnockOut", "clknl", false, nullptr, "Champions League"},
        HeaderCase{"WorldTour2", "wt2", false, nullptr, "World Tour"},
        HeaderCase{"Ladder", "ld", false, nullptr, "Ladder Match"},
        HeaderCase{"UnknownIsAFriendly", "xyz", false, nullptr, "Friendly"},
        HeaderCase{"Tutorial", "l", true, Json{{"match_day", 3}}, "Pre-Season Tournament - Final"},
        HeaderCase{"MatchDay", "l", false, Json{{"match_day", 5}}, "League - Matchday 5"},
        HeaderCase{"CountryAndMatchDay", "l", false, Json{{"country", "dk"}, {"match_day", 5}},
                   "League - Denmark Matchday 5"},
        HeaderCase{"CountryAndCupRound", "c", false, Json{{"country", "dk"}, {"round_name", "final"}},
                   "Cup - Denmark Final"},
        HeaderCase{"FirstLeg", "c", false, Json{{"legged_result", "2-1"}}, "Cup -  - First leg 2-1"},
        HeaderCase{"NullFieldsAreAbsent", "l", false, Json{{"match_day", nullptr}}, "League - "}),
    [](const auto& info) { return std::string(info.param.name); });

class MatchTextsTest : public ::testing::Test {
protected:
    // Loaded as a replay, so no feed is opened for tests that need just the two clubs.
    void SetUp() override { w.controller->SetMatch(match_test::MatchObject(), true); }
    // Hands out the controller's own player, not a copy, so a changed name is seen when a text is
    // formatted.
    std::shared_ptr<MatchPlayer> Away(std::size_t index) const {
        return w.controller->AwayClub()->players[index];
    }
    match_test::ControllerWorld w;
};

TEST_F(MatchTextsTest, PlaceholdersBecomeEscapedLastNamesIconsAndTheScore) {
    auto away = Away(0);
    away->names->lastName = "<b>Bolt";
    const std::string goal = SpriteHelper::GetSprite(RichTextSpriteType::GOAL_BALL);
    const std::string note = SpriteHelper::GetSprite(RichTextSpriteType::SONG_NOTE);
    // The score placeholder reads the statistics, so one goal for the home club is enough to make
    // it 1 - 0.
    w.controller->matchStats[w.controller->HomeClub()->ID].goals = 1;
    // A player id that is not a number or belongs to nobody becomes the word "player". The last
    // name comes from user data and is escaped, while the icons are inserted as markup. Both music
    // notes map to the same icon.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"[player=" + std::to_string(away->id) + "] scores!",
         platform::RichText::Escape("<b>Bolt") + " scores!"},
        {"[player=abc] and [player=999999]", "player and player"},
        {"[goal] [score]", goal + " 1 - 0"},
        {"\u266A fans \u266B", note + " fans " + note},
        {"[yellow][red]", SpriteHelper::GetSprite(RichTextSpriteType::YELLOW_CARD) +
                              SpriteHelper::GetSprite(RichTextSpriteType::RED_CARD)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.controller->FormatMatchText(c.in), c.out) << c.in;
}

TEST_F(MatchTextsTest, TheClipCastIsBothSquadsAndSevenFigures) {
    // The clubs are copied, so resizing the lists below leaves the controller's squads as they
    // were. The players in them are still shared, which is why the pointers can be compared.
    auto home = *w.controller->HomeClub();
    auto away = *w.controller->AwayClub();
    home.players.resize(11);
    away.players.resize(11);
    const auto cast = MatchController::GeneratePlayersList(home, away);
    ASSERT_EQ(cast.size(), 29u);
    // Home takes places 0 to 10 and away 11 to 21, so the extra figures begin at 22 and have the
    // ids 1 to 7.
    for (std::int64_t i = 0; i < 7; ++i)
        EXPECT_EQ(cast[22 + i]->id, i + 1);
    EXPECT_EQ(cast[0], home.players[0]);
    EXPECT_EQ(cast[11], away.players[0]);
    EXPECT_EQ(cast[22]->appearance->kit->shirt_color_1, "#000000");
}

TEST_F(MatchTextsTest, FormationsCountDefenceMidfieldAndAttack) {
    using P = MatchPlayer::FieldPositions;
    std::vector<std::shared_ptr<MatchPlayer>> players;
    // DL, DC and DR make the 3, DMC, ML, MR and OMC the 4, FC and FCL the 2. The goalkeeper and
    // the substitute must not be counted.
    for (P position : {P::GK, P::DL, P::DC, P::DR, P::DMC, P::ML, P::MR, P::OMC, P::FC, P::FCL, P::SUB1}) {
        players.push_back(std::make_shared<MatchPlayer>());
        players.back()->matchPositionEnum = position;
    }
    EXPECT_EQ(MatchController::GetFormationString(&players), "3 - 4 - 2");
    EXPECT_EQ(MatchController::GetFormationString(nullptr), "");
}

TEST_F(MatchTextsTest, TheIntroHasFourClipsOfTheFirstFiveOutfieldPlayers) {
    const auto& home = *w.controller->HomeClub();
    const auto& away = *w.controller->AwayClub();
    // The result is one sequence holding four clips, not four sequences.
    const auto intro = w.controller->GetIntoVid(home, away);
    ASSERT_EQ(intro.size(), 1u);
    ASSERT_EQ(intro[0].size(), 4u);
    std::vector<std::string> clips;
    for (const auto& action : intro[0]) {
        clips.push_back(action.vid->id);
        EXPECT_FALSE(action.vid->empty);
        EXPECT_EQ(action.vid->att.size(), 5u);
        for (const auto& [slot, id] : action.vid->att)
            EXPECT_FALSE(MatchClub::FindPlayer(home.players, static_cast<int>(id))->isGoalkeeper) << slot;
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"intro1", "intro2", "intro3", "intro5"}));
    // Four players cannot fill the five places of a clip, so the intro is dropped as a whole.
    MatchClub small = home;
    small.players.resize(4);
    EXPECT_TRUE(w.controller->GetIntoVid(small, away).empty());
}

TEST_F(MatchTextsTest, IsMyTeamPlayingComparesTheOwnClub) {
    // The sample's home club, 5001, is also the player's own club in this world.
    EXPECT_TRUE(w.controller->IsMyTeamPlaying());
    EXPECT_TRUE(w.controller->IsHomeTeam(5001));
    EXPECT_FALSE(w.controller->IsHomeTeam(5002));
}

// Fractions are cut off, not rounded: 5.7 gives 0:05. Minutes get a leading zero only behind an
// hour, so 125 is 2:05 but 3725 is 1:02:05.
TEST(FinaleCountdown, TextShowsHoursOnlyFromOneHour) {
    const std::pair<double, const char*> cases[] = {{125, "2:05"},     {3725, "1:02:05"},
                                                    {90, "1:30"},      {5.7, "0:05"},
                                                    {3600, "1:00:00"}, {36000 + 610, "10:10:10"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MatchFinalePreparation::CountdownText(seconds), text) << seconds;
}

TEST(FinaleCountdown, TimeAwayCountsAndTheShirtsAreDressedWhenThere) {
    match_test::ControllerWorld w;
    auto* panel = platform::SceneObject::Create("Finale", w.object);
    auto* finale = panel->AddComponent<MatchFinalePreparation>();
    auto* shirt = platform::SceneObject::Create("Shirt1", panel)->AddComponent<PlayerModel>();
    finale->club1tShirtModel = shirt; // the second model is missing: skipped
    w.controller->SetMatch(match_test::MatchObject(), true);
    finale->SetupFinale(w.controller->HomeClub(), w.controller->AwayClub(), 100, 700003, w.controller);
    // Has to hold before the next line reads through the kit.
    ASSERT_TRUE(shirt->Kit());
    EXPECT_EQ(shirt->Kit()->shirt_color_1, w.controller->HomeClub()->Kit->shirt_color_1);

    w.world.Step();
    w.world.Engine().SendApplicationFocus(false);
    // Moves the clock alone, without a step, as if the app were in the background. The 40 seconds
    // must be taken off when the focus returns: 100 minus 40 leaves 60, and the half second allows
    // for the steps around it.
    w.world.Clock().Advance(40);
    w.world.Engine().SendApplicationFocus(true);
    w.world.Step();
    EXPECT_NEAR(finale->timeToStartFromSetup, 60, 0.5);
}

} // namespace
} // namespace Quorvela
