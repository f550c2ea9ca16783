/*
 * Checks the match record that gathers settings, match data, clubs and report from one JSON
 * object. The constructor does not throw on bad input: it reads the sections in a fixed order,
 * stops at the first failure, keeps what was finished before it and clears parsedWhole. The tests
 * cover the full fixture, the player lookups across both clubs, defaults and partial failures, and
 * what a clone shares. The last test builds the same match from two JSON sources and compares text
 * summaries of the results.
 */
#include "model/Match.h"
#include "platform/engine/JsonDocument.h"
#include "platform/engine/JsonParse.h"
#include "tests/core/DebugSwitch.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using Pos = MatchPlayer::FieldPositions;

namespace {
// Returns a separate copy by value on each call, so a test can damage its object without affecting
// the others.
platform::Json MatchObject() {
    return model_test::Fixture("match.json")["data"]["match"];
}
} // namespace

TEST(MatchTest, ReadsAFullMatch) {
    testing_support::TestWorld world;
    Match match(MatchObject());
    // Bad input does not throw, so this flag is how a caller tells a complete match from one that
    // was cut short.
    EXPECT_TRUE(match.parsedWhole);
    EXPECT_EQ(match.startedBy, 100001);
    ASSERT_NE(match.settings, nullptr);
    EXPECT_EQ(match.settings->timeout, 4000);
    EXPECT_EQ(match.settings->timeout_empty, 1500);
    EXPECT_EQ(match.settings->priorityLevel, 3);
    EXPECT_TRUE(match.settings->liveClipsOn);
    ASSERT_NE(match.settings->effects, nullptr);
    EXPECT_EQ(match.settings->effects->goal, 3500);
    EXPECT_EQ(match.settings->effects->brut, 1900);
    EXPECT_EQ(match.settings->effects->match_card, 1500);
    ASSERT_NE(match.settings->reliveTimes, nullptr);
    EXPECT_FLOAT_EQ(match.settings->reliveTimes->x3, 0.25f);
    EXPECT_EQ(match.settings->reliveTimes->baseValue, 1000);

    ASSERT_NE(match.data, nullptr);
    EXPECT_EQ(match.data->injuryTime, 2);
    EXPECT_EQ(match.data->last_min, 0);
    ASSERT_NE(match.data->preMatch, nullptr);
    EXPECT_EQ(match.data->preMatch->matchType, "league");
    EXPECT_EQ(match.data->preMatch->matchTypeEnum, Fixture::Match_Types::LEAGUE);
    const auto& post = *match.data->postMatch;
    EXPECT_EQ(post.possesion->home, 56);
    EXPECT_EQ(post.possesion->away, 44);
    EXPECT_EQ(post.manOfMatch, 9010);
    ASSERT_EQ(post.ratings->home->size(), 3u);
    // Ratings are kept as an ordered list of pairs, with the player's id as text. They can be read
    // by index or looked up with Find, which takes the id as a string.
    EXPECT_EQ((*post.ratings->home)[1].first, "9010"); // member order
    EXPECT_FLOAT_EQ(*post.ratings->home->Find("9010"), 8.5f);
    EXPECT_FLOAT_EQ(*post.ratings->away->Find("9110"), 5.4f);

    ASSERT_NE(match.clubs, nullptr);
    EXPECT_EQ(match.clubs->home->ID, 5001);
    EXPECT_EQ(match.clubs->away->ID, 5002);
    ASSERT_NE(match.report, nullptr);
    EXPECT_EQ(match.report->half2->size(), 7u);
}

TEST(MatchTest, Finders) {
    testing_support::TestWorld world;
    Match match(MatchObject());
    const auto& clubs = *match.clubs;
    EXPECT_EQ(clubs.FindPlayer(9010)->GetName(Player::Names::NameType::LAST), "Kaplan");
    EXPECT_EQ(clubs.FindPlayer(9110)->clubID, 5002);
    EXPECT_EQ(clubs.FindPlayer(1), nullptr);
    // Both clubs have a goalkeeper, so the club id decides which one is returned.
    EXPECT_EQ(clubs.FindPlayerByPos(5002, Pos::GK)->id, 9101);
    EXPECT_EQ(clubs.FindPlayerByPos(5001, Pos::GK)->id, 9001);
    EXPECT_EQ(clubs.FindPlayerByPos(42, Pos::GK)->id, 9001);   // neither club's id: the home club
    EXPECT_EQ(clubs.FindPlayerByPos(5001, Pos::DMC), nullptr); // stored as DMCL
    EXPECT_EQ(clubs.FindPlayerClubId(9005), 5001);
    EXPECT_EQ(clubs.FindPlayerClubId(9105), 5002);
    EXPECT_EQ(clubs.FindPlayerClubId(1), 5002); // neither holds it: the away club

    // A missing club answers nothing rather than failing.
    Match::Clubs homeOnly;
    homeOnly.home = clubs.home;
    EXPECT_EQ(homeOnly.FindPlayer(9110), nullptr);
    // With both clubs present an unknown player is credited to the away club, as above; with no
    // away club there is no id to give, and the answer is 0.
    EXPECT_EQ(homeOnly.FindPlayerClubId(9110), 0);
    EXPECT_EQ(Match::Clubs().FindPlayerByPos(1, Pos::GK), nullptr);
}

