/*
 * Checks which advice a page and slide resolve to, and how bracketed placeholders in that advice
 * are detected and filled in. The lookup tests compare results by content through a shared helper,
 * or against a table of speakers and topic sizes. The placeholder tests build small contents by
 * hand, feed JSON replies into a value store and then replace the text in place. The tutorial flag
 * is static state that the lookups read, so the fixture clears it after a test.
 */
#include "home/assistant/PageAdvice.h"
#include "home/assistant/PageAssistantPlaceholders.h"

#include "session/TutorialManager.h"
#include "tests/support/TestWorld.h"
#include "ui/helpers/SpriteHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvela {
namespace {

using platform::Json;

// Compares by value, so two separately built entries still match. A null on either side gives
// false, even when both are null; a true result therefore also proves that both lookups found
// something.
bool Same(const std::shared_ptr<PageAssistantContent>& a, const std::shared_ptr<PageAssistantContent>& b) {
    if (!a || !b || a->staffType != b->staffType || a->Topics.size() != b->Topics.size())
        return false;
    // Indexing b with a's range is in bounds only because the sizes were found equal above.
    for (std::size_t i = 0; i < a->Topics.size(); ++i)
        if (a->Topics[i].Title != b->Topics[i].Title || a->Topics[i].Advices != b->Topics[i].Advices)
            return false;
    return true;
}

class PageAdviceTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early, so a raised flag can't make lookups in a
    // later test of the same process return null.
    void TearDown() override { TutorialManager::TutorialInProgress = false; }
    testing_support::TestWorld world;
};

TEST_F(PageAdviceTest, PagesThatShareAdviceGetTheSameEntry) {
    using enum PageState;
    const auto fixtures = PageAdvice::GetContent(CLUB, SlideState::CLUB_FIXTURES);
    EXPECT_TRUE(Same(fixtures, PageAdvice::GetContent(MATCHES_NEXTMATCH, SlideState::EMPTY_IGNORE)));
    for (PageState page : {TOURNAMENTS_CHAMPIONS_LEAGUE_GROUP_VIEW, TOURNAMENTS_CHAMPIONS_LEAGUE_KNOCK_OUT,
                           TOURNAMENTS_CHAMPIONS_LEAGUE_DNQ})
        EXPECT_TRUE(Same(PageAdvice::GetContent(TOURNAMENTS_CHAMPIONS_LEAGUE, SlideState::EMPTY_IGNORE),
                         PageAdvice::GetContent(page, SlideState::EMPTY_IGNORE)));
    EXPECT_TRUE(Same(PageAdvice::GetContent(MATCHES_NEXTMATCH_MATCH_CENTER, SlideState::EMPTY_IGNORE),
                     PageAdvice::GetContent(MATCHES_NEXTMATCH_PREMATCH, SlideState::EMPTY_IGNORE)));
}

TEST_F(PageAdviceTest, TheClubsFixturesAndStaffSlidesHaveTheirOwnAdvice) {
    using enum PageState;
    const auto own = PageAdvice::GetContent(CLUB, SlideState::CLUB_OWN);
    const auto staff = PageAdvice::GetContent(CLUB, SlideState::CLUB_STAFF);
    const auto fixtures = PageAdvice::GetContent(CLUB, SlideState::CLUB_FIXTURES);
    // Needed before the EXPECT_FALSE checks below: Same is also false for null, so a missing entry
    // would otherwise pass as a different one.
    ASSERT_TRUE(own && staff && fixtures);
    EXPECT_EQ(own->staffType, StaffType::CLUB_PRESIDENT);
    EXPECT_EQ(staff->staffType, StaffType::SECRETARY);
    EXPECT_FALSE(Same(own, staff));
    EXPECT_FALSE(Same(own, fixtures));
    // A club slide without its own entry gets the same advice as CLUB_OWN, and so does a lookup
    // with no particular slide.
    EXPECT_TRUE(Same(own, PageAdvice::GetContent(CLUB, SlideState::CLUB_HISTORY)));
    EXPECT_TRUE(Same(own, PageAdvice::GetContent(CLUB, SlideState::EMPTY_IGNORE)));
}

TEST_F(PageAdviceTest, SpeakersAndTopicsFollowTheTable) {
    struct EntryCase {
        PageState page;
        StaffType speaker;
        // Position is the topic index and the value its number of advices: {3, 5} means two
        // topics, with three and five advices.
        std::vector<std::size_t> advices; // per topic
    };
    const std::vector<EntryCase> cases = {
        {PageState::PLAYERS_SQUAD, StaffType::ASSISTANT_MANAGER, {3, 5}},
        {PageState::MATCHES_TACTICS, StaffType::ASSISTANT_MANAGER, {20, 11, 19, 5}},
        {PageState::FANZONE_FANSECTION, StaffType::SECRETARY, {4, 4, 4}},
        {PageState::RESEARCH_BUILD_CHAMBER, StaffType::ROBOT_CONSTRUCTOR, {6, 11, 7, 5}},
        {PageState::CLUB_SPONSOR, StaffType::FINANCIAL_DIRECTOR, {4, 12}},
        {PageState::TOURNAMENTS_SUPER_LEAGUE, StaffType::CLUB_PRESIDENT, {3, 7, 5, 5}},
        {PageState::TOURNAMENTS_LEAGUE, StaffType::CLUB_PRESIDENT, {3, 7, 5, 4}},
    };
    for (const EntryCase& c : cases) {
        const auto content = PageAdvice::GetContent(c.page, SlideState::EMPTY_IGNORE);
        // Stops the test before the dereferences below; the printed number identifies the failing
        // page.
        ASSERT_TRUE(content) << static_cast<int>(c.page);
        EXPECT_EQ(content->staffType, c.speaker) << static_cast<int>(c.page);
        std::vector<std::size_t> advices;
        for (const auto& topic : content->Topics)
            advices.push_back(topic.Advices.size());
        // Comparing whole vectors checks the number and order of topics as well as their sizes.
        EXPECT_EQ(advices, c.advices) << static_cast<int>(c.page);
    }
    const auto fans = PageAdvice::GetContent(PageState::FANZONE_FANSECTION, SlideState::EMPTY_IGNORE);
    // The second topic repeats its first advice on purpose of the table: the repeat counts towards
    // its size of 4, so removing duplicates would fail both this check and the table above.
    EXPECT_EQ(fans->Topics[1].Advices[0], fans->Topics[1].Advices[1]);
    EXPECT_NE(fans->Topics[1].Advices[1], fans->Topics[1].Advices[2]);
}

