/*
 * Checks how the minute-by-minute report of a match is read whole and then extended by live
 * messages. A report holds up to five periods; each maps a minute to its events, and an event
 * carries texts, clips and parameters. Clips are forgiving, since a broken one is logged and
 * dropped, while a fault elsewhere throws ParseError. A live message adds a minute to the period
 * it names, creating that period when needed, and does not replace a minute already there.
 */
#include "model/MatchReport.h"
#include "core/ParseError.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using platform::LogLevel;

namespace {
// Collects the minutes in the order the period iterates them, so comparing the result checks order
// as well as content.
std::vector<int> Keys(const MatchReport::Minutes& minutes) {
    std::vector<int> keys;
    for (const auto& entry : minutes)
        keys.push_back(entry.first);
    return keys;
}
// The start of a broken clip's log line, with its leading space and 63 percent signs. It has to
// match exactly, because the tests below search for it as a prefix.
const std::string kClipError = " " + std::string(63, '%') + " Video Parse error:";
} // namespace

TEST(MatchReportTest, ReadsTheReportOfAFullMatch) {
    testing_support::TestWorld world;
    auto report = MatchReport::GetMatchReport(model_test::Fixture("match.json")["data"]["match"]["report"]);
    ASSERT_NE(report->half1, nullptr);
    ASSERT_NE(report->half2, nullptr);
    EXPECT_EQ(report->extra1, nullptr);
    EXPECT_EQ(report->extra2, nullptr);
    EXPECT_EQ(report->penalties, nullptr);
    // The period a minute belongs to comes from the key it was sent under, not from its number: 46
    // sits in the first half here.
    EXPECT_EQ(Keys(*report->half1), (std::vector<int>{1, 7, 12, 23, 31, 45, 46}));
    EXPECT_EQ(Keys(*report->half2), (std::vector<int>{47, 58, 63, 71, 80, 88, 90}));

    // Find gives a pointer to the minute's events, of which there may be several; minute 80 below
    // holds two.
    const auto& goal = *report->half1->Find(12)->at(0);
    EXPECT_EQ(goal.name, "shot");
    EXPECT_EQ(goal.club, 5001);
    EXPECT_EQ(goal.priority, 3);
    EXPECT_EQ(goal.score, "1-0");
    ASSERT_EQ(goal.minuteTexts.size(), 1u);
    const auto& content = *goal.minuteTexts[0];
    EXPECT_EQ(content.highlight, "box");
    ASSERT_EQ(content.texts.size(), 2u);
    EXPECT_EQ(content.texts[0]->text, "[player=9010] shoots... [goal]");
    EXPECT_EQ(content.texts[0]->team, "a");
    EXPECT_EQ(content.texts[0]->effect, "goal");
    EXPECT_EQ(content.texts[1]->effect, "");
    ASSERT_EQ(content.clips.size(), 2u);
    // The first clip is a placeholder that carries no id; it still takes up index 0.
    EXPECT_TRUE(content.clips[0]->empty);
    EXPECT_EQ(content.clips[1]->id, "Clip_Goal_03");
    EXPECT_EQ(content.clips[1]->goalkeeper, 9101);
    EXPECT_EQ(content.clips[1]->def.at("def2"), 9103);
    EXPECT_EQ(content.clips[1]->att.at("att2"), 9008);
    ASSERT_EQ(goal.parameters.size(), 1u);
    const auto& shot = *goal.parameters[0]->shot;
    EXPECT_EQ(shot.player, 9010);
    EXPECT_EQ(shot.assist, 9008);
    EXPECT_EQ(shot.target, "on");
    EXPECT_TRUE(shot.goal);
    EXPECT_FALSE(shot.penalty);

    const auto& card = *report->half1->Find(31)->at(0);
    EXPECT_TRUE(card.minuteTexts[0]->matchcard);
    EXPECT_EQ(card.parameters[0]->matchCardParam->type, MatchCardType::CRYO_CUBE);
    // The sign is kept, so a condition can be lowered as well as raised.
    EXPECT_EQ(card.parameters[1]->condition->amount, -12);
    EXPECT_TRUE(report->half1->Find(1)->at(0)->minuteTexts[0]->refText);
    EXPECT_EQ(report->half2->Find(58)->at(0)->parameters[0]->sub->player_out, 9106);
    EXPECT_EQ(report->half2->Find(63)->at(0)->parameters[0]->player_change->position, "omcl");
    const auto& red = *report->half2->Find(80)->at(0);
    EXPECT_EQ(red.parameters[0]->red, 9104);
    EXPECT_EQ(report->half2->Find(80)->size(), 2u);
    EXPECT_FALSE(world.Logged(kClipError));
}