TEST(MatchTest, SettingsEdgeCases) {
    testing_support::TestWorld world;
    // The key "boost" fills match_card, and "base" fills baseValue.
    Match boost(J(R"({"settings": {"effects": {"boost": 1500}, "relive_timeouts": {"base": 1000}}})"));
    EXPECT_EQ(boost.settings->effects->match_card, 1500);
    // Adding the fields up checks in one step that those not sent stayed at 0.
    EXPECT_EQ(
        boost.settings->effects->goal + boost.settings->effects->whistle + boost.settings->effects->brut, 0);
    EXPECT_EQ(boost.settings->reliveTimes->baseValue, 1000);
    EXPECT_EQ(boost.settings->reliveTimes->x1 + boost.settings->reliveTimes->x2 +
                  boost.settings->reliveTimes->x3,
              0);
    // A section that is missing leaves its pointer null, so each one needs a check before use.
    EXPECT_EQ(boost.data, nullptr);
    EXPECT_EQ(boost.clubs, nullptr);
    EXPECT_EQ(boost.forfeit, nullptr);
}

TEST(MatchTest, CompetitionTypeAndRatings) {
    testing_support::TestWorld world;
    const struct {
        const char* json;
        bool hasData;
        Fixture::Match_Types type;
    } cases[] = {
        {R"({"match_data": {}, "prematch": {"match_type": "league"}})", true, Fixture::Match_Types::LEAGUE},
        {R"({"match_data": {}, "prematch": {"match_type": "wt"}})", true, Fixture::Match_Types::NONE},
        {R"({"match_data": {}, "prematch": {"match_type": "Friendly"}})", true,
         Fixture::Match_Types::FRIENDLY},
        {R"({"prematch": {"match_type": "league"}})", false, Fixture::Match_Types::NONE},
    };
    for (const auto& c : cases) {
        Match match(J(c.json));
        ASSERT_EQ(match.data != nullptr, c.hasData) << c.json;
        if (c.hasData) {
            EXPECT_EQ(match.data->preMatch->matchTypeEnum, c.type) << c.json;
            // The match_data object is empty in these rows, so 2 is the default for injuryTime and
            // not a value that was read.
            EXPECT_EQ(match.data->injuryTime, 2);
        }
    }
    Match league(J(R"({"match_data": {}, "prematch": {"match_type": "league"}})"));
    EXPECT_EQ(league.data->preMatch->matchType, "league");

    Match rated(J(R"({"match_data": {"postmatch": {"ratings": {"home": {"9010": 7.5}}}}})"));
    const auto& ratings = *rated.data->postMatch->ratings;
    ASSERT_NE(ratings.home, nullptr);
    EXPECT_EQ(ratings.home->size(), 1u);
    EXPECT_FLOAT_EQ(*ratings.home->Find("9010"), 7.5f);
    // A side without ratings stays null even though the ratings record exists, so home and away
    // must be checked separately.
    EXPECT_EQ(ratings.away, nullptr);
}

TEST(MatchTest, AFailedClubLeavesNoHalfBuiltClubsAndStopsTheParse) {
    testing_support::TestWorld world;
    core_test::SetDebug(true);
    auto object = MatchObject();
    // The home club is intact, but the clubs record is attached only when both sent clubs were
    // read, so it stays null as a whole. Settings and data come earlier in the order and survive.
    object["clubs"]["away"]["players"] = nullptr; // presence-tested: null fails the club
    Match match(object);
    EXPECT_FALSE(match.parsedWhole);
    EXPECT_EQ(match.clubs, nullptr);
    EXPECT_EQ(match.report, nullptr); // not read after the failure
    ASSERT_NE(match.settings, nullptr);
    ASSERT_NE(match.data, nullptr);
    EXPECT_TRUE(world.Logged("Construct Matches error "));

    auto brokenReport = MatchObject();
    // The minute "x" cannot be turned into a number, which fails the report. The clubs were read
    // before it and are kept, so a null report does not mean the clubs are missing.
    brokenReport["report"]["half1"]["x"] = platform::Json::array();
    Match withoutReport(brokenReport);
    EXPECT_FALSE(withoutReport.parsedWhole);
    EXPECT_EQ(withoutReport.report, nullptr);
    ASSERT_NE(withoutReport.clubs, nullptr);
    EXPECT_NE(withoutReport.clubs->away, nullptr);
    EXPECT_TRUE(world.Logged("report: the minute \"x\" is no 32-bit number"));

    // An array has no members, so the very first key asked for, "started_by", already fails, and
    // the log names it.
    Match notAnObject(J("[1, 2]"));
    EXPECT_FALSE(notAnObject.parsedWhole);
    EXPECT_TRUE(world.Logged("Construct Matches error \"started_by\" asked of an array"));
}