TEST_F(PageAdviceTest, SomePagesAndEveryTutorialStepHaveNoAdvice) {
    for (PageState page :
         {PageState::INBOX, PageState::PLAYERS_TRANSFER_MARKET, PageState::CLUB_HISTORY_STATS})
        EXPECT_EQ(PageAdvice::GetContent(page, SlideState::EMPTY_IGNORE), nullptr) << static_cast<int>(page);
    // Checked while the flag is still off, so the null for the same call further down can only
    // come from the tutorial.
    EXPECT_NE(PageAdvice::GetContentPlayerCard(), nullptr);
    TutorialManager::TutorialInProgress = true;
    EXPECT_EQ(PageAdvice::GetContent(PageState::PLAYERS_SQUAD, SlideState::EMPTY_IGNORE), nullptr);
    EXPECT_EQ(PageAdvice::GetContentPlayerCard(), nullptr);
}

// Builds a single topic whose title has no placeholder, leaving the advices alone to decide the
// outcome.
PageAssistantContent Texts(std::vector<std::string> advices) {
    PageAssistantContent content;
    content.Topics.push_back({.Title = "Title", .Advices = std::move(advices)});
    return content;
}

TEST_F(PageAdviceTest, OnlyServerPlaceholdersNeedTheServerValues) {
    using PageAssistantPlaceholders::NeedsServerValues;
    EXPECT_FALSE(NeedsServerValues(Texts({"Welcome to [franchise]", "Costs 5 [credits] or [ficon]"})));
    // The text under test comes second, after a plain one, so a scan that stops at the first
    // advice would fail.
    for (const char* text : {"[sllow]", "[sllowplus1]", "at [kickofftime]", "[finalkickofftime]", "on [day]"})
        EXPECT_TRUE(NeedsServerValues(Texts({"plain", text}))) << text;
    PageAssistantContent inTitle = Texts({"plain"});
    inTitle.Topics[0].Title = "Every [day]";
    EXPECT_TRUE(NeedsServerValues(inTitle));
}

TEST_F(PageAdviceTest, PlaceholdersTakeTheLatestValuesOfTheRun) {
    WordReplacementBackendData values;
    PageAssistantContent before = Texts({"on [day] at [kickofftime]."});
    PageAssistantPlaceholders::Replace(before, values);
    // With no values received yet, the placeholders become empty text rather than staying visible,
    // which leaves two spaces after "on".
    EXPECT_EQ(before.Topics[0].Advices[0], "on  at .");

    PageAssistantPlaceholders::TakeReply(
        values,
        {{"data", {{"replace", {{"[day]", "Monday"}, {"[kickofftime]", "18:00"}}}}}, {"error", nullptr}});
    // Replies merge key by key: this one carries only the kick-off time, so 18:00 becomes 19:00
    // while Monday stays.
    PageAssistantPlaceholders::TakeReply(
        values, {{"data", {{"replace", {{"[kickofftime]", "19:00"}}}}}, {"error", nullptr}});
    // From here on the replies are unusable: an error with null data, a number where text is
    // expected, and an array instead of an object. None may throw or disturb the stored values.
    PageAssistantPlaceholders::TakeReply(values, {{"data", nullptr}, {"error", "server_error"}});
    PageAssistantPlaceholders::TakeReply(values,
                                         {{"data", {{"replace", {{"[day]", 5}}}}}, {"error", nullptr}});
    PageAssistantPlaceholders::TakeReply(values, Json::array());
    PageAssistantContent after = Texts({"on [day] at [kickofftime], again [day]."});
    PageAssistantPlaceholders::Replace(after, values);
    // The second [day] shows that repeated placeholders are replaced too, not just the first
    // occurrence.
    EXPECT_EQ(after.Topics[0].Advices[0], "on Monday at 19:00, again Monday.");

    PageAssistantContent icons = Texts({"[credits]|[ficon]"});
    PageAssistantPlaceholders::Replace(icons, values);
    const std::string coin = SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE);
    // Without this, an empty sprite string would let the next check pass on a bare "|", hiding
    // icons that were simply erased.
    EXPECT_FALSE(coin.empty());
    EXPECT_EQ(icons.Topics[0].Advices[0], coin + "|" + coin);
}

} // namespace
} // namespace Quorvela