TEST(MatchReportTest, ClipsAbsentNullOrBroken) {
    testing_support::TestWorld world;
    // A null element is not skipped, as it is in the card and player lists, but becomes a clip
    // marked empty, so the clips after it keep their index. The short keys are stored under longer
    // names: "d1" as "def1" and "a2" as "att2".
    auto clips = MatchReport::MakeMatchVideoList(
        J(R"([null, {"v": "Clip_Goal_01", "min": 34, "gk": 7, "d1": 3, "a2": 9}])"));
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_TRUE(clips[0]->empty);
    EXPECT_EQ(clips[0]->id, "");
    EXPECT_TRUE(clips[0]->def.empty() && clips[0]->att.empty());
    EXPECT_TRUE(clips[0]->orgData.is_null());
    EXPECT_FALSE(clips[1]->empty);
    EXPECT_EQ(clips[1]->id, "Clip_Goal_01");
    EXPECT_EQ(clips[1]->property, 34);
    EXPECT_EQ(clips[1]->goalkeeper, 7);
    EXPECT_EQ(clips[1]->def, (std::map<std::string, std::int64_t>{{"def1", 3}}));
    EXPECT_EQ(clips[1]->att, (std::map<std::string, std::int64_t>{{"att2", 9}}));
    // The clip also keeps the JSON it was read from, next to the fields taken out of it.
    EXPECT_EQ(clips[1]->orgData["v"], "Clip_Goal_01");
    EXPECT_TRUE(world.Logs().empty());

    // A broken clip is dropped and logged in every build; the rest is read.
    auto kept =
        MatchReport::MakeMatchVideoList(J(R"([5, {"v": "Clip_Save_02"}, {"v": "x", "gk": "keeper"}])"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->id, "Clip_Save_02");
    int lines = 0;
    // rfind with position 0 can match only at the start of the line, so this counts lines that
    // begin with the prefix. Two are expected: one for the number 5 and one for the text "keeper".
    for (const auto& line : world.Logs())
        lines += line.text.rfind(kClipError, 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(world.Logged(kClipError + "\"v\" asked of a whole number, which has no members"));
    EXPECT_TRUE(world.Logged(kClipError + "\"gk\": expected a whole number"));
}

TEST(MatchReportTest, ReportFailures) {
    testing_support::TestWorld world;
    // Each of these fails the whole report. Minutes are compared as numbers, so "1" and "01" are
    // the same minute sent twice, and 2147483648 is one more than a 32-bit int can hold. Null is
    // refused as an event, a content entry or a parameter, although it is accepted as a clip.
    const char* const failing[] = {
        R"({"half1": {"one": []}})",
        R"({"half1": {"1": [null]}})",
        R"({"half1": {"1": [{"content": [null]}]}})",
        R"({"half1": {"1": [{"content": [{"texts": [3]}]}]}})",
        R"({"half1": {"1": [{"parameters": [null]}]}})",
        R"({"half1": {"1": [{"club": "home"}]}})",
        R"({"half1": {"1": {}}})",
        R"({"half2": {"1": [], "01": []}})",
        R"({"half1": []})",
        R"({"penalties": {"2147483648": []}})",
    };
    for (const char* json : failing)
        EXPECT_THROW(MatchReport::GetMatchReport(J(json)), ParseError) << json;
    // The lists are built only when their key passes the guard.
    auto report = MatchReport::GetMatchReport(
        J(R"({"half1": {"3": [{"content": null, "parameters": null}]}, "half2": null})"));
    EXPECT_TRUE(report->half1->Find(3)->at(0)->minuteTexts.empty());
    EXPECT_EQ(report->half2, nullptr);
    // An empty object still creates its period, so a period that exists but holds nothing differs
    // from one that is null. Minutes may be negative.
    auto extra = MatchReport::GetMatchReport(
        J(R"({"extra_half1": {"91": []}, "extra_half2": {}, "penalties": {"-1": []}})"));
    EXPECT_EQ(Keys(*extra->extra1), std::vector<int>{91});
    EXPECT_TRUE(extra->extra2->empty());
    EXPECT_EQ(Keys(*extra->penalties), std::vector<int>{-1});
}

TEST(MatchReportTest, Parameters) {
    // An entry has a single tacticalChange, and each kind of change that is present builds a new
    // one. In the first entry the focus change comes last, so its side 2 is kept and the mentality
    // 6 is lost.
    auto params = MatchReport::MakeParameters(J(R"([
        {"mentality_change": {"team": 1, "mentality": 6}, "focus_change": {"team": 1, "side": 2}},
        {"matchcard": {"team": 10, "min": 3, "id": 6, "anim": 2500}},
        {"attacking_change": {"team": 4, "attacking": 5}, "mentality_change": {"team": 3, "mentality": 2}},
        {"yellow": 7, "yellow_red": 8, "red": null},
        {}])"));
    ASSERT_EQ(params.size(), 5u);
    const auto& change = *params[0]->tacticalChange;
    EXPECT_EQ(change.team, 1);
    EXPECT_EQ(change.focus, 2);
    EXPECT_EQ(change.mentality, 0);
    const auto& card = *params[1]->matchCardParam;
    EXPECT_EQ(card.team, 10);
    EXPECT_EQ(card.mins, 3);
    EXPECT_EQ(card.type, MatchCardType::CRYO_CUBE);
    EXPECT_EQ(card.animationTime, 2500);
    EXPECT_TRUE(card.conditions.empty());
    EXPECT_EQ(params[2]->tacticalChange->team, 4); // attacking comes after mentality
    EXPECT_EQ(params[2]->tacticalChange->style, 5);
    EXPECT_EQ(params[3]->yellow, 7);
    EXPECT_EQ(params[3]->yellow_red, 8);
    // A null player number is read as 0 here rather than failing.
    EXPECT_EQ(params[3]->red, 0);
    // An entry with no known key still takes its place in the list, with its pointers null, so
    // test a pointer before following it.
    EXPECT_EQ(params[4]->shot, nullptr);
}

TEST(MatchReportTest, LiveMinutesAreAddedOnce) {
    testing_support::TestWorld world;
    MatchReport report;
    auto message = model_test::Fixture("live_match_update.json");
    // The result is optional: it holds the events just added, or nothing when the message changed
    // nothing. Callers need that difference to avoid showing a minute twice.
    auto added = MatchReport::AddToLiveReport(message, report);
    ASSERT_TRUE(added.has_value());
    ASSERT_EQ(added->size(), 1u);
    EXPECT_EQ(added->at(0)->minuteTexts[0]->texts[0]->effect, "miss");
    ASSERT_NE(report.half2, nullptr);
    EXPECT_EQ(Keys(*report.half2), std::vector<int>{50});
    EXPECT_EQ(report.half1, nullptr);

    // The same message is sent again for minute 50, now with no events. Nothing is returned, and
    // the event stored the first time stays.
    message["data"] = platform::Json::array();
    EXPECT_FALSE(MatchReport::AddToLiveReport(message, report).has_value());
    EXPECT_EQ(report.half2->Find(50)->size(), 1u); // never replaced

    auto later = MatchReport::AddToLiveReport(J(R"({"half": "half2", "min": 51, "data": []})"), report);
    ASSERT_TRUE(later.has_value());
    // A new minute without events is still added, so the optional holds a value and the list
    // inside it is empty.
    EXPECT_TRUE(later->empty());
    EXPECT_EQ(Keys(*report.half2), (std::vector<int>{50, 51}));
}

TEST(MatchReportTest, LiveMessagesThatAddNothingOrFail) {
    for (const char* json :
         {R"({"half": "Half1", "min": 3, "data": []})", R"({"half": "extra", "min": 3, "data": []})",
          R"({"min": 3, "data": []})", R"({"half": null, "min": 3, "data": []})"}) {
        MatchReport report;
        EXPECT_FALSE(MatchReport::AddToLiveReport(J(json), report).has_value()) << json;
        EXPECT_EQ(report.half1, nullptr);
        EXPECT_EQ(report.extra1, nullptr);
    }
    MatchReport report;
    // Once the period is recognised the message is held to the rules, so a missing or null minute
    // throws.
    EXPECT_THROW(MatchReport::AddToLiveReport(J(R"({"half": "half1", "data": []})"), report), ParseError);
    EXPECT_THROW(MatchReport::AddToLiveReport(J(R"({"half": "half1", "min": null, "data": []})"), report),
                 ParseError);
    // The period is made before "data" is read, and stays.
    EXPECT_THROW(
        MatchReport::AddToLiveReport(J(R"({"half": "penalties", "min": 1, "data": [null]})"), report),
        ParseError);
    ASSERT_NE(report.penalties, nullptr);
    // The minute itself is not stored when its events fail, so a corrected message for minute 1
    // would still count as new.
    EXPECT_TRUE(report.penalties->empty());
}

TEST(MatchReportTest, ContainsKey) {
    // Extra time is searched for the first argument. In normal time both arguments have to agree
    // with the minute held: 94 with 95 fails although 95 is there, and further down 5 with 95
    // fails although 5 is there.
    auto report = MatchReport::GetMatchReport(J(R"({"half2": {"95": []}, "extra_half1": {"5": []}})"));
    EXPECT_TRUE(report->ContainsKey(95, 95));
    EXPECT_FALSE(report->ContainsKey(94, 95));
    EXPECT_TRUE(report->ContainsKey(5, 95)); // extra time holds 5
    EXPECT_FALSE(report->ContainsKey(6, 95));
    // A report without any period answers false instead of following a null pointer.
    EXPECT_FALSE(MatchReport().ContainsKey(1, 1));
    auto normal = MatchReport::GetMatchReport(J(R"({"half1": {"5": []}})"));
    EXPECT_FALSE(normal->ContainsKey(5, 95)); // a normal-time minute counts by its total
    EXPECT_TRUE(normal->ContainsKey(5, 5));
}