TEST(MatchTest, ACloneSharesNestedRecords) {
    testing_support::TestWorld world;
    Match match(MatchObject());
    auto copy = match.Clone();
    // The copy holds the same pointers, so a change made to a club through one match is seen in
    // the other. Direct fields such as startedBy are separate. Code that needs an independent
    // match must not rely on Clone for that.
    EXPECT_EQ(copy->clubs, match.clubs);
    copy->clubs->home->matchData->mentality = 7;
    EXPECT_EQ(match.clubs->home->matchData->mentality, 7);
    copy->startedBy = 1;
    EXPECT_EQ(match.startedBy, 100001);
}

namespace {
// What a match's records hold, written out, so two ways of reading can be compared whole.
std::string Summary(const Match& match) {
    // parsedWhole goes in first, so two readings that differ only in whether they failed do not
    // compare as equal.
    std::string out = std::to_string(match.parsedWhole) + " " + std::to_string(match.startedBy);
    if (match.settings)
        out += " s" + std::to_string(match.settings->timeout) + "/" +
               std::to_string(match.settings->liveClipsOn);
    // Each pointer on the way is tested, because a match that failed part-way may have any of them
    // null.
    if (match.data && match.data->postMatch && match.data->postMatch->ratings &&
        match.data->postMatch->ratings->home)
        for (const auto& [id, rating] : *match.data->postMatch->ratings->home)
            out += " r" + id + "=" + std::to_string(rating);
    if (match.clubs)
        for (const auto* club : {match.clubs->home.get(), match.clubs->away.get()})
            if (club != nullptr) {
                out += " club" + std::to_string(club->ID) + club->Name();
                for (const auto& player : club->players)
                    out += " p" + std::to_string(player->id) +
                           std::string(MatchPlayer::FieldPositionName(player->fieldPositionEnum));
                for (const auto& card : club->availableMatchCards)
                    out += " c" + std::to_string(static_cast<int>(card->Type)) + "x" +
                           std::to_string(card->Amount);
            }
    if (match.report)
        for (const auto* period : {match.report->half1.get(), match.report->half2.get()})
            if (period != nullptr)
                for (const auto& [minute, events] : *period)
                    for (const auto& event : events) {
                        out += " m" + std::to_string(minute) + event->name + std::to_string(event->club);
                        // The clip's source JSON is written out too, so a difference in the text
                        // kept with a clip shows up even when the fields read from it agree.
                        for (const auto& content : event->minuteTexts)
                            for (const auto& clip : content->clips)
                                out += " v" + clip->id + clip->orgData.dump();
                        out += " n" + std::to_string(event->parameters.size());
                    }
    return out;
}
} // namespace

// The client reads the match straight from the reader's elements; the records must be those the parsed
// document gives, for the whole fixture, a repeated name, and a club that fails part-way.
TEST(MatchTest, ReadStraightFromTheTextAsFromTheDocument) {
    testing_support::TestWorld world;
    const std::string whole = MatchObject().dump();
    // The second text repeats "started_by" and "id". The test does not say which value should win,
    // just that both ways pick the same one. The third fails at the player whose id is "x", so the
    // two ways must also stop at the same point and leave the same records.
    const std::string texts[] = {
        whole,
        R"({"started_by": 1, "started_by": 7, "clubs": {"home": {"id": 5, "id": 6}}})",
        R"({"clubs": {"home": {"id": 5, "players": [{"id": 1}, {"id": "x"}]}}})",
    };
    for (const auto& text : texts) {
        // The document is held in a named variable so that it is still alive while the match reads
        // from its root.
        const platform::JsonDocument read = platform::ReadJson(text);
        const std::string straight = Summary(Match(read.Root()));
        EXPECT_EQ(straight, Summary(Match(platform::ParseJson(text)))) << text.substr(0, 60);
    }
    // Two empty summaries would also be equal. Report events are written with " m", so finding it
    // shows that the direct reading got as far as the report, the last section.
    EXPECT_NE(Summary(Match(platform::ReadJson(whole).Root())).find(" m"), std::string::npos);
}
