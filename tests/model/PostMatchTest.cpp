/*
 * Runs PostMatch::GetPostMatch over a full fixture, an empty object, one-sided input and wrongly
 * typed input. The result is a tree of home and away pairs, and the tests separate pairs that
 * exist for any object from pairs that stay null until their key arrives. The parser has no guard
 * of its own, so a wrongly typed value ends in a ParseError for the caller.
 */
#include "model/PostMatch.h"
#include "core/ParseError.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;

TEST(PostMatchTest, ReadsTheFinalLiveMessage) {
    testing_support::TestWorld world;
    auto post = PostMatch::GetPostMatch(model_test::Fixture("postmatch.json")["postmatch"]);
    EXPECT_EQ(post->challengePoints, 12);
    EXPECT_EQ(post->score, "2-0");
    EXPECT_EQ(post->mom, 9010);
    ASSERT_NE(post->xp, nullptr);
    EXPECT_EQ(post->xp->home->total_xp, 340);
    ASSERT_NE(post->xp->home->breakdown, nullptr);
    ASSERT_EQ(post->xp->home->breakdown->size(), 3u);
    EXPECT_EQ((*post->xp->home->breakdown)[0].first, "win");
    EXPECT_EQ((*post->xp->home->breakdown)[2].second, 40);
    EXPECT_EQ(post->xp->away->total_xp, 90);
    ASSERT_NE(post->achievements, nullptr);
    EXPECT_EQ(post->achievements->home, nullptr); // declared, never filled
    EXPECT_EQ(post->achievements->away, nullptr);
    // 5200000000 is above the 32-bit limit of 2147483647, so this check fails if the cash amounts
    // are narrowed to a 32-bit type.
    EXPECT_EQ(post->attendanceCash->home, 5200000000LL);
    EXPECT_EQ(post->bonusCash->away, 25000);
    EXPECT_EQ(post->personnelText->home, "firstwin");
    EXPECT_EQ(post->personnelText->away, "heavy_defeat");
    EXPECT_FLOAT_EQ(post->routine->home, 0.75f);
    EXPECT_FLOAT_EQ(*post->ratings->home->Find("9011"), 7.9f);
    EXPECT_EQ(post->ratings->away->size(), 1u);
    EXPECT_EQ(post->possession->home, 56);
    EXPECT_FALSE(post->enteringLeague);
}

TEST(PostMatchTest, AnEmptyObjectGivesTheAlwaysMadeRecords) {
    // Cash, routine, possession and personnel text can be read without a null check even when the
    // reply lacks them. The xp, achievements and ratings pointers need one.
    auto post = PostMatch::GetPostMatch(J("{}"));
    ASSERT_NE(post->attendanceCash, nullptr);
    EXPECT_EQ(post->attendanceCash->home + post->attendanceCash->away, 0);
    ASSERT_NE(post->bonusCash, nullptr);
    ASSERT_NE(post->routine, nullptr);
    ASSERT_NE(post->possession, nullptr);
    ASSERT_NE(post->personnelText, nullptr);
    EXPECT_EQ(post->personnelText->home, "");
    EXPECT_EQ(post->personnelText->away, "");
    EXPECT_EQ(post->xp, nullptr);
    EXPECT_EQ(post->achievements, nullptr);
    EXPECT_EQ(post->ratings, nullptr);
    EXPECT_EQ(post->score, "");
}

TEST(PostMatchTest, PersonnelTextAndPartialPairs) {
    const struct {
        const char* json;
        const char* home;
        const char* away;
    } cases[] = {
        {R"({"personnel_text": "firstwin"})", "firstwin", "firstwin"},
        {R"({"personnel_text": {"home": "good_win"}})", "good_win", ""},
        {R"({"personnel_text": null})", "", ""},
        {R"({"personnel_text": 3})", "3", "3"},
    };
    // A bare string or number serves both sides, with 3 turned into the text "3". An object fills
    // each side from its own key and leaves an absent side empty, and null leaves both empty.
    for (const auto& c : cases) {
        auto post = PostMatch::GetPostMatch(J(c.json));
        EXPECT_EQ(post->personnelText->home, c.home) << c.json;
        EXPECT_EQ(post->personnelText->away, c.away) << c.json;
    }
    // An absent side is a null pointer, and so is an absent breakdown. An empty ratings object
    // differs: it gives a map that exists and has no entries.
    auto xp = PostMatch::GetPostMatch(J(R"({"xp": {"away": {"total_xp": 5}}, "ratings": {"away": {}}})"));
    EXPECT_EQ(xp->xp->home, nullptr);
    EXPECT_EQ(xp->xp->away->breakdown, nullptr);
    EXPECT_EQ(xp->ratings->home, nullptr);
    EXPECT_TRUE(xp->ratings->away->empty());
    // The key being present is enough to make the record. Its content is not read, so an array
    // does not fail here as it does for ratings.
    auto achievements = PostMatch::GetPostMatch(J(R"({"achievements": [1, 2, 3]})"));
    ASSERT_NE(achievements->achievements, nullptr);
    EXPECT_EQ(achievements->achievements->home, nullptr);
}

TEST(PostMatchTest, UnguardedFailuresReachTheCaller) {
    // The wrong types sit at different depths: inside personnel_text, in a breakdown entry, in one
    // side's ratings, in one side's revenue, and in place of the whole object.
    for (const char* json :
         {R"({"personnel_text": [1]})", R"({"xp": {"home": {"breakdown": {"win": "lots"}}}})",
          R"({"ratings": {"home": [7.5]}})", R"({"revenue": {"home": "x"}})", "5"}) {
        EXPECT_THROW(PostMatch::GetPostMatch(J(json)), ParseError) << json;
    }
}
